// Bank account (CCC) and IBAN arithmetic, the ISO 7064 MOD 97-10 check
// digits of the creditor identifier, and the normalisation of account fields
// for the summaries. Part of the shared-checks unit UtilesGlobales.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Weights of the CCC check digits.
inline constexpr std::array<int, 10> TablaPesos = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// The two check digits of a 20-character CCC, or "??" when any of positions
// 1-8 and 11-20 is not a digit (a short text included).
std::string DevuelveDigitosDeControl(std::string_view CCC);

// Positions 9-10 hold the computed check digits; 20 zeros and blank texts fail.
bool compruebaCuenta(std::string_view cuenta);

// Check digits right; with aceptaAsterisco, "**" in positions 9-10 also
// passes when the other 18 positions are digits.
bool CorrectaCCC(std::string_view CCC, bool aceptaAsterisco);

// Remainder modulo 97 of an IBAN (1 when valid); the text is upper-cased and
// the first "IBAN" removed. 0 when a character is neither a letter nor a digit.
int32_t CalculaDigitos(std::string_view iban);

// Length of the IBANs of a country (two letters, either case) in the ISO
// 13616 registry; 0 for a country the registry does not list.
std::size_t DevuelveLongitudIban(std::string_view pais);

// The IBAN has its country's length; for a country the registry does not
// list, a length from 15 to 34 characters.
bool CompruebaLongitudIban(std::string_view iban);

// Remainder 1, characters 3-4 digits, the country's length and, for "ES", a
// right embedded CCC.
bool verificaCodigoIBAN(std::string_view iban);

// Every capital letter A-Z replaced by its value 10-35.
std::string cambiaLetrasPorNumeros(std::string_view input);

// Two MOD 97-10 check digits of a digit string into DigitosControl; left as
// the caller set it when the input is not all digits.
void CalculaDigitosControl(std::string_view ReferenciaAcreedorComprob, std::string& DigitosControl);

// Non-empty and all digits 0-9.
bool EsNumerico(std::string_view Cadena);

// "paises.csv" in dirpub has a line with this IBAN country and this BIC country.
bool CoincideIban_Bic(std::string_view IsoibanCliente, std::string_view IsobicCliente, const std::string& dirpub);

// Account for the summary files: longitud 20 for a CCC, 22 for the digits of
// an IBAN (Iban true, country in characters 1-2). A non-digit among the first
// `longitud` characters turns the account into zeros; a country that is not
// two capital letters becomes "ES"; a blank IBAN stays as it is.
std::string CompruebaFormatoCuentasDat(std::string_view cadena, int longitud, bool Iban);
