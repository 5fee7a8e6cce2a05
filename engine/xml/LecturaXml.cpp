#include "engine/xml/LecturaXml.h"

#include <mutex>
#include <system_error>

#include <libxml/parser.h>
#include <libxml/xmlIO.h>

#include "engine/checks/Cadenas.h"
#include "shared/Llamada.h"

namespace {

constexpr int kOpcionesSeguras =
    XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS;

struct tEstadoLectura {
    std::string primerError;
    bool conDoctype = false;
};

tEstadoLectura& Estado(void* contextoParser)
{
    return *static_cast<tEstadoLectura*>(static_cast<xmlParserCtxt*>(contextoParser)->_private);
}

std::string DescribeError(const xmlError& error)
{
    std::string texto(RecortaBlancos(error.message ? error.message : "error de lectura XML"));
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

void PreparaLibxml()
{
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        xmlInitParser();
        // Also schema imports and includes, which libxml2 loads on its own.
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    });
}

} // namespace

tDocumentoLibxml LeeFicheroXml(const std::string& fichero, int opcionesExtra, std::string& error)
{
    PreparaLibxml();
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> contexto(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!contexto) {
        error = "Sin memoria para leer " + fichero;
        return nullptr;
    }
    tEstadoLectura estado;
    contexto->_private = &estado;
    contexto->sax->serror = AnotaError;
    contexto->sax->internalSubset = RechazaDoctype;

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
