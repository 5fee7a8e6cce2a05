// The rule machinery the XML verifiers share: how a table of rows runs, and
// what one recorded finding holds (its line: where the judged field was read).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/xmlcomun/ReglasXml.h"
#include "shared/Codificacion.h"
#include "shared/Llamada.h"
#include "tests/support/Ficheros.h"

namespace {

struct tDatos {
    bool a = false;
    bool b = false;
    std::string valor = "7";
};

tCampoXml Valor(const tDatos& d) { return d.valor; }
tCampoXml HechoB(const tDatos& d) { return d.b; }

void Procedimiento(const tDatos& d, tRegistroHallazgos& registro)
{
    for (const int32_t codigo : {5, 4, 6}) registro.Registra(codigo, PosicionBloque(0), d.a);
}

// 1, then otherwise 2, then otherwise 3; 4 on its own; then the procedure.
const tReglaXml<tDatos> kReglas[] = {
    {1, Valor, [](const tDatos& d) { return d.a; }},
    {2, HechoB, [](const tDatos& d) { return d.b; }, kSiNo},
    {3, HechoB, [](const tDatos&) { return true; }, kSiNo},
    {4, HechoB, [](const tDatos& d) { return d.b; }},
    {.cuando = [](const tDatos& d) { return d.a && d.b; }, .comprobacion = Procedimiento},
};

class ReglasXml : public ConCarpetaTemporal {
protected:
    void SetUp() override
    {
        ConCarpetaTemporal::SetUp();
        ReiniciaContexto();
        EscribeFichero(Ruta("EncuestaZentoria.ini"),
                       "[ERRORES]\n1=Uno;E\n2=Dos;A\n3=Tres;E\n4=Cuatro;N\n5=Cinco;E\n6=Seis;A\n");
    }

    // The value was read at line 6, b seen at line 5 and a at line 9.
    std::vector<std::string> Codigos(const tDatos& datos)
    {
        tListaAvisos avisos;
        tRegistroHallazgos registro(avisos, Carpeta());
        tLugaresXml lugares(2);
        lugares.Anota(datos.valor, 6);
        lugares.Anota(datos.b, 5);
        lugares.Anota(datos.a, 9);
        const tEnZonaXml zona(registro, lugares);
        AplicaReglas(kReglas, datos, registro, PosicionCabecera());
        filas_ = avisos.Filas();
        std::vector<std::string> codigos;
        for (const auto& fila : filas_) codigos.push_back(fila[1]);
        return codigos;
    }

    std::vector<tFilaAviso> filas_;
};

TEST_F(ReglasXml, UnaFilaSiNoSoloCorreSiNingunaAnteriorDeSuGrupoSeCumplio)
{
    EXPECT_EQ(Codigos({.a = true}), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Codigos({.b = true}), (std::vector<std::string>{"2"}));
    EXPECT_EQ(Codigos({}), (std::vector<std::string>{"3"}));
}

TEST_F(ReglasXml, CadaHallazgoLlevaSuGravedadTextoLineaYBloque)
{
    ASSERT_EQ(Codigos({.a = true, .b = true}), (std::vector<std::string>{"1", "5", "6"}));
    EXPECT_EQ(filas_[0], (tFilaAviso{"ERROR", "1", "6", "Uno", "0"}));
    // A procedure's codes: each graded and worded by the catalogue, code 4 silenced.
    EXPECT_EQ(filas_[1], (tFilaAviso{"ERROR", "5", "9", "Cinco", "1"}));
    EXPECT_EQ(filas_[2], (tFilaAviso{"AVISO", "6", "9", "Seis", "1"}));
}

TEST(NumeroCaracteres, CuentaCaracteresNoBytes)
{
    EXPECT_EQ(NumeroCaracteres(""), 0u);
    EXPECT_EQ(NumeroCaracteres("ÑANDÚ"), 5u);
}

} // namespace
