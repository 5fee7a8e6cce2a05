#include "engine/reports/Errores.h"

#include <fstream>

#include "engine/checks/Cadenas.h"
#include "engine/reports/Catalogo.h"
#include "shared/Codificacion.h"
#include "shared/Llamada.h"

namespace {

bool EsSeccionErrores(std::string_view linea)
{
    if (linea.size() < 2 || linea.front() != '[' || linea.back() != ']') return false;
    return EnMayusculas(RecortaBlancos(linea.substr(1, linea.size() - 2))) == "ERRORES";
}

const std::string* ValorDe(const std::string& fichero, const std::string& clave)
{
    const auto& valores = DameCatalogo(fichero).valores;
    const auto it = valores.find(clave);
    return it == valores.end() ? nullptr : &it->second;
}

std::string DescripcionDe(const std::string& fichero, int32_t codigo, const char* sinDescripcion)
{
    const std::string* valor = ValorDe(fichero, std::to_string(codigo));
    if (valor == nullptr) return sinDescripcion;
    return convertir_utf8_ansi(std::string_view(*valor).substr(0, valor->find(';')));
}

// "E" error, "A" warning; anything else, or no value at all, is not reported.
bool SeveridadDe(const std::string* valor, std::string& TipoError)
{
    TipoError = "NO INFORMA";
    if (valor == nullptr) return false;
    const auto puntoYComa = valor->find(';');
    const std::string_view letra = RecortaBlancos(
        puntoYComa == std::string::npos ? std::string_view(*valor) : std::string_view(*valor).substr(puntoYComa + 1));
    if (letra == "E") TipoError = "ERROR";
    else if (letra == "A") TipoError = "AVISO";
    return TipoError != "NO INFORMA";
}

} // namespace

tCatalogo LeeCatalogo(const std::string& fichero)
{
    tCatalogo catalogo;
    std::ifstream entrada(fichero, std::ios::binary);
    if (!entrada) return catalogo;
    std::string linea;
    bool enErrores = false;
    bool primeraLinea = true;
    while (std::getline(entrada, linea)) {
        std::string_view texto = linea;
        if (primeraLinea && texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
        primeraLinea = false;
        texto = RecortaBlancos(texto);
        if (texto.empty() || texto.front() == ';') continue;
        if (texto.front() == '[') {
            enErrores = EsSeccionErrores(texto);
            continue;
        }
        const auto igual = texto.find('=');
        if (!enErrores || igual == std::string_view::npos) continue;
        // The first entry of a key wins, as with the platform's INI reader.
        catalogo.valores.emplace(std::string(RecortaBlancos(texto.substr(0, igual))),
                                 std::string(RecortaBlancos(texto.substr(igual + 1))));
    }
    return catalogo;
}

const tCatalogo& DameCatalogo(const std::string& fichero)
{
    auto& cache = LlamadaEnCurso().Parte<tCacheCatalogos>().porFichero;
    auto it = cache.find(fichero);
    if (it == cache.end()) it = cache.emplace(fichero, LeeCatalogo(fichero)).first;
    return it->second;
}

std::string convertir_utf8_ansi(std::string_view Source)
{
    std::string texto;
    texto.reserve(Source.size());
    for (std::size_t i = 0; i < Source.size(); ++i) {
        const auto b = static_cast<unsigned char>(Source[i]);
        if (b < 0x80) {
            texto += static_cast<char>(b);
            continue;
        }
        char32_t valor = b & 0x3F;
        if (valor & 0x20) {
            valor &= 0x1F;
            if (i + 1 >= Source.size() || !EsContinuacionUtf8(Source[i + 1])) break;
            valor = (valor << 6) + (static_cast<unsigned char>(Source[++i]) & 0x3F);
        }
        if (i + 1 >= Source.size() || !EsContinuacionUtf8(Source[i + 1])) break;
        valor = ((valor << 6) + (static_cast<unsigned char>(Source[++i]) & 0x3F)) & 0xFFFF;
        // A lone surrogate cannot be written as UTF-8.
        AnadeUtf8(texto, valor >= 0xD800 && valor <= 0xDFFF ? char32_t{0xFFFD} : valor);
    }
    return texto;
}

namespace Errores {
std::string devuelveError(const std::string& dir, int32_t error)
{
    return DescripcionDe(dir + kCatalogoXml, error, "SIN DESCRIPCION");
}
} // namespace Errores

namespace Errores19SEPA {
std::string devuelveError(const std::string& fichero, int32_t error)
{
    return DescripcionDe(fichero, error, "SIN DESCRIPCIÓN");
}
} // namespace Errores19SEPA

namespace Errores34SEPA {
std::string devuelveError(const std::string& fichero, int32_t error)
{
    return DescripcionDe(fichero, error, "SIN DESCRIPCIÓN");
}
} // namespace Errores34SEPA

bool CompruebaErrorEnEncuesta(const std::string& dirDocum, const std::string& numError, std::string& TipoError)
{
    return SeveridadDe(ValorDe(dirDocum + kCatalogoXml, numError), TipoError);
}

bool CompruebaErrorEnEncuesta19y34S(const std::string& fichero, int32_t numError, std::string& TipoError)
{
    return SeveridadDe(ValorDe(fichero, std::to_string(numError)), TipoError);
}
