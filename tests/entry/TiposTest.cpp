#include <gtest/gtest.h>

#include "engine/checks/Referencias.h"
#include "shared/Tipos.h"
#include "tests/support/Ficheros.h"

namespace {

TEST(EsSepa, SoloPaisesDelAreaEnMayusculas)
{
    // Croatia, San Marino and the members that joined later are SEPA today.
    for (const char* iso : {"ES", "GF", "FI", "GB", "CH", "MC", "BL", "HR", "SM", "AD", "VA", "AL", "ME", "MD", "MK",
                            "RS"})
        EXPECT_TRUE(EsSepa(iso)) << iso;
    // Aland accounts carry "FI": its own code is not in the table.
    for (const char* iso : {"AX", "es", "", "US", "E", "TR", "UA"}) EXPECT_FALSE(EsSepa(iso)) << iso;
}

// The built-in flags and the delivered country table must not drift apart:
// a bank judges an account by today's SEPA scope, whichever of the two a
// check consults.
TEST(EsSepa, ConcuerdaConLaTablaDePaisesDeLaCarpetaDeAjustes)
{
    const tTablaPaises tabla = LeeTablaPaises(kCarpetaPub + kFicheroPaises);
    ASSERT_TRUE(tabla.legible);
    for (std::size_t i = 0; i < gPaises.size(); ++i) {
        const std::string iso(gPaises[i]);
        const auto fila = tabla.esSepaPorIso.find(iso);
        ASSERT_NE(fila, tabla.esSepaPorIso.end()) << iso;
        EXPECT_EQ(gPaisesSepa[i] == "1", fila->second) << iso;
        EXPECT_EQ(EsSepa(iso), fila->second) << iso;
    }
    for (const auto& [iso, sepa] : tabla.esSepaPorIso) {
        if (!sepa || iso == "AX") continue;
        EXPECT_TRUE(EsSepa(iso)) << iso;
    }
}

TEST(EsPaisDeLaTabla, SoloCodigosDeLaTablaEnMayusculas)
{
    for (const char* iso : {"ES", "FI", "AN", "HR", "ZW"}) EXPECT_TRUE(EsPaisDeLaTabla(iso)) << iso;
    for (const char* iso : {"AX", "BQ", "es", "", "E", "ESP"}) EXPECT_FALSE(EsPaisDeLaTabla(iso)) << iso;
}

} // namespace
