// Checks of one payment-information block of a pain.001.001.03 message.
#pragma once

#include "engine/xmlcomun/ReglasXml.h"
#include "engine/verif34xml/Datos34Xml.h"

// The block kind its payment method makes: a cheque block ("CHK") or a
// transfer block ("TRF"); neither for any other method.
void FijaClaseDeBloque(tBloqueCabeceraInformacionDelPago& pago);

// Identification, payment method, declared count and sum, local instrument,
// execution date, the originator with its account and agent, the block's
// ultimate debtor and the originator's identification.
void compruebaDatosInformacionDelPago(const tDatosPago34& datos, tRegistroHallazgos& registro);
