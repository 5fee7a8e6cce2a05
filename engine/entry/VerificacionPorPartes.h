// Verification of a large XML file in parts: the file is cut into small
// complete documents, one folder per payment-information block, each part is
// verified with its totals findings off, and the entry point compares the
// declared totals of every block and of the file with the sums over the parts.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reports/Verificador.h"
#include "shared/Norma.h"

// Verifies the request's file (norm "U19" or "U34") in parts of at most
// documentosPartix transactions, each with the request's settings and
// findings list and its totals findings off. The parts live in a folder of
// their own beside the file and are all removed before returning. The general
// findings file gets every part's findings once, with line 0, then the totals
// findings; the summary gets one line per block under the file's line. A file
// without any block, one whose structure the parts cannot hold as it is
// written, or one with a part that is not a document, is verified whole, so
// that the verdict and the findings' codes are always those of the whole
// file. True when every part passed and no totals finding was reported.
bool VerificaPorPartes(const tPeticionVerificacion& peticion, tNorma Norma, int32_t documentosPartix,
                       tVerificador verifica);
