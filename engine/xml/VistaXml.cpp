/*
 * Implements typed views over a libxml2 tree: a TXMLNodo pairs a shared tDocumentoXml with a raw
 * xmlNode pointer, and every accessor walks the node's children again, matching by local name and
 * the document's one target namespace. Reading a single child goes through HijoOCreado, which
 * inserts a missing child at its schema position, while the presence queries only walk and never
 * create. Lists collect their matching children on each call. Once a list reaches
 * kMinimoParaIndexar items, the vector is stored in the document, keyed by parent node and
 * descriptor row, and NuevoItem keeps that stored vector in step with its own inserts.
 * NuevoDocumento and CargaRaiz build the shared document that every handle then carries.
 */
#include "engine/xml/VistaXml.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/checks/Cadenas.h"
#include "engine/xml/LecturaXml.h"

namespace VistaXml {

namespace {

// Shorter lists are cheaper to scan on each access than to index.
constexpr std::size_t kMinimoParaIndexar = 32;

const xmlChar* Xml(const char* texto)
{
    return reinterpret_cast<const xmlChar*>(texto);
}

bool EsTexto(const xmlNode* nodo)
{
    return nodo->type == XML_TEXT_NODE || nodo->type == XML_CDATA_SECTION_NODE;
}

bool EsContenidoBlanco(const xmlNode* texto)
{
    // A text node with no content at all counts as blank, like one of spaces.
    return texto->content == nullptr || EsBlanco(reinterpret_cast<const char*>(texto->content));
}

bool EsElementoLlamado(const xmlNode* nodo, std::string_view nombre, const xmlChar* espacioNombres)
{
    if (nodo->type != XML_ELEMENT_NODE) return false;
    // Every child is asked, and most names differ in their first bytes: the
    // node's name is not measured before it is compared.
    const char* propio = reinterpret_cast<const char*>(nodo->name);
    // Prefix check plus a terminator test: for "MsgId" against a node named "MsgIdX", the five
    // bytes match but propio[5] is 'X', so it is rejected. A shorter node name differs at its own
    // terminator, so strncmp stops before the index is read.
    if (std::strncmp(propio, nombre.data(), nombre.size()) != 0 || propio[nombre.size()] != '\0') return false;
    // An element with no namespace never matches, even with the right local name.
    return nodo->ns != nullptr && xmlStrEqual(nodo->ns->href, espacioNombres);
}

xmlNode* PrimerHijo(const xmlNode* padre, std::string_view nombre, const xmlChar* espacioNombres)
{
    for (xmlNode* hijo = padre->children; hijo != nullptr; hijo = hijo->next)
        if (EsElementoLlamado(hijo, nombre, espacioNombres)) return hijo;
    return nullptr;
}

std::vector<xmlNode*> HijosLlamados(const xmlNode* padre, std::string_view nombre, const xmlChar* espacioNombres)
{
    std::vector<xmlNode*> hijos;
    for (xmlNode* hijo = padre->children; hijo != nullptr; hijo = hijo->next)
        if (EsElementoLlamado(hijo, nombre, espacioNombres)) hijos.push_back(hijo);
    return hijos;
}

bool TieneElementos(const xmlNode* nodo)
{
    for (const xmlNode* hijo = nodo->children; hijo != nullptr; hijo = hijo->next)
        if (hijo->type == XML_ELEMENT_NODE) return true;
    return false;
}

bool EstaVacioElemento(const xmlNode* nodo)
{
    for (const xmlNode* hijo = nodo->children; hijo != nullptr; hijo = hijo->next)
        if (hijo->type == XML_ELEMENT_NODE || (EsTexto(hijo) && !EsContenidoBlanco(hijo))) return false;
    return true;
}

// An attribute, or text that is not blank, on the element itself.
bool TieneValorPropio(const xmlNode* elemento)
{
    if (elemento->properties != nullptr) return true;
    for (const xmlNode* hijo = elemento->children; hijo != nullptr; hijo = hijo->next)
        if (EsTexto(hijo) && !EsContenidoBlanco(hijo)) return true;
    return false;
}

// Blanks alone read as empty, as the element counts as empty.
std::string TextoDeElemento(const xmlNode* nodo)
{
    if (EstaVacioElemento(nodo)) return {};
    // Mixed content reads as empty: an element holding a child element yields "", whatever text
    // sits beside that child.
    return TieneElementos(nodo) ? std::string() : TextoDirecto(nodo);
}

void CambiaTexto(xmlNode* nodo, std::string_view valor)
{
    // The next sibling is saved before the current node is unlinked and freed, because hijo->next
    // cannot be read afterwards.
    for (xmlNode* hijo = nodo->children; hijo != nullptr;) {
        xmlNode* siguiente = hijo->next;
        if (EsTexto(hijo)) {
            xmlUnlinkNode(hijo);
            xmlFreeNode(hijo);
        }
        hijo = siguiente;
    }
    // Every text and CDATA child is removed, while element and comment children stay. The new text
    // is appended after whatever children remain.
    xmlNodeAddContentLen(nodo, Xml(std::string(valor).c_str()), static_cast<int>(valor.size()));
}

// Calls visita on every element below nodo, at any depth, in document order,
// until it answers true; true when it did.
bool AlgunDescendiente(const xmlNode* nodo, const std::function<bool(const xmlNode*)>& visita)
{
    const xmlNode* actual = nodo->children;
    while (actual != nullptr) {
        if (actual->type == XML_ELEMENT_NODE) {
            if (visita(actual)) return true;
            if (actual->children != nullptr) {
                actual = actual->children;
                continue;
            }
        }
        // With no next sibling, climb until an ancestor has one. Reaching nodo ends the walk
        // before its own siblings are visited.
        while (actual != nullptr && actual->next == nullptr) {
            actual = actual->parent;
            if (actual == nodo) return false;
        }
        if (actual != nullptr) actual = actual->next;
    }
    return false;
}

} // namespace

class tDocumentoXml {
public:
    tDocumentoXml(tDocumentoLibxml documento, std::string espacioNombres)
        : documento_(std::move(documento)), espacioNombres_(std::move(espacioNombres))
    {
    }

    xmlDoc* Documento() const { return documento_.get(); }
    const xmlChar* EspacioNombres() const { return Xml(espacioNombres_.c_str()); }

    // A new element of the target namespace, not yet in the tree.
    xmlNode* NuevoElemento(xmlNode* padre, const char* nombre) const
    {
        // Looks for a namespace declared with this href on padre or its ancestors, so the new
        // element reuses an existing declaration.
        xmlNs* espacio = xmlSearchNsByHref(documento_.get(), padre, EspacioNombres());
        xmlNode* nuevo = xmlNewDocNode(documento_.get(), espacio, Xml(nombre), nullptr);
        // With no such declaration in scope, the new element declares the namespace itself as its
        // default (no prefix).
        if (nuevo != nullptr && espacio == nullptr) xmlSetNs(nuevo, xmlNewNs(nuevo, EspacioNombres(), nullptr));
        return nuevo;
    }

    std::vector<xmlNode*>* ListaIndexada(const xmlNode* padre, const tHijo* hijo)
    {
        auto lista = listas_.find({padre, hijo});
        return lista == listas_.end() ? nullptr : &lista->second;
    }
    std::vector<xmlNode*>& IndexaLista(const xmlNode* padre, const tHijo* hijo, std::vector<xmlNode*> items)
    {
        // Replaces any vector already stored for this key and returns a reference to the stored
        // copy, which the caller may then view as a span.
        return listas_[{padre, hijo}] = std::move(items);
    }

private:
    using tClave = std::pair<const xmlNode*, const tHijo*>;
    struct tHashClave {
        std::size_t operator()(const tClave& clave) const
        {
            // Combines both pointer hashes, so the same parent with different descriptor rows
            // lands on different keys. The tHijo pointer is the row in a type's static kHijos
            // table.
            return std::hash<const void*>{}(clave.first) * 31 + std::hash<const void*>{}(clave.second);
        }
    };

    tDocumentoLibxml documento_;
    std::string espacioNombres_;
    // Indexes of long lists, kept for as long as the document lives. An entry is only ever
    // extended by NuevoItem.
    std::unordered_map<tClave, std::vector<xmlNode*>, tHashClave> listas_;
};

namespace {

// Where a new child goes: before the first child that comes after it in the
// schema's order, so a created element never lands behind a long list
// (lookups of it stay short) and the document keeps its schema order.
xmlNode* SiguienteEnOrden(const xmlNode* padre, std::span<const tHijo> hijos, int indice, const xmlChar* espacio)
{
    // For hijos [A, B, C] with indice 0, this returns the first existing child named B or C, and A
    // is inserted before it. When no later sibling exists, the caller appends.
    for (xmlNode* hijo = padre->children; hijo != nullptr; hijo = hijo->next)
        for (int posterior = indice + 1; posterior < static_cast<int>(hijos.size()); ++posterior)
            if (EsElementoLlamado(hijo, hijos[posterior].nombre, espacio)) return hijo;
    return nullptr;
}

xmlNode* CreaEnSuSitio(tDocumentoXml& documento, xmlNode* padre, std::span<const tHijo> hijos, int indice)
{
    xmlNode* nuevo = documento.NuevoElemento(padre, hijos[indice].nombre);
    if (nuevo == nullptr) return nullptr;
    if (xmlNode* siguiente = SiguienteEnOrden(padre, hijos, indice, documento.EspacioNombres()))
        return xmlAddPrevSibling(siguiente, nuevo);
    return xmlAddChild(padre, nuevo);
}

} // namespace

TXMLNodo::TXMLNodo(std::shared_ptr<tDocumentoXml> documento, xmlNode* nodo)
    : documento_(nodo != nullptr ? std::move(documento) : nullptr), nodo_(nodo)
{
}

std::string TXMLNodo::Get_Text() const
{
    return nodo_ != nullptr ? TextoDeElemento(nodo_) : std::string();
}

void TXMLNodo::Set_Text(std::string_view valor) const
{
    if (nodo_ != nullptr) CambiaTexto(nodo_, valor);
}

uint32_t TXMLNodo::Linea() const
{
    return LineaDeNodo(nodo_);
}

uint32_t TXMLNodo::LineaHijo(std::span<const tHijo> hijos, int indice) const
{
    if (nodo_ == nullptr) return 0;
    const xmlNode* hijo = PrimerHijo(nodo_, hijos[indice].nombre, documento_->EspacioNombres());
    // When the child is absent, this reports the parent's line and does not create the child.
    return LineaDeNodo(hijo != nullptr ? hijo : nodo_);
}

int TXMLNodo::NumeroHijos() const
{
    int hijos = 0;
    if (nodo_ != nullptr)
        for (const xmlNode* hijo = nodo_->children; hijo != nullptr; hijo = hijo->next)
            hijos += hijo->type == XML_ELEMENT_NODE;
    return hijos;
}

bool TXMLNodo::SinValores() const
{
    // The node's own attributes and text are checked first, then every descendant element, with
    // the same test.
    return nodo_ == nullptr || (!TieneValorPropio(nodo_) && !AlgunDescendiente(nodo_, TieneValorPropio));
}

bool TXMLNodo::ContieneEtiqueta(std::string_view nombre) const
{
    return nodo_ != nullptr && AlgunDescendiente(nodo_, [&](const xmlNode* elemento) {
               // Compares the local name only, in any namespace. The node itself is not tested,
               // only the elements below it.
               return reinterpret_cast<const char*>(elemento->name) == nombre;
           });
}

const xmlNode* TXMLNodo::PrimerHijoLlamado(std::string_view hijo) const
{
    return nodo_ != nullptr ? PrimerHijo(nodo_, hijo, documento_->EspacioNombres()) : nullptr;
}

tPresencia TXMLNodo::Presencia(std::string_view hijo) const
{
    const xmlNode* encontrado = PrimerHijoLlamado(hijo);
    if (encontrado == nullptr) return tPresencia::Ausente;
    // Attributes are not looked at: an element with only attributes and blank text reads as Vacio.
    return EstaVacioElemento(encontrado) ? tPresencia::Vacio : tPresencia::ConContenido;
}

bool TXMLNodo::ExisteConHijos(std::string_view hijo) const
{
    const xmlNode* encontrado = PrimerHijoLlamado(hijo);
    return encontrado != nullptr && TieneElementos(encontrado);
}

xmlNode* TXMLNodo::HijoOCreado(std::span<const tHijo> hijos, int indice) const
{
    if (nodo_ == nullptr) return nullptr;
    // The first match wins. A creation happens only when no child of that name exists, so later
    // reads find the one made here.
    if (xmlNode* hijo = PrimerHijo(nodo_, hijos[indice].nombre, documento_->EspacioNombres())) return hijo;
    return CreaEnSuSitio(*documento_, nodo_, hijos, indice);
}

std::string TXMLNodo::LeeTexto(std::span<const tHijo> hijos, int indice) const
{
    const xmlNode* hijo = HijoOCreado(hijos, indice);
    return hijo != nullptr ? TextoDeElemento(hijo) : std::string();
}

std::pair<std::string, uint32_t> TXMLNodo::LeeTextoYLinea(std::span<const tHijo> hijos, int indice) const
{
    const xmlNode* hijo = HijoOCreado(hijos, indice);
    if (hijo == nullptr) return {};
    return {TextoDeElemento(hijo), LineaDeNodo(hijo)};
}

void TXMLNodo::EscribeTexto(std::span<const tHijo> hijos, int indice, std::string_view valor) const
{
    if (xmlNode* hijo = HijoOCreado(hijos, indice)) CambiaTexto(hijo, valor);
}

std::optional<bool> TXMLNodo::LeeBooleano(std::span<const tHijo> hijos, int indice) const
{
    const std::string leido = LeeTexto(hijos, indice);
    const std::string_view texto = RecortaBlancos(leido);
    // The text is trimmed first, so " 1 " reads true. Other spellings such as "TRUE" or "yes" give
    // no value.
    if (texto == "true" || texto == "1") return true;
    if (texto == "false" || texto == "0") return false;
    return std::nullopt;
}

void TXMLNodo::EscribeBooleano(std::span<const tHijo> hijos, int indice, bool valor) const
{
    EscribeTexto(hijos, indice, valor ? "true" : "false");
}

std::string TXMLNodo::LeeAtributo(std::span<const tHijo> hijos, int indice) const
{
    if (nodo_ == nullptr) return {};
    // Takes the attribute that has no namespace; the returned copy belongs to the caller, hence
    // the xmlFree below.
    xmlChar* valor = xmlGetNoNsProp(nodo_, Xml(hijos[indice].nombre));
    std::string texto = valor != nullptr ? reinterpret_cast<const char*>(valor) : "";
    xmlFree(valor);
    return texto;
}

void TXMLNodo::EscribeAtributo(std::span<const tHijo> hijos, int indice, std::string_view valor) const
{
    // xmlSetProp replaces an existing attribute of that name or adds a new one.
    if (nodo_ != nullptr) xmlSetProp(nodo_, Xml(hijos[indice].nombre), Xml(std::string(valor).c_str()));
}

TXMLListaTextos TXMLNodo::ListaTextos(std::span<const tHijo> hijos, int indice) const
{
    return TXMLListaTextos(*this, hijos, indice);
}

TXMLListaNodosBase::TXMLListaNodosBase(TXMLNodo padre, std::span<const tHijo> hijos, int indice)
    : padre_(std::move(padre)), hijos_(hijos), indice_(indice)
{
}

std::span<xmlNode* const> TXMLListaNodosBase::Items(std::vector<xmlNode*>& corta) const
{
    if (padre_.EsNulo()) return {};
    tDocumentoXml& documento = *padre_.documento_;
    const tHijo* hijo = &hijos_[indice_];
    // A list indexed earlier is returned from the document without walking the children.
    if (const std::vector<xmlNode*>* indexada = documento.ListaIndexada(padre_.nodo_, hijo)) return *indexada;
    corta = HijosLlamados(padre_.nodo_, hijo->nombre, documento.EspacioNombres());
    // Below the threshold, the span views corta, so the caller's vector must outlive the span it
    // gets back. Each caller declares corta locally for that reason.
    if (corta.size() < kMinimoParaIndexar) return corta;
    // At 32 items or more the collected vector moves into the document, and later calls hit the
    // lookup above.
    return documento.IndexaLista(padre_.nodo_, hijo, std::move(corta));
}

int TXMLListaNodosBase::Count() const
{
    std::vector<xmlNode*> corta;
    return static_cast<int>(Items(corta).size());
}

uint32_t TXMLListaNodosBase::LineaItem(int i) const
{
    const TXMLNodo item = NodoItem(i);
    // Out of range, or on a null parent, this falls back to the parent's line.
    return item.EsNulo() ? padre_.Linea() : item.Linea();
}

TXMLNodo TXMLListaNodosBase::NodoItem(int i) const
{
    std::vector<xmlNode*> corta;
    const std::span<xmlNode* const> items = Items(corta);
    // Negative or too-large indexes give a null handle instead of reading past the span.
    if (i < 0 || i >= static_cast<int>(items.size())) return {};
    return TXMLNodo(padre_.documento_, items[i]);
}

TXMLNodo TXMLListaNodosBase::NuevoItem(int i) const
{
    if (padre_.EsNulo()) return {};
    tDocumentoXml& documento = *padre_.documento_;
    std::vector<xmlNode*> corta;
    const std::span<xmlNode* const> items = Items(corta);
    // Out-of-range positions are clamped: with 4 items, i = -3 inserts at 0 and i = 10 appends
    // after the last one.
    const std::size_t posicion = static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(items.size())));

    xmlNode* nuevo = nullptr;
    // The first repetition has no sibling of its own name to go beside, so it takes its place by
    // schema order.
    if (items.empty()) {
        nuevo = CreaEnSuSitio(documento, padre_.nodo_, hijos_, indice_);
    } else if (xmlNode* creado = documento.NuevoElemento(padre_.nodo_, hijos_[indice_].nombre)) {
        // A later repetition goes just before item posicion, or just after the last item, keeping
        // all repetitions next to each other.
        nuevo = posicion < items.size() ? xmlAddPrevSibling(items[posicion], creado)
                                        : xmlAddNextSibling(items.back(), creado);
    }
    // Only an indexed list needs updating, since a short one is collected again on the next call.
    // The span items is not used after this insert, which may reallocate the vector it views.
    if (std::vector<xmlNode*>* indexada = documento.ListaIndexada(padre_.nodo_, &hijos_[indice_]);
        indexada != nullptr && nuevo != nullptr)
        indexada->insert(indexada->begin() + static_cast<std::ptrdiff_t>(posicion), nuevo);
    return TXMLNodo(padre_.documento_, nuevo);
}

TXMLNodo NuevoDocumento(const char* espacioNombres)
{
    // The document itself is owned by tDocumentoLibxml, and the early returns below release it.
    tDocumentoLibxml documento(xmlNewDoc(Xml("1.0")));
    if (!documento) return {};
    // Element names then come from one dictionary, as in a parsed document.
    documento->dict = xmlDictCreate();
    xmlNode* raiz = xmlNewDocNode(documento.get(), nullptr, Xml("Document"), nullptr);
    if (raiz == nullptr) return {};
    // The namespace is declared on the root as its default, so NuevoElemento finds it from any
    // element below.
    xmlSetNs(raiz, xmlNewNs(raiz, Xml(espacioNombres), nullptr));
    xmlDocSetRootElement(documento.get(), raiz);
    return TXMLNodo(std::make_shared<tDocumentoXml>(std::move(documento), espacioNombres), raiz);
}

bool CargaRaiz(const std::string& fichero, const char* espacioNombres, TXMLNodo& raiz, std::string& error)
{
    // A tree kept earlier under this file name is used first; only without one is the file parsed
    // again.
    tDocumentoLibxml documento = TomaDocumentoConservado(fichero);
    if (!documento) documento = LeeFicheroXml(fichero, 0, error);
    if (!documento) return false;
    xmlNode* elementoRaiz = xmlDocGetRootElement(documento.get());
    // The namespace given is bound as is, without comparing it to the root's own. A document
    // without a root element yields a null handle.
    raiz = TXMLNodo(std::make_shared<tDocumentoXml>(std::move(documento), espacioNombres), elementoRaiz);
    return true;
}

bool GuardaDocumento(const TXMLNodo& nodo, const std::string& fichero)
{
    // Writes with format 0, so no indentation is added. libxml returns a negative count on
    // failure.
    return !nodo.EsNulo() && xmlSaveFormatFileEnc(fichero.c_str(), nodo.NodoLibxml()->doc, "UTF-8", 0) >= 0;
}

} // namespace VistaXml
