// Reference tables of the settings folder ("paises.csv", "Tipos.Csv",
// "Propositos.Csv", "MotivoRechazo.Csv"), each read on first use within a
// verification, keyed by its full path, then looked up in memory.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// The tables' names (kFicheroPaises, kFicheroTipos, ...).
#include "shared/Normas.h"

// "paises.csv": number, Spanish name, foreign name, ISO code, SEPA flag,
// IBAN country, BIC country; comma-separated, each field trimmed.
struct tTablaPaises {
    bool legible = false;
    // SEPA flag ("1") of the first line that carries each ISO code.
    std::unordered_map<std::string, bool> esSepaPorIso;
    // Every "IBAN country,BIC country" pair that some line holds. Fields never
    // hold a comma, so the joined key cannot be confused with another pair.
    std::unordered_set<std::string> parejasIbanBic;
};

// Code tables: the code is in the first 4 characters of a line.
struct tTablaCodigos {
    bool legible = false;
    std::unordered_set<std::string> codigos;
};

struct tCacheReferencias {
    std::unordered_map<std::string, tTablaPaises> paises;
    std::unordered_map<std::string, tTablaCodigos> codigos;
    // Where a folder and a file name are joined for a look-up: its room is
    // kept, so a check made per record allocates nothing.
    std::string ruta;
};

// Readers of one file (Windows-1252 text); an unreadable file gives a table
// with `legible` false.
tTablaPaises LeeTablaPaises(const std::string& fichero);
tTablaCodigos LeeTablaCodigos(const std::string& fichero);

// The table of the file `nombre` in `carpeta` (or of the full path `carpeta`
// when no name is given), read on first use within the verification.
const tTablaPaises& DameTablaPaises(std::string_view carpeta, std::string_view nombre = {});
const tTablaCodigos& DameTablaCodigos(std::string_view carpeta, std::string_view nombre = {});
