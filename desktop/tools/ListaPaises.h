// The country list of the account calculator and of the country look-up: the
// codes and SEPA flags of the engine's country table (gPaises, EsSepa), with
// the Spanish and English names of the settings folder's "paises.csv".
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

struct tPais {
    QString nombre;       // Spanish, upper case
    QString nombreIngles; // upper case
    QString codigo;       // ISO 3166 alpha-2
    bool sepa = false;
};

// One entry per code of the table, Åland as "AX", sorted by Spanish name
// (accents aside). A code that "paises.csv" in carpetaPub does not name
// (or a missing file) keeps its code as both names.
std::vector<tPais> DevuelvePaises(const QString& carpetaPub);

// The account calculator's entry: the Spanish name padded with blanks to 49
// characters, then the code in characters 50-51.
QString EntradaComboPaises(const tPais& pais);
// Characters 50-51 of such an entry.
QString CodigoDeEntradaCombo(const QString& entrada);

// The look-up's entry: Spanish name ";" English name ";" code ";" "SI" or "NO".
QString EntradaListaPaises(const tPais& pais);

// Index of the first entry from desde on that contains texto (case-sensitive);
// -1 when none does.
qsizetype BuscaEntrada(const QStringList& entradas, const QString& texto, qsizetype desde);
