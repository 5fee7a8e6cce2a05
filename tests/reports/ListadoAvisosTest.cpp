/*
 * Checks that the warning list keeps rows in the order added, skips a row equal to one it already
 * holds, and after Vacia accepts that row again.
 */
#include <gtest/gtest.h>

#include "engine/reports/ListadoAvisos.h"

namespace {

TEST(ListadoAvisos, GuardaFilasEnOrdenSinRepetirLasIguales)
{
    tListaAvisos lista;
    GuardaErrorEnListadoAvisos(lista, "1210", "Falta", "12", "0", "ERROR");
    GuardaErrorEnListadoAvisos(lista, "1210", "Falta", "12", "0", "ERROR");
    GuardaErrorEnListadoAvisos(lista, "1210", "Falta", "14", "0", "ERROR");
    GuardaErrorEnListadoAvisos(lista, "1210", "Falta", "12", "1", "ERROR");
    // The second row repeats the first; the third and fourth differ only in line or last field, so
    // three rows are kept.
    ASSERT_EQ(lista.ContadorErroneos(), 3u);
    EXPECT_EQ(lista[0], (tFilaAviso{"ERROR", "1210", "12", "Falta", "0"}));
    EXPECT_EQ(lista[1][2], "14");
    EXPECT_EQ(lista[2][4], "1");
}

TEST(ListadoAvisos, VaciarPermiteVolverAGuardarLaMismaFila)
{
    tListaAvisos lista;
    GuardaErrorEnListadoAvisos(lista, "1", "a", "0", "0", "AVISO");
    lista.Vacia();
    GuardaErrorEnListadoAvisos(lista, "1", "a", "0", "0", "AVISO");
    EXPECT_EQ(lista.ContadorErroneos(), 1u);
}

} // namespace
