// A large flat file verified end to end through the entry point, character
// filter included, for each flat norm; the throughput in bytes per second.
#include <filesystem>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/flat/RemesasPlanas.h"
#include "engine/entry/Zentoria_DLL.h"
#include "tests/flat/Presentacion19S.h"
#include "tests/support/Ficheros.h"

namespace {

// Generates a 100,000-record file with `genera` once, then runs the whole entry point on a fresh
// copy of it in each iteration.
void ProcesaFicheroPlano(benchmark::State& state, const char* norma, std::string (*genera)(int))
{
    // The norm and the process id in the folder name give each captured benchmark its own folder.
    const auto carpeta = std::filesystem::temp_directory_path() /
                         ("zentoria-bench-procesa-" + std::string(norma) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string dir = carpeta.string() + "/";
    PreparaCarpetaPub(dir);
    EscribeEncuesta(dir + "EncuestaZentoria19S.ini");
    EscribeEncuesta(dir + "EncuestaZentoria34S.ini");
    const std::string original = dir + "original";
    const std::string remesa = dir + "remesa";
    const std::string contenido = genera(100000);
    EscribeFichero(original, contenido);

    for (auto _ : state) {
        state.PauseTiming();
        // Untimed: the copy and the removed reports make every iteration start from the same input
        // with no reports left from the last one.
        std::filesystem::copy_file(original, remesa, std::filesystem::copy_options::overwrite_existing);
        for (const char* informe : {".txt", "(Dat).txt", "(Filtrado).txt"})
            std::filesystem::remove(remesa + informe);
        state.ResumeTiming();
        // A false result marks the run as failed, since the generated file is expected to pass.
        if (!ProcesaFichero(remesa, "remesa", norma, dir, dir, "0", "1000"))
            state.SkipWithError("the generated file did not pass");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(contenido.size()));
    state.counters["MB"] = static_cast<double>(contenido.size()) / (1024.0 * 1024.0);
    std::filesystem::remove_all(carpeta);
}

// A function pointer carries no default arguments, so this wrapper fixes conContacto to false for
// the int-only signature BENCHMARK_CAPTURE passes.
std::string AdeudosSinContacto(int adeudos) { return Adeudos19(adeudos, false); }

// The norm and the generator are the captured arguments handed to ProcesaFicheroPlano.
BENCHMARK_CAPTURE(ProcesaFicheroPlano, E19S_100000Adeudos, "E19S", AdeudosSinContacto)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProcesaFicheroPlano, E34S_100000Transferencias, "E34S", Transferencias34)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
