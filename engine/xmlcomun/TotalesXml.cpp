#include "engine/xmlcomun/TotalesXml.h"

#include "engine/checks/Importes.h"
#include "engine/checks/UtilesGlobales.h"

const std::string* CompruebaTotales(const tTotalesDeclarados& declarados, const tTotales& contados,
                                    int32_t codigoImporte, int32_t codigoDocumentos, const tPosicionXml& posicion,
                                    tRegistroHallazgos& registro)
{
    const std::string* registrado = nullptr;
    if (declarados.conImporte && devuelveImporteNumerico(declarados.importe) != contados.centimos &&
        registro.Registra(codigoImporte, posicion, declarados.importe))
        registrado = &declarados.importe;
    if (declarados.conDocumentos && EnteroOCero(declarados.documentos) != contados.documentos &&
        registro.Registra(codigoDocumentos, posicion, declarados.documentos))
        registrado = &declarados.documentos;
    return registrado;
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
