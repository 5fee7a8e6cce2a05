#include "engine/reports/Errores.h"

#include <algorithm>
#include <fstream>
#include <vector>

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
    return it == valores.end() ? nullptr : &it->second.valor;
}

// The severity text: after the first ";", or the whole value without one.
std::string_view TextoSeveridad(std::string_view valor)
{
    const auto puntoYComa = valor.find(';');
    return RecortaBlancos(puntoYComa == std::string_view::npos ? valor : valor.substr(puntoYComa + 1));
}

std::string DescripcionDe(const std::string& fichero, int32_t codigo, const char* sinDescripcion)
{
    const std::string* valor = ValorDe(fichero, std::to_string(codigo));
    if (valor == nullptr) return sinDescripcion;
    return convertir_utf8_ansi(std::string_view(*valor).substr(0, valor->find(';')));
}

// "E" error, "A" warning, "N" not reported. A severity that cannot be read
// (none, or not one of the three) counts as an error: a damaged catalogue
// must never let a fault pass. A code the catalogue lacks is not reported;
// the entry point refuses a catalogue without the codes its norm raises.
bool SeveridadDe(const std::string* valor, std::string& TipoError)
{
    TipoError = "NO INFORMA";
    if (valor == nullptr) return false;
    const std::string_view letra = TextoSeveridad(*valor);
    if (letra == "N") return false;
    TipoError = letra == "A" ? "AVISO" : "ERROR";
    return true;
}

} // namespace

tCatalogo LeeCatalogo(const std::string& fichero)
{
    tCatalogo catalogo;
    std::ifstream entrada(fichero, std::ios::binary);
    if (!entrada) return catalogo;
    std::string linea;
    bool enErrores = false;
    for (int64_t numero = 1; std::getline(entrada, linea); ++numero) {
        std::string_view texto = linea;
        if (numero == 1 && texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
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
                                 tValorCatalogo{std::string(RecortaBlancos(texto.substr(igual + 1))), numero});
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

std::string DevuelveFalloCatalogo(const tCatalogo& catalogo, std::span<const int32_t> exigidos)
{
    // The first entry in the file's order, so that the finding names one line.
    const tValorCatalogo* desconocida = nullptr;
    for (const auto& [clave, entrada] : catalogo.valores) {
        const std::string_view letra = TextoSeveridad(entrada.valor);
        const bool legible = entrada.valor.find(';') != std::string::npos && !letra.empty();
        if (legible && letra != "E" && letra != "A" && letra != "N" &&
            (desconocida == nullptr || entrada.linea < desconocida->linea))
            desconocida = &entrada;
    }
    if (desconocida != nullptr)
        return "la línea " + std::to_string(desconocida->linea) + " da una gravedad que no es E, A ni N";

    constexpr std::size_t kFaltasNombradas = 3;
    std::vector<int32_t> faltan;
    for (const int32_t codigo : exigidos)
        if (!catalogo.valores.contains(std::to_string(codigo))) faltan.push_back(codigo);
    if (faltan.empty()) return {};
    std::string texto = faltan.size() == 1 ? "le falta el código " : "le faltan los códigos ";
    for (std::size_t i = 0; i < std::min(faltan.size(), kFaltasNombradas); ++i)
        texto += (i == 0 ? "" : ", ") + std::to_string(faltan[i]);
    if (faltan.size() > kFaltasNombradas) texto += " y " + std::to_string(faltan.size() - kFaltasNombradas) + " más";
    return texto;
}
