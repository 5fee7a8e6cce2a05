/*
 * Reads the reference CSV tables into lookup maps and sets, converting each line from Windows-1252
 * to UTF-8. Each table is kept in the tCacheReferencias part of the call in progress, keyed by its
 * full path. DameTablaPaises and DameTablaCodigos both go through DameTabla, which reads a path
 * only the first time it is requested within that call.
 */
#include "engine/checks/Referencias.h"

#include <fstream>
#include <string_view>

#include "engine/checks/Cadenas.h"
#include "shared/Codificacion.h"
#include "shared/Llamada.h"

namespace {

// Only spaces are trimmed; tabs stay part of the field.
std::string_view RecortaEspacios(std::string_view texto)
{
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    return texto;
}

// Calls `trataLinea` with every line of the file as UTF-8, without its line
// end; false when the file cannot be opened.
template <typename Funcion>
bool RecorreLineas(const std::string& fichero, Funcion trataLinea)
{
    std::ifstream entrada(fichero, std::ios::binary);
    if (!entrada) return false;
    std::string linea;
    while (std::getline(entrada, linea)) {
        // Lines ending in CRLF lose the '\r' that getline leaves behind.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        trataLinea(Cp1252AUtf8(linea));
    }
    return true;
}

// These are field positions in a "paises.csv" line; fields 0-2 are split off but not stored.
enum CampoPais { kIso = 3, kSepa = 4, kPaisIban = 5, kPaisBic = 6, kCamposPais = 7 };

template <typename Cache, typename Lector>
const typename Cache::mapped_type& DameTabla(Cache& cache, std::string_view carpeta, std::string_view nombre,
                                             Lector lee)
{
    std::string& fichero = LlamadaEnCurso().Parte<tCacheReferencias>().ruta;
    // The shared ruta string is reused to build the key. emplace copies it, so a later call that
    // overwrites ruta leaves stored keys intact.
    fichero.assign(carpeta).append(nombre);
    auto it = cache.find(fichero);
    // A file that could not be read is cached too, with legible false, and is not retried in the
    // same call. References to unordered_map elements survive later insertions, so a table
    // returned earlier stays usable.
    if (it == cache.end()) it = cache.emplace(fichero, lee(fichero)).first;
    return it->second;
}

} // namespace

tTablaPaises LeeTablaPaises(const std::string& fichero)
{
    tTablaPaises tabla;
    tabla.legible = RecorreLineas(fichero, [&tabla](std::string_view linea) {
        std::string_view campos[kCamposPais];
        // Missing fields stay empty, and anything after the seventh comma is ignored. For
        // "1,Spain,Spain,ES,1,ES,ES", ES maps to SEPA and the pair "ES,ES" is added.
        for (auto& campo : campos) {
            const auto coma = linea.find(',');
            campo = RecortaEspacios(linea.substr(0, coma));
            linea = coma == std::string_view::npos ? std::string_view{} : linea.substr(coma + 1);
        }
        // emplace keeps the first line of an ISO code: the first match answers.
        // A line that lacks a field holds nothing for it.
        if (!campos[kIso].empty()) tabla.esSepaPorIso.emplace(std::string(campos[kIso]), campos[kSepa] == "1");
        if (!campos[kPaisIban].empty() && !campos[kPaisBic].empty())
            tabla.parejasIbanBic.insert(std::string(campos[kPaisIban]) + "," + std::string(campos[kPaisBic]));
    });
    return tabla;
}

tTablaCodigos LeeTablaCodigos(const std::string& fichero)
{
    tTablaCodigos tabla;
    tabla.legible = RecorreLineas(fichero, [&tabla](std::string_view linea) {
        // Four characters of Windows-1252 text, never cut inside a UTF-8 sequence.
        const auto codigo = RecortaBlancos(linea.substr(0, BytesDeCaracteres(linea, 4)));
        if (!codigo.empty()) tabla.codigos.emplace(codigo);
    });
    return tabla;
}

const tTablaPaises& DameTablaPaises(std::string_view carpeta, std::string_view nombre)
{
    return DameTabla(LlamadaEnCurso().Parte<tCacheReferencias>().paises, carpeta, nombre, LeeTablaPaises);
}

const tTablaCodigos& DameTablaCodigos(std::string_view carpeta, std::string_view nombre)
{
    return DameTabla(LlamadaEnCurso().Parte<tCacheReferencias>().codigos, carpeta, nombre, LeeTablaCodigos);
}
