// Checks of one pain.008.001.02 direct-debit transaction (DrctDbtTxInf).
#pragma once

#include "engine/verif19xml/Datos19Xml.h"
#include "engine/xmlcomun/ReglasXml.h"

// Every check of the transaction, in order; none stops the others. The
// payment type information it is collected under is checked just before, by
// compruebaValoresPaymentTypeInfo.
void CompruebaValoresVerifAdeudo19xml(const tDatosAdeudo19& adeudo, tRegistroHallazgos& registro);
