// Large pain.001.001.03 files for the verifier's benchmarks, written at run
// time one element per line as the filter leaves them.
#pragma once

#include <cstdint>
#include <ostream>

// A valid remittance of two SEPA transfer blocks sharing the transactions.
// With conHallazgos every creditor's name is too long for a SEPA transfer,
// one finding per transaction.
void EscribeRemesa34(std::ostream& salida, int64_t transacciones, bool conHallazgos);
