#include "client/IdentificaNorma.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "client/TextoPlano.h"
#include "shared/Codificacion.h"
#include "shared/Normas.h"

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";
constexpr std::size_t kBloqueLectura = 64 * 1024;
constexpr std::size_t kLargoCabeceraPlana = 10;
constexpr std::size_t kCaracteresCitados = 200;

// The namespace spellings seen in the field; each is followed by the message
// version without its leading "pain".
constexpr std::string_view kRaizVersion = "pain";
constexpr std::string_view kFormasEspacio[] = {
    "urn:iso:-Std:iso:20022:tech:xsd:-Pain",
    "urn:iso:-std:iso:20022:tech:xsd:-pain",
    "urn:iso:std:iso:20022:tech:xsd:pain",
    "urn:iso:Std:iso:20022:tech:xsd:Pain",
};

const tVersionXml* BuscaVersion(std::string_view espacio)
{
    for (const tVersionXml& version : kVersionesXml)
        for (std::string_view forma : kFormasEspacio)
            if (espacio.starts_with(forma) &&
                espacio.substr(forma.size()) == version.mensaje.substr(kRaizVersion.size()))
                return &version;
    return nullptr;
}

// The version an unknown namespace names, for the record: its last step.
std::string_view VersionDe(std::string_view espacio)
{
    const std::size_t corte = espacio.find_last_of(":/");
    return corte == std::string_view::npos ? espacio : espacio.substr(corte + 1);
}

std::string VersionesAdmitidas()
{
    std::string lista;
    for (std::size_t i = 0; i < std::size(kVersionesXml); ++i)
        lista += (i == 0 ? "" : i + 1 == std::size(kVersionesXml) ? " y " : ", ") + std::string(kVersionesXml[i].mensaje);
    return lista;
}

// A piece of the file quoted in a message: UTF-8 when it is, else the 8-bit
// code page; cut to its first characters, without control characters.
std::string Cita(std::string_view texto)
{
    if (EsUtf8Valido(texto)) return SinControles(texto.substr(0, BytesDeCaracteres(texto, kCaracteresCitados)));
    return SinControles(Cp1252AUtf8(texto.substr(0, kCaracteresCitados)));
}

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Hecho: the step is complete; Falta: the text ended first; MalFormado: not XML.
enum class tPaso { Hecho, Falta, MalFormado };

struct tRaiz {
    std::string_view nombre;
    std::optional<std::string_view> espacio;
};

// Reads the prolog of an XML text and its root element's start tag, only as
// far as needed to know the root's namespace.
class tPrologoXml {
public:
    explicit tPrologoXml(std::string_view texto) : texto_(texto) {}

    // Moves past white space, the declaration, comments, processing
    // instructions and a document type, to the "<" of the root element.
    tPaso SaltaHastaRaiz()
    {
        for (;;) {
            SaltaBlancos();
            const std::string_view resto = texto_.substr(pos_);
            if (resto.size() < 2) return resto.empty() || resto[0] == '<' ? tPaso::Falta : tPaso::MalFormado;
            if (resto[0] != '<') return tPaso::MalFormado;
            std::size_t fin = std::string_view::npos;
            if (resto[1] == '?') {
                fin = Tras(resto, "?>", 2);
            } else if (resto[1] == '!') {
                if (resto.size() < 4) return tPaso::Falta;
                fin = resto.starts_with("<!--") ? Tras(resto, "-->", 4) : TrasTipoDocumento(resto);
            } else {
                return tPaso::Hecho;
            }
            if (fin == std::string_view::npos) return tPaso::Falta;
            pos_ += fin;
        }
    }

    // Reads the root's start tag: its name and the namespace its prefix (or
    // the default one) is declared with there.
    tPaso LeeRaiz(tRaiz& raiz)
    {
        ++pos_;
        const std::size_t inicioNombre = pos_;
        while (pos_ < texto_.size() && !EsBlanco(texto_[pos_]) && texto_[pos_] != '/' && texto_[pos_] != '>') ++pos_;
        if (pos_ == texto_.size()) return tPaso::Falta;
        raiz.nombre = texto_.substr(inicioNombre, pos_ - inicioNombre);
        if (raiz.nombre.empty()) return tPaso::MalFormado;
        const std::size_t dosPuntos = raiz.nombre.find(':');
        const std::string declaracion =
            dosPuntos == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(raiz.nombre.substr(0, dosPuntos));
        for (;;) {
            SaltaBlancos();
            if (pos_ == texto_.size()) return tPaso::Falta;
            if (texto_[pos_] == '>' || texto_[pos_] == '/') return tPaso::Hecho;
            std::string_view nombre;
            std::string_view valor;
            if (const tPaso paso = LeeAtributo(nombre, valor); paso != tPaso::Hecho) return paso;
            if (nombre == declaracion) raiz.espacio = valor;
        }
    }

private:
    void SaltaBlancos()
    {
        while (pos_ < texto_.size() && EsBlanco(texto_[pos_])) ++pos_;
    }

    // Where the text after the first `cierre` at or after `desde` begins.
    static std::size_t Tras(std::string_view resto, std::string_view cierre, std::size_t desde)
    {
        const std::size_t fin = resto.find(cierre, desde);
        return fin == std::string_view::npos ? fin : fin + cierre.size();
    }

    // A document type ends at the first ">" outside quotes and outside its
    // internal subset in brackets.
    static std::size_t TrasTipoDocumento(std::string_view resto)
    {
        char comilla = 0;
        int corchetes = 0;
        for (std::size_t i = 2; i < resto.size(); ++i) {
            const char c = resto[i];
            if (comilla != 0) {
                if (c == comilla) comilla = 0;
            } else if (c == '"' || c == '\'') {
                comilla = c;
            } else if (c == '[') {
                ++corchetes;
            } else if (c == ']') {
                --corchetes;
            } else if (c == '>' && corchetes <= 0) {
                return i + 1;
            }
        }
        return std::string_view::npos;
    }

    // name = "value" or name = 'value', blanks allowed around "=".
    tPaso LeeAtributo(std::string_view& nombre, std::string_view& valor)
    {
        const std::size_t inicio = pos_;
        while (pos_ < texto_.size() && !EsBlanco(texto_[pos_]) && texto_[pos_] != '=' && texto_[pos_] != '>') ++pos_;
        nombre = texto_.substr(inicio, pos_ - inicio);
        SaltaBlancos();
        if (pos_ == texto_.size()) return tPaso::Falta;
        if (nombre.empty() || texto_[pos_] != '=') return tPaso::MalFormado;
        ++pos_;
        SaltaBlancos();
        if (pos_ == texto_.size()) return tPaso::Falta;
        const char comilla = texto_[pos_];
        if (comilla != '"' && comilla != '\'') return tPaso::MalFormado;
        const std::size_t fin = texto_.find(comilla, pos_ + 1);
        if (fin == std::string_view::npos) return tPaso::Falta;
        valor = texto_.substr(pos_ + 1, fin - pos_ - 1);
        pos_ = fin + 1;
        return tPaso::Hecho;
    }

    std::string_view texto_;
    std::size_t pos_ = 0;
};

std::optional<tNormaIdentificada> IdentificaXml(std::string_view texto, bool esTodo)
{
    tNormaIdentificada identificada;
    tPrologoXml prologo(texto);
    tRaiz raiz;
    tPaso paso = prologo.SaltaHastaRaiz();
    if (paso == tPaso::Hecho) paso = prologo.LeeRaiz(raiz);
    if (paso == tPaso::Falta && !esTodo) return std::nullopt;
    if (paso != tPaso::Hecho) {
        identificada.motivo = "no se encuentra el elemento raíz del documento XML";
    } else if (!raiz.espacio) {
        identificada.motivo = "el elemento raíz <" + Cita(raiz.nombre) +
                              "> no declara espacio de nombres; se admiten " + VersionesAdmitidas();
    } else if (const tVersionXml* version = BuscaVersion(*raiz.espacio)) {
        identificada.norma = version->norma;
        identificada.mensaje = version->mensaje;
    } else {
        identificada.mensaje = Cita(VersionDe(*raiz.espacio));
        identificada.motivo = "el espacio de nombres del elemento raíz, " + Cita(*raiz.espacio) +
                              ", es de una versión que no se admite; se admiten " + VersionesAdmitidas();
    }
    return identificada;
}

struct CierraFichero {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

std::optional<tNormaIdentificada> IdentificaInicio(std::string_view inicio, bool esTodo)
{
    std::string_view texto = inicio;
    if (texto.starts_with(kMarcaUtf8)) texto.remove_prefix(kMarcaUtf8.size());
    const std::string_view linea = texto.substr(0, texto.find_first_of("\r\n"));
    if (linea.size() < kLargoCabeceraPlana && linea.size() == texto.size() && !esTodo) return std::nullopt;

    tNormaIdentificada identificada;
    for (const tCabeceraPlana& cabecera : kCabecerasPlanas) {
        if (linea.substr(0, kLargoCabeceraPlana) == cabecera.inicio) {
            identificada.norma = cabecera.norma;
            identificada.modalidad = cabecera.modalidad;
            return identificada;
        }
    }
    if (texto.starts_with("\xFF\xFE") || texto.starts_with("\xFE\xFF")) {
        identificada.motivo = "el fichero está en UTF-16, que no se admite";
        return identificada;
    }
    const std::size_t primero = texto.find_first_not_of(" \t\r\n");
    if (primero == std::string_view::npos) {
        if (!esTodo) return std::nullopt;
        identificada.motivo = texto.empty() ? "el fichero está vacío" : "el fichero solo tiene blancos";
        return identificada;
    }
    if (texto[primero] == '<') return IdentificaXml(texto.substr(primero), esTodo);
    // The engine's filter drops whatever stands before an XML file's first
    // "<" (and says so): a message behind a few stray bytes of line 1 is
    // still that message.
    if (const std::size_t menor = linea.find('<'); menor != std::string_view::npos) {
        std::optional<tNormaIdentificada> xml = IdentificaXml(texto.substr(menor), esTodo);
        if (!xml || xml->norma != "DESC") return xml;
    } else if (linea.size() == texto.size() && !esTodo) {
        return std::nullopt;
    }
    identificada.motivo =
        "la línea 1 no es la cabecera de un fichero de Norma 19.14 ni de Norma 34.14: " + Cita(linea);
    return identificada;
}

tNormaIdentificada IdentificaNorma(const std::string& ruta)
{
    tNormaIdentificada desconocida;
    desconocida.motivo = "no se puede leer el fichero";
    std::unique_ptr<std::FILE, CierraFichero> fichero(std::fopen(ruta.c_str(), "rb"));
    if (!fichero) return desconocida;
    std::string inicio;
    for (;;) {
        const std::size_t leido = inicio.size();
        inicio.resize(std::min(leido + kBloqueLectura, kPrefijoIdentificacion));
        const std::size_t leidos = std::fread(inicio.data() + leido, 1, inicio.size() - leido, fichero.get());
        if (std::ferror(fichero.get())) return desconocida;
        inicio.resize(leido + leidos);
        const bool esTodo = std::feof(fichero.get()) || inicio.size() == kPrefijoIdentificacion;
        if (std::optional<tNormaIdentificada> identificada = IdentificaInicio(inicio, esTodo)) return *identificada;
    }
}
