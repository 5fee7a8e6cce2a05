// Typed views over a libxml2 tree, the machinery shared by the pain.008 and
// pain.001 bindings. A view is a handle (document + node), never a wrapper
// object kept per node: the tree is the only data.
//
// Each schema type is declared once as a table of its children in schema
// order (ZX_TIPO below); the table gives both the typed accessors
// (Get_MsgId, Get_PmtInf ...) and the order in which a missing child is
// inserted when reading creates it.
//
// Access semantics the verifiers rely on:
// - a child is found by its local name in the document's target namespace;
// - reading an absent child creates it empty (it exists afterwards, at its
//   schema position), so it reads as empty text or as a node without children;
// - repeated children are counted and indexed through their lists;
// - presence facts (absent / empty / with children) are asked directly, and
//   asking never creates anything. They describe the document as it is now,
//   elements created by earlier reads included: to judge what the file itself
//   holds, ask before reading.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <libxml/tree.h>

namespace VistaXml {

enum class tClaseHijo : unsigned char {
    Texto,       // simple value: the child's text
    Booleano,    // simple value read as xs:boolean
    Atributo,    // attribute of the node itself (Ccy of an amount)
    Nodo,        // single complex child
    Lista,       // repeated complex child
    ListaTextos, // repeated simple child
};

struct tTipo;

// One child of a schema type.
struct tHijo {
    const char* nombre;
    tClaseHijo clase;
    const char* nombreTipo; // schema type of complex children and text lists, else ""
    const tTipo* tipo;      // the complex child's own table, else null
};

// A complex type of the schema: its name and its children in schema order.
struct tTipo {
    const char* nombre;
    std::span<const tHijo> hijos;
};

enum class tPresencia { Ausente, Vacio, ConContenido };

// The tree, its target namespace and the indexes of long lists; shared by
// every handle into the document, which lives while any handle does.
class tDocumentoXml;

class TXMLListaNodosBase;
class TXMLListaTextos;
template <class T>
class TXMLListaNodos;

// A node of a bound document; the base of every typed view. A default
// (null) handle reads as an absent element everywhere and ignores writes.
class TXMLNodo {
public:
    TXMLNodo() = default;
    TXMLNodo(std::shared_ptr<tDocumentoXml> documento, xmlNode* nodo);

    bool EsNulo() const { return nodo_ == nullptr; }

    // The element's own text (empty when it has child elements); for an
    // amount, the amount.
    std::string Get_Text() const;
    void Set_Text(std::string_view valor) const;

    // Presence facts. None of them creates anything.
    // Child elements of this node.
    int NumeroHijos() const;
    bool TieneHijos() const { return NumeroHijos() > 0; }
    // Nothing below carries a value: no text but blanks and no attribute, at
    // any depth (an absent element, or one made only of empty elements).
    bool SinValores() const;
    // Some element below this one, at any depth, has that local name.
    bool ContieneEtiqueta(std::string_view nombre) const;
    // The first child of that name: absent, empty, or with text or children.
    tPresencia Presencia(std::string_view hijo) const;
    bool Existe(std::string_view hijo) const { return Presencia(hijo) != tPresencia::Ausente; }
    // The first child of that name is there and has child elements.
    bool ExisteConHijos(std::string_view hijo) const;

    // The same node seen as another typed view.
    template <class T>
    T Como() const
    {
        return T(documento_, nodo_);
    }

    xmlNode* NodoLibxml() const { return nodo_; }

    // Where the element stands in the file (engine/xml/LecturaXml.h): an
    // element that reading created takes the line of the one it was created
    // in. 0 for a null handle.
    uint32_t Linea() const;

protected:
    std::string LeeTexto(std::span<const tHijo> hijos, int indice) const;
    // The same with the line of the child read (created when absent: its parent's).
    std::pair<std::string, uint32_t> LeeTextoYLinea(std::span<const tHijo> hijos, int indice) const;
    void EscribeTexto(std::span<const tHijo> hijos, int indice, std::string_view valor) const;
    // Nothing when the text is not an xs:boolean (absent and empty included).
    std::optional<bool> LeeBooleano(std::span<const tHijo> hijos, int indice) const;
    void EscribeBooleano(std::span<const tHijo> hijos, int indice, bool valor) const;
    std::string LeeAtributo(std::span<const tHijo> hijos, int indice) const;
    void EscribeAtributo(std::span<const tHijo> hijos, int indice, std::string_view valor) const;

    template <class T>
    T Hijo(std::span<const tHijo> hijos, int indice) const
    {
        return T(documento_, HijoOCreado(hijos, indice));
    }
    template <class T>
    TXMLListaNodos<T> Lista(std::span<const tHijo> hijos, int indice) const
    {
        return TXMLListaNodos<T>(*this, hijos, indice);
    }
    TXMLListaTextos ListaTextos(std::span<const tHijo> hijos, int indice) const;
    // The line of the first child of that name; this node's when there is none. Never creates it.
    uint32_t LineaHijo(std::span<const tHijo> hijos, int indice) const;

private:
    friend class TXMLListaNodosBase;
    // The first child of that name, or null; never creates it.
    const xmlNode* PrimerHijoLlamado(std::string_view hijo) const;
    xmlNode* HijoOCreado(std::span<const tHijo> hijos, int indice) const;

    std::shared_ptr<tDocumentoXml> documento_;
    xmlNode* nodo_ = nullptr;
};

// The repetitions of one child of a node, in document order. Long lists are
// indexed once per document, so Get_Item(i) over a block of 100,000
// transactions does not walk i siblings each time.
class TXMLListaNodosBase {
public:
    TXMLListaNodosBase(TXMLNodo padre, std::span<const tHijo> hijos, int indice);
    int Count() const;
    // The line of item i; the parent's outside 0 .. Count() - 1.
    uint32_t LineaItem(int i) const;

protected:
    // Null handle outside 0 .. Count() - 1.
    TXMLNodo NodoItem(int i) const;
    // A new empty repetition before item i, or after the last one.
    TXMLNodo NuevoItem(int i) const;

private:
    // The items: the document's index of a long list, else collected into corta.
    std::span<xmlNode* const> Items(std::vector<xmlNode*>& corta) const;

    TXMLNodo padre_;
    std::span<const tHijo> hijos_;
    int indice_;
};

template <class T>
class TXMLListaNodos : public TXMLListaNodosBase {
public:
    using TXMLListaNodosBase::TXMLListaNodosBase;
    T Get_Item(int i) const { return NodoItem(i).template Como<T>(); }
    T Add() const { return NuevoItem(Count()).template Como<T>(); }
    T Insert(int i) const { return NuevoItem(i).template Como<T>(); }
};

// Repeated text (AdrLine, Ustrd ...).
class TXMLListaTextos : public TXMLListaNodosBase {
public:
    using TXMLListaNodosBase::TXMLListaNodosBase;
    // Empty outside 0 .. Count() - 1.
    std::string Get_Item(int i) const { return NodoItem(i).Get_Text(); }
    void Add(std::string_view texto) const { NuevoItem(Count()).Set_Text(texto); }
    void Insert(int i, std::string_view texto) const { NuevoItem(i).Set_Text(texto); }
};

// An empty document of version "1.0" whose root "Document" is in the namespace.
TXMLNodo NuevoDocumento(const char* espacioNombres);
// Loads the file and binds its root element, whatever its name, to the
// namespace. On failure leaves raiz untouched and the parser's message in error.
bool CargaRaiz(const std::string& fichero, const char* espacioNombres, TXMLNodo& raiz, std::string& error);
template <class T>
bool CargaDocumento(const std::string& fichero, const char* espacioNombres, T& raiz, std::string& error)
{
    TXMLNodo leida;
    if (!CargaRaiz(fichero, espacioNombres, leida, error)) return false;
    raiz = leida.Como<T>();
    return true;
}
// Writes the whole document of the node to a file, UTF-8.
bool GuardaDocumento(const TXMLNodo& nodo, const std::string& fichero);

} // namespace VistaXml

// Declaring a schema type T: first its children, one row each, in schema order,
//   #define ZX_HIJOS_T(X) X(Texto, MsgId, ) X(Nodo, InitgPty, PartyIdentification32) ...
// then ZX_TIPO(T) makes the view class IXMLT with its table and its accessors.
// Complex children must be declared before the types that use them.
#define ZX_INDICE(clase, nombre, tipo) i##nombre,
#define ZX_DESCRIPTOR(clase, nombre, tipo) ZX_DESCRIPTOR_##clase(nombre, tipo)
#define ZX_ACCESOR(clase, nombre, tipo) ZX_ACCESOR_##clase(nombre, tipo)

#define ZX_DESCRIPTOR_Texto(nombre, tipo) {#nombre, ::VistaXml::tClaseHijo::Texto, "", nullptr},
#define ZX_DESCRIPTOR_Booleano(nombre, tipo) {#nombre, ::VistaXml::tClaseHijo::Booleano, "", nullptr},
#define ZX_DESCRIPTOR_Atributo(nombre, tipo) {#nombre, ::VistaXml::tClaseHijo::Atributo, "", nullptr},
#define ZX_DESCRIPTOR_Nodo(nombre, tipo) {#nombre, ::VistaXml::tClaseHijo::Nodo, #tipo, &IXML##tipo::kTipo},
#define ZX_DESCRIPTOR_Lista(nombre, tipo) {#nombre, ::VistaXml::tClaseHijo::Lista, #tipo, &IXML##tipo::kTipo},
#define ZX_DESCRIPTOR_ListaTextos(nombre, tipo) {#nombre, ::VistaXml::tClaseHijo::ListaTextos, #tipo, nullptr},

#define ZX_ACCESOR_Texto(nombre, tipo)                                                                            \
    std::string Get_##nombre() const { return LeeTexto(kHijos, i##nombre); }                                      \
    uint32_t Linea_##nombre() const { return LineaHijo(kHijos, i##nombre); }                                      \
    std::pair<std::string, uint32_t> Lee_##nombre() const { return LeeTextoYLinea(kHijos, i##nombre); }          \
    void Set_##nombre(std::string_view valor) const { EscribeTexto(kHijos, i##nombre, valor); }
#define ZX_ACCESOR_Booleano(nombre, tipo)                                                                         \
    std::optional<bool> Get_##nombre() const { return LeeBooleano(kHijos, i##nombre); }                           \
    uint32_t Linea_##nombre() const { return LineaHijo(kHijos, i##nombre); }                                      \
    void Set_##nombre(bool valor) const { EscribeBooleano(kHijos, i##nombre, valor); }
#define ZX_ACCESOR_Atributo(nombre, tipo)                                                                         \
    std::string Get_##nombre() const { return LeeAtributo(kHijos, i##nombre); }                                   \
    void Set_##nombre(std::string_view valor) const { EscribeAtributo(kHijos, i##nombre, valor); }
#define ZX_ACCESOR_Nodo(nombre, tipo)                                                                             \
    IXML##tipo Get_##nombre() const { return Hijo<IXML##tipo>(kHijos, i##nombre); }                               \
    uint32_t Linea_##nombre() const { return LineaHijo(kHijos, i##nombre); }
#define ZX_ACCESOR_Lista(nombre, tipo)                                                                            \
    ::VistaXml::TXMLListaNodos<IXML##tipo> Get_##nombre() const { return Lista<IXML##tipo>(kHijos, i##nombre); }
#define ZX_ACCESOR_ListaTextos(nombre, tipo)                                                                      \
    ::VistaXml::TXMLListaTextos Get_##nombre() const { return ListaTextos(kHijos, i##nombre); }

#define ZX_TIPO(T)                                                                                                \
    class IXML##T : public ::VistaXml::TXMLNodo {                                                                 \
        enum : int { ZX_HIJOS_##T(ZX_INDICE) };                                                                   \
                                                                                                                  \
    public:                                                                                                       \
        using TXMLNodo::TXMLNodo;                                                                                 \
        static constexpr ::VistaXml::tHijo kHijos[] = {ZX_HIJOS_##T(ZX_DESCRIPTOR)};                              \
        static constexpr ::VistaXml::tTipo kTipo{#T, kHijos};                                                     \
        ZX_HIJOS_##T(ZX_ACCESOR)                                                                                  \
    }
