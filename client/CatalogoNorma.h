// The message catalogue of one norm as documentation: every code a
// verification of that norm can report, with its description and severity,
// grouped by the record or message part it concerns, so that a user can look
// a finding up.
#pragma once

#include <string>
#include <vector>

struct tEntradaCatalogo {
    int codigo = 0;
    std::string codigoMostrado; // as findings show it: "1210", or three digits for flat norms ("066")
    std::string descripcion; // UTF-8
    std::string severidad;   // "ERROR", "AVISO" or "NO INFORMA" (not reported)
};

struct tApartadoCatalogo {
    std::string titulo;
    std::vector<tEntradaCatalogo> entradas; // by code
};

// True for "E19S", "E34S", "U19" and "U34".
bool EsNormaConocida(const std::string& norma);

// The norm's entries of its catalogue file in carpetaPub (with trailing
// "/"), in the order of the norm's records or message parts. A missing file
// gives no entries.
std::vector<tApartadoCatalogo> LeeCatalogoNorma(const std::string& carpetaPub, const std::string& norma);

// The catalogue as text: a title line per part, then one line per code
// ("  1210  ERROR  description"), an empty line between parts.
std::string DevuelveTextoCatalogo(const std::string& norma, const std::vector<tApartadoCatalogo>& apartados);

// The same as a self-contained HTML page in UTF-8, every value escaped.
std::string DevuelvePaginaCatalogo(const std::string& norma, const std::vector<tApartadoCatalogo>& apartados);
