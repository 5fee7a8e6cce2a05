// Identification checks of the parties of a pain.008.001.02 message, by the
// SEPA rules of each party's role (its figure).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/xmlcomun/ReglasXml.h"
#include "engine/xmlcomun/DatosParte.h"

// Figures: the party a record describes.
inline constexpr int32_t kFiguraPresentador = 1;          // GrpHdr/InitgPty
inline constexpr int32_t kFiguraUltimoAcreedorBloque = 2; // PmtInf/UltmtCdtr
inline constexpr int32_t kFiguraUltimoAcreedorAdeudo = 3; // DrctDbtTxInf/UltmtCdtr
inline constexpr int32_t kFiguraDeudor = 4;               // DrctDbtTxInf/Dbtr
inline constexpr int32_t kFiguraUltimoDeudor = 5;         // DrctDbtTxInf/UltmtDbtr

// Checks the identification of one party (called only when its element has
// child elements). ultimoAcreedorEnBloque (the block's fact that it also has
// an ultimate creditor; null where there is none) counts for figure 3 only;
// NumeroAcreedor is the block's, from 0. Another figure checks nothing.
void CompruebaAdicionales19Sepa(int32_t aBLoque, const tInformacionOrdyBenef& infAdicional,
                                const bool* ultimoAcreedorEnBloque, int64_t NumeroAcreedor,
                                tRegistroHallazgos& registro);
