// Wording and severity of finding codes, from the catalogue files of the
// settings folder. A deployment grades or silences a check by editing a line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/reports/Catalogo.h"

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
// or "NO INFORMA"; true exactly when the code is reported. "E" is an error,
// "A" a warning, "N" not reported; a severity that cannot be read counts as
// an error, and a code the catalogue lacks is not reported.
bool CompruebaErrorEnEncuesta(const std::string& dirDocum, const std::string& numError, std::string& TipoError);

// The same for the flat norms, from the severity file at that full path.
bool CompruebaErrorEnEncuesta19y34S(const std::string& fichero, int32_t numError, std::string& TipoError);

// What makes a catalogue unfit to grade a verification, worded to follow
// "the settings file ... is not valid:"; empty when it is fit. A severity
// letter other than E, A or N is a fault (a value with no ";" or nothing
// after it is not: it counts as an error), and so is a code of `exigidos`
// the catalogue lacks.
std::string DevuelveFalloCatalogo(const tCatalogo& catalogo, std::span<const int32_t> exigidos);
