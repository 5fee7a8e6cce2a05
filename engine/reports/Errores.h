// Wording and severity of finding codes, from the catalogue files of the
// settings folder. A deployment grades or silences a check by editing a line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Decodes a catalogue value as UTF-8, the catalogue's way: a malformed or
// truncated sequence ends the text there.
std::string convertir_utf8_ansi(std::string_view Source);

namespace Errores {
// Description of an XML or engine-level code, from dir + "EncuestaZentoria.ini".
std::string devuelveError(const std::string& dir, int32_t error);
} // namespace Errores

namespace ErroresPlanos {
// Description of a flat Norma 19.14 or 34.14 code, from the norm's catalogue
// at that full path.
std::string devuelveError(const std::string& fichero, int32_t error);
} // namespace ErroresPlanos

// Both flat norms word their codes the same way, each from its own catalogue.
namespace Errores19SEPA = ErroresPlanos;
namespace Errores34SEPA = ErroresPlanos;

// Severity of an XML or engine-level code: TipoError becomes "ERROR", "AVISO"
// or "NO INFORMA"; true exactly when the code is reported.
bool CompruebaErrorEnEncuesta(const std::string& dirDocum, const std::string& numError, std::string& TipoError);

// The same for the flat norms, from the severity file at that full path.
bool CompruebaErrorEnEncuesta19y34S(const std::string& fichero, int32_t numError, std::string& TipoError);
