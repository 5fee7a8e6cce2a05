// generasemillas DIR: writes small starting inputs for each fuzz target into
// DIR/<target>/. The XML ones come from the test builders; the Norma 34.14 one
// is a bare skeleton of its records, for the fuzzer to fill in.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fixtures/ConstructorPain.h"

namespace fs = std::filesystem;

namespace {

void Escribe(const fs::path& carpeta, const std::string& nombre, const std::string& contenido)
{
    fs::create_directories(carpeta);
    std::ofstream(carpeta / nombre, std::ios::binary) << contenido;
}

// A 600-character record starting with the given text.
std::string Registro34(std::string_view inicio)
{
    std::string registro(inicio);
    registro.resize(600, ' ');
    return registro + "\r\n";
}

std::string Esqueleto34()
{
    const std::vector<std::string_view> registros = {
        "01ORD34145001B12345674000202612012026120A ES7921000813610123456789",
        "02SCT34145B12345674000",
        "03SCT34145002REF-1                              AES9121000418450200051332000000010003CAIXESBBXXXBENEFICIARIO UNO",
        "04SCT00000000010000000000100000000003",
        "99ORD00000000010000000000100000000005",
    };
    std::string fichero;
    for (std::string_view registro : registros) fichero += Registro34(registro);
    return fichero;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "uso: generasemillas CARPETA\n";
        return 2;
    }
    const fs::path raiz = argv[1];
    for (const auto& [bloques, operaciones] : {std::pair{1, 1}, std::pair{2, 2}}) {
        const std::string nombre = std::to_string(bloques) + "x" + std::to_string(operaciones) + ".xml";
        Escribe(raiz / "fuzz_pain008", nombre, Pain008(bloques, operaciones));
        Escribe(raiz / "fuzz_pain001", nombre, Pain001(bloques, operaciones));
        // The filter target's first byte chooses the XML filter when even.
        Escribe(raiz / "fuzz_filtro", "pain008-" + nombre, "X" + Pain008(bloques, operaciones));
        // The split target's first byte: the norm in its lowest bit, then the part size less 1.
        Escribe(raiz / "fuzz_partes", "pain008-" + nombre, "\x02" + Pain008(bloques, operaciones));
        Escribe(raiz / "fuzz_partes", "pain001-" + nombre, "\x03" + Pain001(bloques, operaciones));
    }
    Escribe(raiz / "fuzz_norma34", "esqueleto.txt", Esqueleto34());
    Escribe(raiz / "fuzz_filtro", "esqueleto34.txt", "Y" + Esqueleto34());
    return 0;
}
