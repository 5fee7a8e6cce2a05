// A settings folder that lacks a file the verification reads must never let
// a remittance pass: without its catalogue every code reads "not reported".
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/entry/Zentoria_DLL.h"
#include "tests/support/Ficheros.h"

namespace fs = std::filesystem;

namespace {

struct tCasoAjuste {
    std::string norma;
    std::string muestra; // a bundled sample that passes with the whole folder
    std::string falta;   // the settings file taken away
    bool vacio = false;  // left in place but empty
};

void PrintTo(const tCasoAjuste& caso, std::ostream* salida)
{
    *salida << caso.norma << (caso.vacio ? " con vacío " : " sin ") << caso.falta;
}

class AjusteIlegibleTest : public ConCarpetaTemporal, public ::testing::WithParamInterface<tCasoAjuste> {};

TEST_P(AjusteIlegibleTest, LaRemesaNoPasaYElHallazgoNombraElFichero)
{
    const tCasoAjuste& caso = GetParam();
    const fs::path pub = carpeta_ / "PUB";
    fs::copy(kCarpetaPub, pub);
    if (caso.vacio) EscribeFichero(pub / caso.falta, "[ERRORES]\r\n");
    else fs::remove(pub / caso.falta);
    fs::copy_file(kCarpetaEjemplos + caso.muestra, Ruta("remesa"));

    EXPECT_FALSE(ProcesaFichero(Ruta("remesa"), "remesa", caso.norma, pub.string() + "/", Carpeta(), "0", "1000"));
    const std::string hallazgos = LeeFichero(Ruta("remesa.txt"));
    EXPECT_TRUE(hallazgos.starts_with("E")) << hallazgos;
    EXPECT_NE(hallazgos.find(";5000;"), std::string::npos) << hallazgos;
    EXPECT_NE(hallazgos.find("No se puede leer el fichero de ajustes " + caso.falta), std::string::npos);
}

const std::string kPlano = "remesa_adeudos_n1914.txt";
const std::string kXml = "remesa_adeudos.xml";

INSTANTIATE_TEST_SUITE_P(
    Casos, AjusteIlegibleTest,
    ::testing::Values(tCasoAjuste{"E19S", kPlano, "EncuestaZentoria19S.ini"},
                      tCasoAjuste{"E19S", kPlano, "EncuestaZentoria19S.ini", true},
                      tCasoAjuste{"E19S", kPlano, "paises.csv"}, tCasoAjuste{"E19S", kPlano, "MotivoRechazo.Csv"},
                      tCasoAjuste{"E34S", kPlano, "EncuestaZentoria34S.ini"},
                      tCasoAjuste{"U19", kXml, "EncuestaZentoria.ini"}, tCasoAjuste{"U19", kXml, "Propositos.Csv"},
                      tCasoAjuste{"U19", kXml, "pain.008.001.02.xsd"},
                      tCasoAjuste{"U34", kXml, "pain.001.001.03.xsd"}));

} // namespace
