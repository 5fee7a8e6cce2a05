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

// A text as the look-up compares it: upper case, without accents.
QString DevuelveClaveBusqueda(const QString& texto);

// Index of the first country from desde on that the look-up finds; -1 when
// none. Two letters are an ISO code, looked up in the code column ("ES" is
// Spain); any other text is looked for in the Spanish and English names,
// regardless of case and accents ("belgica" finds BÉLGICA).
qsizetype BuscaPais(const std::vector<tPais>& paises, const QString& texto, qsizetype desde);
