/*
 * Sorts a postal address into its EPC form from the elements it gives, and tells whether a
 * requested date falls under the structured-address rule.
 */
#include "engine/checks/Direcciones.h"

#include "engine/checks/Fechas.h"

tFormaDireccion ClasificaDireccion(const tDireccionPostal& direccion)
{
    // The town decides first: with it only the country still matters; without it, free lines count
    // only when no other structured element is given.
    if (direccion.poblacion) {
        if (!direccion.pais) return tFormaDireccion::Incompleta;
        return direccion.lineas > 0 ? tFormaDireccion::Hibrida : tFormaDireccion::Estructurada;
    }
    if (direccion.lineas > 0 && !direccion.otrosElementos) return tFormaDireccion::SoloLineas;
    return tFormaDireccion::Incompleta;
}

bool ExigeDireccionEstructurada(std::string_view fechaSolicitada)
{
    const std::string_view fecha = fechaSolicitada.substr(0, kInicioDireccionEstructurada.size());
    // YYYY-MM-DD dates order as text.
    return EsFechayHoraValida(fecha, "", false) && fecha >= kInicioDireccionEstructurada;
}
