#include "client/AjustesDelFiltro.h"

#include <algorithm>

#include "client/TextoPlano.h"
#include "shared/Codificacion.h"
#include "shared/NombresInformes.h"

namespace {

// A line of the filter report after its dashes: the offset in decimal and in
// hexadecimal, then the byte's value in hexadecimal ("00000123  0000007B  D1").
tAjusteDelFiltro DevuelveCaracter(const std::string& linea)
{
    const std::string texto = Cp1252AUtf8(linea);
    const std::string_view limpio = SinBlancos(texto);
    const std::optional<std::uint64_t> posicion = LeeNumero(limpio.substr(0, limpio.find(' ')));
    const std::size_t ultimo = limpio.find_last_of(' ');
    if (!posicion || ultimo == std::string_view::npos)
        return {"carácter no admitido: " + std::string(limpio), std::nullopt};
    return {"carácter no admitido en la posición " + std::to_string(*posicion) + " (byte " +
                std::string(limpio.substr(ultimo + 1)) + ")",
            posicion};
}

// The report's path, appended in place: GCC 12 takes fichero + std::string for
// an overlapping copy (-Wrestrict).
std::string RutaInforme(const std::string& fichero, std::string_view sufijo)
{
    std::string ruta = fichero;
    ruta.append(sufijo);
    return ruta;
}

} // namespace

std::vector<tAjusteDelFiltro> LeeAjustesDelFiltro(const std::string& fichero)
{
    std::vector<tAjusteDelFiltro> ajustes;
    // The adjustment report is UTF-8; each line reads "- WHAT WAS DONE".
    for (const std::string& linea : LeeLineas(RutaInforme(fichero, kSufijoAjuste)).value_or(std::vector<std::string>())) {
        std::string_view texto = SinBlancos(linea);
        if (texto.starts_with("- ")) texto.remove_prefix(2);
        // A character's line ("SE HA SUSTITUIDO ... (U+00D1) ...") sums what the
        // filter report lists one by one, with its place: counted there only.
        if (texto.find("(U+") != std::string_view::npos || texto.find("EL CARACTER U+") != std::string_view::npos)
            continue;
        if (!texto.empty()) ajustes.push_back({EsUtf8Valido(texto) ? std::string(texto) : Cp1252AUtf8(texto), std::nullopt});
    }
    const std::vector<std::string> filtrado =
        LeeLineas(RutaInforme(fichero, kSufijoFiltrado)).value_or(std::vector<std::string>());
    const auto guiones =
        std::find_if(filtrado.begin(), filtrado.end(), [](const std::string& linea) { return linea.starts_with("---"); });
    if (guiones != filtrado.end())
        for (auto linea = guiones + 1; linea != filtrado.end(); ++linea)
            if (!SinBlancos(*linea).empty()) ajustes.push_back(DevuelveCaracter(*linea));
    return ajustes;
}
