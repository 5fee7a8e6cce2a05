// Parsing of payment files and schema files with libxml2, the one safe way:
// never the network, never a DOCTYPE (so no entity is ever expanded and no
// other file is read through the parser), line numbers exact past 65535.
#pragma once

#include <memory>
#include <string>

#include <libxml/tree.h>

struct tLiberaDocumentoLibxml {
    void operator()(xmlDoc* documento) const { xmlFreeDoc(documento); }
};
using tDocumentoLibxml = std::unique_ptr<xmlDoc, tLiberaDocumentoLibxml>;

// Reads and parses a whole file. On failure returns null and leaves in error
// one line of text: the parser's first message and where it happened.
// opcionesExtra are added to the safe options (XML_PARSE_COMPACT for a tree
// that is never changed).
tDocumentoLibxml LeeFicheroXml(const std::string& fichero, int opcionesExtra, std::string& error);

// The element's own text: its text and CDATA children joined, without the
// text of its child elements.
std::string TextoDirecto(const xmlNode* elemento);
