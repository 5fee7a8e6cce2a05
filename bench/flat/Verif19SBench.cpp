// Verifies a generated Norma 19.14 presentation of 100,000 debits (three
// creditors, several collection dates, optional records on every tenth
// debit) and reports the throughput in bytes per second.
#include <filesystem>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/flat/RemesasPlanas.h"
#include "engine/flat/verif19s/verif19S.h"
#include "shared/Llamada.h"
#include "tests/flat/Presentacion19S.h"
#include "tests/support/Ficheros.h"

namespace {

void VerificarNormaE19S_100000Adeudos(benchmark::State& state)
{
    const auto carpeta =
        std::filesystem::temp_directory_path() / ("zentoria-bench-19s-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string dir = carpeta.string() + "/";
    PreparaCarpetaPub(dir);
    EscribeEncuesta(dir + "EncuestaZentoria19S.ini");
    const std::string remesa = dir + "remesa.c19";
    const std::string contenido = Adeudos19(100000);
    EscribeFichero(remesa, contenido);

    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(remesa + ".txt");
        std::filesystem::remove(remesa + "(Dat).txt");
        ReiniciaContexto();
        state.ResumeTiming();
        tListaAvisos avisos;
        const tRespuestaVerificacion resultado =
            VerificarNormaE19S({.Fichero = remesa, .NombreFichero = "remesa.c19", .rutaPub = dir, .ListaDeAvisos = avisos});
        if (!resultado.correcta) state.SkipWithError("the generated presentation did not pass");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(contenido.size()));
    std::filesystem::remove_all(carpeta);
}

BENCHMARK(VerificarNormaE19S_100000Adeudos)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
