// Walking a long block through the view, and validating a file with an
// error in every transaction.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/xml/XmlValidatorUnit.h"
#include "engine/xml/pain008/pain00800102.h"
#include "tests/fixtures/ConstructorPain.h"

namespace {

// Writes a single block of that many transactions under the temporary directory and returns its
// path; the stream closes when the function returns, so the file is complete before the caller
// loads it.
std::string EscribeRemesa(int transacciones, const std::string& nombre)
{
    const std::string ruta = (std::filesystem::temp_directory_path() / nombre).string();
    std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
    EscribePain008(salida, 1, transacciones);
    return ruta;
}

// Reads every transaction of one block by index, as the walk does: linear
// in the block, not quadratic.
void BM_RecorreUnBloque(benchmark::State& estado)
{
    const int transacciones = static_cast<int>(estado.range(0));
    const std::string ruta = EscribeRemesa(transacciones, "zentoria-bench-recorre.xml");
    for (auto _ : estado) {
        // A fresh document is created and loaded on each iteration, so the time measured covers
        // loading plus the walk, not the walk alone.
        pain00800102::IXMLDocumento19 documento = pain00800102::NewDocument();
        std::string error;
        pain00800102::LoadDocument(ruta, documento, error);
        // Only block 0 is walked; the file written by EscribeRemesa has exactly one block.
        const auto adeudos = documento.Get_CstmrDrctDbtInitn().Get_PmtInf().Get_Item(0).Get_DrctDbtTxInf();
        std::size_t largo = 0;
        for (int j = 0; j < adeudos.Count(); ++j) {
            largo += adeudos.Get_Item(j).Get_PmtId().Get_EndToEndId().size();
            largo += adeudos.Get_Item(j).Get_Purp().Get_Cd().size();
        }
        // Keeps the summed lengths alive so the reads cannot be optimised away.
        benchmark::DoNotOptimize(largo);
    }
    // With Complexity() the library fits the growth across the 10000 and 40000 runs; a linear fit
    // is what the benchmark expects.
    estado.SetComplexityN(transacciones);
    std::filesystem::remove(ruta);
}
BENCHMARK(BM_RecorreUnBloque)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

// Every transaction breaks the schema once: the cost per error stays flat.
void BM_ValidaConUnErrorPorTransaccion(benchmark::State& estado)
{
    const int transacciones = static_cast<int>(estado.range(0));
    const std::string ruta = EscribeRemesa(transacciones, "zentoria-bench-errores.xml");
    {
        std::ifstream entrada(ruta);
        std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
        // Renames MndtId to MndtXx in opening and closing tags, so the file stays well-formed but
        // each transaction holds one element the schema rejects; replacements have the same length
        // (8 and 9 characters), so later positions do not shift.
        for (auto p = texto.find("<MndtId>"); p != std::string::npos; p = texto.find("<MndtId>", p + 1))
            texto.replace(p, 8, "<MndtXx>");
        for (auto p = texto.find("</MndtId>"); p != std::string::npos; p = texto.find("</MndtId>", p + 1))
            texto.replace(p, 9, "</MndtXx>");
        // The edited text overwrites the file before the timed loop, so the edit itself is not
        // measured.
        std::ofstream(ruta, std::ios::binary | std::ios::trunc) << texto;
    }
    for (auto _ : estado) {
        tListaCadenas lineas;
        TXmlValidator().ValidateXml(ruta, ZENTORIA_PUB_DIR "pain.008.001.02.xsd", lineas);
        // Expects exactly one validator line per transaction; any other count marks the run as
        // failed rather than reporting a misleading time.
        if (lineas.size() != static_cast<std::size_t>(transacciones)) estado.SkipWithError("errores inesperados");
    }
    estado.SetComplexityN(transacciones);
    std::filesystem::remove(ruta);
}
BENCHMARK(BM_ValidaConUnErrorPorTransaccion)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

// Supplies main, which runs both registered benchmarks.
BENCHMARK_MAIN();
