// Time of verifying a generated pain.008 file of N transactions (two blocks):
// clean, and with one finding in every transaction. Peak memory against
// xmllint: compara-con-xmllint.sh.
#include <benchmark/benchmark.h>

#include "bench/verif19xml/GeneraRemesa19.h"
#include "bench/xmlcomun/ProgramaRemesa.h"
#include "engine/verif19xml/Verificacion19Xml.h"

namespace {

void BM_Verifica19SepaXML_Limpio(benchmark::State& estado)
{
    MideVerificacion(estado, EscribeRemesa19, Verifica19SepaXML, false);
}
void BM_Verifica19SepaXML_HallazgoEnCadaAdeudo(benchmark::State& estado)
{
    MideVerificacion(estado, EscribeRemesa19, Verifica19SepaXML, true);
}

BENCHMARK(BM_Verifica19SepaXML_Limpio)->RangeMultiplier(4)->Range(6250, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verifica19SepaXML_HallazgoEnCadaAdeudo)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
