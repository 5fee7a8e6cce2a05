// The settings files a verification reads. A code the catalogue does not hold
// is simply not reported, so a missing catalogue, table or schema would let a
// file full of errors pass: the engine refuses to verify without them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Code of the finding that names a settings file the engine cannot read. It
// cannot come from the catalogue, which may be the file that is missing.
inline constexpr std::string_view kCodigoAjusteIlegible = "5000";

// A settings file the verification cannot rely on.
struct tAjusteIlegible {
    std::string nombre;
    // Why a file that can be read is unfit (a catalogue with a severity letter
    // it does not know, or without codes its norm raises); empty when the file
    // is missing, unreadable or, for a catalogue, without a single entry.
    std::string fallo;
};

// The first of these settings files in rutaPub that cannot be relied on;
// nothing when all can. catalogo is the norm's catalogue or severity file;
// esquema its schema, empty for a flat norm. The reference tables are always
// needed. The catalogue must hold every code of the one shipped with the
// engine: that is the list of the codes the verifiers raise.
std::optional<tAjusteIlegible> DevuelveAjusteIlegible(const std::string& rutaPub, std::string_view catalogo,
                                                      std::string_view esquema);

// Appends the finding that names the file and its folder to the findings
// file, in the layout of a flat norm or of an XML one. False when it cannot
// be written.
bool EscribeAjusteIlegible(const std::string& FicheroLog, bool esPlano, const std::string& rutaPub,
                           const tAjusteIlegible& ajuste);
