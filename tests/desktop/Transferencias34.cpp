/*
 * Builds a Norma 34 presentation with one SEPA block of transfers 1250 and 3000, joins its lines,
 * and drops the last one when cortada.
 */
#include "tests/desktop/Transferencias34.h"

#include "tests/flat/Presentacion34S.h"

std::string DevuelveTransferencias34(bool cortada)
{
    tPresentacion34 presentacion;
    presentacion.BloqueSct().Transferencia(1250).Transferencia(3000);
    std::vector<std::string> lineas = presentacion.Lineas();
    if (cortada) lineas.pop_back();
    return UneLineas(lineas);
}
