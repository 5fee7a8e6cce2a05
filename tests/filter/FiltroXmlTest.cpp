/*
 * Tests the XML mode of the character filter (plano = false), a state machine over the text. It
 * drops layout whitespace and comments, removes or transliterates characters not allowed in
 * values, and keeps quotes and "=" only inside tags. It escapes CDATA content and reads UTF-8
 * unless an 8-bit encoding is declared. Parameterised tCasoXml suites run through Filtra and
 * compare both the output and the listed report lines. One suite places fragments across the first
 * 250,000-byte block. The rest cover the line limit, the direct AplicaFiltroCaracteresXML call,
 * random input, empty and missing files, and a copy that cannot be written.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/filter/AyudasFiltro.h"

namespace {

using FiltroXml = FiltroTest;

// Offsets count from the first byte of the file, the three removed bytes included: 3 + "<Nm>MU"
// puts the 8-bit byte at 9, and "O", "Z", " ", "1" put ">" at 14.
TEST_F(FiltroXml, EscribeElInformeYElAjusteExactos)
{
    // A byte-order mark, an 8-bit "Ñ" at offset 9 and a ">" in a value at offset 14.
    const auto r = Filtra("\xEF\xBB\xBF<Nm>MU\xD1OZ 1>2</Nm>\r\n", false);

    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.salida, "<Nm>MUNOZ 12</Nm>\r\n");
    EXPECT_EQ(r.informe,
              "                           **************************\r\n"
              "                           * FILTRADO DE CARACTERES *\r\n"
              "                           **************************\r\n"
              "\r\n"
              "Se filtran los caracteres no admitidos por la ISO 20022 para mensajes SEPA,\r\n"
              "o los caracteres (< > \" =), no permitidos o mal emplazados segun el estandar XML \r\n"
              "Sigue la posicion (DEC-HEX) en el fichero y valor (HEX) de los caracteres\r\n"
              "eliminados (50 MAXIMO)\r\n"
              "\r\n"
              "Pos.(Dec) Pos.(HEX) CARACTER (HEX)\r\n"
              "--------- --------- --\r\n"
              "00000009  00000009  D1\r\n"
              "00000014  0000000E  3E\r\n");
    EXPECT_EQ(r.ajuste, "- SE HAN ELIMINADO CARACTERES SUPERFLUOS DEL INICIO\r\n"
                        "- SE HA ELIMINADO \">\" (U+003E) 1 VEZ\r\n"
                        "- SE HA SUSTITUIDO \"\xC3\x91\" (U+00D1) POR \"N\" 1 VEZ\r\n");
    // A successful run leaves no "_Copia" file behind.
    EXPECT_FALSE(std::filesystem::exists(Ruta("remesa_Copia")));
}

struct tCasoXml {
    const char* nombre;
    std::string entrada;
    std::string salida; // without the final CR LF the filter always adds
    std::vector<std::string> anotados;
};

void PrintTo(const tCasoXml& caso, std::ostream* os) { *os << caso.nombre; }

class FiltroXmlCasos : public FiltroTest, public ::testing::WithParamInterface<tCasoXml> {};

TEST_P(FiltroXmlCasos, FiltraYAnota)
{
    const tCasoXml& caso = GetParam();
    const auto r = Filtra(caso.entrada, false);
    ASSERT_TRUE(r.correcto);
    // XML output always ends in CR LF, so the expected text is compared with one appended.
    EXPECT_EQ(r.salida, caso.salida + "\r\n");
    EXPECT_EQ(LineasAnotadas(r.informe), caso.anotados);
}

// In ComillasEIgualSoloEnEtiquetas the opening tag takes offsets 0 to 8 and "x" is 9, so "=" is
// 10, the quotes 11 and 13. In Transliteracion8Bits five listed bytes yield four letters, because
// one is dropped rather than replaced.
INSTANTIATE_TEST_SUITE_P(
    MaquinaDeEstados, FiltroXmlCasos,
    ::testing::Values(
        tCasoXml{"SangriaYSaltos", "<a>\r\n  <b>x</b>\r\n\t</a>\r\n", "<a><b>x</b></a>", {}},
        tCasoXml{"BlancosDelValor", "<a> JUAN  PEREZ </a>", "<a> JUAN  PEREZ</a>", {}},
        tCasoXml{"SaltoDentroDelValor", "<a>JUAN\n   PEREZ</a>", "<a>JUANPEREZ</a>", {}},
        tCasoXml{"MenorDentroDeEtiqueta", "<a <b>x</a>", "<ab>x</a>", {"00000003  00000003  3C"}},
        tCasoXml{"MayorEnElValor", "<a>1>2</a>", "<a>12</a>", {"00000004  00000004  3E"}},
        tCasoXml{"ComillasEIgualSoloEnEtiquetas", "<a b=\"1\">x=\"y\"</a>", "<a b=\"1\">xy</a>",
                 {"00000010  0000000A  3D", "00000011  0000000B  22", "00000013  0000000D  22"}},
        tCasoXml{"AntesDeLaPrimeraEtiqueta", "  basura\r\n<a/>", "<a/>", {}},
        tCasoXml{"ExclamacionSuelta", "<a>Hola!</a>", "<a>Hola</a>", {"00000007  00000007  21"}},
        tCasoXml{"Comentario", "<a><!-- nota --><b/></a>", "<a><b/></a>", {}},
        tCasoXml{"Transliteracion8Bits", "<a>\xD1\xE1\x80\x01\xFF</a>", "<a>NaCy</a>",
                 {"00000003  00000003  D1", "00000004  00000004  E1", "00000005  00000005  80",
                  "00000006  00000006  01", "00000007  00000007  FF"}}),
    NombreDelCaso<tCasoXml>);

// XML files are UTF-8: a character of several bytes is one character, listed
// once at its first byte and replaced by its ASCII form or dropped. A byte
// that starts no valid sequence is read as 8-bit text.
INSTANTIATE_TEST_SUITE_P(
    Utf8, FiltroXmlCasos,
    ::testing::Values(
        tCasoXml{"Munoz", "<a>MU\xC3\x91OZ</a>", "<a>MUNOZ</a>", {"00000005  00000005  C3"}},
        tCasoXml{"CedillaMinuscula", "<a>\xC3\xA7</a>", "<a>c</a>", {"00000003  00000003  C3"}},
        tCasoXml{"AGraveNoEsC", "<a>\xC3\x80</a>", "<a>A</a>", {"00000003  00000003  C3"}},
        tCasoXml{"EspacioDuro", "<a>A\xC2\xA0" "B</a>", "<a>A B</a>", {"00000004  00000004  C2"}},
        tCasoXml{"InicioSinContinuacionEs8Bits", "<a>\xC3x</a>", "<a>Ax</a>", {"00000003  00000003  C3"}},
        tCasoXml{"InicioAlFinalDelFichero", "<a/>\xD7", "<a/>", {"00000004  00000004  D7"}},
        tCasoXml{"EuroDeTresBytesSeQuitaEntero", "<a>\xE2\x82\xAC</a>", "<a></a>", {"00000003  00000003  E2"}},
        // "O’NEILL – “MONCAYO” SL": the quotes and the dash take their ASCII
        // form; a double quote, as ever, has no place in a value.
        tCasoXml{"ComillasYRayaTipograficas",
                 "<Nm>O\xE2\x80\x99NEILL \xE2\x80\x93 \xE2\x80\x9CMONCAYO\xE2\x80\x9D SL</Nm>",
                 "<Nm>O'NEILL - MONCAYO SL</Nm>",
                 {"00000005  00000005  E2", "00000014  0000000E  E2", "00000018  00000012  E2",
                  "00000028  0000001C  E2"}},
        tCasoXml{"LetrasSinEntradaEnLaTabla", "<Nm>G\xC3\x9C" "ELL \xC3\xA0 \xC5\xA1 \xC3\xB6</Nm>",
                 "<Nm>GUELL a s o</Nm>",
                 {"00000005  00000005  C3", "00000011  0000000B  C3", "00000014  0000000E  C5",
                  "00000017  00000011  C3"}},
        tCasoXml{"SignosSinFormaSeQuitan",
                 "<Nm>A\xF0\x9F\x98\x80" "B\xE2\x80\xA6" "C\xE2\x80\xA2" "D\xE2\x80\xA8" "E</Nm>",
                 "<Nm>ABCDE</Nm>",
                 {"00000005  00000005  F0", "00000010  0000000A  E2", "00000014  0000000E  E2",
                  "00000018  00000012  E2"}},
        // Inside a tag a typographic quote is the quote it stands for.
        tCasoXml{"ComillaTipograficaEnAtributo", "<a b=\xE2\x80\x9C" "1\xE2\x80\x9D/>", "<a b=\"1\"/>",
                 {"00000005  00000005  E2", "00000009  00000009  E2"}}),
    NombreDelCaso<tCasoXml>);

// A CDATA section is the text it holds: its markup characters are escaped,
// the rest is filtered as any other text, and the report keeps the file's
// positions.
// A declared 8-bit encoding reads every byte as one Windows-1252 character.
INSTANTIATE_TEST_SUITE_P(
    OchoBits, FiltroXmlCasos,
    ::testing::Values(
        tCasoXml{"Latin1Declarado", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>G\xDC" "ELL \x93X\x94 \x96</a>",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>GUELL X -</a>",
                 {"00000047  0000002F  DC", "00000052  00000034  93", "00000054  00000036  94",
                  "00000056  00000038  96"}},
        // Undeclared, the same bytes as UTF-8 would be one character.
        tCasoXml{"Windows1252EnMinusculas", "<?xml encoding='windows-1252'?><a>\xC3\x91</a>",
                 "<?xml encoding='windows-1252'?><a>A'</a>",
                 {"00000034  00000022  C3", "00000035  00000023  91"}}),
    NombreDelCaso<tCasoXml>);

// Inside a tag a line end or a tab separates words as a space does.
INSTANTIATE_TEST_SUITE_P(
    BlancosEnEtiquetas, FiltroXmlCasos,
    ::testing::Values(
        tCasoXml{"AtributoEnLaLineaSiguiente", "<Document\r\nxmlns=\"urn:x\">\r\n<a/></Document>",
                 "<Document xmlns=\"urn:x\"><a/></Document>", {}},
        tCasoXml{"DeclaracionYAtributosDebajo", "<?xml version=\"1.0\"?><Document\nxmlns=\"urn:x\"\nb=\"1\">",
                 "<?xml version=\"1.0\"?><Document xmlns=\"urn:x\" b=\"1\">", {}},
        tCasoXml{"Tabulador", "<a\tb=\"1\"/>", "<a b=\"1\"/>", {}},
        tCasoXml{"SaltoYSangria", "<a\r\n    b=\"1\"/>", "<a     b=\"1\"/>", {}}),
    NombreDelCaso<tCasoXml>);

// CDATA markers are removed but still count in offsets. In PosicionesTrasLaSeccion
// "<a><![CDATA[&&]]>" is 17 bytes, so the first listed byte is at 17, even though the output grew
// with the escaped ampersands.
INSTANTIATE_TEST_SUITE_P(
    Cdata, FiltroXmlCasos,
    ::testing::Values(
        tCasoXml{"Texto", "<a><![CDATA[ABC-123]]></a>", "<a>ABC-123</a>", {}},
        tCasoXml{"Vacia", "<a><![CDATA[]]></a>", "<a></a>", {}},
        tCasoXml{"MarcadoEscapado", "<a><![CDATA[1<2 & 3>2]]></a>", "<a>1&lt;2 &amp; 3&gt;2</a>", {}},
        tCasoXml{"FiltradaComoTexto", "<a><![CDATA[x\xD1\"y]]></a>", "<a>xNy</a>",
                 {"00000013  0000000D  D1", "00000014  0000000E  22"}},
        tCasoXml{"PosicionesTrasLaSeccion", "<a><![CDATA[&&]]>\x01</a><b><![CDATA[x]]>\x02</b>",
                 "<a>&amp;&amp;</a><b>x</b>", {"00000017  00000011  01", "00000038  00000026  02"}}),
    NombreDelCaso<tCasoXml>);

// What straddles the boundary of the first 250,000-byte block is decided as if
// the file were read whole.
struct tCasoFrontera {
    const char* nombre;
    // The filler length puts byte enFrontera of the fragment at offset 249,999, the last of the
    // first block.
    std::string trozo;       // placed so that its byte `enFrontera` is the block's last
    std::size_t enFrontera;
    std::string trozoFiltrado;
    std::vector<std::string> anotados;
};

void PrintTo(const tCasoFrontera& caso, std::ostream* os) { *os << caso.nombre; }

class FiltroXmlFrontera : public FiltroTest, public ::testing::WithParamInterface<tCasoFrontera> {};

TEST_P(FiltroXmlFrontera, DecideComoSiNoHubieraBloques)
{
    const tCasoFrontera& caso = GetParam();
    // The fragment starts at 3 + (250000 - 1 - enFrontera - 3) = 249999 - enFrontera. E.g. with
    // enFrontera 0 its first byte is listed as 00249999 / 0003D08F, while the rest falls in the
    // next block.
    const std::string relleno(250000 - 1 - caso.enFrontera - 3, 'x');
    const auto r = Filtra("<a>" + relleno + caso.trozo + "</a>", false);
    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.salida, "<a>" + relleno + caso.trozoFiltrado + "</a>\r\n");
    EXPECT_EQ(LineasAnotadas(r.informe), caso.anotados);
}

// Each case splits something whose meaning depends on bytes in the next block: a character, a
// comment opening, or blanks followed by a tag.
INSTANTIATE_TEST_SUITE_P(
    Bloques, FiltroXmlFrontera,
    ::testing::Values(tCasoFrontera{"Utf8Partido", "\xC3\x91", 0, "N", {"00249999  0003D08F  C3"}},
                      tCasoFrontera{"InicioUtf8SinContinuacion", "\xC3x", 0, "Ax", {"00249999  0003D08F  C3"}},
                      tCasoFrontera{"ComentarioPartido", "<!--c-->", 1, "", {}},
                      tCasoFrontera{"BlancosAntesDeEtiqueta", "   <b/>", 2, "<b/>", {}}),
    NombreDelCaso<tCasoFrontera>);

TEST_F(FiltroXml, ElLimiteDeLineasValeParaXml)
{
    // 60 listed bytes with a limit of 50: the report keeps 50 lines, and its header states the
    // limit.
    const auto r = Filtra("<a>" + std::string(60, '\x01') + "</a>", false, 50);
    EXPECT_EQ(LineasAnotadas(r.informe).size(), 50u);
    EXPECT_NE(r.informe.find("eliminados (50 MAXIMO)"), std::string::npos);
}

TEST_F(FiltroXml, ReparacionSinCaracteresEliminadosDaUnoYNoEscribeInforme)
{
    std::string texto = "<a>AT&T</a>";
    tAjustesFiltro ajustes;
    // The bare "&" is dropped without a listed line, so no report file appears, yet the call
    // returns 1 and sets EliminadosEspeciales. The text passed in is changed in place and gains CR
    // LF.
    EXPECT_EQ(AplicaFiltroCaracteresXML(texto, Ruta("filtrado.txt"), ajustes, 50), 1u);
    EXPECT_EQ(texto, "<a>ATT</a>\r\n");
    EXPECT_TRUE(ajustes.EliminadosEspeciales);
    EXPECT_FALSE(std::filesystem::exists(Ruta("filtrado.txt")));
}

TEST_F(FiltroXml, BytesAlAzarDejanSoloCaracteresAdmitidos)
{
    // Starting with "<" puts the filter inside a tag at the first byte, before 600,000 bytes from
    // a fixed-seed generator.
    std::string basura = "<";
    unsigned estado = 777;
    for (int i = 0; i < 600000; ++i) {
        estado = estado * 1103515245u + 12345u;
        basura += static_cast<char>(estado >> 16);
    }
    const auto r = Filtra(basura, false);
    ASSERT_TRUE(r.correcto);
    ASSERT_TRUE(r.salida.ends_with("\r\n"));
    // "!" stays only as the start of an unterminated comment.
    const std::string admitidos =
        " \"&'()+,-./:;<=>?!0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The final CR LF is cut off before checking, since CR and LF are not in the allowed set.
    EXPECT_EQ(r.salida.substr(0, r.salida.size() - 2).find_first_not_of(admitidos), std::string::npos);
    EXPECT_EQ(LineasAnotadas(r.informe).size(), 50u);
}

TEST_F(FiltroXml, UnFicheroVacioQuedaConUnFinDeLinea)
{
    const auto r = Filtra("", false);
    ASSERT_TRUE(r.correcto);
    // An empty input still gets the final CR LF and writes neither report.
    EXPECT_EQ(r.salida, "\r\n");
    EXPECT_EQ(r.informe, "");
    EXPECT_EQ(r.ajuste, "");
}

TEST_F(FiltroXml, UnFicheroQueNoExisteNoDejaNadaDetras)
{
    tAjustesFiltro ajustes;
    EXPECT_FALSE(AplicaFiltroCaracteres(Ruta("no-existe.xml"), Ruta("copia"), Ruta("filtrado.txt"),
                                        Ruta("ajuste.txt"), false, ajustes, 50));
    EXPECT_FALSE(AplicaFiltroCaracteres(Ruta("no-existe.txt"), Ruta("copia"), Ruta("filtrado.txt"),
                                        Ruta("ajuste.txt"), true, ajustes, 50));
    // Neither mode, given a missing input, creates a copy, a report or an adjustment file in the
    // folder.
    EXPECT_TRUE(std::filesystem::is_empty(carpeta_));
}

TEST_F(FiltroXml, SiLaCopiaNoSePuedeEscribirElOriginalQuedaIntacto)
{
    const std::string original = "<a>\xD1</a>";
    for (const bool plano : {false, true}) {
        EscribeFichero(Ruta("remesa"), original);
        tAjustesFiltro ajustes;
        // The copy's path lies in a subfolder that does not exist, so writing it fails. Both modes
        // must then return false and leave the input bytes unchanged.
        EXPECT_FALSE(AplicaFiltroCaracteres(Ruta("remesa"), Ruta("falta/copia"), Ruta("filtrado.txt"),
                                            Ruta("ajuste.txt"), plano, ajustes, 50));
        EXPECT_EQ(LeeFichero(Ruta("remesa")), original);
    }
}

} // namespace
