// The pieces the two XML verifiers share around schema validation: the XML
// declaration check, the schema errors turned into findings "3000" and the
// findings file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reports/ListadoAvisos.h"

// The first line of the file, without its blanks, holds version="1.0" and
// encoding="UTF-8" (letter case counts). `legible` is false, and the answer
// too, when the file cannot be read.
bool CompruebaDeclaracionXml(const std::string& fichero, bool& legible);

// One schema error line of the validator, cut into the element path and the message.
struct tErrorXsdTroceado {
    // One step per element: its tag and its position, "<PmtInf>[2]".
    std::vector<std::string> ListaEtiquetas;
    // The validator's reason, its first letter in upper case.
    std::string mensaje;
};

// Cuts an error line "ERROR :" + source + "Posición en fichero: " + path +
// reason, whose path steps and element names are qualified with their
// namespaces. A line without "fichero:" is a failure text: its message is the
// line from its ninth character on.
tErrorXsdTroceado TroceaErrorXsd(std::string_view lineaError);

// Adds one finding "3000" (severity "ERROR", block "XSD", never asked of the
// catalogue) per error line, with the line of the element its path names in
// ficheroRemesa.
void escribeResumenVerificacion(const std::vector<std::string>& listaErroresXSD, const std::string& ficheroRemesa,
                                tListaAvisos& ListaDeAvisos);

// Appends every row of the findings list to the findings file, one line each.
void EscribeErroresXsd(const tListaAvisos& ListaDeAvisos, const std::string& FicheroLog);
