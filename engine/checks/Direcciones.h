// Postal addresses under the EPC rule in force since 15 November 2026: an
// address is structured (town and country in their elements, no free lines)
// or hybrid (town and country in their elements plus at most two free lines);
// an address given only in free lines is no longer accepted.
#pragma once

#include <cstdint>
#include <string_view>

// What a postal address gives, as read from its elements.
struct tDireccionPostal {
    bool poblacion = false;     // TwnNm not blank
    bool pais = false;          // Ctry not blank
    bool otrosElementos = false; // any other structured element (StrtNm, BldgNb, PstCd...)
    int32_t lineas = 0;         // how many AdrLine
};

enum class tFormaDireccion {
    Estructurada, // town and country, no free lines
    Hibrida,      // town and country, plus free lines
    SoloLineas,   // free lines, no structured element but perhaps the country
    Incompleta,   // structured elements without the town or the country, or nothing at all
};

tFormaDireccion ClasificaDireccion(const tDireccionPostal& direccion);

// The first requested date (YYYY-MM-DD) whose payments need a structured or
// hybrid address: EPC SCT, SCT Inst, SDD Core and B2B rulebooks 2025 v1.1 and
// EPC guidance on the provision of addresses v2.1.
inline constexpr std::string_view kInicioDireccionEstructurada = "2026-11-15";

// The block's requested date (YYYY-MM-DD, or the date part of a date and time)
// falls under the rule. A date that cannot be read is left to the date checks.
bool ExigeDireccionEstructurada(std::string_view fechaSolicitada);
