/*
 * Looks up the line noted for a field's address, falling back to outer places, then to the zone's
 * line.
 */
#include "engine/xmlcomun/LugaresXml.h"

bool tLugaresXml::Busca(const void* campo, uint32_t& linea) const
{
    // Newest note first, so a later note of a field wins.
    for (auto lugar = lineas_.rbegin(); lugar != lineas_.rend(); ++lugar) {
        if (lugar->first != campo) continue;
        linea = lugar->second;
        return true;
    }
    return exterior_ != nullptr && exterior_->Busca(campo, linea);
}

uint32_t tLugaresXml::Linea(tCampoXml campo) const
{
    uint32_t linea = 0;
    return Busca(campo.campo, linea) ? linea : lineaZona_;
}
