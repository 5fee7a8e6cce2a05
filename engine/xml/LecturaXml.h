// Parsing of payment files and schema files with libxml2, the one safe way:
// never the network, never a DOCTYPE (so no entity is ever expanded and no
// other file is read through the parser), line numbers exact past 65535.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// While it lives, libxml2 loads on this thread only the files inside one
// folder (a schema's includes and imports among them): a schema of the
// settings folder never reads another file of the machine. Scopes nest; each
// thread has its own.
class tCargaSoloDeCarpeta {
public:
    explicit tCargaSoloDeCarpeta(const std::filesystem::path& carpeta);
    ~tCargaSoloDeCarpeta();
    tCargaSoloDeCarpeta(const tCargaSoloDeCarpeta&) = delete;
    tCargaSoloDeCarpeta& operator=(const tCargaSoloDeCarpeta&) = delete;

    // True when the location (a path or a file:// URL) names a file inside
    // the folder; otherwise it is kept as the first location refused.
    bool Admite(std::string_view ubicacion) const;
    // The first location refused in this scope; empty when none was.
    const std::string& Rechazada() const { return rechazada_; }

private:
    std::filesystem::path carpeta_;
    mutable std::string rechazada_;
    const tCargaSoloDeCarpeta* anterior_;
};

// A file's size and modification time: another stamp means that the file
// changed on disk since it was read.
struct tSelloFichero {
    std::uintmax_t tamano = 0;
    std::filesystem::file_time_type modificado;
    bool operator==(const tSelloFichero&) const = default;
};

// The file's stamp; nothing when the file cannot be examined.
std::optional<tSelloFichero> SelloDeFichero(const std::string& fichero);

// A parsed document kept for the next reader of the same file within one
// verification, so that the typed view takes the tree the validator has just
// parsed instead of parsing the file again. The stamp tells a kept tree from
// a changed file.
struct tDocumentoConservado {
    std::string fichero;
    tSelloFichero sello;
    tDocumentoLibxml documento;
};

// Keeps the document parsed from the file, replacing any kept before.
void ConservaDocumento(const std::string& fichero, tDocumentoLibxml documento);

// The kept document of that file, unchanged since it was parsed, handed over
// to the caller; null when there is none (the caller then parses the file).
tDocumentoLibxml TomaDocumentoConservado(const std::string& fichero);

// The line where the element's start tag ends in the parsed file, exact past
// line 65535 (where libxml2 keeps only 65535 for an element). An element
// created after parsing has no line of its own and takes its parent's: it
// stands for an element the file lacks, inside that parent. An attribute or
// a text gives its element's line. 0 for none.
uint32_t LineaDeNodo(const xmlNode* nodo);

// The element's own text: its text and CDATA children joined, without the
// text of its child elements.
std::string TextoDirecto(const xmlNode* elemento);
