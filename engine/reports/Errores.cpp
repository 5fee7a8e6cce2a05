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
    std::size_t pos = 0;
    while (pos < Source.size()) {
        const std::size_t inicio = pos;
        // A malformed sequence is the one way LeeUtf8 yields U+FFFD from a single byte.
        if (LeeUtf8(Source, pos) == 0xFFFD && pos - inicio == 1) return std::string(Source.substr(0, inicio));
    }
    return std::string(Source);
}

namespace Errores {
std::string devuelveError(const std::string& dir, int32_t error)
{
    return DescripcionDe(dir + kCatalogoXml, error, "SIN DESCRIPCION");
}
} // namespace Errores

namespace ErroresPlanos {
std::string devuelveError(const std::string& fichero, int32_t error)
{
    return DescripcionDe(fichero, error, "SIN DESCRIPCIÓN");
}
} // namespace ErroresPlanos

bool CompruebaErrorEnEncuesta(const std::string& dirDocum, const std::string& numError, std::string& TipoError)
{
    return SeveridadDe(ValorDe(dirDocum + kCatalogoXml, numError), TipoError);
}

bool CompruebaErrorEnEncuesta19y34S(const std::string& fichero, int32_t numError, std::string& TipoError)
{
    return SeveridadDe(ValorDe(fichero, std::to_string(numError)), TipoError);
}
