// The driver both XML verifiers run: the XML declaration, the schema, the
// walk of every value, and the findings file. A verifier gives only its
// schema and its walk.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reports/FicherosLog.h"
#include "engine/reports/Verificador.h"
#include "engine/xmlcomun/HallazgosXsd.h"
#include "engine/xmlcomun/ReglasXml.h"

// The XML declaration of the file, read once by the driver.
struct tDeclaracionXml {
    bool legible = false;
    // version="1.0" and encoding="UTF-8" on the first line.
    bool correcta = false;
};

// The value phase of one message: walks the file, records its findings in
// the request's list (a bad declaration among them), writes the summary file
// ficheroDat and gives back in the answer the last block's transactions and
// cents, the declared totals and whether the file was a document. 0 when
// nothing was recorded.
using tRecorridoXml = int32_t (*)(const tPeticionVerificacion& peticion, const std::string& ficheroDat,
                                  const tDeclaracionXml& declaracion, tRespuestaVerificacion& respuesta);

struct tMensajeXml {
    // Schema file in the settings folder: "pain.008.001.02.xsd".
    std::string_view esquema;
    tRecorridoXml recorrido;
    // A file whose first line is not the expected declaration is not
    // validated: it counts as valid against the schema (pain.001) or not
    // (pain.008). The walk reports the declaration either way.
    bool declaracionAjenaValida = false;
};

// Verifies one file (the whole remittance, or one part of a split one): the
// summary (unless the file is not a usable document) and the findings,
// appended to the findings file. Passed when the file is valid against the
// schema and nothing was recorded.
tRespuestaVerificacion VerificaMensajeXml(const tPeticionVerificacion& peticion, const tMensajeXml& mensaje);

// The schema validation against dirpub + esquema. False when it fails;
// ErrorEstructura tells that it failed without any schema error (the file is
// not a document at all). The schema errors go to ErroresXsd, the
// validator's text to alistaErrores.
bool VerificaEstructuraXml(const std::string& afichero, std::string_view esquema,
                           std::vector<std::string>& alistaErrores, bool& ErrorEstructura,
                           std::vector<tErrorXsd>& ErroresXsd, const std::string& dirpub);

// The value phase around a message's own walk: the findings list emptied,
// the XML declaration's finding, the file loaded (an empty message when it
// cannot be, after finding "4000"), the walk, its two totals and the
// summary file. A walk tRecorrido gives its code for a bad declaration (kDeclaracionErronea) and
// its binding's document (tDocumento, NewDocument, LoadDocument); it is made
// from the recorder and omitirErroresDeTotales and has Recorre(documento),
// TotalesUltimoBloque(), DeclaradoUltimoBloque(), DeclaradoFichero() and
// Resumen(). 0 when nothing was recorded and nothing failed.
template <class tRecorrido>
int32_t RecorreMensajeXml(const tPeticionVerificacion& peticion, const std::string& ficheroDat,
                          const tDeclaracionXml& declaracion, tRespuestaVerificacion& respuesta)
{
    tListaAvisos& ListaDeAvisos = peticion.ListaDeAvisos;
    ListaDeAvisos.Vacia();
    int32_t error = 0;
    tRegistroHallazgos registro(ListaDeAvisos, peticion.rutaPub);
    try {
        if (!declaracion.legible) error = 1;
        else if (!declaracion.correcta) registro.RegistraEnLineaCero(tRecorrido::kDeclaracionErronea, "0");

        typename tRecorrido::tDocumento documento = tRecorrido::NewDocument();
        std::string fallo;
        if (!tRecorrido::LoadDocument(peticion.Fichero, documento, fallo)) {
            registro.RegistraError("4000", fallo, "0", "0");
            respuesta.esDocumento = false;
        }

        tRecorrido recorrido(registro, peticion.omitirErroresDeTotales);
        recorrido.Recorre(documento);
        respuesta.documentos = recorrido.TotalesUltimoBloque().documentos;
        respuesta.importe = recorrido.TotalesUltimoBloque().centimos;
        respuesta.declaradoBloque = recorrido.DeclaradoUltimoBloque();
        respuesta.declaradoFichero = recorrido.DeclaradoFichero();
        vuelcaInformacionDeDat(ficheroDat, recorrido.Resumen());
    } catch (const std::exception&) {
        error = 1;
    }
    // Any finding recorded, warnings included, fails the walk.
    return ListaDeAvisos.Filas().empty() ? error : 1;
}
