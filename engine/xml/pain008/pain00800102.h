// Typed view of an ISO 20022 customer direct debit initiation,
// pain.008.001.02: one view class per complex type of the schema, named
// IXML + the schema's type name (the root "Document" as IXMLDocumento19).
// Navigation: Get_CstmrDrctDbtInitn -> Get_GrpHdr, Get_PmtInf (list)
// -> Get_Item(i) -> Get_DrctDbtTxInf (list) -> Get_Item(j) -> ...
#pragma once

#include <string>

#include "engine/xml/TiposComunes.h"

namespace pain00800102 {

using namespace TiposComunes;

// Used unqualified by this file's NewDocument and LoadDocument; it differs from
// pain00100103::TargetNamespace only in the message part.
inline constexpr char TargetNamespace[] = "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02";

#define ZX_HIJOS_PaymentTypeInformation20(X)   \
    X(Texto, InstrPrty, )                      \
    X(Nodo, SvcLvl, ServiceLevel8Choice)       \
    X(Nodo, LclInstrm, LocalInstrument2Choice) \
    X(Texto, SeqTp, )                          \
    X(Nodo, CtgyPurp, CategoryPurpose1Choice)
ZX_TIPO(PaymentTypeInformation20);

// Every Nodo entry here reuses PartyIdentification32, BranchAndFinancialInstitutionIdentification4
// or CashAccount16; OrgnlCdtrSchmeId is a PartyIdentification32, like the CdtrSchmeId of blocks
// and transactions.
#define ZX_HIJOS_AmendmentInformationDetails6(X)                        \
    X(Texto, OrgnlMndtId, )                                             \
    X(Nodo, OrgnlCdtrSchmeId, PartyIdentification32)                    \
    X(Nodo, OrgnlCdtrAgt, BranchAndFinancialInstitutionIdentification4) \
    X(Nodo, OrgnlCdtrAgtAcct, CashAccount16)                            \
    X(Nodo, OrgnlDbtr, PartyIdentification32)                           \
    X(Nodo, OrgnlDbtrAcct, CashAccount16)                               \
    X(Nodo, OrgnlDbtrAgt, BranchAndFinancialInstitutionIdentification4) \
    X(Nodo, OrgnlDbtrAgtAcct, CashAccount16)                            \
    X(Texto, OrgnlFnlColltnDt, )                                        \
    X(Texto, OrgnlFrqcy, )
ZX_TIPO(AmendmentInformationDetails6);

// AmdmntInd is this message's other Booleano besides BtchBookg; the details it relates to sit
// apart, in the AmdmntInfDtls node declared just above.
#define ZX_HIJOS_MandateRelatedInformation6(X)           \
    X(Texto, MndtId, )                                   \
    X(Texto, DtOfSgntr, )                                \
    X(Booleano, AmdmntInd, )                             \
    X(Nodo, AmdmntInfDtls, AmendmentInformationDetails6) \
    X(Texto, ElctrncSgntr, )                             \
    X(Texto, FrstColltnDt, )                             \
    X(Texto, FnlColltnDt, )                              \
    X(Texto, Frqcy, )
ZX_TIPO(MandateRelatedInformation6);

// Holds the mandate and a creditor scheme identification per transaction, alongside the
// CdtrSchmeId a block can give for all its transactions.
#define ZX_HIJOS_DirectDebitTransaction6(X)          \
    X(Nodo, MndtRltdInf, MandateRelatedInformation6) \
    X(Nodo, CdtrSchmeId, PartyIdentification32)      \
    X(Texto, PreNtfctnId, )                          \
    X(Texto, PreNtfctnDt, )
ZX_TIPO(DirectDebitTransaction6);

// One direct debit. InstdAmt is a node directly, with no AmountType3Choice as in pain.001, and
// InstrForCdtrAgt is a single Texto rather than a list; the debtor, its agent and their accounts
// sit here per transaction.
#define ZX_HIJOS_DirectDebitTransactionInformation9(X)             \
    X(Nodo, PmtId, PaymentIdentification1)                         \
    X(Nodo, PmtTpInf, PaymentTypeInformation20)                    \
    X(Nodo, InstdAmt, ActiveOrHistoricCurrencyAndAmount)           \
    X(Texto, ChrgBr, )                                             \
    X(Nodo, DrctDbtTx, DirectDebitTransaction6)                    \
    X(Nodo, UltmtCdtr, PartyIdentification32)                      \
    X(Nodo, DbtrAgt, BranchAndFinancialInstitutionIdentification4) \
    X(Nodo, DbtrAgtAcct, CashAccount16)                            \
    X(Nodo, Dbtr, PartyIdentification32)                           \
    X(Nodo, DbtrAcct, CashAccount16)                               \
    X(Nodo, UltmtDbtr, PartyIdentification32)                      \
    X(Texto, InstrForCdtrAgt, )                                    \
    X(Nodo, Purp, Purpose2Choice)                                  \
    X(Lista, RgltryRptg, RegulatoryReporting3)                     \
    X(Nodo, Tax, TaxInformation3)                                  \
    X(Lista, RltdRmtInf, RemittanceLocation2)                      \
    X(Nodo, RmtInf, RemittanceInformation5)
// IndiceLineas.cpp locates these transactions by lines opening with <DrctDbtTxInf>, in any letter
// case, as the class it calls Adeudo; an opening tag not at the start of its line is not counted
// there.
ZX_TIPO(DirectDebitTransactionInformation9);

// One collection block: the creditor side is given once here for all its DrctDbtTxInf
// transactions, the reverse of pain.001; ReqdColltnDt, NbOfTxs and CtrlSum are Texto entries.
#define ZX_HIJOS_PaymentInstructionInformation4(X)                      \
    X(Texto, PmtInfId, )                                                \
    X(Texto, PmtMtd, )                                                  \
    X(Booleano, BtchBookg, )                                            \
    X(Texto, NbOfTxs, )                                                 \
    X(Texto, CtrlSum, )                                                 \
    X(Nodo, PmtTpInf, PaymentTypeInformation20)                         \
    X(Texto, ReqdColltnDt, )                                            \
    X(Nodo, Cdtr, PartyIdentification32)                                \
    X(Nodo, CdtrAcct, CashAccount16)                                    \
    X(Nodo, CdtrAgt, BranchAndFinancialInstitutionIdentification4)      \
    X(Nodo, CdtrAgtAcct, CashAccount16)                                 \
    X(Nodo, UltmtCdtr, PartyIdentification32)                           \
    X(Texto, ChrgBr, )                                                  \
    X(Nodo, ChrgsAcct, CashAccount16)                                   \
    X(Nodo, ChrgsAcctAgt, BranchAndFinancialInstitutionIdentification4) \
    X(Nodo, CdtrSchmeId, PartyIdentification32)                         \
    X(Lista, DrctDbtTxInf, DirectDebitTransactionInformation9)
ZX_TIPO(PaymentInstructionInformation4);

// Shares ZX_HIJOS_CabeceraDeGrupo with pain.001's GroupHeader32, so both group headers have the
// same children.
#define ZX_HIJOS_GroupHeader39(X) ZX_HIJOS_CabeceraDeGrupo(X)
ZX_TIPO(GroupHeader39);

// One group header, then the payment blocks as IXMLPaymentInstructionInformation4List.
#define ZX_HIJOS_CustomerDirectDebitInitiationV02(X) \
    X(Nodo, GrpHdr, GroupHeader39)                   \
    X(Lista, PmtInf, PaymentInstructionInformation4)
ZX_TIPO(CustomerDirectDebitInitiationV02);

// The root's only child, under the type name Documento19 rather than the schema's Document;
// NewDocument returns and LoadDocument fills IXMLDocumento19.
#define ZX_HIJOS_Documento19(X)                                  \
    X(Nodo, CstmrDrctDbtInitn, CustomerDirectDebitInitiationV02)
ZX_TIPO(Documento19);

using IXMLPaymentInstructionInformation4List = VistaXml::TXMLListaNodos<IXMLPaymentInstructionInformation4>;
using IXMLDirectDebitTransactionInformation9List = VistaXml::TXMLListaNodos<IXMLDirectDebitTransactionInformation9>;

// An empty message: version "1.0", root "Document" in the target namespace.
IXMLDocumento19 NewDocument();
// Opens the file and binds its root. When the file cannot be loaded (not
// well-formed, unreadable, with a DOCTYPE) Documento is left as it was and
// Error holds the parser's message.
bool LoadDocument(const std::string& FileName, IXMLDocumento19& Documento, std::string& Error);

} // namespace pain00800102
