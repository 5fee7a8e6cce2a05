// Runs the pain.008 verifier on a test remittance in a temporary folder and
// keeps what it left: the result, the findings, the summary and the totals.
#pragma once

#include "engine/verif19xml/Verificacion19Xml.h"
#include "tests/support/VerificacionXml.h"
#include "tests/verif19xml/Remesa19.h"

using tVerificacion19 = tVerificacionXml;

class ConVerificador19 : public ConVerificadorXml {
protected:
    ConVerificador19() : ConVerificadorXml(Verifica19SepaXML) {}
};
