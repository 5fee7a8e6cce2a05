#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/checks/Referencias.h"
#include "shared/Codificacion.h"
#include "shared/Tipos.h"
#include "tests/support/Ficheros.h"

namespace {

// Reports stay UTF-8 but hold only what Windows-1252 can show: ASCII runs go
// through whole, everything else one character at a time.
TEST(LimitaACp1252, CambiaPorInterrogacionLoQueNoCabe)
{
    const std::string largo(100, 'x');
    const std::pair<std::string, std::string> casos[] = {
        {"", ""},
        {"ABC;123\r\n", "ABC;123\r\n"},
        {"MU\xC3\x91OZ " + largo, "MU\xC3\x91OZ " + largo}, // Ñ is in the code page
        {largo + "\xE2\x82\xAC", largo + "\xE2\x82\xAC"},  // so is €
        {"a\xE4\xB8\xAD" "b", "a?b"},                       // a CJK character is not
        {"x\xFFy", "x?y"},                                      // nor a byte that is no UTF-8
        {"fin\xC3", "fin?"},                                    // nor a character cut short
    };
    for (const auto& [entrada, esperado] : casos) EXPECT_EQ(LimitaACp1252(entrada), esperado) << entrada;
}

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
