// Throughput of the character filter and the XML normalisation on a 50 MB
// direct-debit file, generated here and removed afterwards, beside two
// references run in the same program: the same work in two steps, and only
// reading the file and rewriting it; and the filter as the engine runs it,
// with the line map.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/filter/CaracteresAEB.h"
#include "engine/filter/FicherosFiltro.h"
#include "engine/reports/FicherosTexto.h"

namespace {

constexpr std::size_t kTamanoObjetivo = 50u * 1024 * 1024;

// An indented pain.008 transaction with an 8-bit and a UTF-8 accented name.
std::string Transaccion(std::size_t numero)
{
    const std::string n = std::to_string(numero);
    return "      <DrctDbtTxInf>\r\n"
           "        <PmtId>\r\n"
           "          <EndToEndId>REF-" + n + "</EndToEndId>\r\n"
           "        </PmtId>\r\n"
           "        <InstdAmt Ccy=\"EUR\">125.40</InstdAmt>\r\n"
           "        <DrctDbtTx>\r\n"
           "          <MndtRltdInf>\r\n"
           "            <MndtId>MANDATO-" + n + "</MndtId>\r\n"
           "            <DtOfSgntr>2024-01-15</DtOfSgntr>\r\n"
           "          </MndtRltdInf>\r\n"
           "        </DrctDbtTx>\r\n"
           "        <DbtrAgt><FinInstnId><BIC>CAIXESBBXXX</BIC></FinInstnId></DbtrAgt>\r\n"
           "        <Dbtr><Nm>JOS\xC9 MU\xC3\x91OZ CAMPA\xD1" "A &amp; HIJOS</Nm></Dbtr>\r\n"
           "        <DbtrAcct><Id><IBAN>ES9121000418450200051332</IBAN></Id></DbtrAcct>\r\n"
           "        <RmtInf><Ustrd>CUOTA SOCIO " + n + "; ENERO</Ustrd></RmtInf>\r\n"
           "      </DrctDbtTxInf>\r\n";
}

void GeneraRemesa(const std::string& ruta)
{
    std::ofstream salida(ruta, std::ios::binary);
    salida << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\r\n"
              "  <CstmrDrctDbtInitn>\r\n"
              "    <PmtInf>\r\n";
    std::size_t escritos = 0;
    for (std::size_t i = 0; escritos < kTamanoObjetivo; ++i) {
        const std::string t = Transaccion(i);
        salida << t;
        escritos += t.size();
    }
    salida << "    </PmtInf>\r\n  </CstmrDrctDbtInitn>\r\n</Document>\r\n";
}

// Runs `paso` on a fresh copy of a generated remittance in every iteration;
// false from it stops the benchmark.
template <class tPaso>
void MideSobreRemesa(benchmark::State& state, tPaso paso)
{
    std::random_device azar;
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("zentoria-bench-filtro-" + std::to_string(azar()));
    std::filesystem::create_directories(carpeta);
    const std::string original = (carpeta / "original.xml").string();
    const std::string remesa = (carpeta / "remesa.xml").string();
    GeneraRemesa(original);
    const auto tamano = static_cast<std::int64_t>(std::filesystem::file_size(original));

    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::copy_file(original, remesa, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(remesa + "(Ajuste).txt");
        state.ResumeTiming();
        if (!paso(remesa, remesa + "_Copia")) state.SkipWithError("a step failed");
    }
    state.SetBytesProcessed(state.iterations() * tamano);
    state.counters["MB"] = static_cast<double>(tamano) / (1024.0 * 1024.0);

    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
}

bool Filtra(const std::string& remesa, const std::string& copia, tSalidaXml salida, tMapaLineas* mapa = nullptr)
{
    tAjustesFiltro ajustes;
    return AplicaFiltroCaracteres(remesa, copia, remesa + "(Filtrado).txt", remesa + "(Ajuste).txt", false, ajustes, 50,
                                  salida, mapa);
}

// The filter writes the file already re-broken.
void BM_FiltroYFormalizacionXml(benchmark::State& state)
{
    MideSobreRemesa(state, [](const std::string& remesa, const std::string& copia) {
        return Filtra(remesa, copia, tSalidaXml::Formalizada);
    });
}

// What the engine does: the same, with where each line began in the file.
void BM_FiltroYFormalizacionXmlConMapa(benchmark::State& state)
{
    MideSobreRemesa(state, [](const std::string& remesa, const std::string& copia) {
        tMapaLineas mapa;
        return Filtra(remesa, copia, tSalidaXml::Formalizada, &mapa);
    });
}

// Reference: the same result in two steps, each writing the file.
void BM_FiltroYFormalizacionEnDosPasos(benchmark::State& state)
{
    MideSobreRemesa(state, [](const std::string& remesa, const std::string& copia) {
        return Filtra(remesa, copia, tSalidaXml::Filtrada) && FormalizaFicheroXML(remesa, copia) &&
               ReemplazaPorCopia(copia, remesa);
    });
}

// Reference: reading the file whole and putting a copy in its place, the
// least any filter that rewrites it must cost.
void BM_SoloLeerYReescribir(benchmark::State& state)
{
    MideSobreRemesa(state, [](const std::string& remesa, const std::string& copia) {
        std::string texto;
        return LeeContenidoFichero(remesa, texto) && SustituyeFichero(copia, texto) && ReemplazaPorCopia(copia, remesa);
    });
}

BENCHMARK(BM_FiltroYFormalizacionXml)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiltroYFormalizacionXmlConMapa)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiltroYFormalizacionEnDosPasos)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoloLeerYReescribir)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
