// The HTML verification report, built from report files written by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client/InformeHtml.h"
#include "tests/support/Ficheros.h"

namespace {

// A flat summary line: the positions the report reads, blanks elsewhere.
std::string LineaResumenPlana(const std::string& presentador, const std::string& idPresentador,
                              const std::string& originador, const std::string& idOriginador,
                              const std::string& fechaCargo, const std::string& importe, const std::string& documentos)
{
    // The line is 385 blanks, so each field the report reads lands at its fixed column and every
    // other column stays blank. pon takes a 1-based column, hence desde - 1, and overwrites
    // exactly valor.size() characters, so a value wider than its slot runs into the next field.
    std::string linea(385, ' ');
    const auto pon = [&linea](std::size_t desde, const std::string& valor) { linea.replace(desde - 1, valor.size(), valor); };
    pon(43, presentador);
    pon(84, idPresentador);
    // These two values sit at the same positions on every line; with E34S the summary row shows
    // them as 4 documents and 463,75 (see ResumenPlano), while importe and documentos fill the
    // detail row of each line.
    pon(105, "000000046375");
    pon(118, "00000004");
    pon(149, originador);
    pon(190, idOriginador);
    pon(206, importe);
    pon(219, documentos);
    pon(267, fechaCargo);
    return linea;
}

// A fixture over a temporary folder: tests write report files named after the path "remesa.xml"
// and read back the page that GeneraInformeHtml writes as "remesa.xml.html".
class InformeHtmlTest : public ConCarpetaTemporal {
protected:
    // Writes the given reports beside "remesa.xml" and returns the page.
    std::string Pagina(const std::string& norma)
    {
        // tipo starts at -1, so a run that never sets it stays -1 and cannot pass for one of the
        // 0, 1 or 2 results the verdict cases expect; each call overwrites tipoHallazgos.
        int32_t tipo = -1;
        GeneraInformeHtml(Ruta("remesa.xml"), norma, tipo);
        tipoHallazgos = tipo;
        return LeeFichero(Ruta("remesa.xml.html"));
    }
    void Informe(const std::string& sufijo, const std::string& contenido)
    {
        // The suffix picks the report: ".txt" for findings, "(Dat).txt" for the summary,
        // "(Filtrado).txt" and "(Ajuste).txt" for the filter and adjustment blocks.
        EscribeFichero(Ruta("remesa.xml" + sufijo), contenido);
    }

    // Holds -1 until the first Pagina call.
    int32_t tipoHallazgos = -1;
};

TEST(FormatosInforme, NumerosConSeparadorDeMilesYCentimos)
{
    // FormateaEntero groups thousands with dots and keeps the sign in front: -1234 gives "-1.234".
    EXPECT_EQ(FormateaEntero(0), "0");
    EXPECT_EQ(FormateaEntero(999), "999");
    EXPECT_EQ(FormateaEntero(1234567), "1.234.567");
    EXPECT_EQ(FormateaEntero(-1234), "-1.234");

    // FormateaImporte reads digits as cents: "123456" splits into 1234 and 56, giving "1.234,56".
    // Leading zeros drop ("000000046375" gives "463,75") and a single digit pads to "0,05". Blanks
    // give "0". A text that is not all digits, whether already formatted or holding a letter,
    // comes back unchanged. Fifteen digits still group correctly.
    const std::pair<const char*, const char*> importes[] = {
        {"123456", "1.234,56"}, {"000000046375", "463,75"}, {"100", "1,00"},     {"5", "0,05"},
        {"  ", "0"},            {"1.234,56", "1.234,56"}, {"12a", "12a"}, {"123456789012345", "1.234.567.890.123,45"},
    };
    for (const auto& [texto, esperado] : importes) EXPECT_EQ(FormateaImporte(texto), esperado) << texto;

    // FormateaDocumentos trims blanks, drops leading zeros and groups thousands: " 1234 " gives
    // "1.234". An empty text gives "0", and a non-number passes through.
    const std::pair<const char*, const char*> documentos[] = {
        {"00000004", "4"}, {"", "0"}, {" 1234 ", "1.234"}, {"n/a", "n/a"}};
    for (const auto& [texto, esperado] : documentos) EXPECT_EQ(FormateaDocumentos(texto), esperado) << texto;
}

TEST(FormatosInforme, EscapaLosCincoCaracteresDeMarcado)
{
    // All five markup characters are replaced, and an ampersand that already starts an entity is
    // escaped again ("&amp;" becomes "&amp;amp;"), so text that looks pre-escaped gets no
    // exception.
    EXPECT_EQ(EscapaHtml(R"(<a href="x" title='y'>&amp;</a>)"),
              "&lt;a href=&quot;x&quot; title=&#39;y&#39;&gt;&amp;amp;&lt;/a&gt;");
}

// hallazgos is the findings file's content, resumen says whether a summary file is written,
// veredicto is the conclusion text the page must show, tipo is the value expected in
// GeneraInformeHtml's out parameter, and seccionHallazgos says whether the findings detail must
// appear.
struct tCasoVeredicto {
    const char* nombre;
    const char* hallazgos; // nullptr: no findings file
    bool resumen;
    const char* veredicto;
    int32_t tipo;
    bool seccionHallazgos;
};

TEST_F(InformeHtmlTest, VeredictoYSeccionDeHallazgos)
{
    // Warnings alone give type 1, and any "E" line among them gives 0. With no report at all the
    // page still declares the file erroneous. An empty findings file counts the same as no
    // findings file.
    const tCasoVeredicto casos[] = {
        {"correcta", nullptr, true, "LA REMESA ES CORRECTA", 2, false},
        {"solo avisos", "A;1102;7;nombre largo;0\r\nA;1103;9;otro;1\r\n", true, "LA REMESA ES CORRECTA CON AVISOS", 1, true},
        {"un error entre avisos", "A;1102;7;nombre largo;0\r\nE;1210;5;ceros;0\r\n", true, "LA REMESA ES ERR\xD3NEA", 0,
         true},
        {"sin ningun informe", nullptr, false, "LA REMESA ES ERR\xD3NEA", 0, true},
        // A flat verifier leaves an empty findings file for a correct file.
        {"hallazgos vacio", "", true, "LA REMESA ES CORRECTA", 2, false},
    };
    for (const tCasoVeredicto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The folder is emptied and recreated for each case, so a report written for one case
        // cannot reach the next case's page.
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
        if (caso.hallazgos != nullptr) Informe(".txt", caso.hallazgos);
        if (caso.resumen) Informe("(Dat).txt", "EMPRESA;ES19ZZZB50876549;1;100\r\n");
        const std::string pagina = Pagina("U19");
        EXPECT_EQ(tipoHallazgos, caso.tipo);
        // The conclusion is matched as a whole span with its CRLF ending, so a change of spacing
        // or line ending fails the case.
        EXPECT_NE(pagina.find(std::string(R"(<SPAN class = "textoConclusion">)") + caso.veredicto + "</SPAN>\r\n"),
                  std::string::npos);
        EXPECT_EQ(pagina.find("Detalle de errores y avisos") != std::string::npos, caso.seccionHallazgos);
    }
}

TEST_F(InformeHtmlTest, CabeceraHojaDeEstiloYCierreTalCual)
{
    // Pins the page's fixed framing byte for byte: the header with its declared Windows-1252
    // charset, pieces of the inline stylesheet, the title paragraph and the closing tags.
    Informe("(Dat).txt", "EMPRESA;ES19ZZZB50876549;1;100\r\n");
    const std::string pagina = Pagina("U19");
    EXPECT_TRUE(pagina.starts_with("<!DOCTYPE html>\r\n<HTML lang=\"es\">\r\n<HEAD>\r\n"
                                   "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n"
                                   "<META NAME=\"viewport\" CONTENT=\"width=device-width, initial-scale=1\">\r\n"
                                   "<TITLE>Informe de verificaci\xF3n de la remesa</TITLE>\r\n"
                                   "<style type=\"text/css\">\r\nbody\r\n{\r\n\tfont-family: Arial, sans-serif;\r\n"
                                   "\tfont-size: 10pt;\r\n}\r\n.guiafacil\r\n{\r\n"));
    // A selector written with its brace opens the rule on the same line.
    EXPECT_NE(pagina.find("}\r\n.divTablaDatosRemesa{\r\n\twidth: 100%;\r\n\tfloat: left;\r\n}\r\n"), std::string::npos);
    // The stylesheet is copied with its commented-out declarations left in place.
    EXPECT_NE(pagina.find(".mensajeResultado\r\n{\r\n\tfloat: left;\r\n\twidth: 100%;\r\n\t/* margin-left: 15px; */\r\n"
                          "\t/* padding-top: 15px; */\r\n}\r\n"),
              std::string::npos);
    // The norm code "U19" is shown in the title paragraph by its schema name and description, not
    // as the bare code.
    EXPECT_NE(pagina.find(".respetaBlancos\r\n{\r\n\twhite-space: pre-wrap;\r\n}\r\n</style>\r\n</HEAD>\r\n  <BODY>\r\n"
                          "    <DIV id = \"contenedorResultado\">\r\n       <DIV class = \"textoConclusion\">\r\n"
                          "         <P>INFORME DE VERIFICACI\xD3N DEL FICHERO: remesa.xml Norma: pain.008.001.02 \x97 "
                          "adeudos directos.</P>\r\n"
                          "       </DIV>\r\n       <DIV class=\"divContenedorMensajeResultado\">\r\n"),
              std::string::npos);
    EXPECT_TRUE(pagina.ends_with("       </DIV>\r\n    </DIV>\r\n</BODY>\r\n</HTML>\r\n"));
}

TEST_F(InformeHtmlTest, ResumenYDetalleXml)
{
    // Summary line: name;id;documents;amount in cents. Detail lines:
    // name;IBAN;date;documents;amount. The last detail amount has 19 characters; only its first 15
    // are read and they are all zeros, hence the expected "0,00".
    Informe("(Dat).txt", "SUMINISTROS DEL MONCAYO SOCIEDAD LIMITADA;ES19ZZZB50876549;1234;123456\r\n"
                         "SUMINISTROS;ES6620855261650330123456;2027-01-15;2;16590\r\n"
                         "SUMINISTROS;ES6620855261650330123456;2027-01-29;1232;107866\r\n"
                         "SUMINISTROS;ES6620855261650330123456;2027-02-01;0;0000000000000000099\r\n");
    const std::string pagina = Pagina("U19");
    // Only the first 30 characters of the presenter's name reach the cell. 1234 documents give
    // "1.234", and 123456 cents give "1.234,56".
    EXPECT_NE(pagina.find(
                  "           </TABLE>\r\n<TABLE class = \"bodyTabla\">\r\n<TR class = \"bloqueImpar filaCuerpoTabla\">\r\n"
                  "<TD  style = \"width:40%\" class= \"monoespaciada alineacionIzquierda celdaConMargen "
                  "columnaNombreOrd\">SUMINISTROS DEL MONCAYO SOCIED</TD>\r\n"
                  "<TD  style = \"width:20%\" class= \"monoespaciada alineacionIzquierda celdaConMargen "
                  "columnaIdOrd\">ES19ZZZB50876549</TD>\r\n"
                  "<TD  style = \"width:7%\"  class= \"monoespaciada alineacionDerecha celdaConMargen "
                  "columnaNDocs\">1.234</TD>\r\n"
                  "<TD  style = \"width:18%\" class= \"monoespaciada alineacionDerecha celdaConMargen "
                  "columnaImporte\">1.234,56</TD>\r\n</TR>\r\n</TABLE>\r\n"),
              std::string::npos);
    // For the XML norm the summary headers name the presenter and head the id column with IBAN.
    EXPECT_NE(pagina.find("<TD class= \"textoResaltado columnaNombreOrd\">Nombre Pre.</TD>"), std::string::npos);
    EXPECT_NE(pagina.find("<TD class= \"textoResaltado columnaIdOrd\">IBAN</TD>"), std::string::npos);

    // Rows alternate from the odd class; the XML date is shown as the flat
    // ones are and an amount's first 15 characters are read.
    const std::size_t detalle = pagina.find("Detalle de la remesa");
    // fila1 is the first odd row after the detail heading, fila2 the first even one, and fila3 the
    // next odd row after fila1; the order fila1 < fila2 < fila3 proves the classes alternate odd,
    // even, odd.
    const std::size_t fila1 = pagina.find("<TR class = \"bloqueImpar filaCuerpoTabla\">\r\n", detalle);
    const std::size_t fila2 = pagina.find("<TR class = \"bloquePar filaCuerpoTabla\">\r\n", detalle);
    const std::size_t fila3 = pagina.find("<TR class = \"bloqueImpar filaCuerpoTabla\">\r\n", fila1 + 1);
    ASSERT_NE(fila3, std::string::npos);
    EXPECT_LT(fila1, fila2);
    EXPECT_LT(fila2, fila3);
    // The search starts at fila2, so these values must belong to the second detail line: 1232
    // documents give "1.232" and 107866 cents give "1.078,66".
    EXPECT_NE(pagina.find("columnaFechaEmision\">29/01/2027</TD>\r\n"
                          "<TD  style = \"width:7%\"  class= \"monoespaciada alineacionDerecha celdaConMargen "
                          "columnaNDocs\">1.232</TD>\r\n"
                          "<TD  style = \"width:18%\" class= \"monoespaciada alineacionDerecha celdaConMargen "
                          "columnaImporte\">1.078,66</TD>\r\n",
                          fila2),
              std::string::npos);
    EXPECT_NE(pagina.find("columnaImporte\">0,00</TD>"), std::string::npos);
}

TEST_F(InformeHtmlTest, ResumenPlano)
{
    // Norma 34.14: no presenter, so the summary row names the originator.
    Informe("(Dat).txt",
            LineaResumenPlana(std::string(40, ' '), std::string(15, ' '), "ORDENANTE SA", "B50876549000", "150327",
                              "000000123456", "00000012") +
                "\r\n" +
                LineaResumenPlana("PRESENTADOR", "X", "SEGUNDO", "A11111111000", "010427", "000000000005", "00000001") +
                "\r\n");
    // The first line's presenter fields are blank. The summary cells keep the trailing blanks of
    // the fixed-width name and id, so flat values are not trimmed.
    const std::string pagina34 = Pagina("E34S");
    EXPECT_NE(pagina34.find("<TD class= \"textoResaltado columnaNombreOrd\">Nombre Ord.</TD>\r\n"
                            "                 <TD class= \"textoResaltado columnaIdOrd\">Id. Ord.</TD>\r\n"
                            "                 <TD class= \"textoResaltado columnaNDocs\">Total Doc.</TD>"),
              std::string::npos);
    EXPECT_NE(pagina34.find("<TR class = \"bloqueImpar filaCuerpoTabla\">\r\n"
                            "<TD  style = \"width:40%\" class= \"monoespaciada alineacionIzquierda celdaConMargen "
                            "columnaNombreOrd\">ORDENANTE SA                  </TD>\r\n"
                            "<TD  style = \"width:20%\" class= \"monoespaciada alineacionIzquierda celdaConMargen "
                            "columnaIdOrd\">B50876549000   </TD>\r\n"
                            "<TD  style = \"width:7%\"  class= \"monoespaciada alineacionDerecha celdaConMargen "
                            "columnaNDocs\">4</TD>\r\n"
                            "<TD  style = \"width:18%\" class= \"monoespaciada alineacionDerecha celdaConMargen "
                            "columnaImporte\">463,75</TD>\r\n"),
              std::string::npos);
    // Every line is a detail row; a DDMMYY date is shown with the century.
    EXPECT_NE(pagina34.find("columnaFechaEmision\">15/03/2027</TD>\r\n"), std::string::npos);
    // Detail rows read documentos and importe: "00000012" gives 12 and "000000000005" gives 0,05.
    // The summary row's 4 and 463,75 came from the fixed positions instead.
    EXPECT_NE(pagina34.find("columnaNDocs\">12</TD>\r\n"), std::string::npos);
    EXPECT_NE(pagina34.find("columnaFechaEmision\">01/04/2027</TD>\r\n"), std::string::npos);
    EXPECT_NE(pagina34.find("columnaImporte\">0,05</TD>\r\n"), std::string::npos);

    EXPECT_NE(pagina34.find(">Ordenante</TD>"), std::string::npos);
    EXPECT_NE(pagina34.find(">F. Ejecuci\xF3n</TD>"), std::string::npos);

    // With a presenter the summary row is the presenter's; direct debits
    // are collected for a creditor on a due date.
    const std::string pagina19 = Pagina("E19S");
    // The same report files are read again; only the norm changes, so the header differences come
    // from the norm alone.
    EXPECT_NE(pagina19.find("<TD class= \"textoResaltado columnaNombreOrd\">Nombre Pre.</TD>"), std::string::npos);
    for (const char* cabecera : {">Acreedor</TD>", ">Id. Acreedor</TD>", ">F. Cobro</TD>"})
        EXPECT_NE(pagina19.find(cabecera), std::string::npos) << cabecera;
}

TEST_F(InformeHtmlTest, BloquesDeHallazgos)
{
    // Findings lines read type;code;row;text;last field. The error text holds UTF-8 and markup
    // characters, and the page must show it in its single-byte set and escaped.
    Informe(".txt", "E;1210;5;El n\xC3\xBAmero (NbOfTxs) tiene <ceros> & \"blancos\";0\r\nA;1102;12;Nombre largo;XSD\r\n");
    const std::string pagina = Pagina("U19");
    // Each finding gets its own block, alternating odd and even from the first. The title reads
    // "TYPE: code Fila: row", the text span is escaped, and the third span is left empty.
    EXPECT_NE(pagina.find("   <DIV class = \"informe\">\r\n"
                          "     <DIV class = \"tituloDetalle\">Detalle de errores y avisos</DIV>\r\n"
                          "<DIV class = \"bloqueImpar\">\r\n"
                          "<P class=\"descripcionError\">ERROR: 1210 Fila: 5</P>\r\n"
                          "<P>\r\n<SPAN class=\"margenColumnasErrores\">\r\n<SPAN>Tipo:</SPAN>\r\n"
                          "<SPAN class= \"textoResaltado monoespaciada\">ERROR</SPAN>\r\n</SPAN>\r\n"
                          "<SPAN class=\"margenColumnasErrores\">\r\n<SPAN>Texto:</SPAN>\r\n"
                          "<SPAN class= \"textoResaltado monoespaciada\">El n\xFAmero (NbOfTxs) tiene &lt;ceros&gt; "
                          "&amp; &quot;blancos&quot;</SPAN>\r\n</SPAN>\r\n"
                          "<SPAN class=\"margenColumnasErrores\">\r\n</SPAN>\r\n</P>\r\n</DIV>\r\n"
                          "<DIV class = \"bloquePar\">\r\n"
                          "<P class=\"descripcionError\">AVISO: 1102 Fila: 12</P>\r\n"),
              std::string::npos);
    // A warning is not painted as an error.
    EXPECT_NE(pagina.find("<SPAN class= \"textoAviso monoespaciada\">Nombre largo</SPAN>"), std::string::npos);

    // Flat findings carry a record and a column.
    std::filesystem::remove(Ruta("remesa.xml.txt"));
    // A flat line: type;code;text padded to 200 columns;row;column, then empty fields. The padding
    // is dropped ("15        " gives 15, "3   " gives 3) and the title gains "Columna:".
    Informe(".txt", "E;066;" + std::string("Registro desconocido") + std::string(180, ' ') + ";15        ;3   ;;;;\r\n");
    EXPECT_NE(Pagina("E19S").find("<P class=\"descripcionError\">ERROR: 066 Fila: 15 Columna: 3</P>\r\n"),
              std::string::npos);
}

TEST_F(InformeHtmlTest, BloquesDeAjusteYFiltrado)
{
    // A heading, a free header line, a dashed line, then byte lines. Only the lines after the
    // dashes are used, upper-cased: "c" gives "C" and "7e" gives "7E".
    Informe("(Filtrado).txt", "                           * FILTRADO DE CARACTERES *\r\ncabecera\r\n"
                              "--------- --------- --\r\n       12        c         7e\r\n");
    Informe("(Ajuste).txt", "- SE HAN ELIMINADO LOS CARACTERES NO PERMITIDOS ( ; & )\r\n");
    const std::string pagina = Pagina("U19");
    const std::string fila = "<TR><TD><P class=\"respetaBlancos monoespaciada alineacionIzquierda\">";
    // The page wraps the report's own lines in fixed lines before and after. The line pointing to
    // the filter section appears because a filter report exists; at the end of this test, without
    // one, that section is gone. The "&" in the report line is escaped.
    EXPECT_NE(pagina.find("       <DIV class = \"informe\">\r\n         <DIV class = \"tituloDetalle\">\r\n"
                          "<DIV class = \"tituloDetalle\">Aviso de ajuste</DIV>\r\n<DIV class = \"bloquePar\">\r\n"
                          "<TABLE class = \"bodyTabla\">\r\n" +
                          fila + "EL FICHERO HA NECESITADO AJUSTES PARA PODER PROCESARSE.</P></TD></TR>\r\n" + fila +
                          "SE HAN ELIMINADO O SUSTITUIDO LOS CARACTERES UTF-8 NO ADMITIDOS POR LA AEB PARA<br>"
                          "REMESAS SEPA. Consulte m\xE1s abajo, en este informe, el apartado \xAB" "Filtrado de "
                          "caracteres\xBB.</P></TD></TR>\r\n" +
                          fila + "- SE HAN ELIMINADO LOS CARACTERES NO PERMITIDOS ( ; &amp; )</P></TD></TR>\r\n" + fila +
                          "GUARDE LA COPIA CORREGIDA CON [GUARDAR FICHERO CORREGIDO] Y<br>TRABAJE EN ADELANTE "
                          "CON ELLA: SU FICHERO ORIGINAL NO TIENE LAS CORRECCIONES.</P></TD></TR>\r\n"
                          "</TABLE>\r\n</DIV>\r\n         </DIV>\r\n       </DIV>\r\n"),
              std::string::npos);
    // Only the byte lines after the dashes, in upper case.
    EXPECT_NE(pagina.find("   <DIV class = \"informe\">\r\n"
                          "      <DIV class = \"tituloDetalle\">Filtrado de caracteres</DIV>\r\n"
                          "<DIV class = \"bloqueImpar\">\r\n<TABLE class = \"bodyTabla\">\r\n"
                          "<TR><TD><P class=\"respetaBlancos monoespaciada alineacionIzquierda\">SE FILTRAN LOS "
                          "CARACTERES NO ADMITIDOS POR LA ISO 20022"),
              std::string::npos);
    // The page writes its own column header and dashes before the report's byte lines.
    EXPECT_NE(pagina.find(fila + "POS(DEC) POS(HEX) CARACTER (HEX)</P></TD></TR>\r\n" + fila +
                          "-------- -------- --------------</P></TD></TR>\r\n" + fila +
                          "       12        C         7E</P></TD></TR>\r\n</TABLE>\r\n</DIV>\r\n   </DIV>\r\n"),
              std::string::npos);
    // Neither the report's heading nor its free header line ("cabecera", checked below) reaches
    // the page.
    EXPECT_EQ(pagina.find("FILTRADO DE CARACTERES *"), std::string::npos);
    // Valid markup: no "</br>", no bare "<" in a text, every quote closed on its line.
    EXPECT_EQ(pagina.find("</br>"), std::string::npos);
    EXPECT_EQ(pagina.find("(< >"), std::string::npos);
    // Between each pair of line feeds the count of double quotes must be even; an odd count means
    // an attribute left open or a bare quote in text. The failing line is printed.
    std::size_t inicio = 0;
    for (std::size_t fin = pagina.find('\n'); fin != std::string::npos; inicio = fin + 1, fin = pagina.find('\n', inicio))
        EXPECT_EQ(std::count(pagina.begin() + static_cast<std::ptrdiff_t>(inicio), pagina.begin() + static_cast<std::ptrdiff_t>(fin), '"') % 2, 0)
            << pagina.substr(inicio, fin - inicio);
    EXPECT_EQ(pagina.find("cabecera"), std::string::npos);

    // Without the filter report only the adjustment block appears, without its filter line.
    std::filesystem::remove(Ruta("remesa.xml(Filtrado).txt"));
    // Only the filter report was removed; the adjustment report stays, and the norm changes.
    const std::string soloAjuste = Pagina("E19S");
    EXPECT_NE(soloAjuste.find("Aviso de ajuste"), std::string::npos);
    EXPECT_EQ(soloAjuste.find("Filtrado de caracteres"), std::string::npos);
}

TEST_F(InformeHtmlTest, NingunValorDelFicheroInyectaMarcado)
{
    // Markup is put into every value read from a report, into the file name and into the norm
    // code; neither page may carry a tag or a quoted event handler.
    const std::string hostil = "<script>alert(1)</script><img src=x onerror=\"alert('x')\">";
    Informe(".txt", "E;1210;5;" + hostil + " &lt;script&gt;;0\r\n");
    // The summary id begins with a quote and a closing bracket, to break out of an attribute if
    // left unescaped.
    Informe("(Dat).txt", hostil + ";\"><b>ID</b>;1;100\r\n" + hostil + ";" + hostil + ";2027-01-15;1;100\r\n");
    Informe("(Ajuste).txt", hostil + "\r\n");
    Informe("(Filtrado).txt", "---\r\n" + hostil + "\r\n");
    // This name holds all five markup characters; a summary is written under it so its page has a
    // summary row too.
    const std::string nombre = "a<b>&'\".xml";
    EscribeFichero(Ruta(nombre + "(Dat).txt"), hostil + ";x;1;100\r\n");
    int32_t tipo = 0;
    for (const std::string& fichero : {Ruta("remesa.xml"), Ruta(nombre)}) {
        // Both runs pass "U19<i>", an unknown code; the expected title shows that raw code escaped
        // instead of a norm name.
        GeneraInformeHtml(fichero, "U19<i>", tipo);
        const std::string pagina = LeeFichero(fichero + ".html");
        for (const char* marcado : {"<script", "<SCRIPT", "<img", "<IMG", "<b>", "<i>", "onerror=\""})
            EXPECT_EQ(pagina.find(marcado), std::string::npos) << fichero << " " << marcado;
    }
    const std::string pagina = LeeFichero(Ruta("remesa.xml.html"));
    // An XML value that holds an escaped tag shows the escape, not the tag.
    EXPECT_NE(pagina.find("&amp;lt;script&amp;gt;"), std::string::npos);
    EXPECT_NE(LeeFichero(Ruta(nombre + ".html")).find("FICHERO: a&lt;b&gt;&amp;&#39;&quot;.xml Norma: U19&lt;i&gt;."),
              std::string::npos);
}

TEST_F(InformeHtmlTest, LosCaracteresDeControlDelNombreNoLleganALaPagina)
{
    // The name holds an escape sequence, a bell, CR, LF, DEL and one two-byte UTF-8 sequence. In
    // the expected title each becomes a single "?" (five after "[2J"), while the printable "[2J"
    // stays.
    const std::string nombre = "r\x1b[2J\x07\r\n\x7f\xc2\x85.xml";
    EscribeFichero(Ruta(nombre + "(Dat).txt"), "n;x;1;100\r\n");
    int32_t tipo = 0;
    GeneraInformeHtml(Ruta(nombre), "U19", tipo);
    const std::string pagina = LeeFichero(Ruta(nombre + ".html"));
    EXPECT_NE(pagina.find("FICHERO: r?[2J?????.xml Norma: pain.008.001.02 \x97 adeudos directos."), std::string::npos);
    // The bytes are checked across the whole page, not just the title.
    for (const char control : {'\x1b', '\x07', '\x7f', '\x85'}) EXPECT_EQ(pagina.find(control), std::string::npos);
}

TEST_F(InformeHtmlTest, CaracteresFueraDelJuegoDePaginaComoReferencias)
{
    // A character the page's set has is written as its single byte, one it lacks as a decimal
    // numeric reference, and the "?" already in the text stays as it is.
    Informe(".txt", "E;1210;5;\xE2\x82\xAC y \xCE\xA9 y ?;0\r\n");
    const std::string pagina = Pagina("U19");
    // The euro sign is in Windows-1252; omega is not.
    EXPECT_NE(pagina.find("\x80 y &#937; y ?</SPAN>"), std::string::npos);
}

} // namespace
