// The account calculator's computations (frame TFrameCuentas): CCC check
// digits, a random CCC, the Spanish IBAN of a CCC, verification of any IBAN
// and a random IBAN. The arithmetic is the engine's shared checks.
#pragma once

#include <QString>

#include "desktop/tools/Aleatorio.h"

// A CCC's three fields as the frame shows them after a calculation.
struct tCamposCCC {
    QString entidad;
    QString oficina;
    QString numero;
};

struct tResultadoCCC {
    tCamposCCC campos;      // cleaned and padded with leading zeros
    QString mostrado;       // entity, branch, check digits, account, blank-separated
    QString portapapeles;   // the 20 characters
};

// "Calcular CCC": cleans the fields, pads them to 4, 4 and 10 characters and
// computes the check digits ("??" when a character is not a digit).
tResultadoCCC CalculaCCC(const tCamposCCC& escritos);

// "CCC aleatorio": entity and branch from 1 to 9998, account from 1 to
// 9999999998, zero-padded; the check digits are not computed.
tCamposCCC GeneraCCCAleatorio(const tAleatorio& aleatorio);

// The result of "Calcular IBAN" on a cleaned CCC: the IBAN in groups of
// 4, 4, 4, 2 and 10, and without blanks; "NO ES UN CCC VÁLIDO" and nothing to
// copy when the CCC is not valid.
struct tResultadoIban {
    QString mostrado;
    QString portapapeles;
};
tResultadoIban CalculaIbanDeCCC(const QString& ccc);

// The length of a country's IBAN in the IBAN registry; 0 for a country
// that is not in it.
int DevuelveLongitudIban(const QString& codigoPais);

// The message of "Verificar IBAN" on a cleaned value: check digits (mod 97),
// the country's length and, for Spain, the CCC.
QString VerificaIban(const QString& iban);

// A random IBAN for a country code that passes VerificaIban: for Spain a
// random CCC with its check digits; for a registry country a body of random
// digits of the country's length; elsewhere a body of 21 to 29 digits.
QString GeneraIbanAleatorio(const QString& codigoPais, const tAleatorio& aleatorio);

// The check digits of an IBAN whose account part is cuerpo, for a country
// code: mod 97 of cuerpo, the code as digits and "00".
QString DigitosIban(const QString& cuerpo, const QString& codigoPais);
