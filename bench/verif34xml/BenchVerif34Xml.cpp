// Time of verifying a generated pain.001 file of N transfers (two blocks):
// clean, and with one finding in every transfer. Peak memory against
// xmllint: compara-con-xmllint.sh.
#include <benchmark/benchmark.h>

#include "bench/verif34xml/GeneraRemesa34.h"
#include "bench/xmlcomun/ProgramaRemesa.h"
#include "engine/verif34xml/Verificacion34Xml.h"

namespace {

void BM_Verificar34Xml_Limpio(benchmark::State& estado)
{
    MideVerificacion(estado, EscribeRemesa34, Verificar34Xml, false);
}
void BM_Verificar34Xml_HallazgoEnCadaTransferencia(benchmark::State& estado)
{
    MideVerificacion(estado, EscribeRemesa34, Verificar34Xml, true);
}

BENCHMARK(BM_Verificar34Xml_Limpio)->RangeMultiplier(4)->Range(6250, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verificar34Xml_HallazgoEnCadaTransferencia)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
