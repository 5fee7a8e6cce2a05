// Time of verifying a generated pain.008 file of N transactions (two blocks):
// clean, and with one finding in every transaction. Peak memory against
// xmllint: compara-con-xmllint.sh.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/verif19xml/GeneraRemesa19.h"
#include "engine/reports/ListadoAvisos.h"
#include "engine/verif19xml/Verificacion19Xml.h"
#include "shared/Llamada.h"

namespace {

std::string FicheroGenerado(int64_t adeudos, bool conHallazgos)
{
    const std::string fichero = (std::filesystem::temp_directory_path() /
                                 ("bench_verif19xml_" + std::to_string(adeudos) + (conHallazgos ? "_h" : "") + ".xml"))
                                    .string();
    std::ofstream salida(fichero, std::ios::binary | std::ios::trunc);
    EscribeRemesa19(salida, 2, static_cast<int>(adeudos / 2), conHallazgos);
    return fichero;
}

void Verifica(benchmark::State& estado, bool conHallazgos)
{
    const int64_t adeudos = estado.range(0);
    const std::string fichero = FicheroGenerado(adeudos, conHallazgos);
    std::size_t hallazgos = 0;
    for (auto _ : estado) {
        ReiniciaContexto();
        std::filesystem::remove(fichero + ".txt");
        tListaAvisos avisos;
        Verifica19SepaXML({.Fichero = fichero, .rutaPub = ZENTORIA_PUB_DIR, .ListaDeAvisos = avisos});
        hallazgos = avisos.ContadorErroneos();
    }
    estado.counters["hallazgos"] = static_cast<double>(hallazgos);
    estado.counters["MB"] = static_cast<double>(std::filesystem::file_size(fichero)) / (1024.0 * 1024.0);
    estado.SetItemsProcessed(estado.iterations() * adeudos);
    for (const std::string& resto : {fichero, fichero + ".txt", fichero + "(Dat).txt"}) std::filesystem::remove(resto);
}

void BM_Verifica19SepaXML_Limpio(benchmark::State& estado) { Verifica(estado, false); }
void BM_Verifica19SepaXML_HallazgoEnCadaAdeudo(benchmark::State& estado) { Verifica(estado, true); }

BENCHMARK(BM_Verifica19SepaXML_Limpio)->RangeMultiplier(4)->Range(6250, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verifica19SepaXML_HallazgoEnCadaAdeudo)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
