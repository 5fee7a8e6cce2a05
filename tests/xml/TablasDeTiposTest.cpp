// The type tables of the two bindings against the official schemas: every
// complex type reachable from the root, each child with its name, schema
// order, kind (text, Boolean, attribute, node, list, text list) and type.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "engine/xml/pain001/pain00100103.h"
#include "engine/xml/pain008/pain00800102.h"
#include "tests/support/Ficheros.h"

namespace {

using VistaXml::tClaseHijo;
using VistaXml::tTipo;

// xmlGetProp returns a newly allocated copy, which is freed here after copying. A missing
// attribute gives "", so callers cannot tell it from an empty one.
std::string Atributo(const xmlNode* nodo, const char* nombre)
{
    xmlChar* valor = xmlGetProp(nodo, BAD_CAST nombre);
    std::string texto = valor ? reinterpret_cast<const char*>(valor) : "";
    xmlFree(valor);
    return texto;
}

// Matches the local name only, so "xs:element" matches "element" whatever prefix the schema uses;
// text and comment nodes never match.
bool EsXs(const xmlNode* nodo, const char* nombre)
{
    return nodo->type == XML_ELEMENT_NODE && xmlStrEqual(nodo->name, BAD_CAST nombre);
}

// What the schema says of one child, in the terms of the tables.
struct tHijoEsquema {
    std::string nombre;
    tClaseHijo clase;
    std::string tipo; // complex types and text lists only
};

class tEsquema {
public:
    // XML_PARSE_NONET keeps libxml2 off the network. Only top-level complex and simple types are
    // indexed, by name. On a failed read the maps stay empty and Leido reports false.
    explicit tEsquema(const std::string& fichero) : documento_(xmlReadFile(fichero.c_str(), nullptr, XML_PARSE_NONET))
    {
        if (documento_ == nullptr) return;
        for (xmlNode* n = xmlDocGetRootElement(documento_)->children; n != nullptr; n = n->next) {
            if (EsXs(n, "complexType")) complejos_[Atributo(n, "name")] = n;
            if (EsXs(n, "simpleType")) simples_[Atributo(n, "name")] = n;
        }
    }
    // The indexed nodes point into documento_, so they stay valid only while this object lives.
    ~tEsquema() { xmlFreeDoc(documento_); }

    bool Leido() const { return documento_ != nullptr; }
    const std::map<std::string, xmlNode*>& Complejos() const { return complejos_; }

    // Children of a complex type: its elements at any depth of its
    // sequences and choices, in order, then its attributes.
    std::vector<tHijoEsquema> Hijos(const std::string& tipo) const
    {
        std::vector<tHijoEsquema> hijos;
        auto encontrado = complejos_.find(tipo);
        if (encontrado != complejos_.end()) Recoge(encontrado->second, hijos);
        return hijos;
    }

private:
    // Walks in document order and descends into every node that is neither element nor attribute
    // (sequence, choice, annotation and so on), which flattens any nesting. An element whose type
    // is a named complex type becomes Nodo, or Lista when maxOccurs is present and not "1" (for
    // example "unbounded"). A repeated simple element becomes ListaTextos and keeps its type name.
    // Any other element becomes Booleano or Texto with no type name.
    void Recoge(const xmlNode* nodo, std::vector<tHijoEsquema>& hijos) const
    {
        for (const xmlNode* n = nodo->children; n != nullptr; n = n->next) {
            if (EsXs(n, "element")) {
                const std::string tipo = Atributo(n, "type");
                const bool repetido = Atributo(n, "maxOccurs") != "" && Atributo(n, "maxOccurs") != "1";
                if (complejos_.count(tipo)) hijos.push_back({Atributo(n, "name"), repetido ? tClaseHijo::Lista : tClaseHijo::Nodo, tipo});
                else if (repetido) hijos.push_back({Atributo(n, "name"), tClaseHijo::ListaTextos, tipo});
                else hijos.push_back({Atributo(n, "name"), EsBooleano(tipo) ? tClaseHijo::Booleano : tClaseHijo::Texto, ""});
            } else if (EsXs(n, "attribute")) {
                hijos.push_back({Atributo(n, "name"), tClaseHijo::Atributo, ""});
            } else {
                Recoge(n, hijos);
            }
        }
    }

    // Only a named simple type that restricts exactly "xs:boolean" counts. An element typed
    // xs:boolean directly is not in simples_, so it reads as text.
    bool EsBooleano(const std::string& tipo) const
    {
        auto simple = simples_.find(tipo);
        if (simple == simples_.end()) return false;
        for (const xmlNode* n = simple->second->children; n != nullptr; n = n->next)
            if (EsXs(n, "restriction")) return Atributo(n, "base") == "xs:boolean";
        return false;
    }

    xmlDoc* documento_;
    std::map<std::string, xmlNode*> complejos_;
    std::map<std::string, xmlNode*> simples_;
};

// Compares a type and, once each, every type below it; returns their schema names.
void Compara(const tEsquema& esquema, const tTipo& tipo, const std::string& nombreEnEsquema, std::set<std::string>& vistos)
{
    // A type already compared is skipped. This ends recursion on shared or self-referencing types
    // and leaves in vistos every schema name reached.
    if (!vistos.insert(nombreEnEsquema).second) return;
    SCOPED_TRACE(nombreEnEsquema);
    const std::vector<tHijoEsquema> esperados = esquema.Hijos(nombreEnEsquema);
    // ASSERT_EQ returns from this call only: a size mismatch stops this type, but the caller still
    // compares its remaining children.
    ASSERT_EQ(tipo.hijos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        const auto& hijo = tipo.hijos[i];
        SCOPED_TRACE(hijo.nombre);
        EXPECT_EQ(hijo.nombre, esperados[i].nombre);
        EXPECT_EQ(hijo.clase, esperados[i].clase);
        EXPECT_EQ(hijo.nombreTipo, esperados[i].tipo);
        // Only children with a type pointer (nodes and lists) go down a level, and the pointed
        // table's name must equal the schema's type name.
        if (hijo.tipo != nullptr) {
            EXPECT_EQ(hijo.tipo->nombre, esperados[i].tipo);
            Compara(esquema, *hijo.tipo, esperados[i].tipo, vistos);
        }
    }
}

TEST(TablasDeTipos, CoincidenConLosEsquemasOficiales)
{
    const struct {
        const char* xsd;
        const tTipo& raiz;
    } mensajes[] = {
        {"pain.008.001.02.xsd", pain00800102::IXMLDocumento19::kTipo},
        {"pain.001.001.03.xsd", pain00100103::IXMLDocumento34::kTipo},
    };
    for (const auto& mensaje : mensajes) {
        SCOPED_TRACE(mensaje.xsd);
        // Each schema is read from kCarpetaPub by its file name.
        const tEsquema esquema(kCarpetaPub + mensaje.xsd);
        ASSERT_TRUE(esquema.Leido());
        std::set<std::string> vistos;
        Compara(esquema, mensaje.raiz, "Document", vistos);
        // Any top-level complex type that is never reached from Document fails the test, so the
        // tables must cover the whole schema.
        for (const auto& [nombre, nodo] : esquema.Complejos()) EXPECT_TRUE(vistos.count(nombre)) << nombre << " sin vista";
    }
}

} // namespace
