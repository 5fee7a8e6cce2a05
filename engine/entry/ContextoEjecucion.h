// Run-wide state of one verification, kept in one place and reset at the
// start of every call of the engine. The engine is not re-entrant: one
// verification runs at a time.
#pragma once

#include <string>

#include "engine/checks/Referencias.h"
#include "engine/reports/Catalogo.h"
#include "engine/reports/IndiceLineas.h"
#include "engine/xml/LecturaXml.h"

struct tContextoEjecucion {
    // Set whenever a finding is recorded.
    bool gRemesaErronea = false;
    // Processing date dd/mm/yyyy for the flat verifiers' date comparisons.
    std::string fechaProceso;

    // Files read once per verification and looked up in memory.
    tCacheCatalogos catalogos;
    tCacheReferencias referencias;
    tCacheIndiceLineas indicesLineas;
    // The tree the schema validation parsed, for the walk that follows it.
    tDocumentoConservado documentoConservado;
};

tContextoEjecucion& Contexto();

// Forgets everything a previous verification left behind.
void ReiniciaContexto();
