#include "engine/xml/XmlValidatorUnit.h"

#include <filesystem>
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include <libxml/schemasInternals.h>
#include <libxml/xmlschemas.h>

#include "engine/checks/Cadenas.h"
#include "engine/xml/LecturaXml.h"
#include "engine/xml/MensajeErrorXsd.h"
#include "engine/xml/RutaNodoXml.h"
#include "shared/Codificacion.h"

namespace {

// The source text goes before the position on the violation line: one short line.
std::string TextoFuente(const xmlNode* nodo)
{
    constexpr std::size_t kLargoMaximo = 512;
    while (nodo != nullptr && nodo->type != XML_ELEMENT_NODE) nodo = nodo->parent;
    if (nodo == nullptr) return {};
    std::string texto = std::string(RecortaBlancos(TextoDirecto(nodo)));
    if (texto.size() > kLargoMaximo) {
        std::size_t corte = kLargoMaximo;
        while (corte > 0 && EsContinuacionUtf8(texto[corte])) --corte;
        texto.resize(corte);
    }
    for (char& c : texto)
        if (c == '\r' || c == '\n') c = ' ';
    return texto;
}

// The violations reported during one validation, with the node each one is
// about; texts and paths are built when the violation is handed out.
class tErroresRecogidos : public tErroresXsd {
public:
    static void Anota(void* errores, xmlError* error)
    {
        if (error == nullptr || error->level < XML_ERR_ERROR) return;
        // The validator's explanation is the finding's own text, worded for a person.
        static_cast<tErroresRecogidos*>(errores)->errores_.push_back(
            {static_cast<const xmlNode*>(error->node),
             error->node != nullptr ? LineaDeNodo(static_cast<const xmlNode*>(error->node))
                                    : static_cast<uint32_t>(std::max(error->line, 0)),
             DevuelveMensajeErrorXsd(*error)});
    }

    std::optional<tErrorXsd> next() override
    {
        if (siguiente_ == errores_.size()) return std::nullopt;
        tAnotado& error = errores_[siguiente_++];
        // Braced initialisers run in order: the copy is taken before the move.
        return tErrorXsd{TextoFuente(error.nodo), rutas_.Ruta(error.nodo), error.mensaje, error.linea,
                         std::move(error.mensaje)};
    }

private:
    struct tAnotado {
        const xmlNode* nodo;
        uint32_t linea;
        std::string mensaje;
    };
    std::vector<tAnotado> errores_;
    std::size_t siguiente_ = 0;
    tRutasNodos rutas_;
};

void AnotaPrimerError(void* destino, xmlError* error)
{
    auto& texto = *static_cast<std::string*>(destino);
    if (texto.empty() && error != nullptr && error->level >= XML_ERR_ERROR && error->message != nullptr)
        texto = RecortaBlancos(error->message);
}

struct tLiberaEsquema {
    void operator()(xmlSchema* esquema) const { xmlSchemaFree(esquema); }
};
struct tLiberaContextoEsquema {
    void operator()(xmlSchemaParserCtxt* contexto) const { xmlSchemaFreeParserCtxt(contexto); }
};
struct tLiberaContextoValidacion {
    void operator()(xmlSchemaValidCtxt* contexto) const { xmlSchemaFreeValidCtxt(contexto); }
};

struct tEsquemaCompilado {
    tSelloFichero sello;
    // Declared before the schema, which points into it and goes first.
    tDocumentoLibxml documento;
    std::unique_ptr<xmlSchema, tLiberaEsquema> esquema;
};

bool CompilaEsquema(const std::string& fichero, tEsquemaCompilado& compilado, std::string& error)
{
    // A schema of the settings folder reads no file outside that folder.
    const tCargaSoloDeCarpeta soloSuCarpeta(std::filesystem::path(fichero).parent_path());
    compilado.documento = LeeFicheroXml(fichero, 0, error);
    if (!compilado.documento) {
        error = "El esquema " + fichero + " no se puede leer: " + error;
        return false;
    }
    // Its own includes are found beside it.
    std::error_code ec;
    compilado.documento->URL = xmlStrdup(BAD_CAST std::filesystem::absolute(fichero, ec).c_str());
    std::unique_ptr<xmlSchemaParserCtxt, tLiberaContextoEsquema> contexto(
        xmlSchemaNewDocParserCtxt(compilado.documento.get()));
    std::string primerError;
    if (contexto) {
        xmlSchemaSetParserStructuredErrors(contexto.get(), AnotaPrimerError, &primerError);
        compilado.esquema.reset(xmlSchemaParse(contexto.get()));
    }
    if (!soloSuCarpeta.Rechazada().empty()) {
        compilado.esquema.reset();
        error = "El esquema " + fichero + " incluye o importa un fichero fuera de su carpeta: " +
                soloSuCarpeta.Rechazada();
        return false;
    }
    if (!compilado.esquema) {
        error = "El esquema " + fichero + " no es válido: " + primerError;
        return false;
    }
    return true;
}

using tEsquemaCompartido = std::shared_ptr<const tEsquemaCompilado>;

// Schemas are compiled once per process and shared by the verifications that
// run at the same time: a compiled schema is only read while validating. A
// schema file that changed on disk is compiled again; a verification still
// validating against the old one keeps it alive.
tEsquemaCompartido EsquemaCompilado(const std::string& fichero, std::string& error)
{
    static std::mutex cerrojo;
    static std::map<std::string, tEsquemaCompartido> cache;
    const std::optional<tSelloFichero> sello = SelloDeFichero(fichero);
    if (!sello) {
        error = "No se encuentra el esquema " + fichero;
        return nullptr;
    }
    // Held while compiling, so that a schema is compiled once however many calls want it.
    const std::lock_guard bloqueo(cerrojo);
    tEsquemaCompartido& enCache = cache[fichero];
    if (enCache && enCache->sello == *sello) return enCache;

    // Braces, not make_shared's parentheses: clang 14 lacks parenthesised aggregate initialisation.
    auto compilado = std::make_shared<tEsquemaCompilado>(tEsquemaCompilado{*sello, nullptr, nullptr});
    if (!CompilaEsquema(fichero, *compilado, error)) return nullptr;
    enCache = std::move(compilado);
    return enCache;
}

// The schema of the root element's namespace; otherwise the first one, whose
// validator then says that the root is not its document.
xmlSchema* EsquemaDelDocumento(const std::vector<tEsquemaCompartido>& esquemas, const xmlDoc& documento)
{
    const xmlNode* raiz = xmlDocGetRootElement(&documento);
    const xmlChar* espacio = raiz->ns != nullptr ? raiz->ns->href : BAD_CAST "";
    for (const tEsquemaCompartido& compilado : esquemas) {
        xmlSchema* esquema = compilado->esquema.get();
        if (xmlStrEqual(esquema->targetNamespace != nullptr ? esquema->targetNamespace : BAD_CAST "", espacio))
            return esquema;
    }
    return esquemas.front()->esquema.get();
}

} // namespace

bool TXmlValidator::ValidateXml(const std::string& XmlFileName, const std::string& XsdFileName,
                                tListaCadenas& ListaErrXsD)
{
    return ValidateXml(XmlFileName, std::vector<std::string>{XsdFileName}, ListaErrXsD);
}

bool TXmlValidator::ValidateXml(const std::string& XmlFileName, const std::vector<std::string>& XsdFileNames,
                                tListaCadenas& ListaErrXsD)
{
    std::string error;
    // Compact text nodes save memory; the view that takes this tree afterwards
    // only reads them.
    tDocumentoLibxml documento = LeeFicheroXml(XmlFileName, XML_PARSE_COMPACT, error);
    if (!documento) AnotaFallo(ListaErrXsD, error);

    std::vector<tEsquemaCompartido> esquemas;
    for (const std::string& xsd : XsdFileNames) {
        if (tEsquemaCompartido esquema = EsquemaCompilado(xsd, error)) esquemas.push_back(std::move(esquema));
        else AnotaFallo(ListaErrXsD, error);
    }
    if (XsdFileNames.empty()) AnotaFallo(ListaErrXsD, "No se ha indicado ningún esquema");
    if (!documento || esquemas.empty()) return false;

    std::unique_ptr<xmlSchemaValidCtxt, tLiberaContextoValidacion> contexto(
        xmlSchemaNewValidCtxt(EsquemaDelDocumento(esquemas, *documento)));
    if (!contexto) {
        AnotaFallo(ListaErrXsD, "Sin memoria para validar " + XmlFileName);
        return false;
    }
    tErroresRecogidos errores;
    xmlSchemaSetValidStructuredErrors(contexto.get(), tErroresRecogidos::Anota, &errores);
    // The result is the last violation's code, not a count.
    const int resultado = xmlSchemaValidateDoc(contexto.get(), documento.get());
    ProcessParseError2(errores, ListaErrXsD);
    if (resultado < 0 && !GetHaveValidationResult())
        AnotaFallo(ListaErrXsD, "Error interno al validar " + XmlFileName);
    const bool valido = resultado == 0 && !GetHaveValidationResult();
    ConservaDocumento(XmlFileName, std::move(documento));
    return valido;
}

bool TXmlValidator::GetHaveValidationResult() const
{
    return FValidationResultStrings != nullptr;
}

std::string TXmlValidator::GetValidationResult() const
{
    std::string texto;
    if (FValidationResultStrings)
        for (const std::string& linea : *FValidationResultStrings) texto += linea + "\n";
    return texto;
}

tListaCadenas& TXmlValidator::GetValidationResultStrings()
{
    if (!FValidationResultStrings) FValidationResultStrings = std::make_unique<tListaCadenas>();
    return *FValidationResultStrings;
}

void TXmlValidator::AnotaFallo(tListaCadenas& ListaErrXsD, const std::string& mensaje)
{
    ListaErrXsD.push_back("ERROR : " + mensaje);
    std::string motivo = mensaje;
    if (!motivo.empty()) motivo[0] = AMayuscula(motivo[0]);
    errores_.push_back({.srcText = {}, .errorXPath = {}, .reason = mensaje, .linea = 0, .mensaje = std::move(motivo)});
}

void TXmlValidator::ProcessParseError(const tErrorXsd& Error, tListaCadenas& ListaErrXsD)
{
    if (Error.reason.empty()) return;
    errores_.push_back(Error);
    const std::string posicion = "Posición en fichero: " + Error.errorXPath;
    tListaCadenas& mensajes = GetValidationResultStrings();
    mensajes.push_back("ERROR :" + Error.srcText);
    mensajes.push_back(posicion);
    mensajes.push_back(Error.reason);
    ListaErrXsD.push_back("ERROR :" + Error.srcText + posicion + Error.reason);
}

void TXmlValidator::ProcessParseError2(tErroresXsd& Error, tListaCadenas& ListaErrXsD)
{
    while (std::optional<tErrorXsd> error = Error.next()) ProcessParseError(*error, ListaErrXsD);
}
