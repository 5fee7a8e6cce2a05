// Identification checks of the parties of a pain.008.001.02 message, by the
// SEPA rules of each party's role (its figure).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/xmlcomun/ReglasXml.h"
#include "shared/Tipos.h"

// Figures: the party a record describes.
inline constexpr int32_t kFiguraPresentador = 1;          // GrpHdr/InitgPty
inline constexpr int32_t kFiguraUltimoAcreedorBloque = 2; // PmtInf/UltmtCdtr
inline constexpr int32_t kFiguraUltimoAcreedorAdeudo = 3; // DrctDbtTxInf/UltmtCdtr
inline constexpr int32_t kFiguraDeudor = 4;               // DrctDbtTxInf/Dbtr
inline constexpr int32_t kFiguraUltimoDeudor = 5;         // DrctDbtTxInf/UltmtDbtr

// Checks the identification of one party (called only when its element has
// child elements). aExisteBloqueUltimoOrdenanteCabPago (the block also has an
// ultimate creditor) counts for figure 3 only; the numbers are the block's and
// the transaction's, from 0. Another figure checks nothing.
void CompruebaAdicionales19Sepa(int32_t aBLoque, const tInformacionOrdyBenef& infAdicional,
                                bool aExisteBloqueUltimoOrdenanteCabPago, int64_t NumeroAcreedor, int64_t Numeroadeudo,
                                tRegistroHallazgos& registro);
