// Large pain.008.001.02 files for the verifier's benchmarks, written at run
// time one element per line as the filter leaves them.
#pragma once

#include <cstdint>
#include <ostream>

// A valid remittance of two blocks sharing the transactions. With
// conHallazgos every debtor is identified by both a BIC and another
// identification, one finding per transaction.
void EscribeRemesa19(std::ostream& salida, int64_t transacciones, bool conHallazgos);
