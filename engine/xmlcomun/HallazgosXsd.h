// The pieces the two XML verifiers share around schema validation: the XML
// declaration check, the schema errors turned into findings "3000" and the
// findings file.
#pragma once

#include <string>
#include <vector>

#include "engine/reports/ListadoAvisos.h"
#include "engine/xml/XmlValidatorUnit.h"

// The first line of the file, without its blanks, holds version="1.0" and
// encoding="UTF-8" (letter case counts). `legible` is false, and the answer
// too, when the file cannot be read.
bool CompruebaDeclaracionXml(const std::string& fichero, bool& legible);

// Adds one finding "3000" (severity "ERROR", block "XSD", never asked of the
// catalogue) per schema violation or failure, at the line of its element
// ("0" for a failure).
void escribeResumenVerificacion(const std::vector<tErrorXsd>& ErroresXsd, tListaAvisos& ListaDeAvisos);

// Appends every row of the findings list to the findings file, one line each.
void EscribeErroresXsd(const tListaAvisos& ListaDeAvisos, const std::string& FicheroLog);
