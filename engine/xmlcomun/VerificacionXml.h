// The driver both XML verifiers run: the XML declaration, the schema, the
// walk of every value, and the findings file. A verifier gives only its
// schema and its walk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reports/Verificador.h"

// The value phase of one message: walks the file, records its findings in
// the request's list, writes the summary file ficheroDat and gives back the
// last block's transactions and cents. errorDeEstructura counts the XML
// declaration as bad without reading it. 0 when nothing was recorded.
using tRecorridoXml = int32_t (*)(const tPeticionVerificacion& peticion, const std::string& ficheroDat,
                                  bool errorDeEstructura, int64_t& documentos, int64_t& importe);

struct tMensajeXml {
    // Schema file in the settings folder: "pain.008.001.02.xsd".
    std::string_view esquema;
    tRecorridoXml recorrido;
};

// Verifies one file (the whole remittance, or one part of a split one): the
// summary (unless the file is not a usable document) and the findings,
// appended to the findings file. Passed when the file is valid against the
// schema and nothing was recorded.
tRespuestaVerificacion VerificaMensajeXml(const tPeticionVerificacion& peticion, const tMensajeXml& mensaje);

// The declaration check and the schema validation against dirpub + esquema.
// False when either fails; ErrorEstructura tells that validation failed
// without any schema error (the file is not a document at all). The schema
// errors go to ListaErroresXSD, the validator's text to alistaErrores.
bool VerificaEstructuraXml(const std::string& afichero, std::string_view esquema,
                           std::vector<std::string>& alistaErrores, bool& ErrorEstructura,
                           std::vector<std::string>& ListaErroresXSD, const std::string& dirpub);
