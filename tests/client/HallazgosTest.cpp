/*
 * Tests how findings lines are parsed into tHallazgo records and how verification results are
 * turned into text. XML lines are semicolon fields with the description between the line number
 * and the block marker, while flat lines have fixed-width columns, built here by LineaPlana with
 * Ajusta. Other tests cover reading a findings file in either encoding, ordering by row,
 * classifying a file by its findings, and the verdict, adjustment-warning, finding-line and
 * terminal texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/Hallazgos.h"
#include "client/TextosVerificacion.h"
#include "shared/Codificacion.h"
#include "tests/support/Ficheros.h"

namespace {

// Pads UTF-8 text with spaces to a width in characters.
std::string Ajusta(const std::string& texto, std::size_t ancho)
{
    // Width is counted in characters, not bytes, so text with multi-byte characters still pads to
    // the same column. The text must be no wider than ancho.
    return texto + std::string(ancho - NumeroCaracteres(texto), ' ');
}

// A detailed findings line of the flat norms, as the flat verifiers write it.
std::string LineaPlana(const std::string& tipo, const std::string& codigo, const std::string& descripcion,
                       const std::string& registro, const std::string& columna)
{
    // Fields: type letter, code, 200-character description, 10-character record, 4-character
    // column, a 16-character identifier, then three empty trailing fields.
    return tipo + ";" + codigo + ";" + Ajusta(descripcion, 200) + ";" + Ajusta(registro, 10) + ";" +
           Ajusta(columna, 4) + ";" + Ajusta("B12345678000", 16) + ";;;";
}

void EsperaHallazgo(const tHallazgo& h, const std::string& severidad, const std::string& codigo,
                    const std::string& fila, const std::string& columna, const std::string& descripcion)
{
    EXPECT_EQ(h.severidad, severidad);
    EXPECT_EQ(h.codigo, codigo);
    EXPECT_EQ(h.fila, fila);
    EXPECT_EQ(h.columna, columna);
    EXPECT_EQ(h.descripcion, descripcion);
}

TEST(DevuelveHallazgoXml, TomaLosCamposYConservaLaDescripcionConPuntoYComa)
{
    EsperaHallazgo(DevuelveHallazgoXml("ERROR;1210;12;El campo NbOfTxs no coincide;0"), "ERROR", "1210", "12", "",
                   "El campo NbOfTxs no coincide");
    // The description spans every field between the line number and the last field, so a ; inside
    // it is kept.
    EsperaHallazgo(DevuelveHallazgoXml("AVISO;3000;7;Elemento 'x'; se esperaba 'y';XSD"), "AVISO", "3000", "7", "",
                   "Elemento 'x'; se esperaba 'y'");
    // The engine's own lines carry line 0; a missing line field reads as 0.
    EsperaHallazgo(DevuelveHallazgoXml("ERROR;1083;;Totales;1"), "ERROR", "1083", "0", "", "Totales");
    EsperaHallazgo(DevuelveHallazgoXml("ERROR;1001"), "ERROR", "1001", "0", "", "");

    // The block marker is the last field.
    EXPECT_EQ(DevuelveHallazgoXml("AVISO;3000;7;Elemento 'x'; se esperaba 'y';XSD").bloque, "XSD");
    // A numeric last field is kept as the block marker; a line with only two fields has none.
    EXPECT_EQ(DevuelveHallazgoXml("ERROR;1083;;Totales;12").bloque, "12");
    EXPECT_EQ(DevuelveHallazgoXml("ERROR;1001").bloque, "");
}

TEST(DevuelveHallazgoPlano, LeeLasColumnasDeAnchoFijo)
{
    // Type letters E and A become ERROR and AVISO, and trailing padding is trimmed from each
    // column.
    EsperaHallazgo(DevuelveHallazgoPlano(LineaPlana("E", "066", "Registro fuera de orden", "15", "0")), "ERROR",
                   "066", "15", "0", "Registro fuera de orden");
    // Thousands separators go; the description may hold ";" and characters
    // of more than one byte, and is still exactly 200 characters wide.
    const std::string larga = "Año; mes ñ " + std::string(180, 'z');
    // The record 1.234.567 loses its dots and becomes 1234567.
    EsperaHallazgo(DevuelveHallazgoPlano(LineaPlana("A", "1234", larga, "1.234.567", "601")), "AVISO", "1234",
                   "1234567", "601", larga);
    // A short line without record or column fields gives 0 for both.
    EsperaHallazgo(DevuelveHallazgoPlano("E;030;Sin registros"), "ERROR", "030", "0", "0", "Sin registros");
}

using LeeFicheroHallazgosTest = ConCarpetaTemporal;

TEST_F(LeeFicheroHallazgosTest, AceptaLineasUtf8YDeCodigoDePagina)
{
    // The CRLF ends are dropped and the empty line is skipped, and the 8-bit second line comes out
    // as the same UTF-8 text as the first.
    EscribeFichero(Ruta("f.txt"), "ERROR;1210;12;Descripción ñ;1\r\n"
                                  "\r\n"
                                  "AVISO;1083;0;Descripci\xf3n del motor;1\r\n");
    const tFicheroHallazgos leido = LeeFicheroHallazgos(Ruta("f.txt"), true);
    ASSERT_TRUE(leido.existe);
    ASSERT_EQ(leido.hallazgos.size(), 2u);
    EXPECT_EQ(leido.hallazgos[0].descripcion, "Descripción ñ");
    EXPECT_EQ(leido.hallazgos[1].descripcion, "Descripción del motor");

    EXPECT_FALSE(LeeFicheroHallazgos(Ruta("no-existe.txt"), true).existe);
}

// Rows compare as numbers, so 12 comes before 999 and 999 before 1000. The non-numeric x sorts
// first, even before 0, and the two 12s keep their input order, c then e.
TEST(OrdenaHallazgos, PorNumeroDeFilaConservandoElOrdenEntreIguales)
{
    std::vector<tHallazgo> hallazgos = {
        {"ERROR", "a", "1000", "", ""}, {"ERROR", "b", "999", "", ""}, {"ERROR", "c", "12", "", ""},
        {"ERROR", "d", "x", "", ""},    {"ERROR", "e", "12", "", ""},  {"ERROR", "f", "0", "", ""},
    };
    OrdenaHallazgos(hallazgos);
    std::string orden;
    for (const tHallazgo& h : hallazgos) orden += h.codigo;
    EXPECT_EQ(orden, "dfceba");
}

// Type 0 is given for a file with an error, 1 for warnings only, and 2 for no findings. The second
// argument decides what an absent or empty file gives: 2 with true and 0 with false.
TEST(DevuelveTipoHallazgos, ErroresAvisosOSinHallazgos)
{
    const tFicheroHallazgos conError{true, {{"AVISO", "1", "1", "", ""}, {"ERROR", "2", "2", "", ""}}};
    const tFicheroHallazgos soloAvisos{true, {{"AVISO", "1", "1", "", ""}}};
    const tFicheroHallazgos vacio{true, {}};
    const tFicheroHallazgos ausente{false, {}};
    EXPECT_EQ(DevuelveTipoHallazgos(conError, true), 0);
    EXPECT_EQ(DevuelveTipoHallazgos(soloAvisos, false), 1);
    EXPECT_EQ(DevuelveTipoHallazgos(ausente, true), 2);
    EXPECT_EQ(DevuelveTipoHallazgos(ausente, false), 0);
    // An empty findings file is no proof of "only warnings".
    EXPECT_EQ(DevuelveTipoHallazgos(vacio, false), 0);
    EXPECT_EQ(DevuelveTipoHallazgos(vacio, true), 2);
}

// A true first argument alone gives Correcta; otherwise only type 1 softens the verdict.
TEST(DevuelveVeredicto, ElResultadoDelMotorMandaYLosAvisosMatizan)
{
    EXPECT_EQ(DevuelveVeredicto(true, 0), tVeredicto::Correcta);
    EXPECT_EQ(DevuelveVeredicto(false, 1), tVeredicto::CorrectaConAvisos);
    EXPECT_EQ(DevuelveVeredicto(false, 0), tVeredicto::Erronea);
    EXPECT_EQ(DevuelveVeredicto(false, 2), tVeredicto::Erronea);
}

// NormaDesconocida appends the reason after " : " and Ilegible after ": ", and Ilegible without a
// reason has a fixed text.
TEST(DevuelveMensajeVeredicto, DesconocidaOFallidaDiceElMotivo)
{
    tResultadoVerificacion resultado;
    resultado.veredicto = tVeredicto::NormaDesconocida;
    resultado.motivo = "el fichero está vacío";
    EXPECT_EQ(DevuelveMensajeVeredicto(resultado), "El fichero no responde a ninguna norma conocida : el fichero está vacío");
    resultado.veredicto = tVeredicto::Ilegible;
    resultado.motivo = "no hay memoria suficiente";
    EXPECT_EQ(DevuelveMensajeVeredicto(resultado), "No se puede verificar el fichero: no hay memoria suficiente");
    resultado.motivo.clear();
    EXPECT_EQ(DevuelveMensajeVeredicto(resultado), "No se puede leer el fichero");
}

// No adjustments give no warning. The count selects ajuste or ajustes, and once copiaAjustada is
// set the warning names the copy and the detail files instead of pointing to --out.
TEST(DevuelveAvisoAjustes, CuantosYDondeQuedanLaCopiaYSuDetalle)
{
    tResultadoVerificacion resultado;
    EXPECT_EQ(DevuelveAvisoAjustes(resultado), "");
    resultado.ajustes = {{"SE HAN ELIMINADO COMENTARIOS DEL FICHERO XML", std::nullopt}};
    EXPECT_EQ(DevuelveAvisoAjustes(resultado),
              "AVISO: el fichero ha necesitado 1 ajuste para poderse procesar; se ha verificado la copia ajustada y "
              "el original no tiene esas correcciones (--out guarda la copia ajustada y su detalle)");
    resultado.ajustes.push_back({"carácter no admitido en la posición 3 (byte D1)", 3});
    resultado.copiaAjustada = "out/r.xml(Ajustado).xml";
    resultado.informesAjuste = {"out/r.xml(Filtrado).txt", "out/r.xml(Ajuste).txt"};
    EXPECT_EQ(DevuelveAvisoAjustes(resultado),
              "AVISO: el fichero ha necesitado 2 ajustes para poderse procesar; se ha verificado la copia ajustada y "
              "el original no tiene esas correcciones. Copia ajustada: out/r.xml(Ajustado).xml; detalle: "
              "out/r.xml(Filtrado).txt, out/r.xml(Ajuste).txt");
}

// An empty column marks an XML finding, shown by line; a column makes it a flat finding, shown by
// record and column.
TEST(DevuelveLineaHallazgo, LineaParaXmlYRegistroYColumnaParaPlano)
{
    EXPECT_EQ(DevuelveLineaHallazgo({"ERROR", "1210", "12", "", "Texto"}), "ERROR 1210 línea 12: Texto");
    EXPECT_EQ(DevuelveLineaHallazgo({"AVISO", "066", "4", "17", "Texto"}), "AVISO 066 registro 4 columna 17: Texto");
}

TEST(TextoParaTerminal, NeutralizaLosCaracteresDeControl)
{
    // The escape byte and the two-byte control sequence each become a single ?, the tab becomes a
    // space, and printable UTF-8 is kept.
    EXPECT_EQ(TextoParaTerminal("a\x1b[31mb\tc\xc2\x9b" "d ñ"), "a?[31mb c?d ñ");
}

} // namespace
