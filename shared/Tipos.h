// The built-in country table, shared by the engine and the desktop program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t kNumeroPaises = 246;

// ISO 3166-1 alpha-2 codes as they stood in 2008-2010, in the order of the
// English short names. The Aland Islands carry "FI": SEPA treats them as Finland.
extern const std::array<std::string_view, kNumeroPaises> gPaises;
// "1" for a country of the SEPA area as it stands today (the scope of the
// settings folder's "paises.csv"), "0" otherwise; parallel to gPaises.
extern const std::array<std::string_view, kNumeroPaises> gPaisesSepa;

// True when gPaises holds iso (case-sensitive).
bool EsPaisDeLaTabla(std::string_view iso);

// True when the first entry of gPaises equal to iso (case-sensitive) is SEPA.
bool EsSepa(std::string_view iso);
