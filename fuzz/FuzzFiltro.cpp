// The character filter and the XML re-breaking, as the entry point runs them
// before any verifier. The first byte chooses the flat or the XML filter. An
// XML file is also filtered the other way (filter, then a separate
// normalisation), which must leave the very same bytes; and its line map must
// have one place per line of the copy, each in the input and after the one
// before, as the tags are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/filter/CaracteresAEB.h"
#include "engine/reports/FicherosTexto.h"
#include "shared/MapaLineas.h"
#include "fuzz/FicheroPrivado.h"

namespace {

std::string Contenido(const std::string& fichero)
{
    std::string contenido;
    LeeContenidoFichero(fichero, contenido);
    return contenido;
}

// Filter and normalisation in two steps; what the engine did before it
// had the filter write its output re-broken.
std::string FiltradoEnDosPasos(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string& fichero = FicheroPrivado().fichero;
    EscribeEntrada(datos, tamano);
    tAjustesFiltro ajustes;
    if (!AplicaFiltroCaracteres(fichero, fichero + "_Copia", fichero + "(Filtrado).txt", fichero + "(Ajuste).txt",
                                false, ajustes, 50) ||
        !FormalizaFicheroXML(fichero, fichero + "_Copia"))
        std::abort();
    return Contenido(fichero + "_Copia");
}

// Lines of the input as an editor counts them: CR LF, LF and a lone CR end one.
std::int64_t LineasDe(const std::uint8_t* datos, std::size_t tamano)
{
    std::int64_t lineas = 1;
    for (std::size_t i = 0; i < tamano; ++i)
        if (datos[i] == '\n' || (datos[i] == '\r' && (i + 1 == tamano || datos[i + 1] != '\n'))) ++lineas;
    return lineas;
}

bool MapaCoherente(const tMapaLineas& mapa, const std::string& copia, std::int64_t lineasEntrada)
{
    std::size_t lineasCopia = 0;
    for (std::size_t i = copia.find("\r\n"); i != std::string::npos; i = copia.find("\r\n", i + 2)) ++lineasCopia;
    if (mapa.size() != lineasCopia) return false;
    tLugarOriginal anterior;
    for (const tLugarOriginal& lugar : mapa) {
        // Unknown only where a line does not begin with a tag (text before the first one).
        if (lugar.linea == 0) continue;
        if (lugar.linea > lineasEntrada || lugar.columna < 1) return false;
        if (lugar.linea < anterior.linea || (lugar.linea == anterior.linea && lugar.columna <= anterior.columna))
            return false;
        anterior = lugar;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano == 0) return 0;
    const bool plano = (datos[0] & 1) != 0;
    const std::string& fichero = FicheroPrivado().fichero;
    EscribeEntrada(datos + 1, tamano - 1);
    tAjustesFiltro ajustes;
    tMapaLineas mapa;
    if (!AplicaFiltroCaracteres(fichero, fichero + "_Copia", fichero + "(Filtrado).txt", fichero + "(Ajuste).txt",
                                plano, ajustes, 50, tSalidaXml::Formalizada, &mapa))
        std::abort();
    // A flat file keeps its layout: every character the filter touches becomes one byte.
    if (plano && std::filesystem::file_size(fichero) > tamano - 1) std::abort();
    if (plano) return 0;
    const std::string enUnPaso = Contenido(fichero);
    if (enUnPaso != FiltradoEnDosPasos(datos + 1, tamano - 1)) std::abort();
    if (!MapaCoherente(mapa, enUnPaso, LineasDe(datos + 1, tamano - 1))) std::abort();
    return 0;
}
