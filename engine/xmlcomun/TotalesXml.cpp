/*
 * Compares the totals a block or the file declares with the ones counted during the walk, and
 * records those that differ. The read fields go through DevuelveDeclarados into optionals, then
 * through ComparaTotales. CompruebaTotales records each code at the line of the field it judges.
 * Also builds the semicolon-separated summary lines.
 */
#include "engine/xmlcomun/TotalesXml.h"

#include "engine/checks/Importes.h"
#include "engine/checks/UtilesGlobales.h"

namespace {

// An element read empty (the binding's reading of an absent one) declares 0.
std::optional<int64_t> CentimosDeclarados(const std::string& importe)
{
    // Empty becomes 0 before any parsing, so an absent element agrees with a counted 0. A text
    // that does not parse gives no value, which differs from every count.
    return importe.empty() ? 0 : DevuelveCentimos(importe);
}

} // namespace

tTotalesDiscrepantes ComparaTotales(const tTotalesDeclarados& declarados, const tTotales& contados)
{
    // A total not declared (an empty optional) never disagrees, whatever was counted.
    return {.documentos = declarados.documentos && EnteroOCero(*declarados.documentos) != contados.documentos,
            .importe = declarados.importe && CentimosDeclarados(*declarados.importe) != contados.centimos};
}

tTotalesDeclarados DevuelveDeclarados(const tTotalesLeidos& leidos)
{
    tTotalesDeclarados declarados;
    if (leidos.conDocumentos) declarados.documentos = leidos.documentos;
    if (leidos.conImporte) declarados.importe = leidos.importe;
    return declarados;
}

const std::string* CompruebaTotales(const tTotalesLeidos& leidos, const tTotales& contados, int32_t codigoImporte,
                                    int32_t codigoDocumentos, const tPosicionXml& posicion,
                                    tRegistroHallazgos& registro)
{
    const tTotalesDiscrepantes discrepantes = ComparaTotales(DevuelveDeclarados(leidos), contados);
    const std::string* registrado = nullptr;
    if (discrepantes.importe && registro.Registra(codigoImporte, posicion, leidos.importe))
        registrado = &leidos.importe;
    // The count is checked after the sum, so when both are recorded the count's field is the one
    // returned.
    if (discrepantes.documentos && registro.Registra(codigoDocumentos, posicion, leidos.documentos))
        registrado = &leidos.documentos;
    return registrado;
}

std::string LineaResumen(std::initializer_list<std::string_view> textos, int64_t documentos, int64_t centimos)
{
    std::string linea;
    for (const std::string_view texto : textos) {
        linea += texto;
        linea += ';';
    }
    // For example, texts {"A", "B"} with 3 transactions and 1250 cents give "A;B;3;1250".
    return linea + std::to_string(documentos) + ";" + std::to_string(centimos);
}
