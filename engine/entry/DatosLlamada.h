// The two split settings of one call of the engine, as the caller passes them.
#pragma once

#include <cstdint>
#include <string>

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
