// Verifies a generated Norma 34.14 file of 100,000 transfers (SEPA transfer
// blocks with their optional records on every tenth transfer, other transfer
// and cheque blocks) and reports the throughput in bytes per second.
#include <filesystem>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/flat/RemesasPlanas.h"
#include "engine/flat/verif34s/verif34S.h"
#include "shared/Llamada.h"
#include "tests/flat/Presentacion19S.h"
#include "tests/support/Ficheros.h"

namespace {

void VerificarNormaE34S_100000Transferencias(benchmark::State& state)
{
    const auto carpeta =
        std::filesystem::temp_directory_path() / ("zentoria-bench-34s-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string dir = carpeta.string() + "/";
    PreparaCarpetaPub(dir);
    EscribeEncuesta(dir + "EncuestaZentoria34S.ini");
    const std::string remesa = dir + "remesa.c34";
    const std::string contenido = Transferencias34(100000);
    EscribeFichero(remesa, contenido);

    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(remesa + ".txt");
        std::filesystem::remove(remesa + "(Dat).txt");
        ReiniciaContexto();
        state.ResumeTiming();
        tListaAvisos avisos;
        const tRespuestaVerificacion resultado = VerificarNormaE34S(
            {.Fichero = remesa, .NombreFichero = "remesa.c34", .rutaPub = dir, .ListaDeAvisos = avisos});
        if (!resultado.correcta) state.SkipWithError("the generated file did not pass");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(contenido.size()));
    std::filesystem::remove_all(carpeta);
}

BENCHMARK(VerificarNormaE34S_100000Transferencias)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
