/*
 * Tests the list of originator nodes and the calls that fill it: appending nodes, storing errors
 * and warnings on them, and freeing the list. A finding with no node is only counted in the
 * run-wide totals. The first node holds the node count, and each node stores findings up to a
 * limit, then a marker entry. SetUp clears the run-wide totals and initialises the list, because
 * those totals persist across tests.
 */
#include <gtest/gtest.h>

#include "engine/flat/Cedentes.h"

namespace {

class Cedentes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TotalesHallazgos returns an assignable object, and its counters keep counting across
        // tests unless reset here.
        TotalesHallazgos() = {};
        InicializarOrdenante(lista);
    }

    tListaCedentes lista;
    tRegCedentes* actual = nullptr;
};

TEST_F(Cedentes, SinNodoElHallazgoSoloSeCuenta)
{
    // With a null node, each finding raises only the run-wide counter. Nothing is stored and no
    // node is created.
    InsertarAviso(30, 1, actual, 0);
    InsertarError(66, 0, actual, 0);
    EXPECT_EQ(TotalesHallazgos().navisotot, 1);
    EXPECT_EQ(TotalesHallazgos().nerrortot, 1);
    EXPECT_TRUE(lista.empty());
}

TEST_F(Cedentes, LosNodosGuardanOrdenYSoloElPrimeroCuenta)
{
    // InsertarOrdenante appends a node and points actual at it.
    InsertarOrdenante(lista, actual);
    actual->Nombre = "PRESENTADOR";
    tRegCedentes* primero = actual;
    InsertarOrdenante(lista, actual);
    actual->Nombre = "ACREEDOR 1";
    InsertarError(115, 7, actual, 54);
    InsertarOrdenante(lista, actual);
    // The warning is sent to the first node through the saved pointer, not through actual, which
    // now points at the third node.
    InsertarAviso(541, 9, primero, 46);

    ASSERT_EQ(lista.size(), 3u);
    // After three insertions only the first node's nced is set (to 3); later nodes keep 0.
    EXPECT_EQ(lista[0].nced, 3);
    EXPECT_EQ(lista[1].nced, 0);
    EXPECT_EQ(lista[2].nced, 0);
    EXPECT_EQ(lista[1].Nombre, "ACREEDOR 1");
    EXPECT_EQ(actual, &lista[2]);
    ASSERT_EQ(lista[1].ListaErr.size(), 1u);
    EXPECT_EQ(lista[1].ListaErr[0].codigo, 115);
    EXPECT_EQ(lista[1].ListaErr[0].reg, 7);
    EXPECT_EQ(lista[1].ListaErr[0].col, 54);
    EXPECT_EQ(lista[0].naviso, 1);

    // A fresh node: only the origin mark is not empty.
    EXPECT_EQ(lista[2].OrigenZedoziv, "            ");
    EXPECT_EQ(lista[2].tipo, 'O');
    EXPECT_TRUE(lista[2].Nif.empty());
    EXPECT_EQ(lista[2].Importe, 0);

    // Freeing leaves the list empty.
    LiberarOrdenantes(lista);
    EXPECT_TRUE(lista.empty());
}

// guardados is how many findings a node stores before its marker; marca is the code of that marker
// entry.
struct tCasoLimite {
    const char* nombre;
    bool esAviso;
    int32_t guardados;
    uint16_t marca;
};

class LimiteDeNodo : public Cedentes, public ::testing::WithParamInterface<tCasoLimite> {};

// Past the limit the node keeps one marker entry and then stops storing, while
// the run-wide counter goes on counting.
TEST_P(LimiteDeNodo, GuardaElLimiteUnaMarcaYDespuesSoloCuenta)
{
    const auto caso = GetParam();
    InsertarOrdenante(lista, actual);
    // Offers ten findings beyond the limit, so the marker and the silent counting can both be
    // seen.
    const int32_t ofrecidos = caso.guardados + 10;
    for (int32_t i = 1; i <= ofrecidos; ++i) {
        if (caso.esAviso) InsertarAvisoCCC(500, i, actual, 11, "NOMBRE", "CUENTA", "REF");
        else InsertarError(500, i, actual, 11);
    }
    const auto& entradas = caso.esAviso ? actual->ListaAviso : actual->ListaErr;
    const int32_t n = caso.esAviso ? actual->naviso : actual->nerror;
    // For errors, the limit of 3001 gives 3002 entries and a node count of 3002, with a marker of
    // code 0 at register 0 and column 0. For warnings, 2001 gives 2002 entries and a marker of
    // code 1. The node's own counter stops at limit plus one.
    ASSERT_EQ(entradas.size(), static_cast<std::size_t>(caso.guardados + 1));
    EXPECT_EQ(n, caso.guardados + 1);
    EXPECT_EQ(entradas[caso.guardados - 1].codigo, 500);
    EXPECT_EQ(entradas[caso.guardados - 1].reg, caso.guardados);
    const tRegErrores& marca = entradas.back();
    EXPECT_EQ(marca.codigo, caso.marca);
    EXPECT_EQ(marca.reg, 0);
    EXPECT_EQ(marca.col, 0);
    if (caso.esAviso) {
        // The warning marker keeps the account passed with the call that overflowed.
        EXPECT_EQ(marca.CCC_Librado, "CUENTA");
    }
    // The run-wide total counts every finding offered: 3011 errors or 2011 warnings.
    EXPECT_EQ(caso.esAviso ? TotalesHallazgos().navisotot : TotalesHallazgos().nerrortot, ofrecidos);
}

INSTANTIATE_TEST_SUITE_P(Cedentes, LimiteDeNodo,
                         ::testing::Values(tCasoLimite{"Errores", false, 3001, 0},
                                           tCasoLimite{"Avisos", true, 2001, 1}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
