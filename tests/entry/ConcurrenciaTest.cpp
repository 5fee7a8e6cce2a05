// The engine is re-entrant: verifications running on several threads at once
// leave, byte for byte, the reports the same verifications leave one after
// another.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/entry/Zentoria_DLL.h"
#include "tests/flat/Presentacion19S.h"
#include "tests/support/Ficheros.h"
#include "tests/verif19xml/Remesa19.h"

namespace fs = std::filesystem;

namespace {

struct tCaso {
    std::string nombre;
    std::string norma;
    std::string contenido;
};

std::string Pain008(const std::function<void(const tRemesa19&)>& cambia)
{
    tRemesa19 remesa;
    cambia(remesa);
    const fs::path temporal = fs::temp_directory_path() / ("zentoria-pain008-" + std::to_string(::getpid()));
    const std::string texto = remesa.Escribe(temporal.string());
    fs::remove(temporal);
    return texto;
}

std::string Norma19(bool conError)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(1250).Adeudo(300).UltimoAcreedor().TextoLibre();
    // The first debtor's IBAN, its last digit changed.
    if (conError) Pon(p.Linea(3), 427, "2");
    return p.Texto();
}

// Each kind of outcome: a clean file, value findings, schema findings, a file
// that is no document, flat files with and without findings.
std::vector<tCaso> Casos()
{
    return {
        {"limpia.xml", "U19", Pain008([](const tRemesa19&) {})},
        {"totales.xml", "U19", Pain008([](const tRemesa19& r) {
             r.Cabecera().Set_NbOfTxs("05");
             r.Bloque(1).Set_CtrlSum("9O.50");
         })},
        {"esquema.xml", "U19", Pain008([](const tRemesa19& r) { r.Adeudo(0, 1).Get_PmtId().Set_InstrId(std::string(36, 'X')); })},
        {"rota.xml", "U19", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Document>\r\n<CstmrDrctDbtInitn>\r\n"},
        {"limpia.c19", "E19S", Norma19(false)},
        {"iban.c19", "E19S", Norma19(true)},
    };
}

// Every file a folder holds, by name.
std::map<std::string, std::string> Contenidos(const fs::path& carpeta)
{
    std::map<std::string, std::string> contenidos;
    for (const auto& entrada : fs::directory_iterator(carpeta))
        contenidos[entrada.path().filename().string()] = LeeFichero(entrada.path());
    return contenidos;
}

class Concurrencia : public ConCarpetaTemporal {
protected:
    // Verifies each case in its own folder under `carpeta`, in the given order.
    void Verifica(const fs::path& carpeta, const std::vector<tCaso>& casos)
    {
        for (const tCaso& caso : casos) {
            const fs::path dir = carpeta / caso.nombre;
            fs::create_directories(dir);
            const std::string fichero = (dir / caso.nombre).string();
            EscribeFichero(fichero, caso.contenido);
            ProcesaFichero(fichero, caso.nombre, caso.norma, kCarpetaPub, dir.string() + "/", "0", "1000");
        }
    }
};

TEST_F(Concurrencia, VariosHilosDejanLosMismosInformesQueUnoTrasOtro)
{
    const std::vector<tCaso> casos = Casos();
    Verifica(carpeta_ / "secuencial", casos);

    // Each thread runs every case a few times, each time in a folder of its own.
    constexpr int kHilos = 4;
    constexpr int kRondas = 3;
    const auto carpeta = [&](int hilo, int ronda) {
        return carpeta_ / ("hilo" + std::to_string(hilo) + "-" + std::to_string(ronda));
    };
    std::vector<std::thread> hilos;
    for (int h = 0; h < kHilos; ++h)
        hilos.emplace_back([&, h] {
            // Each thread in another order, so that different verifications overlap.
            std::vector<tCaso> orden = casos;
            std::rotate(orden.begin(), orden.begin() + h % orden.size(), orden.end());
            for (int r = 0; r < kRondas; ++r) Verifica(carpeta(h, r), orden);
        });
    for (std::thread& hilo : hilos) hilo.join();

    for (const tCaso& caso : casos) {
        const auto esperado = Contenidos(carpeta_ / "secuencial" / caso.nombre);
        ASSERT_GT(esperado.size(), 1u) << caso.nombre;
        for (int h = 0; h < kHilos; ++h)
            for (int r = 0; r < kRondas; ++r)
                EXPECT_EQ(Contenidos(carpeta(h, r) / caso.nombre), esperado) << caso.nombre << " en el hilo " << h;
    }
}

} // namespace
