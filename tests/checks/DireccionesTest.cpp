/*
 * Checks that ClasificaDireccion sorts a postal address by whether it has a town, a country, other
 * structured elements and free lines, and from which day ExigeDireccionEstructurada demands the
 * structured form. Each table is looped with its label streamed into the failure message, so a
 * failing row names itself.
 */
#include <gtest/gtest.h>

#include "engine/checks/Direcciones.h"

namespace {

struct tCasoDireccion {
    const char* caso;
    tDireccionPostal direccion;
    tFormaDireccion forma;
};

// Positional values follow the field order town, country, other elements, lines, so {true, true,
// true, 0} has all but lines. Other elements without a town stay incomplete even beside a line.
const tCasoDireccion kCasosDireccion[] = {
    {"town and country", {.poblacion = true, .pais = true}, tFormaDireccion::Estructurada},
    {"street, post code, town and country", {true, true, true, 0}, tFormaDireccion::Estructurada},
    {"town and country with two lines", {.poblacion = true, .pais = true, .lineas = 2}, tFormaDireccion::Hibrida},
    {"two lines and the country", {.pais = true, .lineas = 2}, tFormaDireccion::SoloLineas},
    {"one line, no country", {.lineas = 1}, tFormaDireccion::SoloLineas},
    {"street and post code without town", {.pais = true, .otrosElementos = true}, tFormaDireccion::Incompleta},
    {"street and a line without town", {.pais = true, .otrosElementos = true, .lineas = 1},
     tFormaDireccion::Incompleta},
    {"town without country", {.poblacion = true, .lineas = 1}, tFormaDireccion::Incompleta},
    {"country alone", {.pais = true}, tFormaDireccion::Incompleta},
    {"empty address", {}, tFormaDireccion::Incompleta},
};

TEST(Direcciones, SeClasificanPorPoblacionPaisYLineas)
{
    for (const tCasoDireccion& c : kCasosDireccion) {
        EXPECT_EQ(ClasificaDireccion(c.direccion), c.forma) << c.caso;
    }
}

TEST(Direcciones, LaReglaRigeDesdeEl15DeNoviembreDe2026)
{
    // The threshold works by day: any time on that day requires the structured form, the evening
    // before does not, and empty or impossible texts never do.
    const std::pair<const char*, bool> casos[] = {
        {"2026-11-14", false},          {"2026-11-15", true},  {"2026-11-16", true},
        {"2027-01-04", true},           {"2025-12-31", false}, {"2026-11-15T09:30:00", true},
        {"2026-11-14T23:59:59", false}, {"", false},           {"2026-13-40", false},
    };
    for (const auto& [fecha, exige] : casos) {
        EXPECT_EQ(ExigeDireccionEstructurada(fecha), exige) << fecha;
    }
}

} // namespace
