// The names of the report files written beside a verified file: its full
// name, extension included, plus a suffix. The engine writes them and the
// desktop side reads them by these same names.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kSufijoHallazgos = ".txt";
inline constexpr std::string_view kSufijoResumen = "(Dat).txt";
inline constexpr std::string_view kSufijoFiltrado = "(Filtrado).txt";
inline constexpr std::string_view kSufijoAjuste = "(Ajuste).txt";

struct tNombresDerivados {
    std::string FicheroDat;           // summary
    std::string FicheroLog;           // findings
    std::string FicheroErroresAjuste; // adjustment report
    std::string FicheroFiltrado;      // filter report
    std::string FicheroCopia;         // temporary output of the filter and the normalisation
};

tNombresDerivados DevuelveNombresDerivados(const std::string& Fichero);
