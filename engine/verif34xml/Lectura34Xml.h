// Reading a pain.001.001.03 message into the verifier's records and presence
// facts, one group header, block or transaction at a time.
//
// Presence is asked of the file before anything is read, and optional groups
// are read only when they are there: reading an absent element through the
// view creates it, which would cost memory in every transaction.
#pragma once

#include "engine/verif34xml/Datos34Xml.h"
#include "engine/xml/pain001/pain00100103.h"

void LeeCabecera34(const pain00100103::IXMLCustomerCreditTransferInitiationV03& inicio, tBloqueCabeceraRemesa& c,
                   tIndicadoresCabecera34& f);

// The block's own elements; its transactions are read one by one.
void LeePago34(const pain00100103::IXMLPaymentInstructionInformation3& pago, tBloqueCabeceraInformacionDelPago& p,
               tIndicadoresPago34& f);

// The creditor account's IBAN of the block's first transaction, which tells
// whether the block's transfers are SEPA ones.
std::string IbanPrimeraTransferencia(const pain00100103::IXMLPaymentInstructionInformation3& pago);

// Everything of the transaction but its payment type (LeeTipoDePago34),
// which the walk reads in between the two same-day tests.
void LeeTransferencia34(const pain00100103::IXMLCreditTransferTransactionInformation10& t,
                        tBloqueInformacionTransferenciaIndividual& r, tIndicadoresTransferencia34& f);

// The transaction's payment type, when it has one of its own.
void LeeTipoDePago34(const pain00100103::IXMLCreditTransferTransactionInformation10& t,
                     tBloqueInformacionTransferenciaIndividual& r, tIndicadoresTransferencia34& f);
