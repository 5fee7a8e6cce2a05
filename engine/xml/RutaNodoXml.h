// Node paths in the form the XML service of the original design writes them,
// which the findings parser of the XML verifiers cuts into steps:
//   /*[local-name()="Document" and namespace-uri()="urn:..."]
//   /*[local-name()="PmtInf" and namespace-uri()="urn:..."][2] ...
// The root step has no position; every other step has one, [1] included.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <libxml/tree.h>

class tRutasNodos {
public:
    // Path of the element itself, or of the element that owns an attribute or
    // a text; empty for no node.
    std::string Ruta(const xmlNode* nodo);

private:
    // 1-based position among the element siblings of the same name and
    // namespace. Errors come in document order, so counting back to the
    // nearest sibling of that name already placed passes each sibling once
    // over a whole validation, even under a block of 100,000 transactions.
    std::uint32_t Posicion(const xmlNode* elemento);

    std::unordered_map<const xmlNode*, std::uint32_t> posiciones_;
};
