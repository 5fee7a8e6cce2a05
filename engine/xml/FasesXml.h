// The frame both XML verifiers run: a schema phase, a value phase (the walk
// of the message) and an output phase that turns the schema errors into
// findings after the walk's and writes the findings file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reports/ListadoAvisos.h"

// The schema phase: the verdict of the validation. ErrorEstructura is set
// when the file could not be validated at all; the schema errors go to
// ListaErroresXSD, the validator's result text to alista.
using tFaseEstructuraXml = bool (*)(const std::string& afichero, std::vector<std::string>& alista,
                                    bool& ErrorEstructura, std::vector<std::string>& ListaErroresXSD,
                                    const std::string& dirpub);
// The value phase: 0 when the walk recorded nothing and met no failure.
using tFaseValoresXml = int32_t (*)(const std::string& aFicheroXml, const std::string& ficheroDat,
                                    tListaAvisos& ListaDeAvisos, const std::string& dirpub,
                                    bool omitirErroresDeTotales, int64_t& totalDocumentosPorFichero,
                                    int64_t& totalImportePorFichero, bool errorDeEstructura);

struct tFasesXml {
    tFaseEstructuraXml estructura;
    tFaseValoresXml valores;
    // The message's namespace, which the schema errors' paths and names carry.
    const char* espacioNombres;
};

// Runs the phases; true when the file passed both the schema and the value
// phase. The walk is skipped only when the file could not be validated at all.
bool VerificaPorFases(const tFasesXml& fases, const std::string& FicheroXml, const std::string& FicheroDat,
                      const std::string& FicheroLog, tListaAvisos& ListaDeAvisos, const std::string& dirpub,
                      bool omitirErroresDeTotales, int64_t& totalDocumentosPorFichero,
                      int64_t& totalImportePorFichero);

// Validates afichero against the schema file: the validator's verdict, with
// the outputs of a schema phase. A failure to validate is never a success.
bool ValidaContraEsquema(const std::string& afichero, const std::string& esquema, std::vector<std::string>& alista,
                         bool& ErrorEstructura, std::vector<std::string>& ListaErroresXSD);
