// A table case for the block and transaction rules of the pain.008 verifier.
#pragma once

#include "tests/support/CasosReglasXml.h"
#include "tests/verif19xml/Verifica19.h"

// Transaction j of block k (both from 0).
tLineaEsperada EnAdeudo(int k, int j, const char* contenedor, const char* linea);

using tCasoRegla19 = tCasoRegla<tRemesa19>;
using ConCasosReglas19 = ConCasosReglas<tRemesa19, ConVerificador19>;
