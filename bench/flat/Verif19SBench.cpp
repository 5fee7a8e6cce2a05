// Verifies a generated Norma 19.14 presentation of 100,000 debits (three
// creditors, several collection dates, optional records on every tenth
// debit) and reports the throughput in bytes per second.
#include <benchmark/benchmark.h>

#include "bench/flat/RemesasPlanas.h"
#include "engine/flat/verif19s/verif19S.h"
#include "engine/reports/Catalogo.h"

namespace {

void VerificarNormaE19S_100000Adeudos(benchmark::State& state)
{
    MideVerificadorPlano(state, VerificarNormaE19S, kCatalogo19S, Adeudos19(100000));
}

BENCHMARK(VerificarNormaE19S_100000Adeudos)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
