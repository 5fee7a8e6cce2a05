// The two reports of a flat presentation, written from its originator list:
// the detailed findings (one line per stored finding, appended to the
// findings file the desktop program lists) and the summary (one fixed-width
// line per described party, appended to the summary file). The transfer
// verifier writes the same layouts, with its own norm code "3414".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/flat/Cedentes.h"

namespace Informes19SEPA {

// Width of a summary line, without its CR LF.
inline constexpr std::size_t kLongitudResumen = 385;

// Appends the findings of every node to NFInf (UTF-8, CR LF): each node's
// warnings, then its errors, in insertion order. Descriptions come from the
// flat catalogue ficheroError. Writes nothing for an empty list. False when
// the file cannot be written.
bool InformeDetalladoCSV(const std::string& NFInf, const tListaCedentes& ListaOrd, const std::string& ficheroError);

// Appends the summary lines to NFBase (Windows-1252, CR LF): one line for the
// presenter when it is the only node, else one per originator; a single line
// of constants for an empty list. codigo is the verification's result.
// False when the file cannot be written.
bool DatosFicheroBase(const std::string& NFBase, const std::string& NombreFichero, const tListaCedentes& ListaOrd,
                      const std::string& Norma, int32_t codigo, const std::string& NumFichero, bool convertido);

// Writes up to aLongitud characters of aCadena into the line (UTF-8) from the
// 1-based position aIEscribe, never past its end. A ";" inside a value becomes a
// space, so the separators stay where they are; a lone ";" is a separator.
void escribeEnArray(std::string& linea, std::string_view aCadena, std::size_t aLongitud, std::size_t aIEscribe);

} // namespace Informes19SEPA
