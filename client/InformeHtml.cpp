/*
 * Builds the HTML verification report for a payment file from side files whose paths are the
 * file's path plus a suffix: a filter report, adjustment notes, findings and a summary.
 * DevuelvePaginaInforme gathers the page as UTF-8 lines in a tPagina, in this order: head and
 * style sheet, title, an adjustment notice, the verdict, summary and detail tables, findings
 * blocks and the filtered-character list. ACodigoDePagina then turns the whole text into the
 * windows-1252 page that the META tag declares. GeneraInformeHtml writes the page to disk and
 * gives back, through its reference argument, the findings type behind the verdict. Flat summaries
 * are cut at fixed byte positions, and XML summaries are split on ";".
 */
#include "client/InformeHtml.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "client/CopiaDeTrabajo.h"
#include "client/Hallazgos.h"
#include "client/TextoPlano.h"
#include "client/TextosVerificacion.h"
#include "shared/Codificacion.h"
#include "shared/NombresInformes.h"
#include "shared/Norma.h"

namespace fs = std::filesystem;

namespace {

// Counted in characters, not bytes: Primeros turns the count into a byte length, so a two-byte
// UTF-8 letter counts once.
constexpr std::size_t kCaracteresNombre = 30;
// XML amounts are cut to this many characters before FormateaImporte groups them.
constexpr std::size_t kCaracteresImporteXml = 15;

// The style sheet: a selector, then its declarations. A selector that ends in
// "{" carries its own brace.
struct tReglaEstilo {
    std::string_view selector;
    std::vector<std::string_view> declaraciones;
};

// EscribeHojaDeEstilo writes the rules in this order. It adds "{" only after selectors that lack
// one, and writes each declaration on its own tab-indented line. The commented-out declarations
// pass through as CSS comments.
const tReglaEstilo kHojaDeEstilo[] = {
    {"body", {"font-family: Arial, sans-serif;", "font-size: 10pt;"}},
    {".guiafacil", {"background-color: #F0F0F0;", "margin: 10px;", "padding: 10px;"}},
    {".bloqueImpar", {"background-color: #E5F1F2;", "padding: 5px;"}},
    {".bloquePar", {"background-color: #FFFFFF;", "padding: 5px;"}},
    {".informe",
     {"float: left;", "box-sizing: border-box;", "width: calc(100% - 20px);", "border: solid;", "margin: 10px;",
      "padding: 10px;", "border-width: 1px;", "border-color: #E0E0E0;", "border-radius: 5px;"}},
    {".listaDeBloques",
     {"border: 1px solid #D0D0D0;", "float: left;", "width: 100%;", "height: 220px;", "margin-top: 10px;",
      "overflow: auto;"}},
    {".margenColumnas", {"margin-right: 10px;"}},
    {".tituloDetalle", {"float: left;", "font-size: 1.2em;", "font-weight: bold;"}},
    {".descripcionError", {"font-weight: normal;"}},
    {".divTablaDatosRemesa{", {"width: 100%;", "float: left;"}},
    {".tablaHeaderFijo{", {"width: 98%;", "text-align: center;"}},
    {".divTablaContenido{",
     {"height: 100px;", "overflow-y: scroll;", "float: left;", "width: 100%;", "border: solid 1px #D0D0D0;"}},
    {".bodyTabla{", {"width: 100%;"}},
    {".columnaNombreOrd{", {"width: 48%;"}},
    {".columnaIdOrd{", {"width: 15%;"}},
    {".columnaFechaEmision{", {"width: 12%;"}},
    {".columnaNDocs{", {"width: 10%;"}},
    {".columnaImporte{", {"width: 15%;"}},
    {".alineacionIzquierda{", {"text-align: left;"}},
    {".alineacionCentrada{", {"text-align: center;"}},
    {".alineacionDerecha{", {"text-align: right;"}},
    {".celdaConMargen{", {"padding: 3px;"}},
    {".textoConclusion", {"font-weight: bold;", "font-size: 1.2em;"}},
    {"#contenedorResultado", {"max-width: 60em;", "margin-left: auto;", "margin-right: auto;"}},
    {".divContenedorMensajeResultado", {"margin: 10px;", "padding: 10px;"}},
    {".mensajeResultado", {"float: left;", "width: 100%;", "/* margin-left: 15px; */", "/* padding-top: 15px; */"}},
    {".textoResaltado", {"color: #B50030;", "font-weight: bold;"}},
    {".textoAviso", {"color: #8A5A00;", "font-weight: bold;"}},
    {"input[type=button]",
     {"padding: 5px;", "background-color: #D0D0D0;", "border-style: solid;", "border-width: 1px;",
      "border-color: black;", "cursor: pointer;", "border-radius: 5px;", "-moz-border-radius: 5px;"}},
    {"input[type=button]:hover", {"background-color: #FFFFFF;"}},
    {".monoespaciada", {"font-family: 'Courier New', monospace;"}},
    {".respetaBlancos", {"white-space: pre-wrap;"}},
};

// Cells of the table rows.
constexpr std::string_view kCeldaNombre =
    R"(<TD  style = "width:40%" class= "monoespaciada alineacionIzquierda celdaConMargen columnaNombreOrd">)";
// These opening tags are written raw; only the cell's value is escaped, by Celda.
constexpr std::string_view kCeldaIdentificador =
    R"(<TD  style = "width:20%" class= "monoespaciada alineacionIzquierda celdaConMargen columnaIdOrd">)";
constexpr std::string_view kCeldaFecha =
    R"(<TD  style = "width:15%" class= "monoespaciada alineacionCentrada celdaConMargen columnaFechaEmision">)";
constexpr std::string_view kCeldaDocumentos =
    R"(<TD  style = "width:7%"  class= "monoespaciada alineacionDerecha celdaConMargen columnaNDocs">)";
constexpr std::string_view kCeldaImporte =
    R"(<TD  style = "width:18%" class= "monoespaciada alineacionDerecha celdaConMargen columnaImporte">)";
// Opens a one-cell row whose paragraph keeps white space (pre-wrap), so the spaced columns of the
// filter listing stay aligned. It must be closed with kFinFilaTexto.
constexpr std::string_view kFilaTexto = R"(<TR><TD><P class="respetaBlancos monoespaciada alineacionIzquierda">)";
constexpr std::string_view kFinFilaTexto = "</P></TD></TR>";

// Both headers go into the page unescaped because they carry <br> and entities. Their accented
// letters are converted to the code page with the rest of the page.
constexpr std::string_view kCabeceraFiltradoPlano =
    R"(<TR><TD><P class="respetaBlancos monoespaciada alineacionIzquierda">SE CONVIERTEN EN ? LOS CARACTERES NO ADMITIDOS POR LA AEB PARA FICHEROS SEPA. SIGUEN LA<br>POSICIÓN (DEC-HEX) EN EL FICHERO Y EL VALOR (HEX) DE LOS CARACTERES ELIMINADOS (50 COMO MÁXIMO)</P></TD></TR>)";
constexpr std::string_view kCabeceraFiltradoXml =
    R"(<TR><TD><P class="respetaBlancos monoespaciada alineacionIzquierda">SE FILTRAN LOS CARACTERES NO ADMITIDOS POR LA ISO 20022 PARA MENSAJES SEPA Y LOS CARACTERES<br>(&lt; &gt; &quot; =) NO PERMITIDOS O MAL EMPLAZADOS SEGÚN EL ESTÁNDAR XML. SIGUEN LA<br>POSICIÓN (DEC-HEX) EN EL FICHERO Y EL VALOR (HEX) DE LOS CARACTERES ELIMINADOS (50 COMO MÁXIMO)</P></TD></TR>)";

// One row of the summary or detail table, as read from the summary file
// (UTF-8, not yet formatted).
struct tFilaRemesa {
    // Every field holds UTF-8 text as read. Documents and amount are formatted only when their
    // cells are written.
    std::string nombre;
    std::string identificador;
    std::string fecha;
    std::string documentos;
    std::string importe;
};

struct tResumenRemesa {
    std::vector<tFilaRemesa> resumen; // one row, or none without a summary
    // One row per non-empty flat line, the first included, or one per XML line after the first.
    std::vector<tFilaRemesa> detalle;
};

// Positions desde to hasta (1-based, inclusive) of an 8-bit line, as UTF-8.
std::string Posiciones(std::string_view linea, std::size_t desde, std::size_t hasta)
{
    // A start past the end gives an empty field, and substr clamps a range that runs past the end.
    // For a 100-byte line, positions 84 to 98 give 15 bytes, while 105 to 116 give "".
    if (desde > linea.size()) return {};
    return Cp1252AUtf8(linea.substr(desde - 1, hasta - desde + 1));
}

// Field n (1-based) of a ";"-separated 8-bit line, as UTF-8.
std::string Campo(std::string_view linea, std::size_t n)
{
    // Drops n-1 leading fields. A line with too few separators yields "". For "A;B;C" and n = 3,
    // two removals leave "C"; find finds no ';', so substr(0, npos) gives "C".
    for (std::size_t i = 1; i < n; ++i) {
        const std::size_t separador = linea.find(';');
        if (separador == std::string_view::npos) return {};
        linea.remove_prefix(separador + 1);
    }
    return Cp1252AUtf8(linea.substr(0, linea.find(';')));
}

std::string Primeros(const std::string& textoUtf8, std::size_t caracteres)
{
    // BytesDeCaracteres turns the character count into a byte length for the cut.
    return textoUtf8.substr(0, BytesDeCaracteres(textoUtf8, caracteres));
}

// A flat date held as DDMMYY, shown as DD/MM/20YY.
std::string FechaPlana(const std::string& ddmmaa)
{
    // Text shorter than six characters is returned unchanged. Otherwise "150324" becomes
    // "15/03/2024"; the century is always 20.
    if (ddmmaa.size() < 6) return ddmmaa;
    return ddmmaa.substr(0, 2) + "/" + ddmmaa.substr(2, 2) + "/20" + ddmmaa.substr(4, 2);
}

// An XML date (YYYY-MM-DD) shown as the flat ones are, DD/MM/YYYY; any other
// text as it stands.
std::string FechaXml(const std::string& fecha)
{
    // "2024-03-15" becomes "15/03/2024". Any other length or separator is left as it stands.
    if (fecha.size() != 10 || fecha[4] != '-' || fecha[7] != '-') return fecha;
    return fecha.substr(8, 2) + "/" + fecha.substr(5, 2) + "/" + fecha.substr(0, 4);
}

// The norm as a person knows it.
std::string DevuelveNombreNorma(const std::string& norma)
{
    // Any other code, such as "DESC", is shown as given.
    if (norma == "U19") return "pain.008.001.02 — adeudos directos";
    if (norma == "U34") return "pain.001.001.03 — transferencias";
    if (norma == "E19S") return "Norma 19.14 — adeudos directos";
    if (norma == "E34S") return "Norma 34.14 — transferencias";
    return norma;
}

// A flat summary line describes the presenter (or, when the presenter's
// identifier is blank, as for Norma 34.14, the originator) and one originator.
tResumenRemesa LeeResumenPlano(const std::vector<std::string>& lineas)
{
    tResumenRemesa leido;
    for (const std::string& linea : lineas) {
        if (linea.empty()) continue;
        // Only the first non-empty line fills the summary row. The same line also falls through to
        // the detail push below, so every line gives one detail row.
        if (leido.resumen.empty()) {
            // A blank presenter identifier at 84-98 switches the summary to the originator's name
            // (149-188) and identifier (190-204). The summary row has no date; documents come from
            // 118-125, trimmed, and the amount from 105-116.
            const bool sinPresentador = SinBlancos(Posiciones(linea, 84, 98)).empty();
            leido.resumen.push_back({sinPresentador ? Posiciones(linea, 149, 188) : Posiciones(linea, 43, 82),
                                     sinPresentador ? Posiciones(linea, 190, 204) : Posiciones(linea, 84, 98), "",
                                     std::string(SinBlancos(Posiciones(linea, 118, 125))),
                                     Posiciones(linea, 105, 116)});
        }
        // Detail row: originator name 149-188, identifier 190-204, DDMMYY date 267-272, trimmed
        // documents 219-226, amount 206-217.
        leido.detalle.push_back({Posiciones(linea, 149, 188), Posiciones(linea, 190, 204),
                                 FechaPlana(Posiciones(linea, 267, 272)),
                                 std::string(SinBlancos(Posiciones(linea, 219, 226))), Posiciones(linea, 206, 217)});
    }
    return leido;
}

// An XML summary: the message on the first line, one payment block per line after it.
tResumenRemesa LeeResumenXml(const std::vector<std::string>& lineas)
{
    tResumenRemesa leido;
    for (const std::string& linea : lineas) {
        if (linea.empty()) continue;
        // The first line holds four fields: name, identifier, documents and amount. Later lines
        // hold five, with the date third.
        if (leido.resumen.empty())
            leido.resumen.push_back({Campo(linea, 1), Campo(linea, 2), "", Campo(linea, 3),
                                     Primeros(Campo(linea, 4), kCaracteresImporteXml)});
        else
            leido.detalle.push_back({Campo(linea, 1), Campo(linea, 2), FechaXml(Campo(linea, 3)), Campo(linea, 4),
                                     Primeros(Campo(linea, 5), kCaracteresImporteXml)});
    }
    return leido;
}

bool SoloCifras(std::string_view texto)
{
    // Empty text is not all digits, so callers test for blank first and answer "0" themselves.
    return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits grouped in thousands with ".", leading zeros dropped.
std::string AgrupaMiles(std::string_view cifras)
{
    // Leading zeros are dropped; an all-zero or empty string becomes "0".
    const std::size_t primera = cifras.find_first_not_of('0');
    cifras = primera == std::string_view::npos ? std::string_view("0") : cifras.substr(primera);
    std::string agrupado;
    for (std::size_t i = 0; i < cifras.size(); ++i) {
        // A dot goes before each digit that leaves a multiple of three digits. For "0001234567",
        // the text becomes "1234567"; dots go before i = 1 (six left) and i = 4 (three left),
        // giving "1.234.567".
        if (i > 0 && (cifras.size() - i) % 3 == 0) agrupado += '.';
        agrupado += cifras[i];
    }
    return agrupado;
}

// The page's lines, in UTF-8 until they are written.
class tPagina {
public:
    // Each line ends with CR LF. The file is opened in binary mode, so these bytes reach the disk
    // unchanged.
    void Linea(std::string_view texto) { (texto_ += texto) += "\r\n"; }
    void Lineas(std::initializer_list<std::string_view> lineas)
    {
        for (std::string_view linea : lineas) Linea(linea);
    }
    // Still UTF-8; DevuelvePaginaInforme converts it once, at the end.
    const std::string& Texto() const { return texto_; }

private:
    std::string texto_;
};

void EscribeHojaDeEstilo(tPagina& pagina)
{
    pagina.Linea(R"(<style type="text/css">)");
    for (const tReglaEstilo& regla : kHojaDeEstilo) {
        pagina.Linea(regla.selector);
        if (!regla.selector.ends_with('{')) pagina.Linea("{");
        for (std::string_view declaracion : regla.declaraciones) pagina.Linea(std::string("\t").append(declaracion));
        pagina.Linea("}");
    }
    pagina.Linea("</style>");
}

std::string Celda(std::string_view apertura, std::string_view valor)
{
    // The opening tag goes in raw and the value is escaped.
    return std::string(apertura) + EscapaHtml(valor) + "</TD>";
}

std::string Cabecera(std::string_view clase, std::string_view titulo)
{
    // The title is not escaped; only fixed texts of this file are passed in.
    return R"(                 <TD class= "textoResaltado )" + std::string(clase) + R"(">)" + std::string(titulo) + "</TD>";
}

// Escapes its value. Rows that need a literal <br> are built from kFilaTexto directly instead.
std::string FilaTexto(std::string_view valor) { return std::string(kFilaTexto) + EscapaHtml(valor) + std::string(kFinFilaTexto); }

void EscribeTablaResumen(tPagina& pagina, const std::vector<tFilaRemesa>& filas)
{
    pagina.Linea(R"(<TABLE class = "bodyTabla">)");
    for (const tFilaRemesa& fila : filas) {
        // Summary rows have no date cell, and every row uses bloqueImpar.
        pagina.Lineas({R"(<TR class = "bloqueImpar filaCuerpoTabla">)",
                       Celda(kCeldaNombre, Primeros(fila.nombre, kCaracteresNombre)),
                       Celda(kCeldaIdentificador, fila.identificador),
                       Celda(kCeldaDocumentos, FormateaDocumentos(fila.documentos)),
                       Celda(kCeldaImporte, FormateaImporte(fila.importe)), "</TR>"});
    }
    pagina.Linea("</TABLE>");
}

void EscribeTablaDetalle(tPagina& pagina, const std::vector<tFilaRemesa>& filas)
{
    pagina.Linea(R"(<TABLE class = "bodyTabla">)");
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const tFilaRemesa& fila = filas[i];
        // Rows alternate, starting with bloqueImpar at index 0.
        const std::string_view clase = i % 2 == 0 ? "bloqueImpar" : "bloquePar";
        pagina.Lineas({R"(<TR class = ")" + std::string(clase) + R"( filaCuerpoTabla">)",
                       Celda(kCeldaNombre, Primeros(fila.nombre, kCaracteresNombre)),
                       Celda(kCeldaIdentificador, fila.identificador), Celda(kCeldaFecha, fila.fecha),
                       Celda(kCeldaDocumentos, FormateaDocumentos(fila.documentos)),
                       Celda(kCeldaImporte, FormateaImporte(fila.importe)), "</TR>"});
    }
    pagina.Linea("</TABLE>");
}

void EscribeBloqueHallazgos(tPagina& pagina, std::size_t numero, const tHallazgo& hallazgo)
{
    // numero starts at 1, so the first finding gets bloqueImpar, like the first detail row.
    const std::string_view clase = numero % 2 == 1 ? "bloqueImpar" : "bloquePar";
    // Red is for errors: a warning does not stop the remittance.
    const std::string resalte = hallazgo.severidad == "ERROR" ? "textoResaltado" : "textoAviso";
    // The severity is written unescaped; the code, row and optional column are escaped.
    pagina.Lineas({R"(<DIV class = ")" + std::string(clase) + R"(">)",
                   R"(<P class="descripcionError">)" + hallazgo.severidad + ": " + EscapaHtml(hallazgo.codigo) +
                       " Fila: " + EscapaHtml(hallazgo.fila) +
                       (hallazgo.columna.empty() ? "" : " Columna: " + EscapaHtml(hallazgo.columna)) + "</P>",
                   "<P>", R"(<SPAN class="margenColumnasErrores">)", "<SPAN>Tipo:</SPAN>",
                   R"(<SPAN class= ")" + resalte + R"( monoespaciada">)" + hallazgo.severidad + "</SPAN>", "</SPAN>",
                   R"(<SPAN class="margenColumnasErrores">)", "<SPAN>Texto:</SPAN>",
                   R"(<SPAN class= ")" + resalte + R"( monoespaciada">)" + EscapaHtml(hallazgo.descripcion) + "</SPAN>",
                   "</SPAN>", R"(<SPAN class="margenColumnasErrores">)", "</SPAN>", "</P>", "</DIV>"});
}

void EscribeBloqueAjuste(tPagina& pagina, bool hayFiltrado, const std::vector<std::string>& lineasAjuste)
{
    pagina.Lineas({R"(<DIV class = "tituloDetalle">Aviso de ajuste</DIV>)", R"(<DIV class = "bloquePar">)",
                   R"(<TABLE class = "bodyTabla">)",
                   FilaTexto("EL FICHERO HA NECESITADO AJUSTES PARA PODER PROCESARSE.")});
    // Shown only when a filter report exists. The text is raw so that its <br> and guillemets
    // survive.
    if (hayFiltrado)
        pagina.Linea(std::string(kFilaTexto) +
                     "SE HAN ELIMINADO O SUSTITUIDO LOS CARACTERES UTF-8 NO ADMITIDOS POR LA AEB PARA<br>REMESAS "
                     "SEPA. Consulte más abajo, en este informe, el apartado «Filtrado de caracteres»." +
                     std::string(kFinFilaTexto));
    for (const std::string& linea : lineasAjuste)
        pagina.Linea(FilaTexto(EsUtf8Valido(linea) ? linea : Cp1252AUtf8(linea)));
    pagina.Lineas({std::string(kFilaTexto) +
                       "GUARDE LA COPIA CORREGIDA CON [GUARDAR FICHERO CORREGIDO] Y<br>TRABAJE EN ADELANTE CON "
                       "ELLA: SU FICHERO ORIGINAL NO TIENE LAS CORRECCIONES." +
                       std::string(kFinFilaTexto),
                   "</TABLE>", "</DIV>"});
}

// The filter report lists the bytes it changed after a line of dashes.
void EscribeBloqueFiltrado(tPagina& pagina, bool esXml, const std::vector<std::string>& lineasFiltrado)
{
    pagina.Lineas({R"(<DIV class = "bloqueImpar">)", R"(<TABLE class = "bodyTabla">)",
                   esXml ? kCabeceraFiltradoXml : kCabeceraFiltradoPlano, FilaTexto("POS(DEC) POS(HEX) CARACTER (HEX)"),
                   FilaTexto("-------- -------- --------------")});
    // Only lines after the first line that begins with "---" are listed; the file's own header is
    // replaced by the fixed one above. Without such a line, the table holds only its headers.
    const auto guiones = std::find_if(lineasFiltrado.begin(), lineasFiltrado.end(),
                                      [](const std::string& linea) { return linea.starts_with("---"); });
    if (guiones != lineasFiltrado.end()) {
        for (auto linea = guiones + 1; linea != lineasFiltrado.end(); ++linea) {
            std::string texto = Cp1252AUtf8(*linea);
            // Only ASCII a-z are raised, so hex digits a-f become A-F. Bytes of multi-byte UTF-8
            // lie above 0x7F and are left alone.
            std::transform(texto.begin(), texto.end(), texto.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
            pagina.Linea(FilaTexto(texto));
        }
    }
    pagina.Lineas({"</TABLE>", "</DIV>"});
}

std::string_view DevuelveVeredictoInforme(int32_t tipoHallazgos)
{
    // 1 means warnings only and 2 means correct; any other value gives the erroneous verdict.
    switch (tipoHallazgos) {
    case 1:
        return kRemesaConAvisos;
    case 2:
        return kRemesaCorrecta;
    default:
        return kRemesaErronea;
    }
}

// UTF-8 to the page's code page; what it cannot hold goes as "&#N;".
std::string ACodigoDePagina(std::string_view textoUtf8)
{
    std::string salida;
    salida.reserve(textoUtf8.size());
    std::size_t pos = 0;
    while (pos < textoUtf8.size()) {
        // Nearly all of the page is ASCII, the same in both.
        if (static_cast<unsigned char>(textoUtf8[pos]) < 0x80) {
            salida += textoUtf8[pos++];
            continue;
        }
        const std::size_t inicio = pos;
        // LeeUtf8 moves pos past one code point, so caracter is exactly that sequence.
        const char32_t c = LeeUtf8(textoUtf8, pos);
        const std::string_view caracter = textoUtf8.substr(inicio, pos - inicio);
        const std::string byte = Utf8ACp1252(caracter);
        // A "?" from Utf8ACp1252 means the character has no byte in the code page, so it becomes a
        // numeric reference. For example, U+2713 goes out as "&#10003;".
        if (byte != "?" || caracter == "?")
            salida += byte;
        else
            salida += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
    }
    return salida;
}

} // namespace

// Works byte by byte. UTF-8 sequences pass unchanged because none of their bytes equals one of the
// five escaped ASCII characters.
std::string EscapaHtml(std::string_view texto)
{
    std::string escapado;
    escapado.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
        case '&': escapado += "&amp;"; break;
        case '<': escapado += "&lt;"; break;
        case '>': escapado += "&gt;"; break;
        case '"': escapado += "&quot;"; break;
        case '\'': escapado += "&#39;"; break;
        default: escapado += c;
        }
    }
    return escapado;
}

std::string FormateaEntero(int64_t valor)
{
    // The magnitude is taken in unsigned arithmetic, so INT64_MIN gives 9223372036854775808 rather
    // than overflowing. So -1234567 becomes "-1.234.567".
    const std::string cifras = std::to_string(valor < 0 ? -static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor));
    std::string texto = valor < 0 ? "-" : "";
    return texto += AgrupaMiles(cifras);
}

std::string FormateaDocumentos(std::string_view texto)
{
    // Blank text gives "0" and digits are grouped, so "00001234" becomes "1.234". Anything else is
    // shown trimmed, as it stands.
    const std::string_view limpio = SinBlancos(texto);
    if (limpio.empty()) return "0";
    return SoloCifras(limpio) ? AgrupaMiles(limpio) : std::string(limpio);
}

std::string FormateaImporte(std::string_view texto)
{
    const std::string_view limpio = SinBlancos(texto);
    if (limpio.empty()) return "0";
    std::string cifras(limpio);
    // Dots and commas are removed and the last two digits become the cents. "000000123456" gives
    // "1.234,56", and "1234.56" gives the same. Text with any other character, such as a minus
    // sign, is returned trimmed.
    std::erase_if(cifras, [](char c) { return c == '.' || c == ','; });
    if (!SoloCifras(cifras)) return std::string(limpio);
    // Fewer than three digits are cents only.
    if (cifras.size() < 3) cifras.insert(0, 3 - cifras.size(), '0');
    // "5" was padded to "005", so this gives "0" + "," + "05".
    return AgrupaMiles(std::string_view(cifras).substr(0, cifras.size() - 2)) + "," + cifras.substr(cifras.size() - 2);
}

std::string DevuelvePaginaInforme(const std::string& fichero, const std::string& norma, int32_t& tipoHallazgos)
{
    // The XML norm codes, U19 and U34, begin with 'U'; the flat codes begin with 'E'.
    const bool esXml = norma.starts_with('U');
    // Whether each side file could be read decides, on its own, whether its section appears.
    const std::optional<std::vector<std::string>> lineasFiltrado = LeeLineas(fichero + std::string(kSufijoFiltrado));
    const std::optional<std::vector<std::string>> lineasAjuste = LeeLineas(fichero + std::string(kSufijoAjuste));
    const bool hayFiltrado = lineasFiltrado.has_value();
    const bool hayAjuste = lineasAjuste.has_value();

    tPagina pagina;
    pagina.Lineas({"<!DOCTYPE html>", R"(<HTML lang="es">)", "<HEAD>",
                   R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1252">)",
                   R"(<META NAME="viewport" CONTENT="width=device-width, initial-scale=1">)",
                   "<TITLE>Informe de verificación de la remesa</TITLE>"});
    EscribeHojaDeEstilo(pagina);

    const tFicheroHallazgos hallazgos = LeeFicheroHallazgos(fichero + std::string(kSufijoHallazgos), esXml);
    const std::optional<std::vector<std::string>> lineasResumen = LeeLineas(fichero + std::string(kSufijoResumen));
    const bool hayResumen = lineasResumen.has_value();
    // The caller's tipoHallazgos is set here from the findings and from whether a summary exists.
    // The same value picks the verdict below.
    tipoHallazgos = DevuelveTipoHallazgos(hallazgos, hayResumen);
    pagina.Linea("</HEAD>");

    // Only the file name is shown, not its folder. A name that is not valid UTF-8 is read as
    // windows-1252, and control characters are removed before escaping.
    const std::string nombre = fs::path(fichero).filename().string();
    pagina.Lineas({"  <BODY>", R"(    <DIV id = "contenedorResultado">)", R"(       <DIV class = "textoConclusion">)",
                   "         <P>INFORME DE VERIFICACIÓN DEL FICHERO: " +
                       EscapaHtml(SinControles(EsUtf8Valido(nombre) ? nombre : Cp1252AUtf8(nombre))) +
                       " Norma: " + EscapaHtml(DevuelveNombreNorma(norma)) + ".</P>",
                   "       </DIV>"});

    // Either side file alone brings up the adjustment notice.
    if (hayFiltrado || hayAjuste) {
        pagina.Lineas({R"(       <DIV class = "informe">)", R"(         <DIV class = "tituloDetalle">)"});
        EscribeBloqueAjuste(pagina, hayFiltrado, lineasAjuste.value_or(std::vector<std::string>()));
        pagina.Lineas({"         </DIV>", "       </DIV>"});
    }

    pagina.Lineas({R"(       <DIV class="divContenedorMensajeResultado">)", R"(         <SPAN class = "mensajeResultado">)",
                   R"(           <SPAN class = "textoConclusion">)" +
                       std::string(DevuelveVeredictoInforme(tipoHallazgos)) + "</SPAN>",
                   "         </SPAN>", "       </DIV>"});

    // Without a summary the tables are empty, but their headers are still drawn.
    const std::vector<std::string> lineas = lineasResumen.value_or(std::vector<std::string>());
    const tResumenRemesa resumen = esXml ? LeeResumenXml(lineas) : LeeResumenPlano(lineas);
    const std::optional<tNorma> codigoNorma = NormaDeCodigo(norma);
    // An unknown norm code is not treated as direct debits, so the headers use transfer wording.
    const bool esAdeudo = codigoNorma && EsNormaDeAdeudos(*codigoNorma);
    // Direct debits are collected for a creditor on a due date; transfers are
    // sent by an originator on an execution date.
    pagina.Lineas({R"(       <DIV class = "informe">)", R"(         <DIV class = "tituloDetalle">)",
                   "            <SPAN>Resumen de la remesa</SPAN>", "         </DIV>",
                   R"(         <DIV class = "divTablaDatosRemesa">)", R"(           <TABLE class="tablaHeaderFijo">)",
                   R"(              <TR class="filaCabeceraTabla">)",
                   Cabecera("columnaNombreOrd", esAdeudo ? "Nombre Pre." : "Nombre Ord."),
                   Cabecera("columnaIdOrd", esAdeudo ? "Id. Pre." : "Id. Ord."),
                   Cabecera("columnaNDocs", "Total Doc."), Cabecera("columnaImporte", "Total Importe"),
                   "              </TR>", "           </TABLE>"});
    EscribeTablaResumen(pagina, resumen.resumen);
    pagina.Lineas({"         </DIV>", "       </DIV>"});

    pagina.Lineas({R"(       <DIV class = "informe">)", R"(         <DIV class = "tituloDetalle">)",
                   "            <SPAN>Detalle de la remesa</SPAN>", "         </DIV>",
                   R"(         <DIV class = "divTablaDatosRemesa">)", R"(           <TABLE class="tablaHeaderFijo">)",
                   R"(              <TR class="filaCabeceraTabla">)",
                   Cabecera("columnaNombreOrd", esAdeudo ? "Acreedor" : "Ordenante"),
                   esXml ? Cabecera("columnaIdOrd", "IBAN") : Cabecera("columnaIdOrd", esAdeudo ? "Id. Acreedor" : "Id. Ordenante"),
                   Cabecera("columnaFechaEmision", esAdeudo ? "F. Cobro" : "F. Ejecución"), Cabecera("columnaNDocs", "Nº Docs"),
                   Cabecera("columnaImporte", "Importe"), "              </TR>", "           </TABLE>"});
    EscribeTablaDetalle(pagina, resumen.detalle);
    pagina.Lineas({"         </DIV>", "       </DIV>"});

    // Also shown, with only its title, when neither a findings file nor a summary exists.
    if (!hallazgos.hallazgos.empty() || (!hallazgos.existe && !hayResumen)) {
        pagina.Lineas({R"(   <DIV class = "informe">)",
                       R"(     <DIV class = "tituloDetalle">Detalle de errores y avisos</DIV>)"});
        for (std::size_t i = 0; i < hallazgos.hallazgos.size(); ++i)
            EscribeBloqueHallazgos(pagina, i + 1, hallazgos.hallazgos[i]);
        pagina.Linea("   </DIV>");
    }

    if (hayFiltrado) {
        pagina.Lineas({R"(   <DIV class = "informe">)", R"(      <DIV class = "tituloDetalle">Filtrado de caracteres</DIV>)"});
        EscribeBloqueFiltrado(pagina, esXml, *lineasFiltrado);
        pagina.Linea("   </DIV>");
    }

    pagina.Lineas({"    </DIV>", "</BODY>", "</HTML>"});
    // Converting last gives every part of the page the same code page, the style sheet and fixed
    // texts included.
    return ACodigoDePagina(pagina.Texto());
}

void GeneraInformeHtml(const std::string& fichero, const std::string& norma, int32_t& resultado)
{
    const std::string pagina = DevuelvePaginaInforme(fichero, norma, resultado);
    // The page is built before the stream opens, so resultado is already set whatever happens when
    // writing. trunc replaces any earlier report at that path.
    std::ofstream salida(fichero + std::string(kSufijoInformeHtml), std::ios::binary | std::ios::trunc);
    salida << pagina;
}
