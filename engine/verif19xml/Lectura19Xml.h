// Reading a pain.008.001.02 message into the verifier's records and
// presence facts, one group header, block or transaction at a time.
//
// Each value is noted, in the indicators' places, with the line of the
// element it came from.
//
// Presence is asked of the file before anything is read, and optional groups
// are read only when they are there: reading an absent element through the
// view creates it, which would cost memory in every transaction.
#pragma once

#include "engine/verif19xml/Datos19Xml.h"
#include "engine/xml/pain008/pain00800102.h"

void LeeCabecera(const pain00800102::IXMLCustomerDirectDebitInitiationV02& inicio, tPresentador& presentador,
                 tIndicadoresCabecera19& indicadores);

void LeeBloque(const pain00800102::IXMLPaymentInstructionInformation4& pago, tAcreedores& a, tIndicadoresBloque19& f);

// `primero`: the first transaction of its block.
void LeeAdeudo(const pain00800102::IXMLDirectDebitTransactionInformation9& t, bool primero, tDeudores& d,
               tIndicadoresAdeudo19& f);

// A block without creditor identifier takes each transaction's into its
// record, noted in the transaction's places.
void TomaIdentificadorDeAdeudo(const pain00800102::IXMLDirectDebitTransactionInformation9& t, tAcreedores& acreedor,
                               tLugaresXml& lugares);
