// Cost of finding the lines of findings in a large direct-debit file: the
// line index, one transaction-level lookup per transaction (plus the same
// failing block-level lookup from every transaction), and schema-error paths.
// Each run starts a new verification, so the index is built inside it. The
// files are generated here, one block of N transactions, and removed after.
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/xmlcomun/IndiceLineas.h"
#include "engine/xmlcomun/LineaError.h"
#include "shared/Llamada.h"

namespace {

const std::filesystem::path& Carpeta()
{
    static const std::filesystem::path carpeta = [] {
        std::random_device azar;
        auto ruta = std::filesystem::temp_directory_path() / ("zentoria-bench-lineas-" + std::to_string(azar()));
        std::filesystem::create_directories(ruta);
        return ruta;
    }();
    return carpeta;
}

// A normalised pain.008 transaction, one element per line: 23 lines.
std::string Transaccion(int64_t numero)
{
    const std::string n = std::to_string(numero);
    std::string texto;
    int sangria = 6;
    const auto linea = [&](const std::string& contenido) {
        texto.append(static_cast<std::size_t>(sangria), ' ').append(contenido).append("\r\n");
    };
    const auto abre = [&](const std::string& etiqueta) { linea("<" + etiqueta + ">"); sangria += 2; };
    const auto cierra = [&](const std::string& etiqueta) { sangria -= 2; linea("</" + etiqueta + ">"); };
    const auto hoja = [&](const std::string& etiqueta, const std::string& valor) {
        linea("<" + etiqueta + ">" + valor + "</" + etiqueta + ">");
    };
    abre("DrctDbtTxInf");
    abre("PmtId"); hoja("EndToEndId", "REF-" + n); cierra("PmtId");
    linea("<InstdAmt Ccy=\"EUR\">125.40</InstdAmt>");
    abre("DrctDbtTx"); abre("MndtRltdInf");
    hoja("MndtId", "MANDATO-" + n); hoja("DtOfSgntr", "2024-01-15");
    cierra("MndtRltdInf"); cierra("DrctDbtTx");
    abre("Dbtr"); hoja("Nm", "DEUDOR " + n); cierra("Dbtr");
    abre("DbtrAcct"); abre("Id"); hoja("IBAN", "ES9121000418450200051332"); cierra("Id"); cierra("DbtrAcct");
    abre("RmtInf"); hoja("Ustrd", "CUOTA " + n); cierra("RmtInf");
    cierra("DrctDbtTxInf");
    return texto;
}

// The file of `transacciones` transactions, written on first use.
const std::string& Remesa(int64_t transacciones)
{
    static std::map<int64_t, std::string> rutas;
    auto [it, nueva] = rutas.try_emplace(transacciones);
    if (!nueva) return it->second;
    it->second = (Carpeta() / ("remesa-" + std::to_string(transacciones) + ".xml")).string();
    std::ofstream salida(it->second, std::ios::binary);
    salida << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\r\n"
              "  <CstmrDrctDbtInitn>\r\n"
              "    <GrpHdr>\r\n"
              "      <MsgId>MSG-1</MsgId>\r\n"
              "      <NbOfTxs>" << transacciones << "</NbOfTxs>\r\n"
              "    </GrpHdr>\r\n"
              "    <PmtInf>\r\n"
              "      <PmtInfId>PMT-1</PmtInfId>\r\n"
              "      <PmtMtd>DD</PmtMtd>\r\n";
    for (int64_t i = 0; i < transacciones; ++i) salida << Transaccion(i);
    salida << "    </PmtInf>\r\n  </CstmrDrctDbtInitn>\r\n</Document>\r\n";
    return it->second;
}

void BM_IndiceLineas(benchmark::State& state)
{
    const std::string& fichero = Remesa(state.range(0));
    for (auto _ : state) {
        ReiniciaContexto();
        tIndiceLineas* indice = DameIndiceLineas(fichero);
        benchmark::DoNotOptimize(indice->LineasConEtiqueta("<PmtInf>"));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(fichero)));
}

// Per transaction: its own element (found, or missing and so its first line),
// and the block-level rule that fails in every transaction and whose search
// runs to the block's end.
void BM_LineaErrorPorTransaccion(benchmark::State& state)
{
    const int64_t transacciones = state.range(0);
    const std::string& fichero = Remesa(transacciones);
    for (auto _ : state) {
        ReiniciaContexto();
        for (int64_t t = 0; t < transacciones; ++t) {
            benchmark::DoNotOptimize(
                t % 2 == 0
                    ? DevuelveLineaError("Dbtr", "DEUDOR " + std::to_string(t), "<Nm>", "</Nm>", fichero, "3", "19XML", 0, t)
                    : DevuelveLineaError("DrctDbtTxInf", "", "<UltmtDbtr>", "", fichero, "3", "19XML", 0, t));
            benchmark::DoNotOptimize(DevuelveLineaError("PmtInf", "", "<PmtTpInf>", "", fichero, "2", "19XML", 0, 0));
        }
    }
    state.SetComplexityN(transacciones);
    state.SetItemsProcessed(state.iterations() * transacciones);
}

// One schema error for every fifth transaction, spread over the whole file.
void BM_LineaErrorXSD(benchmark::State& state)
{
    const int64_t transacciones = state.range(0);
    const std::string& fichero = Remesa(transacciones);
    for (auto _ : state) {
        ReiniciaContexto();
        for (int64_t t = 1; t <= transacciones; t += 5)
            benchmark::DoNotOptimize(DevuelveLineaErrorXSD(
                {"<CstmrDrctDbtInitn>[1]", "<PmtInf>[1]", "<DrctDbtTxInf>[" + std::to_string(t) + "]", "<InstdAmt>[1]"},
                fichero));
    }
    state.SetComplexityN(transacciones);
    state.SetItemsProcessed(state.iterations() * (transacciones / 5));
}

BENCHMARK(BM_IndiceLineas)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LineaErrorPorTransaccion)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LineaErrorXSD)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(Carpeta(), error);
}
