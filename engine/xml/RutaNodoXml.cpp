/*
 * Builds the path of a node as one step per element from the root down, naming each element by
 * local name and namespace URI. Ruta climbs from the node to its nearest element and on through
 * its ancestors. It then writes the steps root first, adding a position to every step but the
 * root. Posicion keeps each element's number in posiciones_ for the life of the object, so later
 * paths reuse it.
 */
#include "engine/xml/RutaNodoXml.h"

#include <vector>

namespace {

const xmlChar* EspacioNombres(const xmlNode* elemento)
{
    return elemento->ns != nullptr && elemento->ns->href != nullptr ? elemento->ns->href : BAD_CAST "";
}

bool MismoNombre(const xmlNode* a, const xmlNode* b)
{
    return a->type == XML_ELEMENT_NODE && xmlStrEqual(a->name, b->name) &&
           (a->ns == b->ns || xmlStrEqual(EspacioNombres(a), EspacioNombres(b)));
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
        if (paso != pasos.rbegin()) ruta.append("[").append(std::to_string(Posicion(*paso))).append("]");
    }
    return ruta;
}

std::uint32_t tRutasNodos::Posicion(const xmlNode* elemento)
{
    auto conocida = posiciones_.find(elemento);
    if (conocida != posiciones_.end()) return conocida->second;
    std::uint32_t posicion = 1;
    for (const xmlNode* hermano = elemento->prev; hermano != nullptr; hermano = hermano->prev) {
        if (!MismoNombre(hermano, elemento)) continue;
        auto colocado = posiciones_.find(hermano);
        if (colocado != posiciones_.end()) {
            // Counting stops at the nearest same-name sibling already placed and adds its number:
            // with the second PmtInf cached at 2 and none between, the third gets 1 + 2 = 3. Text
            // and other non-element siblings never match MismoNombre.
            posicion += colocado->second;
            break;
        }
        ++posicion;
    }
    return posiciones_[elemento] = posicion;
}
