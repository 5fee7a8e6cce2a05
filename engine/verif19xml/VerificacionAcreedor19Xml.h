// Checks of a pain.008.001.02 payment-information block (PmtInf) and of the
// payment type information, which may sit in the block or in a transaction.
#pragma once

#include <string_view>

#include "engine/verif19xml/Datos19Xml.h"
#include "engine/xmlcomun/ReglasXml.h"

// The block's own checks; run once per block, before its transactions.
void CompruebaValoresVerifAcreedor19xml(const tDatosBloque19& bloque, tRegistroHallazgos& registro);

// The payment type information (PmtTpInf) seen by one transaction: the
// block's when the block has one, the transaction's otherwise. Run once per
// transaction, before its own checks.
void compruebaValoresPaymentTypeInfo(const tDatosAdeudo19& adeudo, tRegistroHallazgos& registro);

// False only when the block's sequence type is not "FRST" and the original
// debtor agent is "SMNDA" (a changed debtor agent needs a first collection).
bool CompruebaIdentificacionEntidadyTipoSecuencia(const tAcreedores& acreedor, std::string_view entidadOriginal);
