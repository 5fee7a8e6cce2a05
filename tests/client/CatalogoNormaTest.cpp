// The catalogue of each norm as the documentation page and --catalogo list it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "client/CatalogoNorma.h"
#include "tests/support/Ficheros.h"

namespace {

// Flattens the sections into one list, keeping section order.
std::vector<tEntradaCatalogo> Todas(const std::vector<tApartadoCatalogo>& apartados)
{
    std::vector<tEntradaCatalogo> entradas;
    for (const tApartadoCatalogo& apartado : apartados)
        entradas.insert(entradas.end(), apartado.entradas.begin(), apartado.entradas.end());
    return entradas;
}

// For each norm, every code appears once, has a description and lies in the norm's inclusive
// range, and each norm has at least four sections. Codes 3000 to 4999 are also allowed in U19 and
// U34, which share them.
TEST(CatalogoNorma, CadaNormaTomaSusCodigosUnaVezYEnApartadosConNombre)
{
    const std::pair<const char*, std::pair<int, int>> rangos[] = {
        {"U19", {1000, 1999}}, {"U34", {2000, 2999}}, {"E19S", {0, 999}}, {"E34S", {0, 1999}}};
    for (const auto& [norma, rango] : rangos) {
        SCOPED_TRACE(norma);
        const std::vector<tApartadoCatalogo> apartados = LeeCatalogoNorma(kCarpetaPub, norma);
        ASSERT_GE(apartados.size(), 4u);
        std::set<int> vistos;
        for (const tEntradaCatalogo& entrada : Todas(apartados)) {
            EXPECT_TRUE(vistos.insert(entrada.codigo).second) << entrada.codigo;
            EXPECT_FALSE(entrada.descripcion.empty()) << entrada.codigo;
            // The first letter U picks out U19 and U34 among the four norms.
            const bool xmlComun = entrada.codigo >= 3000 && entrada.codigo < 5000 && norma[0] == 'U';
            EXPECT_TRUE(xmlComun || (entrada.codigo >= rango.first && entrada.codigo <= rango.second))
                << entrada.codigo;
        }
    }
    // The schema finding belongs to both XML norms; a pain.001 code only to one.
    for (const char* norma : {"U19", "U34"}) {
        const auto entradas = Todas(LeeCatalogoNorma(kCarpetaPub, norma));
        EXPECT_TRUE(std::any_of(entradas.begin(), entradas.end(), [](const auto& e) { return e.codigo == 3000; }));
    }
    // An unknown norm name gives no sections.
    EXPECT_TRUE(LeeCatalogoNorma(kCarpetaPub, "DESC").empty());
}

// Shown codes are padded with zeros to three digits, so 66 shows as 066, while four-digit codes
// show as they are.
TEST(CatalogoNorma, ApartadosDeCodigosConocidos)
{
    const struct {
        const char* norma;
        int codigo;
        const char* apartado;
        const char* mostrado;
    } casos[] = {
        {"U19", 1210, "Cabecera del mensaje (GrpHdr)", "1210"},
        {"U19", 1021, "Bloque de pago (PmtInf)", "1021"},
        {"U19", 1217, "Bloque de pago (PmtInf)", "1217"},
        {"U19", 1043, "Adeudo (DrctDbtTxInf)", "1043"},
        {"U19", 3000, "Documento XML", "3000"},
        {"E19S", 66, "Fichero y registros", "066"},
        {"E19S", 155, "Cabecera de presentador (registro 01)", "155"},
        {"E19S", 79, "Cabecera de acreedor (registro 02)", "079"},
        {"E19S", 256, "Adeudo (registros individuales 03 a 007)", "256"},
        {"E19S", 277, "Total por acreedor y fecha de cobro (registro 04)", "277"},
        {"E19S", 290, "Total general (registro 99)", "290"},
        {"E34S", 299, "Cabecera de ordenante (registro 01)", "299"},
        {"E34S", 346, "Transferencias SEPA (registros 02SCT, 03 y 04SCT)", "346"},
        {"E34S", 365, "Cheques (registros 02CHQ, 03 y 04CHQ)", "365"},
        {"E34S", 378, "Otras transferencias (registros 02OTR, 03OTR y 04OTR)", "378"},
    };
    for (const auto& caso : casos) {
        // encontrado only requires the code to be in some section; every section holding it is
        // checked against the expected title.
        bool encontrado = false;
        for (const tApartadoCatalogo& apartado : LeeCatalogoNorma(kCarpetaPub, caso.norma))
            for (const tEntradaCatalogo& entrada : apartado.entradas)
                if (entrada.codigo == caso.codigo) {
                    encontrado = true;
                    EXPECT_EQ(apartado.titulo, caso.apartado) << caso.norma << " " << caso.codigo;
                    EXPECT_EQ(entrada.codigoMostrado, caso.mostrado);
                }
        EXPECT_TRUE(encontrado) << caso.norma << " " << caso.codigo;
    }
}

class CatalogoPropio : public ConCarpetaTemporal {};

// Reads a catalogue from an ini file written here instead of the published folder. Only numeric
// keys under [ERRORES] become entries, so codes 10 to 14 remain. E, A and N give ERROR, AVISO and
// NO INFORMA; blanks around the letter are ignored, and a line without a severity counts as ERROR.
TEST_F(CatalogoPropio, GravedadComoLaLeeElMotorYPaginaSinMarcado)
{
    EscribeFichero(Ruta("EncuestaZentoria19S.ini"),
                   "[OTRA]\n5=fuera de la secci\xC3\xB3n;E\n[ERRORES]\n"
                   "10=Error <b>&</b>;E\n11=Aviso; A \n12=Apagado;N\n13=Sin gravedad\nclave=no es un c\xC3\xB3" "digo;E\n"
                   "14=Nombre \xD1" "U\xD1" "EZ;A\n");
    const auto apartados = LeeCatalogoNorma(Carpeta(), "E19S");
    const auto entradas = Todas(apartados);
    ASSERT_EQ(entradas.size(), 5u);
    const std::pair<int, const char*> severidades[] = {
        {10, "ERROR"}, {11, "AVISO"}, {12, "NO INFORMA"}, {13, "ERROR"}, {14, "AVISO"}};
    for (const auto& [codigo, severidad] : severidades) {
        const auto entrada = std::find_if(entradas.begin(), entradas.end(), [&](const auto& e) { return e.codigo == codigo; });
        ASSERT_NE(entrada, entradas.end()) << codigo;
        EXPECT_EQ(entrada->severidad, severidad) << codigo;
    }
    // A description in the 8-bit code page is read as such.
    EXPECT_NE(DevuelveTextoCatalogo("E19S", apartados).find("  014  AVISO      Nombre \xC3\x91U\xC3\x91" "EZ\n"),
              std::string::npos);

    // The page escapes markup inside descriptions and gives each code cell an id of c followed by
    // the three-digit code.
    const std::string pagina = DevuelvePaginaCatalogo("E19S", apartados);
    EXPECT_EQ(pagina.find("<b>"), std::string::npos);
    EXPECT_NE(pagina.find("Error &lt;b&gt;&amp;&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(pagina.find("<td class=\"codigo\" id=\"c010\">010</td>"), std::string::npos);
}

TEST(CatalogoNorma, DescripcionesReescritasSeEntiendenALaPrimera)
{
    // Only the two XML norms' catalogues are scanned.
    for (const char* norma : {"U19", "U34"})
        for (const tEntradaCatalogo& entrada : Todas(LeeCatalogoNorma(kCarpetaPub, norma))) {
            EXPECT_EQ(entrada.descripcion.find("una otra"), std::string::npos) << entrada.codigo;
            // 1217 has two causes; its text tells them apart by the element its line points at.
            if (entrada.codigo == 1217) {
                EXPECT_NE(entrada.descripcion.find("CdtrAgt/FinInstnId"), std::string::npos);
                EXPECT_NE(entrada.descripcion.find("LclInstrm/Cd"), std::string::npos);
            }
        }
}

} // namespace
