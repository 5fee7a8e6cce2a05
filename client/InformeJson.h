// zentoria-verify's machine-readable output: one JSON object per verified file.
#pragma once

#include <string>

#include "client/VerificaFichero.h"

// The file's object, as compact JSON text: "file" (as given), "norm" (null
// when unknown), "verdict" (the words of the text output), "status",
// "findings" and "summary" (the summary file's lines).
std::string DevuelveJsonResultado(const std::string& fichero, const tResultadoVerificacion& resultado);
