// The settings files a verification reads. A code the catalogue does not hold
// is simply not reported, so a missing catalogue, table or schema would let a
// file full of errors pass: the engine refuses to verify without them.
#pragma once

#include <string>
#include <string_view>

// Code of the finding that names a settings file the engine cannot read. It
// cannot come from the catalogue, which may be the file that is missing.
inline constexpr std::string_view kCodigoAjusteIlegible = "5000";

// Name of the first of these settings files in rutaPub that is missing,
// unreadable or, for a catalogue, without a single entry; empty when all
// can be read. catalogo is the norm's catalogue or severity file; esquema its
// schema, empty for a flat norm. The reference tables are always needed.
std::string DevuelveAjusteIlegible(const std::string& rutaPub, std::string_view catalogo, std::string_view esquema);

// Appends the finding that names the file and its folder to the findings
// file, in the layout of a flat norm or of an XML one. False when it cannot
// be written.
bool EscribeAjusteIlegible(const std::string& FicheroLog, bool esPlano, const std::string& rutaPub,
                           const std::string& nombre);
