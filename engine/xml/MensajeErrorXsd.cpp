#include "engine/xml/MensajeErrorXsd.h"

#include <string_view>
#include <vector>

#include <libxml/tree.h>

#include "engine/checks/Cadenas.h"
#include "engine/xml/MensajesXsd.h"

namespace {

// The namespaces declared on the node the error is about and on every
// element above it (its element's, for an attribute or a text): an element
// of another namespace may shadow the message's default one.
std::vector<std::string> EspaciosDeNombres(const xmlNode* nodo)
{
    std::vector<std::string> espacios;
    for (; nodo != nullptr; nodo = nodo->parent) {
        if (nodo->type != XML_ELEMENT_NODE) continue;
        if (nodo->ns != nullptr && nodo->ns->href != nullptr)
            espacios.emplace_back(reinterpret_cast<const char*>(nodo->ns->href));
        for (const xmlNs* ns = nodo->nsDef; ns != nullptr; ns = ns->next)
            if (ns->href != nullptr) espacios.emplace_back(reinterpret_cast<const char*>(ns->href));
    }
    return espacios;
}

// libxml2 writes an element's name "{namespace}Name", and "{}Name" for one
// without namespace, always right after a quote or a blank.
bool EsEspacioDeNombre(std::string_view texto, std::size_t llave, std::string_view dentro,
                       const std::vector<std::string>& espacios)
{
    if (dentro.empty()) return llave > 0 && (texto[llave - 1] == '\'' || texto[llave - 1] == ' ');
    for (const std::string& espacio : espacios)
        if (dentro == espacio) return true;
    return false;
}

std::string SinEspaciosDeNombres(std::string_view texto, const std::vector<std::string>& espacios)
{
    std::string resultado;
    std::size_t desde = 0;
    for (std::size_t llave = texto.find('{'); llave != std::string_view::npos; llave = texto.find('{', llave + 1)) {
        const std::size_t cierre = texto.find('}', llave + 1);
        if (cierre == std::string_view::npos) break;
        if (!EsEspacioDeNombre(texto, llave, texto.substr(llave + 1, cierre - llave - 1), espacios)) continue;
        resultado.append(texto.substr(desde, llave - desde));
        desde = cierre + 1;
        llave = cierre;
    }
    return resultado.append(texto.substr(desde));
}

std::string_view TextoDe(const xmlChar* texto) { return texto != nullptr ? reinterpret_cast<const char*>(texto) : ""; }

} // namespace

std::string DevuelveMensajeErrorXsd(const xmlError& error)
{
    const std::string_view mensaje = RecortaBlancos(error.message != nullptr ? error.message : "");
    const auto* nodo = static_cast<const xmlNode*>(error.node);
    std::string ingles = SinEspaciosDeNombres(mensaje, EspaciosDeNombres(nodo));
    if (!ingles.empty()) ingles[0] = AMayuscula(ingles[0]);
    // The frequent kinds are worded in Spanish from the code and the strings;
    // the rest keep this English text.
    while (nodo != nullptr && nodo->type != XML_ELEMENT_NODE) nodo = nodo->parent;
    return DevuelveMensajeXsd({.codigo = error.code,
                               .elemento = nodo != nullptr ? TextoDe(nodo->name) : "",
                               .texto1 = TextoDe(reinterpret_cast<const xmlChar*>(error.str1)),
                               .texto2 = TextoDe(reinterpret_cast<const xmlChar*>(error.str2)),
                               .texto3 = TextoDe(reinterpret_cast<const xmlChar*>(error.str3)),
                               .entero1 = error.int1,
                               .mensaje = ingles});
}
