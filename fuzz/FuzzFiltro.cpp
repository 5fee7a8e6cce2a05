// The character filter and the XML re-breaking, as the entry point runs them
// before any verifier. The first byte chooses the flat or the XML filter. An
// XML file is also filtered the other way (filter, then a separate
// normalisation), which must leave the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/filter/CaracteresAEB.h"
#include "engine/reports/FicherosTexto.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano == 0) return 0;
    const bool plano = (datos[0] & 1) != 0;
    const std::string& fichero = FicheroPrivado().fichero;
    EscribeEntrada(datos + 1, tamano - 1);
    tAjustesFiltro ajustes;
    if (!AplicaFiltroCaracteres(fichero, fichero + "_Copia", fichero + "(Filtrado).txt", fichero + "(Ajuste).txt",
                                plano, ajustes, 50, tSalidaXml::Formalizada))
        std::abort();
    // A flat file keeps its layout: every byte the filter touches becomes one byte.
    if (plano && std::filesystem::file_size(fichero) != tamano - 1) std::abort();
    if (plano) return 0;
    const std::string enUnPaso = Contenido(fichero);
    if (enUnPaso != FiltradoEnDosPasos(datos + 1, tamano - 1)) std::abort();
    return 0;
}
