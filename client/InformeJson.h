// zentoria-verify's machine-readable output: one JSON object per verified file.
#pragma once

#include <string>

#include "client/VerificaFichero.h"

// The file's object, as compact JSON text: "file" (as given), "norm" (null
// when unknown), "verdict" (the words of the text output), "status",
// "adjustments" (how many changes the filter made), "adjustment_list",
// "adjusted_copy" (where it was kept, or null), "findings" and "summary" (the
// summary file's lines). A result too large for the memory left gives the
// object of a failed verification instead.
std::string DevuelveJsonResultado(const std::string& fichero, const tResultadoVerificacion& resultado);
