/*
 * Builds the list of messages of one norm: reads the "[ERRORES]" section of the norm's catalogue
 * file in the pub folder, keeps the codes the norm owns, sorts them by code and places each in a
 * titled part by keyword rules. The result is then rendered as plain text or as an HTML page.
 * kDocumentacion holds, per norm, the code filter, the digit width, the part titles and the rules,
 * and every public function starts by looking its norm up there. LeeCatalogoNorma produces the
 * parts that DevuelveTextoCatalogo and DevuelvePaginaCatalogo take.
 */
#include "client/CatalogoNorma.h"

#include <algorithm>
#include <string_view>

#include "client/InformeHtml.h"
#include "client/TextoPlano.h"
#include "shared/Codificacion.h"
#include "shared/Normas.h"

namespace {

// A finding belongs to the first part whose rule finds one of its words in
// the description; the catalogue's descriptions name the record or the
// message element they concern.
struct tReglaApartado {
    // Several rules may point at the same part; U19 and U34 each have two rules for part 2.
    std::size_t apartado; // index in tDocumentacionNorma::apartados
    std::vector<std::string_view> palabras;
};

struct tDocumentacionNorma {
    std::string_view norma;
    std::string_view nombre;
    // Decides which codes of the catalogue file are listed for this norm; the flat norms accept
    // every code.
    bool (*incluye)(int codigo);
    std::size_t cifrasCodigo; // flat norms write their codes with three digits
    std::vector<std::string_view> apartados; // in the order of the file; the last takes the rest
    // Tried in order and the first word found wins, so a description matching words of two rules
    // goes to the earlier one.
    std::vector<tReglaApartado> reglas;
};

// Codes are small; a larger key is not one.
constexpr std::uint64_t kMayorCodigo = 99999;

// Schema, loading and same-day codes are shared by the two XML norms.
bool EsCodigoComunXml(int codigo) { return codigo >= 3000 && codigo < 5000; }

// Word lists shared by the two XML norms for the document and header parts.
const std::vector<std::string_view> kDocumentoXml{"esquema XSD", "documento XML", "declaración XML"};
const std::vector<std::string_view> kCabeceraXml{"GrpHdr", "cabecera", "parte iniciadora", "identificación del mensaje"};

// Rule order matters: in E34S an entry mentioning both "cheque" and "beneficiario" lands in part 4
// (cheques), because that rule precedes the one for SEPA transfers.
const tDocumentacionNorma kDocumentacion[] = {
    {"U19",
     "pain.008.001.02 (adeudos directos SEPA en XML)",
     [](int codigo) { return (codigo >= 1000 && codigo < 2000) || codigo == 3000 || codigo == 4000; },
     0,
     {"Documento XML", "Cabecera del mensaje (GrpHdr)", "Bloque de pago (PmtInf)", "Adeudo (DrctDbtTxInf)",
      "Otras comprobaciones"},
     {
         {0, kDocumentoXml},
         {1, kCabeceraXml},
         {2, {"bloque de pago", "del bloque"}},
         {3, {"adeudo", "deudor", "Deudor", "mandato", "InstdAmt", "EndToEndId", "InstrId", "RmtInf", "concepto", "Purp/Cd",
              "Orgnl"}},
         {2, {"acreedor", "PmtMtd", "PmtTpInf", "LclInstrm", "SeqTp", "CtgyPurp", "ChrgBr", "ReqdColltnDt", "CdtrAgt"}},
     }},
    {"U34",
     "pain.001.001.03 (transferencias y cheques SEPA en XML)",
     [](int codigo) { return (codigo >= 2000 && codigo < 3000) || EsCodigoComunXml(codigo); },
     0,
     {"Documento XML", "Cabecera del mensaje (GrpHdr)", "Bloque de pago (PmtInf)",
      "Transferencia o cheque (CdtTrfTxInf)", "Otras comprobaciones"},
     {
         {0, kDocumentoXml},
         {1, kCabeceraXml},
         {2, {"bloque de pago", "bloque de cheques", "bloque de transferencias", "mismo día", "SDCL"}},
         {3, {"transferencia", "beneficiario", "cheque", "InstdAmt", "EndToEndId", "InstrId", "RmtInf", "concepto",
              "Purp", "RgltryRptg"}},
         {2, {"ordenante", "PmtMtd", "PmtTpInf", "ReqdExctnDt", "ChrgBr", "LclInstrm", "CtgyPurp"}},
     }},
    {"E19S",
     "Norma 19.14 SEPA (adeudos directos, fichero plano)",
     [](int) { return true; },
     3,
     {"Fichero y registros", "Cabecera de presentador (registro 01)", "Cabecera de acreedor (registro 02)",
      "Adeudo (registros individuales 03 a 007)", "Total por acreedor y fecha de cobro (registro 04)",
      "Total por acreedor (registro 05)", "Total general (registro 99)"},
     {
         {0, {"Se han superado", "el fichero para", "leer el registro", "Registro de tipo", "El registro tiene",
              "versión del registro"}},
         {4, {"(04)"}},
         {5, {"(05)"}},
         {6, {"(99)"}},
         {3, {"registro individual", "registro 00", "deudor", "adeudo", "mandato", "último acreedor",
              "cuenta de cargo", "motivo"}},
         {1, {"presentador", "identificación del fichero", "creación del fichero", "versión del cuaderno"}},
         {2, {"acreedor", "fecha de cobro", "identificación de un fichero"}},
     }},
    {"E34S",
     "Norma 34.14 SEPA (transferencias y cheques, fichero plano)",
     [](int) { return true; },
     3,
     {"Fichero y registros", "Cabecera de ordenante (registro 01)", "Transferencias SEPA (registros 02SCT, 03 y 04SCT)",
      "Otras transferencias (registros 02OTR, 03OTR y 04OTR)", "Cheques (registros 02CHQ, 03 y 04CHQ)",
      "Total general (registro 99ORD)"},
     {
         {0, {"Se han superado", "el fichero para", "leer el registro", "Registro de tipo", "El registro tiene",
              "versión del registro", "registro opcional", "ejecución rápida"}},
         {5, {"(99ORD)"}},
         {3, {"OTR)", "no SEPA"}},
         {4, {"cheque", "CHQ)"}},
         {2, {"SCT)", "transferencia SEPA", "beneficiario", "último ordenante", "registro 003", "registro 004",
              "propósito"}},
         {1, {"ordenante", "fecha de ejecución", "fecha de creación", "versión del cuaderno", "número de dato"}},
     }},
};

const tDocumentacionNorma* BuscaDocumentacion(const std::string& norma)
{
    // Linear search over the four entries; an unknown norm gives null, which every caller checks.
    for (const tDocumentacionNorma& documentacion : kDocumentacion)
        if (documentacion.norma == norma) return &documentacion;
    return nullptr;
}

// The severity letter after the description, as the engine reads it: "A" is
// reported as a warning, "N" not at all, and anything else (a severity that
// cannot be read included) as an error.
std::string DevuelveSeveridad(std::string_view letra)
{
    // Matching is exact, so a lowercase "a" or a letter with extra text is reported as an error.
    if (letra == "A") return "AVISO";
    if (letra == "N") return "NO INFORMA";
    return "ERROR";
}

// The section "ERRORES" of the catalogue file, entries whose key is a code.
std::vector<tEntradaCatalogo> LeeEntradas(const std::string& ruta)
{
    std::vector<tEntradaCatalogo> entradas;
    bool enErrores = false;
    for (const std::string& linea : LeeLineas(ruta).value_or(std::vector<std::string>())) {
        std::string_view texto = SinBlancos(linea);
        // Skips a UTF-8 byte-order mark; it can only matter on the first line.
        if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
        if (texto.starts_with('[')) {
            // Any section header switches the reading on or off, so only lines between "[ERRORES]"
            // and the next header are kept.
            enErrores = texto == "[ERRORES]";
            continue;
        }
        const std::size_t igual = texto.find('=');
        if (!enErrores || igual == std::string_view::npos) continue;
        const std::optional<std::uint64_t> codigo = LeeNumero(SinBlancos(texto.substr(0, igual)));
        // Keys that are not numbers, or exceed kMayorCodigo, are not codes and are skipped.
        if (!codigo || *codigo > kMayorCodigo) continue;

        const std::string_view valor = SinBlancos(texto.substr(igual + 1));
        const std::size_t separador = valor.find(';');
        const std::string_view descripcion = valor.substr(0, separador);
        // Without a ';' the whole value is both description and letter: "1234=Falta el IBAN" gives
        // description "Falta el IBAN" and, since that is neither "A" nor "N", severity ERROR.
        const std::string_view letra = separador == std::string_view::npos ? valor : SinBlancos(valor.substr(separador + 1));
        // Descriptions that are not valid UTF-8 are read as CP1252 and converted, so every
        // description leaves here in UTF-8.
        entradas.push_back({static_cast<int>(*codigo), {},
                            EsUtf8Valido(descripcion) ? std::string(descripcion) : Cp1252AUtf8(descripcion),
                            DevuelveSeveridad(letra)});
    }
    return entradas;
}

std::size_t DevuelveApartado(const tDocumentacionNorma& documentacion, const std::string& descripcion)
{
    for (const tReglaApartado& regla : documentacion.reglas)
        for (std::string_view palabra : regla.palabras)
            if (descripcion.find(palabra) != std::string::npos) return regla.apartado;
    // No word matched: the last part takes the rest; every table entry has at least one part, so
    // the subtraction cannot wrap.
    return documentacion.apartados.size() - 1;
}

std::string Rellena(std::string texto, std::size_t ancho, char relleno)
{
    // Pads on the left only; a longer text is kept whole. Rellena("7", 3, '0') gives "007", and a
    // width of 0 leaves codes unchanged.
    if (texto.size() < ancho) texto.insert(0, ancho - texto.size(), relleno);
    return texto;
}

} // namespace

bool EsNormaConocida(const std::string& norma) { return BuscaDocumentacion(norma) != nullptr; }

std::vector<tApartadoCatalogo> LeeCatalogoNorma(const std::string& carpetaPub, const std::string& norma)
{
    const tDocumentacionNorma* documentacion = BuscaDocumentacion(norma);
    const tNormaVerificada* verificada = BuscaNormaVerificada(norma);
    // Both the local documentation and the verified-norm entry are needed; lacking either gives no
    // parts at all.
    if (documentacion == nullptr || verificada == nullptr) return {};
    std::vector<tApartadoCatalogo> apartados;
    for (std::string_view titulo : documentacion->apartados) apartados.push_back({std::string(titulo), {}});

    std::vector<tEntradaCatalogo> entradas = LeeEntradas(carpetaPub + verificada->catalogo);
    // Stable, so entries sharing a code keep their file order; duplicates are all kept.
    std::stable_sort(entradas.begin(), entradas.end(),
                     [](const tEntradaCatalogo& a, const tEntradaCatalogo& b) { return a.codigo < b.codigo; });
    for (tEntradaCatalogo& entrada : entradas) {
        if (!documentacion->incluye(entrada.codigo)) continue;
        // In the flat norms code 7 is shown as "007"; in the XML norms the code is shown as
        // written.
        entrada.codigoMostrado = Rellena(std::to_string(entrada.codigo), documentacion->cifrasCodigo, '0');
        apartados[DevuelveApartado(*documentacion, entrada.descripcion)].entradas.push_back(std::move(entrada));
    }

    // Parts left without entries are dropped, so no title appears without messages.
    std::erase_if(apartados, [](const tApartadoCatalogo& apartado) { return apartado.entradas.empty(); });
    return apartados;
}

std::string DevuelveTextoCatalogo(const std::string& norma, const std::vector<tApartadoCatalogo>& apartados)
{
    const tDocumentacionNorma* documentacion = BuscaDocumentacion(norma);
    std::string texto = "Mensajes de la norma " + norma;
    // An unknown norm still gets a heading, just without its long name.
    if (documentacion != nullptr) texto += ": " + std::string(documentacion->nombre);
    texto += "\n";
    for (const tApartadoCatalogo& apartado : apartados) {
        texto += "\n" + apartado.titulo + "\n";
        for (const tEntradaCatalogo& entrada : apartado.entradas) {
            std::string severidad = entrada.severidad;
            // Pads the severity to ten columns so descriptions line up: "AVISO" becomes "AVISO"
            // plus five spaces, and "NO INFORMA" already fills ten.
            severidad.resize(std::max<std::size_t>(severidad.size(), 10), ' ');
            // The code is right-aligned in four columns: "007" becomes " 007" and "1234" is
            // unchanged; a five-digit code overflows the column.
            texto += "  " + Rellena(entrada.codigoMostrado, 4, ' ') + "  " + severidad + " " + entrada.descripcion + "\n";
        }
    }
    return texto;
}

std::string DevuelvePaginaCatalogo(const std::string& norma, const std::vector<tApartadoCatalogo>& apartados)
{
    const tDocumentacionNorma* documentacion = BuscaDocumentacion(norma);
    const std::string titulo =
        "Mensajes de la norma " + EscapaHtml(norma) +
        (documentacion != nullptr ? ": " + EscapaHtml(documentacion->nombre) : std::string());
    std::string pagina =
        "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + titulo +
        "</title>\n<style>\n"
        "body { font-family: Arial, sans-serif; font-size: 12px; margin: 16px; }\n"
        "h1 { font-size: 16px; }\n"
        "h2 { font-size: 13px; margin-top: 18px; color: #B50030; }\n"
        "table { border-collapse: collapse; width: 100%; }\n"
        "td, th { border: 1px solid #D0D0D0; padding: 4px; text-align: left; vertical-align: top; }\n"
        "th { background-color: #E5F1F2; }\n"
        ".codigo { width: 60px; font-family: 'Courier New', monospace; font-weight: bold; }\n"
        ".severidad { width: 90px; }\n"
        "tr:nth-child(even) td { background-color: #F7FBFB; }\n"
        "</style>\n</head>\n<body>\n<h1>" +
        titulo +
        "</h1>\n<p>Cada incidencia del listado se identifica por su número de aviso; búsquelo aquí para leer su "
        "descripción completa. La gravedad es la que tiene configurada esta instalación (NO INFORMA: la "
        "comprobación está desactivada).</p>\n";
    for (const tApartadoCatalogo& apartado : apartados) {
        pagina += "<h2>" + EscapaHtml(apartado.titulo) +
                  "</h2>\n<table>\n<tr><th class=\"codigo\">Aviso</th><th class=\"severidad\">Gravedad</th>"
                  "<th>Descripción</th></tr>\n";
        for (const tEntradaCatalogo& entrada : apartado.entradas)
            pagina += "<tr><td class=\"codigo\" id=\"c" + entrada.codigoMostrado + "\">" +
                      entrada.codigoMostrado + "</td><td class=\"severidad\">" + EscapaHtml(entrada.severidad) +
                      "</td><td>" + EscapaHtml(entrada.descripcion) + "</td></tr>\n";
        pagina += "</table>\n";
    }
    pagina += "</body>\n</html>\n";
    return pagina;
}
