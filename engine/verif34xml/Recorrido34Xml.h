// The value phase of the pain.001.001.03 verifier: the walk of the message
// block by block and transaction by transaction, with the checks of each,
// the same-day rules, the totals and the summary file.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reports/Verificador.h"
#include "engine/xmlcomun/VerificacionXml.h"

// Empties the request's findings list, walks its file and writes the summary file
// ficheroDat: a line for the file (initiating party; its identification;
// transactions; cents) and one per block (originator; account; execution
// date; transactions; cents). The totals codes 2082 to 2085 are left out for
// a part of a split file. The answer receives the last block's
// transactions, cents and declared totals, and the file's declared totals.
// A bad declaration is a finding; an unreadable file fails. 0 when nothing was recorded, 1 otherwise.
int32_t CompruebaValoresXsd34(const tPeticionVerificacion& peticion, const std::string& ficheroDat,
                              const tDeclaracionXml& declaracion, tRespuestaVerificacion& respuesta);
