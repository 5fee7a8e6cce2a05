// Large pain.008.001.02 files for the verifier's benchmarks, written at run
// time one element per line as the filter leaves them.
#pragma once

#include <ostream>

// A valid remittance of `bloques` blocks of `adeudosPorBloque` transactions.
// With conHallazgos every debtor is identified by both a BIC and another
// identification, one finding per transaction.
void EscribeRemesa19(std::ostream& salida, int bloques, int adeudosPorBloque, bool conHallazgos);
