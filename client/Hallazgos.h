// The engine's findings file read back as findings, and the verdict the
// verification window draws from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct tHallazgo {
    std::string severidad;   // "ERROR" or "AVISO"
    std::string codigo;      // as written: "1210", "066"
    std::string fila;        // XML: line in the file; flat: record number; digits only
    std::string columna;     // flat norms only: column of the record; empty for XML
    std::string descripcion; // UTF-8, without the padding of the flat layout
    std::string bloque{};    // XML only: "0" group header, payment block number, or "XSD"
};

struct tFicheroHallazgos {
    bool existe = false;
    std::vector<tHallazgo> hallazgos;
};

// One line of the XML findings file: severity;code;line;description;block.
// The description is everything between the third and the last ";", so a
// description holding ";" is kept whole.
tHallazgo DevuelveHallazgoXml(std::string_view linea);

// One line of the flat norms' detailed findings: kind;code;description padded
// to 200 characters;record;column;party;... Record and column lose their
// padding and thousands separators.
tHallazgo DevuelveHallazgoPlano(std::string_view linea);

// Reads the findings file at ruta. Each line is taken as UTF-8 when it is
// valid UTF-8 and as Windows-1252 otherwise: the engine appends its own
// lines to this file in the 8-bit code page. Empty lines are skipped.
tFicheroHallazgos LeeFicheroHallazgos(const std::string& ruta, bool esXml);

// Orders the findings by line or record number, as the window's list shows
// them; findings on the same number keep the file's order, and a number that
// cannot be read sorts as 0.
void OrdenaHallazgos(std::vector<tHallazgo>& hallazgos);

// Findings kind of the verification report: 0 when there are errors (or no
// report at all), 1 when the findings are only warnings, 2 when there are no
// findings and the summary exists.
int DevuelveTipoHallazgos(const tFicheroHallazgos& hallazgos, bool existeResumen);

