#include "engine/xmlcomun/LugaresXml.h"

#include <cassert>

bool tLugaresXml::Busca(const void* campo, uint32_t& linea) const
{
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
    const bool anotado = Busca(campo.campo, linea);
    assert(anotado && "a rule names a field its reader did not note");
    return anotado ? linea : lineaZona_;
}
