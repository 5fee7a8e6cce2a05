// Recognition of a payment file's norm from its first lines, as the
// verification window does it before calling the engine.
#pragma once

#include <string>

struct tNormaIdentificada {
    // "E19S", "E34S", "U19", "U34", or "DESC" for a file of no known norm.
    std::string norma = "DESC";
    // "CORE", "COR1" or "B2B" for a Norma 19.14 file; empty otherwise.
    std::string modalidad;
    // The file's first line as read (8-bit, without its line end), so the
    // caller can show the start of an unknown file.
    std::string primeraLinea;
};

// Reads at most the first three lines of the file at ruta (CR, LF or CR LF end
// a line). A flat norm is told by the first ten characters of line 1; an XML
// message by its namespace on lines 1 to 3. Any read failure gives "DESC".
tNormaIdentificada IdentificaNorma(const std::string& ruta);
