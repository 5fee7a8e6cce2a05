// Runs the pain.001 verifier on a test remittance, and the table cases of its rules.
#pragma once

#include "engine/verif34xml/Verificacion34Xml.h"
#include "tests/support/CasosReglasXml.h"
#include "tests/verif34xml/Remesa34.h"

class ConVerificador34 : public ConVerificadorXml {
protected:
    ConVerificador34() : ConVerificadorXml(Verificar34Xml) {}
};

// Transaction j of block k (both from 0).
tLineaEsperada EnTransferencia(int k, int j, const char* contenedor, const char* linea);

using tCasoRegla34 = tCasoRegla<tRemesa34>;
using ConCasosReglas34 = ConCasosReglas<tRemesa34, ConVerificador34>;
