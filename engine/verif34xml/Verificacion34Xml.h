// The pain.001.001.03 credit-transfer verifier (norm "U34").
#pragma once

#include "engine/reports/Verificador.h"
// The schema's name in the settings folder, kEsquema34Xml.
#include "shared/Normas.h"

// Verifies one file (the whole remittance, or one part of a split one):
// writes its summary and appends its findings to the findings file. Unlike
// a direct debit, a file with another XML declaration is not validated but
// counts as valid against the schema: the walk alone reports it.
tRespuestaVerificacion Verificar34Xml(const tPeticionVerificacion& peticion);
