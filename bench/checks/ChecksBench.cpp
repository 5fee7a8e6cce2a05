// Cost of the checks that run once per transaction: IBAN and creditor
// identifier. Inputs are generated at run time, valid ones mixed with a few
// broken ones, as a real remittance has them.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/checks/Cuentas.h"
#include "engine/checks/Identificadores.h"
#include "engine/checks/NIF.h"
#include "shared/Llamada.h"

namespace {

// Number of generated inputs per benchmark; the timed loops cycle through them with i++ %
// kMuestras, and with every 16th broken, 256 of the 4096 are invalid.
constexpr std::size_t kMuestras = 4096;

// Builds a string of `cuantas` decimal digits drawn from `azar`; zero or a negative count gives an
// empty string.
std::string Cifras(std::mt19937& azar, int cuantas)
{
    std::uniform_int_distribution<int> cifra(0, 9);
    std::string texto;
    for (int i = 0; i < cuantas; ++i) texto += static_cast<char>('0' + cifra(azar));
    return texto;
}

// Spanish IBANs with right CCC and IBAN check digits; every 16th is broken.
std::vector<std::string> Ibanes()
{
    // The fixed seed makes every run check the same inputs, so timings of different runs compare
    // the same work.
    std::mt19937 azar(19);
    std::vector<std::string> ibanes;
    for (std::size_t i = 0; i < kMuestras; ++i) {
        // A 20-digit account code: 8 random digits, a "00" placeholder at positions 8 and 9, then
        // 10 random digits; the next line writes the computed control digits over the placeholder.
        std::string ccc = Cifras(azar, 8) + "00" + Cifras(azar, 10);
        ccc.replace(8, 2, DevuelveDigitosDeControl(ccc));
        std::string digitos;
        // The IBAN check digits are computed over the account code followed by the country and
        // "00", with letters turned into numbers, as the IBAN mod-97 rule arranges them.
        CalculaDigitosControl(cambiaLetrasPorNumeros(ccc + "ES00"), digitos);
        std::string iban = "ES" + digitos + ccc;
        // For i = 0, 16, 32 and so on, one digit of the account code (index 10, six characters
        // into it) is raised by one, 9 wrapping to 0, so it no longer matches the check digits
        // computed above.
        if (i % 16 == 0) iban[10] = iban[10] == '9' ? '0' : static_cast<char>(iban[10] + 1);
        ibanes.push_back(iban);
    }
    return ibanes;
}

// Creditor identifiers "ES" + check digits + "000" + NIF; every 16th is broken.
std::vector<std::string> IdentificadoresAcreedor()
{
    std::mt19937 azar(34);
    std::vector<std::string> identificadores;
    for (std::size_t i = 0; i < kMuestras; ++i) {
        const std::string numero = Cifras(azar, 8);
        // The NIF letter is taken from tablaLetras at the number mod 23; for example "00012345"
        // gives stoul 12345 and index 12345 % 23 = 17.
        const std::string nif = numero + tablaLetras[std::stoul(numero) % 23];
        std::string digitos;
        CalculaDigitosControl(cambiaLetrasPorNumeros(nif + "ES00"), digitos);
        std::string identificador = "ES" + digitos + "000" + nif;
        // Index 2 is the first check digit, so the broken identifiers differ from the valid ones
        // only there.
        if (i % 16 == 0) identificador[2] = identificador[2] == '9' ? '0' : static_cast<char>(identificador[2] + 1);
        identificadores.push_back(identificador);
    }
    return identificadores;
}

void BM_verificaCodigoIBAN(benchmark::State& estado)
{
    // Built before the timed loop, so generating the inputs is not measured.
    const auto ibanes = Ibanes();
    std::size_t i = 0;
    for (auto _ : estado) benchmark::DoNotOptimize(verificaCodigoIBAN(ibanes[i++ % kMuestras]));
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_verificaCodigoIBAN);

void BM_CompruebaRefPresentadorAcreedorPlano(benchmark::State& estado)
{
    const auto identificadores = IdentificadoresAcreedor();
    std::size_t i = 0;
    // Passed by reference to each check and reused across iterations, so only the check itself is
    // timed.
    int32_t codigo = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(CompruebaRefPresentadorAcreedorPlano(identificadores[i++ % kMuestras], false, codigo));
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_CompruebaRefPresentadorAcreedorPlano);

void BM_DevuelveErroresRefAcreedorXML(benchmark::State& estado)
{
    const auto identificadores = IdentificadoresAcreedor();
    std::size_t i = 0;
    // One call per iteration, on the next sample in turn.
    for (auto _ : estado)
        benchmark::DoNotOptimize(DevuelveErroresRefAcreedorXML(identificadores[i++ % kMuestras], false));
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_DevuelveErroresRefAcreedorXML);

} // namespace

BENCHMARK_MAIN();
