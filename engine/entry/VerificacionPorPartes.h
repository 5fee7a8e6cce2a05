// Verification of a large XML file in parts: the file is cut into small
// complete documents, one folder per payment-information block, each part is
// verified with its totals findings off, and the entry point compares the
// declared totals of every block and of the file with the sums over the parts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A norm's XML verifier: verifies one file (a part when
// omitirErroresDeTotales), writes its summary FicheroDat, appends its findings
// to FicheroLog and gives the transactions and cents it found. True when the
// file passed.
using tVerificaXml = std::function<bool(const std::string& Fichero, const std::string& FicheroDat,
                                        const std::string& FicheroLog, bool omitirErroresDeTotales,
                                        int64_t& documentos, int64_t& importe)>;

// Verifies `Fichero` (norm "U19" or "U34") in parts of at most
// documentosPartix transactions. The parts live in a folder of their own
// beside the file and are all removed before returning. The general findings
// file (Fichero + ".txt") gets every part's findings once, with line 0, then
// the totals findings; the summary (Fichero + "(Dat).txt") gets one line per
// block under the file's line. A file without any block is verified whole.
// True when every part passed and no totals finding was reported.
bool VerificaPorPartes(const std::string& Fichero, const std::string& Norma, const std::string& rutaPub,
                       int32_t documentosPartix, const tVerificaXml& verifica);
