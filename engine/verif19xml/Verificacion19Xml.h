// The pain.008.001.02 direct-debit verifier (norm "U19").
#pragma once

#include "engine/reports/Verificador.h"
// The schema's name in the settings folder, kEsquema19Xml.
#include "shared/Normas.h"

// Verifies one file (the whole remittance, or one part of a split one):
// writes its summary and appends its findings to the findings file.
tRespuestaVerificacion Verifica19SepaXML(const tPeticionVerificacion& peticion);
