// The value phase of the pain.008.001.02 verifier: the walk of the message
// block by block and transaction by transaction, with the checks of each,
// the totals and the summary file.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reports/Verificador.h"
#include "engine/xmlcomun/VerificacionXml.h"

// Empties the request's findings list, walks its file and writes the summary
// file ficheroDat: a line for the file (presenter; its identification;
// transactions; cents) and one per block (creditor; account; collection
// date; transactions; cents). The totals codes 1082 to 1085 are left out for
// a part of a split file. The answer receives the last block's
// transactions, cents and declared totals, and the file's declared totals.
// A bad declaration is finding 1233; an unreadable file fails. 0 when
// nothing was recorded, 1 otherwise.
int32_t CompruebaValoresXsd19(const tPeticionVerificacion& peticion, const std::string& ficheroDat,
                              const tDeclaracionXml& declaracion, tRespuestaVerificacion& respuesta);
