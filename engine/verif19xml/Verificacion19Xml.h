// The pain.008.001.02 direct-debit verifier (norm "U19"): the XML
// declaration, the schema, the walk of every value, and the findings file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reports/ListadoAvisos.h"

// The schema, in the settings folder.
inline constexpr const char* kEsquema19Xml = "pain.008.001.02.xsd";

// Verifies one file (the whole remittance, or one part of a split one, with
// omitirErroresDeTotales): writes the summary aFicheroInf (unless the file is
// not a usable document) and appends the findings to FicheroLog. The two
// outputs receive the transactions and the cents of the last block walked.
// True when the file passed.
bool Verifica19SepaXML(const std::string& aFicheroRemesa, const std::string& aFicheroInf, const std::string& FicheroLog,
                       tListaAvisos& ListaDeAvisos, const std::string& dirpub, bool omitirErroresDeTotales,
                       int64_t& totalDocumentosPorFichero, int64_t& totalImportePorFichero);

// The declaration check and the schema validation. False when either fails;
// ErrorEstructura tells that validation failed without any schema error (the
// file is not a document at all). The schema errors go to ListaErroresXSD,
// the validator's text to alistaErrores.
bool VerificaEstructura19(const std::string& afichero, std::vector<std::string>& alistaErrores, bool& ErrorEstructura,
                          std::vector<std::string>& ListaErroresXSD, const std::string& dirpub);
