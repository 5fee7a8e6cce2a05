// The message catalogue files (INI form, one section "ERRORES"), each read
// once per verification and then looked up in memory.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

// The catalogues' names (kCatalogoXml, kCatalogo19S, kCatalogo34S).
#include "shared/Normas.h"

// One entry: its raw value (bytes as stored, trimmed) and the file's line it
// stands on, for a settings fault to name.
struct tValorCatalogo {
    std::string valor;
    int64_t linea = 0;
};

// The entries of the section "ERRORES", by key. A missing or unreadable file
// reads as an empty catalogue.
struct tCatalogo {
    std::unordered_map<std::string, tValorCatalogo> valores;
};

struct tCacheCatalogos {
    std::unordered_map<std::string, tCatalogo> porFichero;
};

tCatalogo LeeCatalogo(const std::string& fichero);

// The catalogue of that file, read on first use within the verification.
const tCatalogo& DameCatalogo(const std::string& fichero);
