// A pain.008 file through the engine's entry point: filtered, normalised,
// verified, and its reports left beside it.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/entry/Zentoria_DLL.h"
#include "tests/verif19xml/Remesa19.h"
#include "tests/support/Ficheros.h"

namespace {

class ProcesaU19 : public ConCarpetaTemporal {
protected:
    bool Procesa(const tRemesa19& remesa)
    {
        // As a user's file: on one line, normalised by the engine itself.
        remesa.Escribe(Ruta("remesa.xml"));
        std::string texto = LeeFichero(Ruta("remesa.xml"));
        std::erase(texto, '\r');
        std::erase(texto, '\n');
        EscribeFichero(Ruta("remesa.xml"), texto);
        return ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U19", kCarpetaPub, Carpeta(), "0", "1000");
    }
};

TEST_F(ProcesaU19, UnaRemesaValidaPasaYDejaSuResumen)
{
    EXPECT_TRUE(Procesa(tRemesa19()));
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml(Dat).txt")).substr(0, 44), "ZENTORIA PAGOS SL;ES82000B87654323;5;15100\r\n");
    EXPECT_FALSE(std::filesystem::exists(Ruta("remesa.xml.txt")));
}

// A CDATA section is read as the text it holds, so the file stays valid.
TEST_F(ProcesaU19, UnIdentificadorEnUnaSeccionCdataPasa)
{
    tRemesa19 remesa;
    remesa.Cabecera().Set_MsgId("<![CDATA[ZENTORIA-REMESA-0001]]>");
    remesa.Escribe(Ruta("remesa.xml"));
    std::string texto = LeeFichero(Ruta("remesa.xml"));
    const std::string escapado = "&lt;![CDATA[ZENTORIA-REMESA-0001]]&gt;";
    ASSERT_NE(texto.find(escapado), std::string::npos);
    texto.replace(texto.find(escapado), escapado.size(), "<![CDATA[ZENTORIA-REMESA-0001]]>");
    EscribeFichero(Ruta("remesa.xml"), texto);
    EXPECT_TRUE(ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U19", kCarpetaPub, Carpeta(), "0", "1000"));
    EXPECT_NE(LeeFichero(Ruta("remesa.xml")).find("<MsgId>ZENTORIA-REMESA-0001</MsgId>"), std::string::npos);
}

TEST_F(ProcesaU19, UnaRemesaConHallazgosNoPasaYLosEscribeConSuLinea)
{
    tRemesa19 remesa;
    remesa.Cabecera().Set_NbOfTxs("05");
    EXPECT_FALSE(Procesa(remesa));
    const std::string linea = NumeroLinea(LeeFichero(Ruta("remesa.xml")), "<NbOfTxs>05</NbOfTxs>");
    ASSERT_NE(linea, "");
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml.txt")).substr(0, 15 + linea.size()), "ERROR;1210;" + linea + ";El ");
}

// A file of exactly the threshold after filtering is verified whole; one byte
// more is verified in parts. The header's finding tells which: a whole file
// gives it its line, a split one gives line 0.
TEST_F(ProcesaU19, ElUmbralSeCuentaEnBytesExactos)
{
    constexpr std::size_t kUmbral = 1048576;
    tRemesa19 remesa;
    remesa.AnadeAdeudos(0, 1500);
    remesa.Cabecera().Set_NbOfTxs(std::string("0").append(remesa.Cabecera().Get_NbOfTxs()));
    // The file as the engine leaves it, and what filtering it once more adds
    // (the filter ends the text with a line end of its own).
    const auto filtra = [this] {
        ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U19", kCarpetaPub, Carpeta(), "0", "1000");
        return LeeFichero(Ruta("remesa.xml"));
    };
    remesa.Escribe(Ruta("remesa.xml"));
    const std::string texto = filtra();
    const std::size_t crece = filtra().size() - texto.size();
    ASSERT_LT(texto.size() + crece, kUmbral);

    // Remittance texts lengthened (each stays within its 140 characters) up to the size wanted.
    const auto conTamano = [&texto](std::size_t tamano) {
        std::string relleno = texto;
        std::size_t falta = tamano - texto.size();
        for (std::size_t pos = relleno.find("<Ustrd>"); falta > 0; pos = relleno.find("<Ustrd>", pos + 1)) {
            const std::size_t cuantos = std::min<std::size_t>(falta, 100);
            relleno.insert(pos + 7, cuantos, 'X');
            falta -= cuantos;
        }
        return relleno;
    };
    for (const auto& [tamano, lineaEsperada] : {std::pair{kUmbral, std::string("7")}, std::pair{kUmbral + 1, std::string("0")}}) {
        EscribeFichero(Ruta("remesa.xml"), conTamano(tamano - crece));
        std::filesystem::remove(Ruta("remesa.xml.txt"));
        EXPECT_FALSE(ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U19", kCarpetaPub, Carpeta(), "1", "1000"));
        ASSERT_EQ(std::filesystem::file_size(Ruta("remesa.xml")), tamano) << "size after filtering";
        EXPECT_EQ(LeeFichero(Ruta("remesa.xml.txt")).substr(0, 12 + lineaEsperada.size()),
                  "ERROR;1210;" + lineaEsperada + ";")
            << tamano;
    }
}

// Repairs of the filter that must leave the verdict to the content: each
// case changes the one-line file the user hands over.
struct tCasoFiltro {
    const char* nombre;
    std::string (*cambia)(tRemesa19& remesa, std::string texto);
    bool pasa;
    std::string codigo;       // a finding the findings file must hold, or empty
    std::string enLaCopia;    // a text the working copy must hold, or empty
};

void PrintTo(const tCasoFiltro& caso, std::ostream* os) { *os << caso.nombre; }

std::string Reemplaza(std::string texto, const std::string& buscado, const std::string& sustituto)
{
    const std::size_t pos = texto.find(buscado);
    EXPECT_NE(pos, std::string::npos) << buscado;
    if (pos != std::string::npos) texto.replace(pos, buscado.size(), sustituto);
    return texto;
}

class FiltroU19 : public ConCarpetaTemporal, public ::testing::WithParamInterface<tCasoFiltro> {};

TEST_P(FiltroU19, DejaElVeredictoAlContenido)
{
    const tCasoFiltro& caso = GetParam();
    tRemesa19 remesa;
    std::string texto = remesa.Escribe(Ruta("remesa.xml"));
    std::erase(texto, '\r');
    std::erase(texto, '\n');
    EscribeFichero(Ruta("remesa.xml"), caso.cambia(remesa, texto));
    EXPECT_EQ(ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U19", kCarpetaPub, Carpeta(), "0", "1000"), caso.pasa);
    const std::string hallazgos = LeeFichero(Ruta("remesa.xml.txt"));
    if (!caso.codigo.empty()) {
        EXPECT_NE(hallazgos.find(";" + caso.codigo + ";"), std::string::npos) << hallazgos;
    }
    if (!caso.enLaCopia.empty()) {
        EXPECT_NE(LeeFichero(Ruta("remesa.xml")).find(caso.enLaCopia), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroU19,
    ::testing::Values(
        // A second document with its own debits is cut away: an error that says how much.
        tCasoFiltro{"SegundoDocumentoTrasElPrimero",
                    [](tRemesa19&, std::string texto) {
                        return texto + texto.substr(texto.find("<Document"));
                    },
                    false, "4001", "</Document>\r\n"},
        tCasoFiltro{"ComentarioTrasElDocumento",
                    [](tRemesa19&, std::string texto) { return texto + "\r\n<!-- fin -->\r\n"; }, true, "", ""},
        tCasoFiltro{"IdentificadorDeBloqueVacio",
                    [](tRemesa19& remesa, std::string texto) {
                        const std::string id = remesa.Bloque(0).Get_PmtInfId();
                        return Reemplaza(texto, "<PmtInfId>" + id + "</PmtInfId>", "<PmtInfId></PmtInfId>");
                    },
                    false, "3000", "<PmtInfId></PmtInfId>"},
        tCasoFiltro{"CodigoVacio",
                    [](tRemesa19&, std::string texto) { return Reemplaza(texto, "<Cd>SEPA</Cd>", "<Cd></Cd>"); },
                    false, "3000", "<Cd></Cd>"},
        tCasoFiltro{"AtributosEnLaLineaSiguiente",
                    [](tRemesa19&, std::string texto) { return Reemplaza(texto, "<Document xmlns", "<Document\r\nxmlns"); },
                    true, "", "<Document xmlns"},
        tCasoFiltro{"DeclaracionYDocumentoEnUnaLineaConAtributosDebajo",
                    [](tRemesa19&, std::string texto) {
                        return Reemplaza(texto, "<Document xmlns", "<Document\n\txmlns");
                    },
                    true, "", ""},
        tCasoFiltro{"NombreConComillasYRayaTipograficas",
                    [](tRemesa19& remesa, std::string texto) {
                        const std::string nombre = remesa.Adeudo(0, 0).Get_Dbtr().Get_Nm();
                        return Reemplaza(texto, "<Nm>" + nombre + "</Nm>",
                                         "<Nm>O\xE2\x80\x99NEILL \xE2\x80\x93 \xE2\x80\x9CMONCAYO\xE2\x80\x9D G\xC3\x9C" "ELL SL</Nm>");
                    },
                    true, "", "<Nm>O'NEILL - MONCAYO GUELL SL</Nm>"},
        tCasoFiltro{"IdentificadorConElAntiguoMarcador",
                    [](tRemesa19& remesa, std::string texto) {
                        const std::string id = remesa.Adeudo(0, 0).Get_PmtId().Get_EndToEndId();
                        return Reemplaza(texto, "<EndToEndId>" + id + "<", "<EndToEndId>KVR011-0001<");
                    },
                    true, "", "<EndToEndId>KVR011-0001</EndToEndId>"}),
    [](const ::testing::TestParamInfo<tCasoFiltro>& caso) { return std::string(caso.param.nombre); });

} // namespace
