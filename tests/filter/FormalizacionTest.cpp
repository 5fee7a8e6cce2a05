// The re-broken working copy: one element per line, element content never
// changed, and where each of its lines began in the user's file.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shared/MapaLineas.h"
#include "tests/filter/AyudasFiltro.h"

namespace {

class ElementosVacios : public ConCarpetaTemporal, public ::testing::WithParamInterface<tCasoTexto> {};

// A line end between "<X>" and "</X>" would become the element's content, and
// an empty element would pass the schema as one holding a line break.
TEST_P(ElementosVacios, SiguenVacios)
{
    EscribeFichero(Ruta("entrada"), GetParam().entrada);
    ASSERT_TRUE(FormalizaFicheroXML(Ruta("entrada"), Ruta("salida")));
    EXPECT_EQ(LeeFichero(Ruta("salida")), GetParam().salida);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ElementosVacios,
    ::testing::Values(
        tCasoTexto{"Vacio", "<a><PmtInfId></PmtInfId><b>1</b></a>",
                         "<a>\r\n<PmtInfId></PmtInfId>\r\n<b>1</b>\r\n</a>"},
        tCasoTexto{"VacioConAtributo", "<a><Amt Ccy=\"EUR\"></Amt></a>", "<a>\r\n<Amt Ccy=\"EUR\"></Amt>\r\n</a>"},
        tCasoTexto{"CerradoEnSiMismo", "<a><b/></a>", "<a>\r\n<b/>\r\n</a>"},
        tCasoTexto{"FinTrasFin", "<a><b><c>1</c></b></a>", "<a>\r\n<b>\r\n<c>1</c>\r\n</b>\r\n</a>"},
        tCasoTexto{"FinTrasDeclaracion", "<?xml version=\"1.0\"?></a>", "<?xml version=\"1.0\"?>\r\n</a>"}),
    NombreDelCaso<tCasoTexto>);

TEST(ElementosVaciosDelFiltro, SiguenVaciosTrasElFiltro)
{
    std::string texto = "<PmtInfId>\r\n</PmtInfId>";
    tAjustesFiltro ajustes;
    AplicaFiltroCaracteresXML(texto, "", ajustes, 50);
    EXPECT_EQ(texto, "<PmtInfId></PmtInfId>\r\n");
}

// Each working-copy line maps to the line and column (in characters) of the
// user's file where its element began.
class MapaDeLineas : public FiltroTest {
protected:
    tMapaLineas Mapa(const std::string& contenido, std::string& salida)
    {
        EscribeFichero(Ruta("remesa"), contenido);
        tAjustesFiltro ajustes;
        tMapaLineas mapa = {{9, 9}};
        EXPECT_TRUE(AplicaFiltroCaracteres(Ruta("remesa"), Ruta("remesa_Copia"), Ruta("filtrado.txt"),
                                           Ruta("ajuste.txt"), false, ajustes, 50, tSalidaXml::Formalizada, &mapa));
        salida = LeeFichero(Ruta("remesa"));
        return mapa;
    }
};

using tLugares = std::vector<std::pair<int64_t, int64_t>>;

// The map as (line, column) pairs, which the test framework compares and prints.
tLugares Lugares(const tMapaLineas& mapa)
{
    tLugares lugares;
    for (const tLugarOriginal& lugar : mapa) lugares.emplace_back(lugar.linea, lugar.columna);
    return lugares;
}

std::size_t Lineas(const std::string& texto)
{
    std::size_t lineas = 0;
    for (std::size_t i = texto.find("\r\n"); i != std::string::npos; i = texto.find("\r\n", i + 2)) ++lineas;
    return lineas;
}

TEST_F(MapaDeLineas, UnFicheroDeUnaSolaLinea)
{
    const std::string original =
        "<?xml version=\"1.0\"?><Document><Nm>JOS\xC3\x89</Nm><Id>1</Id><Ref></Ref></Document>";
    std::string salida;
    const tMapaLineas mapa = Mapa(original, salida);
    ASSERT_EQ(mapa.size(), Lineas(salida));
    // "É" is two bytes and one character: the columns after it count one less.
    const auto Columna = [&](const char* etiqueta, int64_t bytesDeMas) {
        return std::pair<int64_t, int64_t>{1, static_cast<int64_t>(original.find(etiqueta)) + 1 - bytesDeMas};
    };
    EXPECT_EQ(Lugares(mapa), (tLugares{Columna("<?xml", 0), Columna("<Document", 0), Columna("<Nm>", 0),
                                 Columna("<Id>", 1), Columna("<Ref>", 1), Columna("</Document>", 1)}));
}

TEST_F(MapaDeLineas, UnComentarioAlPrincipioNoDesplazaLasLineas)
{
    std::string salida;
    const tMapaLineas mapa = Mapa("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"
                                  "<!-- revisado\r\n"
                                  "     <Viejo>1</Viejo> -->\r\n"
                                  "<Document><A>1</A>\r\n"
                                  "</Document>\r\n",
                                  salida);
    EXPECT_EQ(salida, "<?xml version=\"1.0\"?>\r\n<Document>\r\n<A>1</A>\r\n</Document>\r\n");
    EXPECT_EQ(Lugares(mapa), (tLugares{{1, 1}, {4, 1}, {4, 11}, {5, 1}}));
}

TEST_F(MapaDeLineas, UnFicheroSangradoDeVariasLineas)
{
    // Tabs, a start tag over two lines, a stray "&" (the repair moves the
    // tags after it), CR-only line ends and an element written empty.
    std::string salida;
    const tMapaLineas mapa = Mapa("<Document>\r\n"
                                  "  <Nm>A&B</Nm>\r\n"
                                  "\t<Dbtr\r\n"
                                  "    Id=\"1\">\r"
                                  "    <Ctry>ES</Ctry><Cd></Cd>\r"
                                  "  </Dbtr>\n"
                                  "</Document>",
                                  salida);
    EXPECT_EQ(salida, "<Document>\r\n<Nm>AB</Nm>\r\n<Dbtr     Id=\"1\">\r\n<Ctry>ES</Ctry>\r\n<Cd></Cd>\r\n"
                      "</Dbtr>\r\n</Document>\r\n");
    EXPECT_EQ(Lugares(mapa), (tLugares{{1, 1}, {2, 3}, {3, 2}, {5, 5}, {5, 20}, {6, 3}, {7, 1}}));
}

TEST_F(MapaDeLineas, UnFicheroPlanoNoTieneMapa)
{
    EscribeFichero(Ruta("remesa"), "0119143001\r\n");
    tAjustesFiltro ajustes;
    tMapaLineas mapa = {{1, 1}};
    ASSERT_TRUE(AplicaFiltroCaracteres(Ruta("remesa"), Ruta("remesa_Copia"), Ruta("filtrado.txt"), Ruta("ajuste.txt"),
                                       true, ajustes, 50, tSalidaXml::Formalizada, &mapa));
    EXPECT_TRUE(mapa.empty());
}

} // namespace
