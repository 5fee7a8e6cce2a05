// Verifies a generated Norma 34.14 file of 100,000 transfers (SEPA transfer
// blocks with their optional records on every tenth transfer, other transfer
// and cheque blocks) and reports the throughput in bytes per second.
#include <benchmark/benchmark.h>

#include "bench/flat/RemesasPlanas.h"
#include "engine/flat/verif34s/verif34S.h"
#include "engine/reports/Catalogo.h"

namespace {

void VerificarNormaE34S_100000Transferencias(benchmark::State& state)
{
    MideVerificadorPlano(state, VerificarNormaE34S, kCatalogo34S, Transferencias34(100000));
}

BENCHMARK(VerificarNormaE34S_100000Transferencias)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
