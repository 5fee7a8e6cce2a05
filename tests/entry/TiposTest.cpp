#include <gtest/gtest.h>

#include "shared/Tipos.h"

namespace {

TEST(EsSepa, SoloPaisesDelAreaEnMayusculas)
{
    for (const char* iso : {"ES", "GF", "FI", "GB", "CH", "MC", "BL"}) EXPECT_TRUE(EsSepa(iso)) << iso;
    for (const char* iso : {"HR", "SM", "AX", "es", "", "US", "E"}) EXPECT_FALSE(EsSepa(iso)) << iso;
}

TEST(EsPaisDeLaTabla, SoloCodigosDeLaTablaEnMayusculas)
{
    for (const char* iso : {"ES", "FI", "AN", "HR", "ZW"}) EXPECT_TRUE(EsPaisDeLaTabla(iso)) << iso;
    for (const char* iso : {"AX", "BQ", "es", "", "E", "ESP"}) EXPECT_FALSE(EsPaisDeLaTabla(iso)) << iso;
}

} // namespace
