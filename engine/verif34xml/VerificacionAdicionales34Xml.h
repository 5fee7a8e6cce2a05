// Name and identification checks of the parties of a pain.001.001.03
// message. One sequence of tests serves every party; the party's kind
// decides its codes, a few extra or missing tests and where its lines are.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/xmlcomun/ReglasXml.h"
#include "engine/xmlcomun/DatosParte.h"

// Kinds of party, each with its element.
enum : int32_t {
    kParteIniciadora = 1,            // GrpHdr/InitgPty
    kParteOrdenante = 2,             // PmtInf/Dbtr
    kParteUltimoOrdenanteBloque = 3, // PmtInf/UltmtDbtr
    kParteUltimoOrdenante = 4,       // CdtTrfTxInf/UltmtDbtr
    kParteBeneficiario = 5,          // CdtTrfTxInf/Cdtr
    kParteUltimoBeneficiario = 6,    // CdtTrfTxInf/UltmtCdtr
};

// Checks one party of kind aBloque. aEsSepa is the transaction's kind ("1"
// a SEPA transfer; empty for the initiating party): the originator, the
// ultimate debtors and the creditor are only checked on SEPA transfers. The
// block number is from 0. Another kind checks nothing.
void compruebaInformacionAdicional(int32_t aBloque, const tInformacionOrdyBenef& parte, std::string_view aEsSepa,
                                   int64_t NumeroOrdenante, tRegistroHallazgos& registro);
