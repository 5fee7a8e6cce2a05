// The HTML report of files with 25,000 and 100,000 findings and 1,000
// payment blocks, side by side with copying the findings file byte for byte:
// the page's cost grows with the findings, as a copy's does.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "client/CopiaDeTrabajo.h"
#include "client/InformeHtml.h"

namespace fs = std::filesystem;

namespace {

// Number of payment-block lines written to the summary file after its first line.
constexpr int kBloques = 1'000;

// Owns a temporary folder holding the findings file and the summary that the report reads, both
// named after a remesa.xml that is not itself created; the destructor removes the whole folder.
class tCarpetaBench {
public:
    explicit tCarpetaBench(int64_t numeroHallazgos)
    {
        std::random_device azar;
        // A random suffix keeps runs that start at the same time from sharing a folder.
        raiz_ = fs::temp_directory_path() / ("zentoria-bench-informe-" + std::to_string(azar()));
        fs::create_directories(raiz_);
        std::ofstream hallazgos(Fichero() + ".txt", std::ios::binary);
        for (int64_t i = 0; i < numeroHallazgos; ++i)
            hallazgos << (i % 7 == 0 ? "AVISO" : "ERROR") << ";1043;" << 10 + i * 12
                      << ";El IBAN de la cuenta del deudor (DbtrAcct/Id/IBAN) no es v\xC3\xA1lido <ES00>;" << 1 + i / 100
                      << "\r\n";
        std::ofstream resumen(Fichero() + "(Dat).txt", std::ios::binary);
        resumen << "SUMINISTROS DEL MONCAYO SL;ES19ZZZB50876549;100000;1234567890\r\n";
        for (int i = 0; i < kBloques; ++i)
            resumen << "SUMINISTROS DEL MONCAYO SL;ES6620855261650330123456;2027-01-15;100;" << 1234567 + i << "\r\n";
    }
    ~tCarpetaBench()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(raiz_, ec);
    }
    // The base path the reports are named from: the findings file is this plus ".txt", the summary
    // this plus "(Dat).txt".
    std::string Fichero() const { return (raiz_ / "remesa.xml").string(); }

private:
    fs::path raiz_;
};

void BM_GeneraInformeHtml(benchmark::State& state)
{
    const tCarpetaBench carpeta(state.range(0));
    for (auto _ : state) {
        int32_t tipo = 0;
        GeneraInformeHtml(carpeta.Fichero(), "U19", tipo);
        benchmark::DoNotOptimize(tipo);
    }
    // Both benchmarks count the findings file's size per iteration, so their bytes per second
    // compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(carpeta.Fichero() + ".txt")));
}

// Reference: the findings file read and written once, in blocks.
void BM_CopiaDeLosHallazgos(benchmark::State& state)
{
    const tCarpetaBench carpeta(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(CopiaFichero(carpeta.Fichero() + ".txt", carpeta.Fichero() + ".copia"));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(carpeta.Fichero() + ".txt")));
}

// The argument is the number of findings lines written by tCarpetaBench.
BENCHMARK(BM_GeneraInformeHtml)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopiaDeLosHallazgos)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
