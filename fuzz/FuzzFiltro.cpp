// The character filter and the XML re-breaking, as the entry point runs them
// before any verifier. The first byte chooses the flat or the XML filter.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/filter/CaracteresAEB.h"
#include "fuzz/FicheroPrivado.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano == 0) return 0;
    const bool plano = (datos[0] & 1) != 0;
    const std::string& fichero = FicheroPrivado().fichero;
    const std::string copia = fichero + "_Copia";
    EscribeEntrada(datos + 1, tamano - 1);
    tAjustesFiltro ajustes;
    if (!AplicaFiltroCaracteres(fichero, copia, fichero + "(Filtrado).txt", fichero + "(Ajuste).txt", plano, ajustes,
                                50))
        return 0;
    // A flat file keeps its layout: every byte the filter touches becomes one byte.
    if (plano && std::filesystem::file_size(fichero) != tamano - 1) std::abort();
    if (!plano) FormalizaFicheroXML(fichero, copia);
    return 0;
}
