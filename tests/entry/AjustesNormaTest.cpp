// A settings folder that lacks a file the verification reads must never let
// a remittance pass: without its catalogue every code reads "not reported".
#include <algorithm>
#include <filesystem>
#include <functional>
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

// Google Test calls this to name a case in its output, for instance "E19S sin paises.csv".
void PrintTo(const tCasoAjuste& caso, std::ostream* salida)
{
    *salida << caso.norma << (caso.vacio ? " con vacío " : " sin ") << caso.falta;
}

class AjusteIlegibleTest : public ConCarpetaTemporal, public ::testing::WithParamInterface<tCasoAjuste> {};

TEST_P(AjusteIlegibleTest, LaRemesaNoPasaYElHallazgoNombraElFichero)
{
    const tCasoAjuste& caso = GetParam();
    const fs::path pub = carpeta_ / "PUB";
    // Copying the bundled folder lets one file be removed or emptied without touching kCarpetaPub,
    // which other tests also use.
    fs::copy(kCarpetaPub, pub);
    // The empty file keeps only a section header and a CRLF, so it exists and opens but lists no
    // codes.
    if (caso.vacio) EscribeFichero(pub / caso.falta, "[ERRORES]\r\n");
    else fs::remove(pub / caso.falta);
    fs::copy_file(kCarpetaEjemplos + caso.muestra, Ruta("remesa"));

    // The settings folder goes in as a string ending in a separator, and the call must report
    // failure.
    EXPECT_FALSE(ProcesaFichero(Ruta("remesa"), "remesa", caso.norma, pub.string() + "/", Carpeta(), "0", "1000"));
    const std::string hallazgos = LeeFichero(Ruta("remesa.txt"));
    // The report written beside the sample must start with E and hold a ;5000; field, besides the
    // message naming the file.
    EXPECT_TRUE(hallazgos.starts_with("E")) << hallazgos;
    EXPECT_NE(hallazgos.find(";5000;"), std::string::npos) << hallazgos;
    EXPECT_NE(hallazgos.find("No se puede leer el fichero de ajustes " + caso.falta), std::string::npos);
}

// The flat sample serves both E19S and E34S, and the XML sample serves both U19 and U34.
const std::string kPlano = "remesa_adeudos_n1914.txt";
const std::string kXml = "remesa_adeudos.xml";

// The EncuestaZentoria19S.ini case is the only one also run with an empty file; every other case
// removes its file.
INSTANTIATE_TEST_SUITE_P(
    Casos, AjusteIlegibleTest,
    ::testing::Values(tCasoAjuste{"E19S", kPlano, "EncuestaZentoria19S.ini"},
                      tCasoAjuste{"E19S", kPlano, "EncuestaZentoria19S.ini", true},
                      tCasoAjuste{"E19S", kPlano, "paises.csv"}, tCasoAjuste{"E19S", kPlano, "MotivoRechazo.Csv"},
                      tCasoAjuste{"E34S", kPlano, "EncuestaZentoria34S.ini"},
                      tCasoAjuste{"U19", kXml, "EncuestaZentoria.ini"}, tCasoAjuste{"U19", kXml, "Propositos.Csv"},
                      tCasoAjuste{"U19", kXml, "pain.008.001.02.xsd"},
                      tCasoAjuste{"U34", kXml, "pain.001.001.03.xsd"}));


// A catalogue that grades with a letter it does not know, or lacks codes its
// norm raises (one cut short), is refused as surely as a missing one.
struct tCasoCatalogo {
    std::string norma;
    std::string muestra;
    // The file in the copied folder that estropea rewrites; the expected finding names it too.
    std::string catalogo;
    // Changes the catalogue's text; returns the fault the finding must name.
    std::function<std::string(std::string&)> estropea;
};

void PrintTo(const tCasoCatalogo& caso, std::ostream* salida) { *salida << caso.norma << " " << caso.catalogo; }

class CatalogoNoValidoTest : public ConCarpetaTemporal, public ::testing::WithParamInterface<tCasoCatalogo> {};

TEST_P(CatalogoNoValidoTest, LaRemesaNoPasaYElHallazgoDiceQueFalla)
{
    const tCasoCatalogo& caso = GetParam();
    const fs::path pub = carpeta_ / "PUB";
    fs::copy(kCarpetaPub, pub);
    // The catalogue is changed in memory and written back before verification, so the fault
    // returned matches the damaged text.
    std::string texto = LeeFichero((pub / caso.catalogo).string());
    const std::string fallo = caso.estropea(texto);
    EscribeFichero(pub / caso.catalogo, texto);
    fs::copy_file(kCarpetaEjemplos + caso.muestra, Ruta("remesa"));

    EXPECT_FALSE(ProcesaFichero(Ruta("remesa"), "remesa", caso.norma, pub.string() + "/", Carpeta(), "0", "1000"));
    const std::string hallazgos = LeeFichero(Ruta("remesa.txt"));
    EXPECT_TRUE(hallazgos.starts_with("E")) << hallazgos;
    EXPECT_NE(hallazgos.find(";5000;"), std::string::npos) << hallazgos;
    EXPECT_NE(hallazgos.find("El fichero de ajustes " + caso.catalogo + " no es válido: " + fallo), std::string::npos)
        << hallazgos;
}

// The entry of that code gets another severity; the fault names its line.
std::function<std::string(std::string&)> Gravedad(const std::string& codigo, const std::string& letra)
{
    return [=](std::string& texto) {
        // Precondition: the code's entry must start a line other than the first; the +1 steps past
        // the newline to the code itself.
        const std::size_t inicio = texto.find("\n" + codigo + "=") + 1;
        const std::size_t puntoYComa = texto.find(';', inicio);
        // The severity is the single character after the entry's first semicolon, and only that
        // character is replaced.
        texto.replace(puntoYComa + 1, 1, letra);
        const auto linea = 1 + std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(inicio), '\n');
        return "la línea " + std::to_string(linea) + " da una gravedad que no es E, A ni N";
    };
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CatalogoNoValidoTest,
    ::testing::Values(tCasoCatalogo{"E19S", kPlano, "EncuestaZentoria19S.ini", Gravedad("66", "X")},
                      tCasoCatalogo{"U19", kXml, "EncuestaZentoria.ini", Gravedad("1001", "e")},
                      tCasoCatalogo{"E34S", kPlano, "EncuestaZentoria34S.ini",
                                    [](std::string& texto) {
                                        // Which codes go missing depends on where the cut falls,
                                        // so only the opening of the message is checked.
                                        texto.resize(texto.size() / 2);
                                        return std::string("le faltan los códigos ");
                                    }},
                      tCasoCatalogo{"U34", kXml, "EncuestaZentoria.ini", [](std::string& texto) {
                                        const std::size_t inicio = texto.find("\n2011=") + 1;
                                        // Erases the whole 2011 entry together with its newline
                                        // and leaves the rest of the catalogue as it was.
                                        texto.erase(inicio, texto.find('\n', inicio) + 1 - inicio);
                                        return std::string("le falta el código 2011 ");
                                    }}));

} // namespace
