// The frame both XML verifiers run: a schema phase, a value phase (the walk
// of the message) and an output phase that turns the schema errors into
// findings after the walk's and writes the findings file.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/entry/ContextoEjecucion.h"
#include "engine/reports/FicherosLog.h"
#include "engine/reports/HallazgosXsd.h"
#include "engine/reports/ListadoAvisos.h"
#include "engine/reports/ReglasXml.h"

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

// The value phase around a message's own walk: the findings list emptied,
// the XML declaration checked, the file loaded (an empty message when it
// cannot be, after finding "4000"), the walk, its two totals and the
// summary file. A walk tRecorrido gives its file kind for the line lookups
// (kTipoFichero), its code for a bad declaration (kDeclaracionErronea),
// NewDocument and LoadDocument of its binding, is made from the recorder and
// omitirErroresDeTotales, and has Recorre(documento), TotalesUltimoBloque()
// and Resumen(). 0 when nothing was recorded and nothing failed.
template <class tRecorrido>
int32_t CompruebaValoresXml(const std::string& aFicheroXml, const std::string& ficheroDat,
                            tListaAvisos& ListaDeAvisos, const std::string& dirpub, bool omitirErroresDeTotales,
                            int64_t& totalDocumentosPorFichero, int64_t& totalImportePorFichero,
                            bool errorDeEstructura)
{
    ListaDeAvisos.Vacia();
    Contexto().gRemesaErronea = false;
    int32_t error = 0;
    tRegistroHallazgos registro(ListaDeAvisos, dirpub, aFicheroXml, tRecorrido::kTipoFichero);
    try {
        bool legible = true;
        const bool declaracionCorrecta = !errorDeEstructura && CompruebaDeclaracionXml(aFicheroXml, legible);
        if (!legible) error = 1;
        else if (!declaracionCorrecta) registro.RegistraEnLineaCero(tRecorrido::kDeclaracionErronea, "0");

        auto documento = tRecorrido::NewDocument();
        std::string fallo;
        if (!tRecorrido::LoadDocument(aFicheroXml, documento, fallo)) registro.RegistraError("4000", fallo, "0", "0");

        tRecorrido recorrido(registro, omitirErroresDeTotales);
        recorrido.Recorre(documento);
        totalDocumentosPorFichero = recorrido.TotalesUltimoBloque().documentos;
        totalImportePorFichero = recorrido.TotalesUltimoBloque().centimos;
        vuelcaInformacionDeDat(ficheroDat, recorrido.Resumen());
    } catch (const std::exception&) {
        error = 1;
    }
    return Contexto().gRemesaErronea ? 1 : error;
}

// Validates afichero against the schema file: the validator's verdict, with
// the outputs of a schema phase. A failure to validate is never a success.
bool ValidaContraEsquema(const std::string& afichero, const std::string& esquema, std::vector<std::string>& alista,
                         bool& ErrorEstructura, std::vector<std::string>& ListaErroresXSD);
