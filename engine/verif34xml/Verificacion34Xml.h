// The pain.001.001.03 credit-transfer verifier (norm "U34"): the XML
// declaration, the schema, the walk of every value, and the findings file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reports/ListadoAvisos.h"

// Verifies one file (the whole remittance, or one part of a split one, with
// omitirErroresDeTotales): writes the summary FicheroDat (unless the file
// cannot be validated at all) and appends the findings to Ficherolog. The
// two outputs receive the transactions and the cents of the last block
// walked. True when the file passed.
bool Verificar34Xml(const std::string& FicheroXml, const std::string& FicheroDat, const std::string& Ficherolog,
                    tListaAvisos& ListaDeAvisos, const std::string& dirpub, bool omitirErroresDeTotales,
                    int64_t& totalDocumentosPorFichero, int64_t& totalImportePorFichero);

// The schema phase. A file whose first line is not the expected declaration
// is not validated and counts as schema-valid: the walk reports it. The
// result is otherwise the validator's; ErrorEstructura tells that validation
// failed without any result text (the file is not a document at all).
bool VerificaEstructura34(const std::string& afichero, std::vector<std::string>& alist, bool& ErrorEstructura,
                          std::vector<std::string>& ListaErroresXSD, const std::string& dirpub);
