// Checks of one credit transfer or cheque of a pain.001.001.03 message,
// together with the block that holds it.
#pragma once

#include <cstdint>

#include "engine/xmlcomun/ReglasXml.h"
#include "engine/verif34xml/Datos34Xml.h"

// The transaction's kind: a cheque has no creditor account, a transfer is a
// SEPA one when its IBAN is of a SEPA country or, for the block's first
// transaction only, when it gives a valid Spanish account number instead.
std::string DevuelveClaseTransferencia(const tBloqueInformacionTransferenciaIndividual& t, bool primera);

// Decides the transaction's kind (kept in transferencia.esSepa for the
// block's first, compared with the block's for the others) and runs its
// checks, the block's parties at the block's first transaction. False when
// its kind differs from the block's: the rest of the block is not walked.
bool compruebaDatosInformacionTransferencia(const tDatosPago34& bloque,
                                            tBloqueInformacionTransferenciaIndividual& transferencia,
                                            const tIndicadoresTransferencia34& indicadores,
                                            int64_t NumeroTransferencia, tComprobadosBloque34& comprobados,
                                            tRegistroHallazgos& registro);
