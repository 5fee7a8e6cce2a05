/*
 * Checks the XML repairs of the character filter. The in-text fixes are tested together with the
 * tAjustesFiltro flags and counters they leave. The suite also covers comment removal, one element
 * per line across 1 MiB pieces, and the report written from those flags. One test requires the
 * one-pass formalised output to be identical to filtering first and normalising afterwards, in the
 * file, both reports and the flags. The last group compares the sixteen-byte search and scan
 * helpers with std::string_view::find and a byte-by-byte table lookup.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/filter/BusquedaRapida.h"
#include "engine/filter/TablasCaracteres.h"
#include "tests/filter/AyudasFiltro.h"

namespace {

// One case: the text before and after QuitaCasosEspecificosDeTexto, and the flags and counters it
// must leave. The name labels the case.
struct tCasoEspecial {
    const char* nombre;
    std::string entrada;
    std::string salida;
    tAjustesFiltro ajustes;
};

void PrintTo(const tCasoEspecial& caso, std::ostream* os) { *os << caso.nombre; }

// The flags of a case whose only repair removed a special character.
tAjustesFiltro Especiales() { return {.EliminadosEspeciales = true}; }

class CasosEspecificos : public ::testing::TestWithParam<tCasoEspecial> {};

TEST_P(CasosEspecificos, ReparaElTexto)
{
    const tCasoEspecial& caso = GetParam();
    std::string texto = caso.entrada;
    tAjustesFiltro ajustes;
    QuitaCasosEspecificosDeTexto(texto, ajustes);
    EXPECT_EQ(texto, caso.salida);
    // The whole tAjustesFiltro is compared, so every flag and counter must match, including those
    // a case leaves at their defaults.
    EXPECT_EQ(ajustes, caso.ajustes);
}

// Worked counts: "<Document><a>1</a></Document>" after the end tag is 10+3+1+4+11 = 29 characters
// and two elements, and "basura" is 6. Blanks, comments and processing instructions after the end
// are removed and set eliminadosDespues, but add nothing to either counter. "&amp;", "&lt;" and
// "&gt;" stay as they are. "&quot;" and "&apos;" become words between \x01 bytes without setting
// any flag. A numeric reference loses its "&" and ";".
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosEspecificos,
    ::testing::Values(
        tCasoEspecial{"AmpersandSuelto", "<Nm>AT&T S.A.</Nm>", "<Nm>ATT S.A.</Nm>", Especiales()},
        tCasoEspecial{"EntidadesQueQuedan", "<Nm>A&amp;B &lt;C&gt;</Nm>", "<Nm>A&amp;B &lt;C&gt;</Nm>", {}},
        tCasoEspecial{"ComillasRetenidas", "<Nm>&quot;X&apos;</Nm>", "<Nm>\x01" "QUOT\x01X\x01" "APOS\x01</Nm>", {}},
        tCasoEspecial{"PuntoYComaSuelto", "<Nm>A;B</Nm>", "<Nm>AB</Nm>", Especiales()},
        tCasoEspecial{"ReferenciaNumerica", "<Nm>&#243;</Nm>", "<Nm>#243</Nm>", Especiales()},
        tCasoEspecial{"TextoTrasElDocumento", "<Document></Document>basura", "<Document></Document>",
                      {.eliminadosDespues = true, .caracteresTrasDocumento = 6}},
        tCasoEspecial{"OtroDocumentoTrasElDocumento", "<Document></Document><Document><a>1</a></Document>",
                      "<Document></Document>",
                      {.eliminadosDespues = true, .caracteresTrasDocumento = 29, .elementosTrasDocumento = 2}},
        tCasoEspecial{"SoloBlancosComentariosEInstruccionesNoSonContenido",
                      "<Document></Document>  <!-- <a>1</a> --><?fin x?>", "<Document></Document>",
                      {.eliminadosDespues = true}},
        tCasoEspecial{"DocumentoAlFinal", "<Document></Document>", "<Document></Document>", {}},
        tCasoEspecial{"SinFinDeDocumento", "<Document>resto", "<Document>resto", {}},
        tCasoEspecial{"MonedaPegada", "<InstdAmtCcy=\"EUR\">1</InstdAmt>", "<InstdAmt Ccy=\"EUR\">1</InstdAmt>",
                      {.SustituidoCcy = true}},
        tCasoEspecial{"CodificacionEnMinusculas", "<?xml encoding=\"utf-8\"?>", "<?xml encoding=\"UTF-8\"?>",
                      {.SustituidoUTF = true}}),
    NombreDelCaso<tCasoEspecial>);

using Reparaciones = FiltroTest;

TEST_F(Reparaciones, LasComillasCodificadasSobrevivenAlFiltro)
{
    // The special-case pass turns "&quot;" into a marker, and the full filter writes it back as
    // "&quot;". The bare ";" is still removed, and the output gains a final "\r\n".
    const auto r = Filtra("<Nm>A &quot;B&quot; &amp; C;D</Nm>", false);
    EXPECT_EQ(r.salida, "<Nm>A &quot;B&quot; &amp; CD</Nm>\r\n");
    EXPECT_TRUE(r.ajustes.EliminadosEspeciales);
}

class Comentarios : public ::testing::TestWithParam<tCasoTexto> {};

TEST_P(Comentarios, SeEliminan) { EXPECT_EQ(EliminaComentarios(GetParam().entrada), GetParam().salida); }

// Removal repeats on its own result: in "<!<!--x-->--y-->z", taking out "<!--x-->" forms
// "<!--y-->", which goes too. A "-->" that overlaps its own "<!--" does not close that comment. An
// opening with no close is kept from that point to the end.
INSTANTIATE_TEST_SUITE_P(
    Casos, Comentarios,
    ::testing::Values(tCasoTexto{"Uno", "<a><!-- x --></a>", "<a></a>"},
                      tCasoTexto{"Varios", "<!--1--><a><!--2--></a><!--3-->", "<a></a>"},
                      tCasoTexto{"FormadoAlQuitarOtro", "<!<!--x-->--y-->z", "z"},
                      tCasoTexto{"SinCerrarSeConserva", "<a><!--1--><b><!--sin fin</b>", "<a><b><!--sin fin</b>"},
                      tCasoTexto{"CierreSolapado", "<!-->x-->y", "y"}),
    NombreDelCaso<tCasoTexto>);

TEST_F(Reparaciones, ElAjusteDiceQueSeQuitaronLosComentarios)
{
    const auto r = Filtra("<a><!-- x --><b/></a>", false);
    EXPECT_EQ(r.salida, "<a><b/></a>\r\n");
    EXPECT_EQ(r.ajuste, "- SE HAN ELIMINADO COMENTARIOS DEL FICHERO XML\r\n");
}

TEST_F(Reparaciones, UnComentarioSinCerrarNoCuelgaNiPierdeDatos)
{
    // An unclosed comment at the end of the file must neither stop the filter nor lose the data
    // before it. It is kept with the added line end.
    const auto r = Filtra("<a><b>1</b></a><!-- x", false);
    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.salida, "<a><b>1</b></a><!-- x\r\n");
}

// The pieces of 1 MiB the copy is made in.
constexpr std::size_t kPieza = std::size_t{1} << 20;

// Worked sizes: the 14 bytes of "<a><b>x</b><c>", plus kPieza − 18 bytes of value, plus the 4
// bytes of "</c>", make exactly kPieza. The first piece therefore ends on the ">" of "</c>", and
// "<d/>" opens the second piece.
TEST_F(Reparaciones, FormalizaUnaEtiquetaPorLinea)
{
    // The second "><" straddles two pieces.
    const std::string valor(kPieza - 18, 'x');
    EscribeFichero(Ruta("entrada"), "<a><b>x</b><c>" + valor + "</c><d/></a>\r\n");
    ASSERT_EQ(std::string("<a><b>x</b><c>" + valor + "</c>").size(), kPieza);
    ASSERT_TRUE(FormalizaFicheroXML(Ruta("entrada"), Ruta("salida")));
    EXPECT_EQ(LeeFichero(Ruta("salida")), "<a>\r\n<b>x</b>\r\n<c>" + valor + "</c>\r\n<d/>\r\n</a>\r\n");
}

// The engine has the filter write its output already re-broken: the file and
// both reports must be what filtering and then normalising would leave.
TEST_F(Reparaciones, LaSalidaFormalizadaEsLaDeFiltrarYFormalizar)
{
    // The inputs are an empty file, a BOM with indentation, a byte that does not form valid UTF-8,
    // a glued currency attribute followed by trailing text, comments with one left open, and CDATA
    // holding "<" and "&". The last two put "</a>" right at the piece boundary: 3 + (kPieza − 7) +
    // 4 = kPieza, and with − 8 the "<" of "<b/>" is byte kPieza − 1.
    const std::string entradas[] = {
        "",
        "<a><b>1</b></a>",
        "\xEF\xBB\xBF<a>\r\n  <b>JOS\xC9 MU\xC3\x91OZ &amp; HIJOS; X</b>\r\n</a>\r\n",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Document><InstdAmtCcy=\"EUR\">1</InstdAmt></Document>resto",
        "<a><!-- c --><b>&quot;KVR011&apos;</b></a><!-- sin cerrar",
        "<a><![CDATA[<x>&]]></a>",
        // A "><" whose ">" is the last byte of the first piece, and one whose "<" is.
        "<a>" + std::string(kPieza - 7, 'x') + "</a><b/>",
        "<a>" + std::string(kPieza - 8, 'x') + "</a><b/>",
    };
    for (const std::string& entrada : entradas) {
        // The first 40 bytes tell which input failed.
        const std::string pista = entrada.substr(0, 40);
        EscribeFichero(Ruta("paso"), entrada);
        tAjustesFiltro enDosPasos;
        // The two-pass path uses the plain filter with its default output, then
        // FormalizaFicheroXML into a separate file.
        ASSERT_TRUE(AplicaFiltroCaracteres(Ruta("paso"), Ruta("paso_Copia"), Ruta("paso(F)"), Ruta("paso(A)"), false,
                                           enDosPasos, 50));
        ASSERT_TRUE(FormalizaFicheroXML(Ruta("paso"), Ruta("paso_Formalizado")));

        EscribeFichero(Ruta("junto"), entrada);
        tAjustesFiltro enUnPaso;
        // The one-pass path asks the filter for tSalidaXml::Formalizada and writes back into
        // "junto".
        ASSERT_TRUE(AplicaFiltroCaracteres(Ruta("junto"), Ruta("junto_Copia"), Ruta("junto(F)"), Ruta("junto(A)"),
                                           false, enUnPaso, 50, tSalidaXml::Formalizada));
        EXPECT_EQ(LeeFichero(Ruta("junto")), LeeFichero(Ruta("paso_Formalizado"))) << pista;
        EXPECT_EQ(LeeFichero(Ruta("junto(F)")), LeeFichero(Ruta("paso(F)"))) << pista;
        EXPECT_EQ(LeeFichero(Ruta("junto(A)")), LeeFichero(Ruta("paso(A)"))) << pista;
        EXPECT_EQ(enUnPaso, enDosPasos) << pista;
        EXPECT_FALSE(std::filesystem::exists(Ruta("junto_Copia"))) << pista;
        // Every file is removed so that each input starts in an empty set of names.
        for (const char* nombre : {"paso", "paso(F)", "paso(A)", "paso_Formalizado", "junto", "junto(F)", "junto(A)"})
            std::filesystem::remove(Ruta(nombre));
    }
}

TEST_F(Reparaciones, FormalizarUnFicheroQueNoExisteFalla)
{
    EXPECT_FALSE(FormalizaFicheroXML(Ruta("no-existe"), Ruta("salida")));
}

// A pointer to one bool member of tAjustesFiltro, so that one test can set each flag in turn.
struct tCasoAjuste {
    const char* nombre;
    bool tAjustesFiltro::*ajuste;
    std::string linea;
};

void PrintTo(const tCasoAjuste& caso, std::ostream* os) { *os << caso.nombre; }

class InformeAjuste : public ConCarpetaTemporal, public ::testing::WithParamInterface<tCasoAjuste> {};

TEST_P(InformeAjuste, UnaLineaPorReparacion)
{
    tAjustesFiltro ajustes;
    // Only that flag is set, so the report must be exactly its one line.
    ajustes.*GetParam().ajuste = true;
    CreaFicheroErroresDeAjuste(Ruta("ajuste.txt"), ajustes);
    EXPECT_EQ(LeeFichero(Ruta("ajuste.txt")), GetParam().linea + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, InformeAjuste,
    ::testing::Values(
        tCasoAjuste{"Especiales", &tAjustesFiltro::EliminadosEspeciales,
                    "- SE HAN ELIMINADO LOS CARACTERES NO PERMITIDOS ( ; & ), consultar m\xC3\xA1s abajo en este "
                    "informe el apartado. Filtrado de caracteres"},
        tCasoAjuste{"Cabecera", &tAjustesFiltro::eliminadosCab, "- SE HAN ELIMINADO CARACTERES SUPERFLUOS DEL INICIO"},
        tCasoAjuste{"Despues", &tAjustesFiltro::eliminadosDespues,
                    "- SE HAN ELIMINADO CARACTERES POR DETR\xC3\x81S DE LA \xC3\x9ALTIMA ETIQUETA DEL FICHERO XML"},
        tCasoAjuste{"Ccy", &tAjustesFiltro::SustituidoCcy,
                    "- SE HA CORREGIDO LA ETIQUETA \"InstdAmtCcy\" A \"InstdAmt Ccy\""},
        tCasoAjuste{"Utf", &tAjustesFiltro::SustituidoUTF, "- SE HA REEMPLAZADO \"utf-8\" por \"UTF-8\""},
        tCasoAjuste{"Comentarios", &tAjustesFiltro::hayComentarios, "- SE HAN ELIMINADO COMENTARIOS DEL FICHERO XML"}),
    NombreDelCaso<tCasoAjuste>);

using InformeAjusteFichero = ConCarpetaTemporal;

TEST_F(InformeAjusteFichero, SeAnadeEnOrdenYSoloSiHayReparaciones)
{
    // Not every flag writes a line: with only eliminados0D0A set, no report file is created.
    CreaFicheroErroresDeAjuste(Ruta("ajuste.txt"), {.eliminados0D0A = true});
    EXPECT_FALSE(std::filesystem::exists(Ruta("ajuste.txt")));

    // The existing content is kept. The new lines are appended with the header line before the
    // comments line.
    EscribeFichero(Ruta("ajuste.txt"), "previo\r\n");
    CreaFicheroErroresDeAjuste(Ruta("ajuste.txt"), {.eliminadosCab = true, .hayComentarios = true});
    EXPECT_EQ(LeeFichero(Ruta("ajuste.txt")),
              "previo\r\n- SE HAN ELIMINADO CARACTERES SUPERFLUOS DEL INICIO\r\n"
              "- SE HAN ELIMINADO COMENTARIOS DEL FICHERO XML\r\n");
}

} // namespace

namespace {

// The fast search answers what find answers, wherever the word stands
// against the sixteen-byte steps and whatever its length.
TEST(BuscaSubcadena, RespondeComoFind)
{
    // The words include single, short and long ones, and "xx", which also matches the filler and
    // so gives overlapping and earlier matches.
    const std::string_view buscados[] = {"a", "><", "utf-8", "&quot;", "</Document>", "InstdAmtCcy", "xx"};
    for (const std::string_view buscado : buscados) {
        // Lengths 0 to 69 cover texts shorter than one sixteen-byte step up to four steps plus a
        // remainder.
        for (std::size_t largo = 0; largo < 70; ++largo) {
            for (std::size_t en = 0; en + buscado.size() <= largo; ++en) {
                // A near miss before the word: first and last bytes right, middle wrong.
                std::string texto(largo, 'x');
                // The near miss goes at the start only when the word has a middle and fits
                // entirely before its real place, so the two never overlap. For "utf-8" the near
                // miss is "u#f-8".
                if (buscado.size() > 2 && en >= buscado.size()) {
                    texto.replace(0, buscado.size(), buscado);
                    texto[1] = '#';
                }
                texto.replace(en, buscado.size(), buscado);
                // The searches start at the text's start, at the match, one byte past it, and at
                // the end. Starting at the end must give npos, because no word is empty.
                for (std::size_t desde : {std::size_t{0}, en, en + 1, largo})
                    EXPECT_EQ(BuscaSubcadena(texto, buscado, desde), std::string_view(texto).find(buscado, desde))
                        << buscado << " en " << en << " de " << largo << " desde " << desde;
            }
        }
    }
}

// The sixteen-byte scan stops where the byte-by-byte one does, for every byte
// value at every place of a block.
TEST(FinDelConjunto, SeParaEnElPrimerByteAjeno)
{
    // Each of the 256 byte values is placed at each of 40 positions, which is two full
    // sixteen-byte blocks and 8 bytes more. A byte the table accepts lets the scan run to 40, and
    // any other byte stops it at its own position.
    for (int valor = 0; valor < 256; ++valor) {
        for (std::size_t en = 0; en < 40; ++en) {
            std::string texto(40, 'a');
            texto[en] = static_cast<char>(valor);
            const auto* datos = reinterpret_cast<const unsigned char*>(texto.data());
            const std::size_t esperado = kCorrientesXml[static_cast<unsigned char>(valor)] ? texto.size() : en;
            EXPECT_EQ(FinDelConjunto<kCorrientesXml>(datos, 0, texto.size()), esperado) << valor << " en " << en;
        }
    }
}

} // namespace
