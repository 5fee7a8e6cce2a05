// What one call of the engine derives from its arguments: the names of the
// files it writes beside the verified file, and the two split settings.
#pragma once

#include <cstdint>
#include <string>

// Each name is the verified file's full name, extension included, plus a suffix.
struct tNombresDerivados {
    std::string FicheroDat;           // summary: Fichero + "(Dat).txt"
    std::string FicheroLog;           // findings: Fichero + ".txt"
    std::string FicheroErroresAjuste; // adjustment report: Fichero + "(Ajuste).txt"
    std::string FicheroFiltrado;      // filter report: Fichero + "(Filtrado).txt"
    std::string FicheroCopia;         // temporary output of the filter and the normalisation: Fichero + "_Copia"
};

tNombresDerivados DevuelveNombresDerivados(const std::string& Fichero);

inline constexpr std::int32_t kDocumentosPartixPorDefecto = 1000;

struct tParametrosParticion {
    // Megabytes above which an XML file is verified in parts; 0 verifies every file whole.
    std::int32_t tamanoPartix = 0;
    // The most transactions one part may hold.
    std::int32_t documentosPartix = kDocumentosPartixPorDefecto;
};

// Reads the settings as the caller passes them, as decimal text. A size that
// is not a positive integer disables splitting; a part size that is not a
// positive integer counts as 1000.
tParametrosParticion DevuelveParametrosParticion(const std::string& tamanoPartix, const std::string& documentosPartix);

// True when a file of that many bytes is larger than the threshold (1 MB = 1,048,576 bytes).
bool EsFicheroADividir(std::uint64_t tamanoFichero, const tParametrosParticion& particion);
