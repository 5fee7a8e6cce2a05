#include "engine/xmlcomun/TotalesXml.h"

#include "engine/checks/Importes.h"

namespace {

// An element read empty (the binding's reading of an absent one) declares 0.
std::optional<int64_t> CentimosDeclarados(const std::string& importe)
{
    return importe.empty() ? 0 : DevuelveCentimos(importe);
}

} // namespace

tTotalesDiscrepantes ComparaTotales(const tTotalesDeclarados& declarados, const tTotales& contados)
{
    return {.documentos = declarados.documentos && EnteroOCero(*declarados.documentos) != contados.documentos,
            .importe = declarados.importe && CentimosDeclarados(*declarados.importe) != contados.centimos};
}

std::string LineaResumen(std::initializer_list<std::string_view> textos, int64_t documentos, int64_t centimos)
{
    std::string linea;
    for (const std::string_view texto : textos) {
        linea += texto;
        linea += ';';
    }
    return linea + std::to_string(documentos) + ";" + std::to_string(centimos);
}
