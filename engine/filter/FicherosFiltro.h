// File access for the character filter: block reads and the replacement of a
// file by its filtered copy (whole files are read and written with the report
// helpers of engine/reports/FicherosTexto.h). Every failure is an answer
// (false), never an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct tCierraFichero {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using tFichero = std::unique_ptr<std::FILE, tCierraFichero>;

// Opens a file with an fopen mode ("rb", "wb", "ab"); empty when it cannot.
tFichero AbreFichero(const std::string& ruta, const char* modo);

// Writes all the bytes; false when the system refuses any of them.
bool EscribeBytes(std::FILE* f, std::string_view bytes);

// Closes a file being written and tells whether everything reached it.
bool CierraFicheroEscrito(tFichero fichero);

// Puts the finished copy in the place of the original in one step, so the
// original is never gone before its replacement is there. On failure the
// original stays as it was and the copy is removed.
bool ReemplazaPorCopia(const std::string& copia, const std::string& original);

// Reads a file in blocks of a fixed size. A filter that must look ahead a few
// bytes leaves the bytes it cannot yet decide at the end of a block; they are
// kept in front of the next block, so a sequence split by the block boundary
// is still seen whole.
class tLectorPorBloques {
public:
    tLectorPorBloques(std::FILE* fichero, std::size_t tamanoBloque);

    // Reads the next block, keeping the last `pendientes` bytes of the current
    // one in front of it. False when nothing is left or the read failed.
    bool Lee(std::size_t pendientes);

    const unsigned char* Datos() const { return bloque_.data(); }
    std::size_t Tamano() const { return tamano_; }
    // Offset in the file of Datos()[0].
    std::uint64_t Desplazamiento() const { return desplazamiento_; }
    // No byte of the file follows this block.
    bool EsUltimo() const { return ultimo_; }
    bool HayError() const { return error_; }

private:
    std::FILE* fichero_;
    std::vector<unsigned char> bloque_;
    std::size_t tamano_ = 0;
    std::uint64_t desplazamiento_ = 0;
    bool ultimo_ = false;
    bool error_ = false;
};
