/*
 * Amount and far-date rules shared by both flat norms, built on the global numeric and date
 * helpers.
 */
#include "engine/flat/ReglasPlanas.h"

#include <string>

#include "engine/checks/UtilesGlobales.h"

bool EsImporteNumerico(std::string_view campo) { return EsNumerico(campo); }

bool EsImportePositivo(std::string_view campo, int64_t& importe)
{
    if (CampoNumerico(campo, importe) && importe > 0) return true;
    // A zero or negative parse is not left in the caller's value.
    importe = 0;
    return false;
}

int32_t CodigoFechaLejana(std::string_view fecha, std::string_view fechaProceso, const tFechaLejana& codigos)
{
    if (fechaProceso.empty()) return 0;
    const std::string proceso = DevuelveFechaDDMMAA(fechaProceso);
    const std::string destino = DevuelveFechaDDMMAA(fecha);
    // The far code is checked only when the near comparison already gave 4, so a date past both
    // limits draws the far code alone.
    if (CompararFechas(proceso, destino, codigos.dias) != 4) return 0;
    return CompararFechas(proceso, destino, codigos.diasLejano) == 4 ? codigos.codigoLejano : codigos.codigo;
}
