// Recognition of a payment file's norm from its first bytes, as the
// verification window and zentoria-verify do it before calling the engine.
// The norms, their flat header records and their XML message versions are
// the rows of shared/Normas.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct tNormaIdentificada {
    // "E19S", "E34S", "U19", "U34", or "DESC" for a file of no known norm.
    std::string norma = "DESC";
    // "CORE", "COR1" or "B2B" for a Norma 19.14 file; empty otherwise.
    std::string modalidad;
    // The message version named by an XML file's root namespace, recognised
    // or not ("pain.008.001.02"); empty for a flat file.
    std::string mensaje;
    // For "DESC": what was found instead of a known norm, in UTF-8, to follow
    // the unknown-norm message ("la línea 1 no es ...", "el espacio de nombres
    // ... no se admite").
    std::string motivo;
};

// At most this much of a file is read to recognise it: enough for any
// header record and for an XML prolog with a long comment block.
inline constexpr std::size_t kPrefijoIdentificacion = 1 << 20;

// Recognises a norm from the start of a file. A UTF-8 byte-order mark is
// skipped. A flat norm is told by the first ten characters of line 1; an XML
// message by its root element's namespace, wherever the start tag stands
// after the declaration, comments, processing instructions, a document type
// and white space, its attributes spread over any number of lines (stray
// bytes before the first "<" of line 1 are passed over, as the engine's
// filter drops them).
// esTodo says that inicio holds the whole file (or all that will be read).
// Nothing when inicio ends before the answer is known and esTodo is false.
std::optional<tNormaIdentificada> IdentificaInicio(std::string_view inicio, bool esTodo);

// Reads the file at ruta in blocks until its norm is known, never more than
// kPrefijoIdentificacion bytes. Any read failure gives "DESC".
tNormaIdentificada IdentificaNorma(const std::string& ruta);
