/*
 * Turns a block and transaction index into the ordinal of its <DrctDbtTxInf> across the whole
 * remittance.
 */
#include "tests/verif19xml/CasosReglas19.h"

tLineaEsperada EnAdeudo(int k, int j, const char* contenedor, const char* linea)
{
    int anteriores = 0;
    for (int bloque = 0; bloque < k; ++bloque) anteriores += tRemesa19::kAdeudosPorBloque[bloque];
    return {"<DrctDbtTxInf>", anteriores + j + 1, contenedor, linea};
}
