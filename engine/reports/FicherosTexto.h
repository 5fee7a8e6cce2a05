// Whole-file reads and writes, line splitting and the platform's text
// comparisons, shared by the report writers and the line index.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Letter case is ignored for ASCII letters only, as the platform's UpperCase
// (trimming and upper case are in engine/checks/Cadenas.h).
bool EsIgualSinMayusculas(std::string_view a, std::string_view b);
bool EmpiezaSinMayusculas(std::string_view texto, std::string_view prefijo);
bool ContieneSinMayusculas(std::string_view texto, std::string_view buscado);

// How many times `byte` stands in the text: a pass over a large file at the
// speed of reading it.
std::size_t CuentaByte(std::string_view texto, char byte);

// The CR and LF bytes among the 64 from `bloque` on, one bit each, the first
// byte's the lowest.
std::uint64_t FinesDeLinea64(const char* bloque);

// Calls alLeer(linea) for every line of the text. A line ends at LF, CR or
// CR LF (the ending is not part of it); a last line without ending counts.
template <class tAlLeer>
void ParaCadaLinea(std::string_view texto, tAlLeer&& alLeer)
{
    std::size_t inicio = 0;
    // The line ends at `fin`; the next starts after its ending.
    const auto Cierra = [&](std::size_t fin) {
        alLeer(texto.substr(inicio, fin - inicio));
        const bool crLf = texto[fin] == '\r' && fin + 1 < texto.size() && texto[fin + 1] == '\n';
        inicio = fin + (crLf ? 2 : 1);
    };
    // Line ends are found 64 bytes at a time; an LF taken with its CR is passed over.
    std::size_t bloque = 0;
    for (; texto.size() - bloque >= 64; bloque += 64)
        for (std::uint64_t fines = FinesDeLinea64(texto.data() + bloque); fines != 0; fines &= fines - 1)
            if (const std::size_t fin = bloque + static_cast<std::size_t>(std::countr_zero(fines)); fin >= inicio)
                Cierra(fin);
    for (std::size_t fin = bloque; fin < texto.size(); ++fin)
        if ((texto[fin] == '\r' || texto[fin] == '\n') && fin >= inicio) Cierra(fin);
    if (inicio < texto.size()) alLeer(texto.substr(inicio));
}

// A file's bytes, mapped read-only while the object lives: a large file is
// read without a copy of it in memory. Texto() is empty when the file is
// empty or cannot be read; Legible() tells the two apart.
class tFicheroMapeado {
public:
    explicit tFicheroMapeado(const std::string& fichero);
    ~tFicheroMapeado();
    tFicheroMapeado(const tFicheroMapeado&) = delete;
    tFicheroMapeado& operator=(const tFicheroMapeado&) = delete;

    std::string_view Texto() const { return texto_; }
    bool Legible() const { return legible_; }

private:
    std::string_view texto_;
    bool legible_ = false;
};

// The file's bytes; false when it cannot be read (also when it does not fit in memory).
bool LeeContenidoFichero(const std::string& fichero, std::string& contenido);
// The file's lines, bytes as stored; false when it cannot be read.
bool LeeLineasFichero(const std::string& fichero, std::vector<std::string>& lineas);

// Appends the bytes, creating the file when missing; false when it cannot be written.
bool AnadeAFichero(const std::string& fichero, std::string_view bytes);
// Replaces the file's content with the bytes; false when it cannot be written.
bool SustituyeFichero(const std::string& fichero, std::string_view bytes);
