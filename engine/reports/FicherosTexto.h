// Whole-file reads and writes, line splitting and the platform's text
// comparisons, shared by the report writers and the line index.
#pragma once

#include <algorithm>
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

// Calls alLeer(linea) for every line of the text. A line ends at LF, CR or
// CR LF (the ending is not part of it); a last line without ending counts.
template <class tAlLeer>
void ParaCadaLinea(std::string_view texto, tAlLeer&& alLeer)
{
    // The next LF and the next CR are searched for again only once passed, so
    // each kind of line end is looked for once over the text.
    std::size_t lf = texto.find('\n');
    std::size_t cr = texto.find('\r');
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        if (lf < inicio) lf = texto.find('\n', inicio);
        if (cr < inicio) cr = texto.find('\r', inicio);
        std::size_t fin = std::min({lf, cr, texto.size()});
        alLeer(texto.substr(inicio, fin - inicio));
        if (fin < texto.size() && texto[fin] == '\r' && fin + 1 < texto.size() && texto[fin + 1] == '\n') ++fin;
        inicio = fin + 1;
    }
}

// The file's bytes; false when it cannot be read (also when it does not fit in memory).
bool LeeContenidoFichero(const std::string& fichero, std::string& contenido);
// The file's lines, bytes as stored; false when it cannot be read.
bool LeeLineasFichero(const std::string& fichero, std::vector<std::string>& lineas);

// Appends the bytes, creating the file when missing; false when it cannot be written.
bool AnadeAFichero(const std::string& fichero, std::string_view bytes);
// Replaces the file's content with the bytes; false when it cannot be written.
bool SustituyeFichero(const std::string& fichero, std::string_view bytes);
