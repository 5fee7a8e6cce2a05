#include "engine/xml/RutaNodoXml.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using tNombreCompleto = std::pair<std::string_view, std::string_view>;

struct tHashNombre {
    std::size_t operator()(const tNombreCompleto& nombre) const
    {
        return std::hash<std::string_view>{}(nombre.first) * 31 + std::hash<std::string_view>{}(nombre.second);
    }
};

const xmlChar* EspacioNombres(const xmlNode* elemento)
{
    return elemento->ns != nullptr && elemento->ns->href != nullptr ? elemento->ns->href : BAD_CAST "";
}

tNombreCompleto NombreCompleto(const xmlNode* elemento)
{
    return {reinterpret_cast<const char*>(elemento->name), reinterpret_cast<const char*>(EspacioNombres(elemento))};
}

const xmlNode* ElementoDe(const xmlNode* nodo)
{
    while (nodo != nullptr && nodo->type != XML_ELEMENT_NODE) nodo = nodo->parent;
    return nodo;
}

void AnadePaso(std::string& ruta, const xmlNode* elemento)
{
    ruta += "/*[local-name()=\"";
    ruta += reinterpret_cast<const char*>(elemento->name);
    ruta += "\" and namespace-uri()=\"";
    ruta += reinterpret_cast<const char*>(EspacioNombres(elemento));
    ruta += "\"]";
}

} // namespace

std::string tRutasNodos::Ruta(const xmlNode* nodo)
{
    std::vector<const xmlNode*> pasos;
    for (const xmlNode* e = ElementoDe(nodo); e != nullptr; e = ElementoDe(e->parent)) pasos.push_back(e);

    std::string ruta;
    for (auto paso = pasos.rbegin(); paso != pasos.rend(); ++paso) {
        AnadePaso(ruta, *paso);
        if (paso != pasos.rbegin()) ruta += "[" + std::to_string(Posicion(*paso)) + "]";
    }
    return ruta;
}

std::uint32_t tRutasNodos::Posicion(const xmlNode* elemento)
{
    auto conocida = posiciones_.find(elemento);
    if (conocida != posiciones_.end()) return conocida->second;
    NumeraHijos(elemento->parent);
    return posiciones_[elemento];
}

void tRutasNodos::NumeraHijos(const xmlNode* padre)
{
    std::unordered_map<tNombreCompleto, std::uint32_t, tHashNombre> contadores;
    for (const xmlNode* hijo = padre->children; hijo != nullptr; hijo = hijo->next)
        if (hijo->type == XML_ELEMENT_NODE) posiciones_[hijo] = ++contadores[NombreCompleto(hijo)];
}
