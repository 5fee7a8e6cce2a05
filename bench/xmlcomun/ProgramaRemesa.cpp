/*
 * Gives each XML verifier's benchmark two shared entry points: a command-line program that either
 * writes a remittance file or verifies one and prints how many findings it had, and a Google
 * Benchmark body that writes a file once and times its verification on every iteration. Both go
 * through Verifica, which deletes the previous report beside the file, runs the verifier and
 * counts the erroneous notices. The generator and the verifier come in as function pointers, so
 * one body serves every norm.
 */
#include "bench/xmlcomun/ProgramaRemesa.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/reports/ListadoAvisos.h"
#include "shared/Llamada.h"

namespace {

// The verification of one file as the entry point runs it; the number of findings.
std::size_t Verifica(tVerificador verifica, const std::string& fichero, const std::string& pub, bool& correcta)
{
    // Lives until Verifica returns, so the scope it opens covers both the verification and the
    // counting of notices.
    const tAmbitoLlamada llamada;
    // Deletes the report an earlier run left beside the file, so every iteration starts from the
    // same state; an absent file is not an error here.
    std::filesystem::remove(fichero + ".txt");
    tListaAvisos avisos;
    correcta = verifica({.Fichero = fichero, .rutaPub = pub, .ListaDeAvisos = avisos}).correcta;
    // The count is of erroneous notices only, while correcta comes from the verifier's own result,
    // so the two can be reported independently.
    return avisos.ContadorErroneos();
}

} // namespace

int ProgramaRemesa(int argc, char** argv, tGeneradorRemesa genera, tVerificador verifica)
{
    // With no arguments the command is empty and falls through to the usage text and exit code 2.
    const std::string orden = argc > 1 ? argv[1] : "";
    if (orden == "genera" && argc >= 4) {
        std::ofstream salida(argv[2], std::ios::binary | std::ios::trunc);
        // atoll turns a non-numeric count into 0; findings are requested only when the fourth
        // argument is exactly "hallazgos".
        genera(salida, std::atoll(argv[3]), argc > 4 && std::string(argv[4]) == "hallazgos");
        return salida.good() ? 0 : 1;
    }
    if (orden == "verifica" && argc >= 4) {
        bool correcta = false;
        const std::size_t hallazgos = Verifica(verifica, argv[2], argv[3], correcta);
        std::cout << (correcta ? "correcta" : "con hallazgos") << ": " << hallazgos << " hallazgos\n";
        // Returns 0 with or without findings; the outcome is only printed, so /usr/bin/time runs
        // are not failed by it.
        return 0;
    }
    std::cerr << "uso: " << argv[0] << " genera FICHERO TRANSACCIONES [hallazgos] | " << argv[0]
              << " verifica FICHERO CARPETA_PUB\n";
    return 2;
}

void MideVerificacion(benchmark::State& estado, tGeneradorRemesa genera, tVerificador verifica, bool conHallazgos)
{
    const int64_t transacciones = estado.range(0);
    // The count and the "_h" suffix keep the clean and the findings variants apart, e.g. 10000
    // with findings gives bench_remesa_10000_h.xml.
    const std::string fichero = (std::filesystem::temp_directory_path() /
                                 ("bench_remesa_" + std::to_string(transacciones) + (conHallazgos ? "_h" : "") + ".xml"))
                                    .string();
    {
        // The inner block closes the stream, so the file is complete on disk before the first
        // verification reads it.
        std::ofstream salida(fichero, std::ios::binary | std::ios::trunc);
        genera(salida, transacciones, conHallazgos);
    }
    std::size_t hallazgos = 0;
    for (auto _ : estado) {
        bool correcta = false;
        hallazgos = Verifica(verifica, fichero, ZENTORIA_PUB_DIR, correcta);
    }
    // The counter holds the findings of the last iteration; every iteration verifies the same
    // file.
    estado.counters["hallazgos"] = static_cast<double>(hallazgos);
    estado.counters["MB"] = static_cast<double>(std::filesystem::file_size(fichero)) / (1024.0 * 1024.0);
    estado.SetItemsProcessed(estado.iterations() * transacciones);
    // Removes the generated file and the two reports the verification leaves beside it.
    for (const std::string& resto : {fichero, fichero + ".txt", fichero + "(Dat).txt"}) std::filesystem::remove(resto);
}
