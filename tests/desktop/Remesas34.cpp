/*
 * Builds the transfer remittances that the window tests verify, a flat Norma 34.14 text and a
 * pain.001 file, using the engine tests' builders.
 */
#include "tests/desktop/Remesas34.h"

#include "tests/flat/Presentacion34S.h"
#include "tests/verif34xml/Remesa34.h"

std::string DevuelveTransferencias34(bool cortada)
{
    tPresentacion34 presentacion;
    presentacion.BloqueSct().Transferencia(1250).Transferencia(3000);
    std::vector<std::string> lineas = presentacion.Lineas();
    // Dropping the last line removes the closing total record.
    if (cortada) lineas.pop_back();
    return UneLineas(lineas);
}

void EscribeTransferenciasXml(const std::string& ruta, bool ibanErroneo)
{
    tRemesa34 remesa;
    if (ibanErroneo) remesa.Transferencia(0, 1).Get_CdtrAcct().Get_Id().Set_IBAN("DE88370400440532013000");
    remesa.Escribe(ruta);
}
