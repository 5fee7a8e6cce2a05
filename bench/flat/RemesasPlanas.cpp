/*
 * Builds the large Norma 19.14 and 34.14 texts in memory with the tests' presentation builders,
 * and times a flat verifier over one of them. Adeudos19 and Transferencias34 return the whole file
 * as a string; MideVerificadorPlano writes it once into a folder named by process id, then, before
 * each timed call, removes the reports and resets the context outside the timing, so every
 * iteration verifies the same file from the same starting state.
 */
#include "bench/flat/RemesasPlanas.h"

#include <filesystem>
#include <unistd.h>

#include "shared/Llamada.h"
#include "tests/support/Ficheros.h"

#include "tests/flat/Presentacion19S.h"
#include "tests/flat/Presentacion34S.h"

std::string Adeudos19(int adeudos, bool conContacto)
{
    tPresentacion19 p;
    const char* fechas[] = {"20240105", "20240108", "20240109", "20240110"};
    for (int i = 0; i < adeudos; ++i) {
        // A creditor opens every 10,000 debits; its index is i / 40000 and its date cycles through
        // the four, so i = 50000 gives creditor 1 with "20240108", and 100,000 debits give
        // creditors 0, 1 and 2.
        if (i % 10000 == 0) p.Acreedor(i / 40000, fechas[(i / 10000) % 4]);
        p.Adeudo(100 + i % 5000);
        if (i % 10 != 0) continue;
        // Only debits with i % 10 == 0 get the optional records.
        p.UltimoAcreedor().TextoLibre().Modificacion();
        if (conContacto) p.Contacto();
    }
    return p.Texto();
}

std::string Transferencias34(int transferencias)
{
    constexpr int kBloque = 10000;
    tPresentacion34 p;
    // Eight tenths SEPA, one tenth other: for 100,000 transfers, sepa = 80000 and otras = 10000,
    // so 80000 to 89999 are other transfers and 90000 up cheques.
    const int sepa = transferencias * 8 / 10;
    const int otras = transferencias / 10;
    for (int i = 0; i < transferencias; ++i) {
        // Besides every 10,000th transfer, a block also opens where the type changes; for 25
        // transfers, sepa = 20 and otras = 2 open blocks at 20 and 22.
        if (i % kBloque == 0 || i == sepa || i == sepa + otras) {
            if (i < sepa) p.BloqueSct();
            else if (i < sepa + otras) p.BloqueOtr();
            else p.BloqueChq();
        }
        p.Transferencia(100 + i % 5000);
        if (i % 10 != 0) continue;
        if (i < sepa) p.IdentificacionOrdenante().IdentificacionBeneficiario().Referencias();
        else if (i < sepa + otras) p.OpcionalOtra();
        else p.OpcionalCheque();
    }
    return p.Texto();
}

void MideVerificadorPlano(benchmark::State& state, tVerificador verificador, const char* catalogo,
                          const std::string& contenido)
{
    const auto carpeta =
        std::filesystem::temp_directory_path() / ("zentoria-bench-plano-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string dir = carpeta.string() + "/";
    PreparaCarpetaPub(dir);
    EscribeEncuesta(dir + catalogo);
    const std::string remesa = dir + "remesa";
    EscribeFichero(remesa, contenido);

    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(remesa + ".txt");
        std::filesystem::remove(remesa + "(Dat).txt");
        // Reset outside the timing, so state left by one verification does not carry into the
        // next.
        ReiniciaContexto();
        state.ResumeTiming();
        tListaAvisos avisos;
        // The verifier's result, not the findings list, decides whether the iteration counts as
        // failed.
        if (!verificador({.Fichero = remesa, .NombreFichero = "remesa", .rutaPub = dir, .ListaDeAvisos = avisos})
                 .correcta)
            state.SkipWithError("the generated file did not pass");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(contenido.size()));
    std::filesystem::remove_all(carpeta);
}
