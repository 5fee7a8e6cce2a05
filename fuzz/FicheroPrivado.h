// The private folder of one fuzzing process: each input is written to a file
// there, handed to the engine, and everything the engine wrote is removed
// before the next input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

struct tFicheroPrivado {
    std::filesystem::path carpeta;
    // The file each input is written to, and the folder of the flat reports.
    std::string fichero;
    std::string salida;
    // The settings folder laid out by the build beside the program.
    std::string pub;
};

// The process's folder, created on first use and removed when the process ends.
const tFicheroPrivado& FicheroPrivado();

// Writes the input to the private file, leaving nothing else in the folder.
void EscribeEntrada(const std::uint8_t* datos, std::size_t tamano);
