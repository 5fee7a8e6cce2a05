#include "engine/xml/LecturaXml.h"


#include <mutex>
#include <string_view>
#include <system_error>

#include <libxml/parser.h>
#include <libxml/xmlIO.h>

#include "engine/checks/Cadenas.h"
#include "engine/reports/FicherosTexto.h"
#include "engine/xml/MensajesXsd.h"
#include "shared/Llamada.h"

namespace {

constexpr int kOpcionesSeguras =
    XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS;

constexpr std::size_t kMaxAtributos = 32;

// libxml2 keeps an element's line in 16 bits: the parser's start-of-element
// handler keeps the line of an element past 65535 in the element's
// _private, the field libxml2 leaves to the application.
constexpr uint32_t kLineaTope = 65535;

struct tEstadoLectura {
    std::string primerError;
    bool conDoctype = false;
    startElementNsSAX2Func abreElemento = nullptr;
};

tEstadoLectura& Estado(void* contextoParser)
{
    return *static_cast<tEstadoLectura*>(static_cast<xmlParserCtxt*>(contextoParser)->_private);
}

std::string DescribeError(const xmlError& error)
{
    std::string texto = error.message == nullptr ? "error de lectura XML"
                                                  : DevuelveMensajeXsd({.codigo = error.code,
                                                                        .texto1 = error.str1 ? error.str1 : "",
                                                                        .mensaje = error.message});
    if (error.line > 0) texto += " (línea " + std::to_string(error.line) + ")";
    return texto;
}

// The first error is the cause; later ones are its echoes.
void AnotaError(void* contextoParser, xmlError* error)
{
    tEstadoLectura& estado = Estado(contextoParser);
    if (estado.primerError.empty() && error != nullptr && error->level >= XML_ERR_ERROR)
        estado.primerError = DescribeError(*error);
}

// A payment file has no DOCTYPE: stop before anything in it is read.
void RechazaDoctype(void* contextoParser, const xmlChar*, const xmlChar*, const xmlChar*)
{
    Estado(contextoParser).conDoctype = true;
    xmlStopParser(static_cast<xmlParserCtxt*>(contextoParser));
}

void AbreElemento(void* contextoParser, const xmlChar* nombre, const xmlChar* prefijo, const xmlChar* uri,
                  int espacios, const xmlChar** declaraciones, int atributos, int porDefecto,
                  const xmlChar** valores)
{
    auto* contexto = static_cast<xmlParserCtxt*>(contextoParser);
    Estado(contextoParser).abreElemento(contextoParser, nombre, prefijo, uri, espacios, declaraciones, atributos,
                                         porDefecto, valores);
    if (contexto->input == nullptr || contexto->node == nullptr) return;
    const auto linea = static_cast<uintptr_t>(contexto->input->line);
    if (linea >= kLineaTope) contexto->node->_private = reinterpret_cast<void*>(linea);
}

// Where the markup that is not an element ends: a comment, a CDATA section,
// a processing instruction or a declaration may hold "=" and quotes freely.
std::size_t FinDeMarcaEspecial(std::string_view texto, std::size_t inicio)
{
    const std::string_view resto = texto.substr(inicio);
    const std::string_view fin = resto.starts_with("<!--")        ? "-->"
                                 : resto.starts_with("<![CDATA[") ? "]]>"
                                 : resto.starts_with("<?")        ? "?>"
                                                                  : ">";
    const std::size_t posicion = texto.find(fin, inicio + 2);
    return posicion == std::string_view::npos ? texto.size() : posicion + fin.size();
}

// Line of the first start tag with more than `maximo` attributes (namespace
// declarations included); 0 when there is none. One pass over the text.
std::size_t LineaConDemasiadosAtributos(std::string_view texto, std::size_t maximo)
{
    std::size_t i = 0;
    while ((i = texto.find('<', i)) != std::string_view::npos) {
        const std::size_t inicio = i;
        if (i + 1 < texto.size() && (texto[i + 1] == '!' || texto[i + 1] == '?')) {
            i = FinDeMarcaEspecial(texto, i);
            continue;
        }
        std::size_t atributos = 0;
        char comillas = 0;
        for (++i; i < texto.size() && (comillas != 0 || texto[i] != '>'); ++i) {
            if (comillas != 0) {
                if (texto[i] == comillas) comillas = 0;
            } else if (texto[i] == '"' || texto[i] == '\'') {
                comillas = texto[i];
            } else if (texto[i] == '=' && ++atributos > maximo) {
                return 1 + CuentaByte(texto.substr(0, inicio), '\n');
            }
        }
    }
    return 0;
}

// The innermost open restriction of this thread; none outside every scope.
thread_local const tCargaSoloDeCarpeta* gCargaRestringida = nullptr;

// libxml2 (before 2.14) has one loader for the whole process: the folder a
// load is restricted to travels with the thread that loads.
xmlParserInputPtr CargaEntidadExterna(const char* url, const char* id, xmlParserCtxtPtr contexto)
{
    if (gCargaRestringida != nullptr && !gCargaRestringida->Admite(url != nullptr ? url : "")) return nullptr;
    return xmlNoNetExternalEntityLoader(url, id, contexto);
}

void PreparaLibxml()
{
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        xmlInitParser();
        // Also schema imports and includes, which libxml2 loads on its own.
        xmlSetExternalEntityLoader(CargaEntidadExterna);
    });
}

} // namespace

tDocumentoLibxml LeeFicheroXml(const std::string& fichero, int opcionesExtra, std::string& error)
{
    PreparaLibxml();
    // libxml2 compares an element's attributes, and its namespace declarations,
    // pairwise: one tag with 200,000 of them takes minutes. No element of a
    // payment message or a schema carries more than a few.
    if (const std::size_t linea = LineaConDemasiadosAtributos(tFicheroMapeado(fichero).Texto(), kMaxAtributos)) {
        error = "Un elemento lleva más de " + std::to_string(kMaxAtributos) +
                " atributos y no se carga: ninguno de un fichero de pagos lleva tantos (línea " +
                std::to_string(linea) + ")";
        return nullptr;
    }
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> contexto(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!contexto) {
        error = "Sin memoria para leer " + fichero;
        return nullptr;
    }
    tEstadoLectura estado;
    contexto->_private = &estado;
    contexto->sax->serror = AnotaError;
    contexto->sax->internalSubset = RechazaDoctype;
    estado.abreElemento = contexto->sax->startElementNs;
    contexto->sax->startElementNs = AbreElemento;

    tDocumentoLibxml documento(xmlCtxtReadFile(contexto.get(), fichero.c_str(), nullptr, kOpcionesSeguras | opcionesExtra));
    if (estado.conDoctype) {
        error = "El documento declara un DOCTYPE y no se carga: un fichero de pagos no lo lleva";
        return nullptr;
    }
    if (!documento || !contexto->wellFormed || xmlDocGetRootElement(documento.get()) == nullptr) {
        error = !estado.primerError.empty() ? estado.primerError : "No se puede leer el documento " + fichero;
        return nullptr;
    }
    // libxml2 up to 2.13 scans the whole tree on every validation error of a
    // document that has a URL.
    xmlFree(const_cast<xmlChar*>(documento->URL));
    documento->URL = nullptr;
    return documento;
}

uint32_t LineaDeNodo(const xmlNode* nodo)
{
    // An attribute or a text stands in its element.
    while (nodo != nullptr && nodo->type != XML_ELEMENT_NODE) nodo = nodo->parent;
    for (; nodo != nullptr && nodo->type == XML_ELEMENT_NODE; nodo = nodo->parent) {
        if (nodo->line == 0) continue;
        if (nodo->line < kLineaTope) return nodo->line;
        return nodo->_private != nullptr ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(nodo->_private))
                                         : kLineaTope;
    }
    return 0;
}

std::optional<tSelloFichero> SelloDeFichero(const std::string& fichero)
{
    std::error_code ec;
    tSelloFichero sello;
    sello.tamano = std::filesystem::file_size(fichero, ec);
    if (!ec) sello.modificado = std::filesystem::last_write_time(fichero, ec);
    if (ec) return std::nullopt;
    return sello;
}

void ConservaDocumento(const std::string& fichero, tDocumentoLibxml documento)
{
    tDocumentoConservado& conservado = LlamadaEnCurso().Parte<tDocumentoConservado>();
    conservado = {};
    if (!documento) return;
    if (const std::optional<tSelloFichero> sello = SelloDeFichero(fichero)) {
        conservado.fichero = fichero;
        conservado.sello = *sello;
        conservado.documento = std::move(documento);
    }
}

tDocumentoLibxml TomaDocumentoConservado(const std::string& fichero)
{
    tDocumentoConservado& guardado = LlamadaEnCurso().Parte<tDocumentoConservado>();
    tDocumentoConservado conservado = std::move(guardado);
    guardado = {};
    if (conservado.fichero != fichero || SelloDeFichero(fichero) != conservado.sello) return nullptr;
    return std::move(conservado.documento);
}

std::string TextoDirecto(const xmlNode* elemento)
{
    std::string texto;
    for (const xmlNode* hijo = elemento->children; hijo != nullptr; hijo = hijo->next)
        if ((hijo->type == XML_TEXT_NODE || hijo->type == XML_CDATA_SECTION_NODE) && hijo->content != nullptr)
            texto += reinterpret_cast<const char*>(hijo->content);
    return texto;
}

tCargaSoloDeCarpeta::tCargaSoloDeCarpeta(const std::filesystem::path& carpeta) : anterior_(gCargaRestringida)
{
    PreparaLibxml();
    std::error_code ec;
    carpeta_ = std::filesystem::weakly_canonical(std::filesystem::absolute(carpeta, ec), ec);
    if (ec) carpeta_.clear();
    gCargaRestringida = this;
}

tCargaSoloDeCarpeta::~tCargaSoloDeCarpeta() { gCargaRestringida = anterior_; }

bool tCargaSoloDeCarpeta::Admite(std::string_view ubicacion) const
{
    constexpr std::string_view kEsquemaFichero = "file://";
    std::string_view ruta = ubicacion;
    const bool conEsquema = EsIgualSinMayusculas(Trozo(ruta, 1, kEsquemaFichero.size()), kEsquemaFichero);
    if (conEsquema) ruta.remove_prefix(kEsquemaFichero.size());
    // A file of the folder is a plain path: escapes, hosts and other schemes
    // (libxml2 reads "file:/", "file://localhost/" in any case) are refused.
    bool admitida = !carpeta_.empty() && !ruta.empty() && (!conEsquema || ruta.starts_with('/')) &&
                    ruta.find_first_of("%:") == std::string_view::npos;
    if (admitida) {
        // A relative path is opened from the working folder, as libxml2 does.
        std::error_code ec;
        const std::filesystem::path real =
            std::filesystem::weakly_canonical(std::filesystem::absolute(std::filesystem::path(ruta), ec), ec);
        const std::filesystem::path relativa = real.lexically_relative(carpeta_);
        admitida = !ec && !relativa.empty() && *relativa.begin() != ".." && relativa != ".";
    }
    if (!admitida && rechazada_.empty()) rechazada_ = std::string(ubicacion);
    return admitida;
}
