// What the entry point hands every verifier and what each answers: one
// signature for the four norms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reports/ListadoAvisos.h"

struct tPeticionVerificacion {
    // The filtered (and, for XML, normalised) file; its reports are written
    // beside it under the names DevuelveNombresDerivados gives.
    std::string Fichero = {};
    // The remittance's name as the caller knows it, for the summaries.
    std::string NombreFichero = {};
    // The settings folder, ending in a separator.
    std::string rutaPub = {};
    // The day of the verification, dd/mm/yyyy, for the flat norms' date
    // comparisons; empty leaves them out.
    std::string fechaProceso = {};
    // The findings list of the XML norms, owned by the entry point for the
    // whole call (the parts of a split file share it).
    tListaAvisos& ListaDeAvisos;
    // A part of a split file: the totals are compared across the parts instead.
    bool omitirErroresDeTotales = false;
};

// The totals a message declares for a block or for the file, as written, as
// its walk read them; a total the norm does not compare there is left out.
struct tTotalesDeclarados {
    std::optional<std::string> documentos = {};
    std::optional<std::string> importe = {};
};

struct tRespuestaVerificacion {
    // The remittance passed.
    bool correcta = false;
    // Flat norms: 0 when passed, else the code the last reported finding gave.
    int32_t codigo = 0;
    // XML norms: the transactions and the cents of the last block walked.
    int64_t documentos = 0;
    int64_t importe = 0;
    // XML norms: what the last block walked and the group header declare.
    tTotalesDeclarados declaradoBloque = {};
    tTotalesDeclarados declaradoFichero = {};
    // XML norms: the file could be read as a document at all.
    bool esDocumento = true;
};

using tVerificador = tRespuestaVerificacion (*)(const tPeticionVerificacion&);
