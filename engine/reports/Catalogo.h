// The message catalogue files (INI form, one section "ERRORES"), each read
// once per verification and then looked up in memory.
#pragma once

#include <string>
#include <unordered_map>

// The catalogues' names (kCatalogoXml, kCatalogo19S, kCatalogo34S).
#include "shared/Normas.h"

// Raw values (bytes as stored, trimmed) of the section "ERRORES", by key.
// A missing or unreadable file reads as an empty catalogue.
struct tCatalogo {
    std::unordered_map<std::string, std::string> valores;
};

struct tCacheCatalogos {
    std::unordered_map<std::string, tCatalogo> porFichero;
};

tCatalogo LeeCatalogo(const std::string& fichero);

// The catalogue of that file, read on first use within the verification.
const tCatalogo& DameCatalogo(const std::string& fichero);
