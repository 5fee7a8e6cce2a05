// Typed view of an ISO 20022 customer credit transfer initiation,
// pain.001.001.03, made like the pain.008.001.02 one (the root "Document" as
// IXMLDocumento34). Navigation: Get_CstmrCdtTrfInitn -> Get_GrpHdr,
// Get_PmtInf (list) -> Get_Item(i) -> Get_CdtTrfTxInf (list) -> Get_Item(j);
// a transaction's amount is Get_Amt -> Get_InstdAmt or Get_EqvtAmt.
#pragma once

#include <string>

#include "engine/xml/TiposComunes.h"

namespace pain00100103 {

using namespace TiposComunes;

// Used unqualified by this file's NewDocument and LoadDocument; it differs from
// pain00800102::TargetNamespace only in the message part.
inline constexpr char TargetNamespace[] = "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03";

// Each ZX_HIJOS_ list gives X one entry per child element: kind, element name and child type, the
// type left empty for Texto and Booleano entries. These are pain.008's PaymentTypeInformation20
// entries without SeqTp.
#define ZX_HIJOS_PaymentTypeInformation19(X)   \
    X(Texto, InstrPrty, )                      \
    X(Nodo, SvcLvl, ServiceLevel8Choice)       \
    X(Nodo, LclInstrm, LocalInstrument2Choice) \
    X(Nodo, CtgyPurp, CategoryPurpose1Choice)
// ZX_TIPO(T) yields the view class IXMLT, as the aliases below show; this one serves PmtTpInf at
// both block and transaction level.
ZX_TIPO(PaymentTypeInformation19);

#define ZX_HIJOS_ExchangeRateInformation1(X) \
    X(Texto, XchgRate, )                     \
    X(Texto, RateTp, )                       \
    X(Texto, CtrctId, )
ZX_TIPO(ExchangeRateInformation1);

// Amt is a Nodo because ActiveOrHistoricCurrencyAndAmount holds its currency in an attribute
// beside the value; CcyOfTrf is a separate text.
#define ZX_HIJOS_EquivalentAmount2(X)               \
    X(Nodo, Amt, ActiveOrHistoricCurrencyAndAmount) \
    X(Texto, CcyOfTrf, )
ZX_TIPO(EquivalentAmount2);

// A schema choice: a valid transaction holds InstdAmt or EqvtAmt, not both, yet the view offers
// both, so a reader must find out which is present.
#define ZX_HIJOS_AmountType3Choice(X)                    \
    X(Nodo, InstdAmt, ActiveOrHistoricCurrencyAndAmount) \
    X(Nodo, EqvtAmt, EquivalentAmount2)
// Every type here is declared below the types of this file it names, as this one follows
// EquivalentAmount2.
ZX_TIPO(AmountType3Choice);

#define ZX_HIJOS_ChequeDeliveryMethod1Choice(X) \
    X(Texto, Cd, )                              \
    X(Texto, Prtry, )
ZX_TIPO(ChequeDeliveryMethod1Choice);

// MemoFld is this file's only ListaTextos entry, a repeated text whose third argument is its
// simple type Max35Text, not a view type.
#define ZX_HIJOS_Cheque6(X)                        \
    X(Texto, ChqTp, )                              \
    X(Texto, ChqNb, )                              \
    X(Nodo, ChqFr, NameAndAddress10)               \
    X(Nodo, DlvryMtd, ChequeDeliveryMethod1Choice) \
    X(Nodo, DlvrTo, NameAndAddress10)              \
    X(Texto, InstrPrty, )                          \
    X(Texto, ChqMtrtyDt, )                         \
    X(Texto, FrmsCd, )                             \
    X(ListaTextos, MemoFld, Max35Text)             \
    X(Texto, RgnlClrZone, )                        \
    X(Texto, PrtLctn, )
ZX_TIPO(Cheque6);

// Repeated per transaction and read through IXMLInstructionForCreditorAgent1List; pain.008's
// InstrForCdtrAgt is a single Texto instead.
#define ZX_HIJOS_InstructionForCreditorAgent1(X) \
    X(Texto, Cd, )                               \
    X(Texto, InstrInf, )
ZX_TIPO(InstructionForCreditorAgent1);

// One credit transfer: its amount sits in the AmountType3Choice node Amt, and the creditor, its
// agent and their accounts are given here per transaction.
#define ZX_HIJOS_CreditTransferTransactionInformation10(X)            \
    X(Nodo, PmtId, PaymentIdentification1)                            \
    X(Nodo, PmtTpInf, PaymentTypeInformation19)                       \
    X(Nodo, Amt, AmountType3Choice)                                   \
    X(Nodo, XchgRateInf, ExchangeRateInformation1)                    \
    X(Texto, ChrgBr, )                                                \
    X(Nodo, ChqInstr, Cheque6)                                        \
    X(Nodo, UltmtDbtr, PartyIdentification32)                         \
    X(Nodo, IntrmyAgt1, BranchAndFinancialInstitutionIdentification4) \
    X(Nodo, IntrmyAgt1Acct, CashAccount16)                            \
    X(Nodo, IntrmyAgt2, BranchAndFinancialInstitutionIdentification4) \
    X(Nodo, IntrmyAgt2Acct, CashAccount16)                            \
    X(Nodo, IntrmyAgt3, BranchAndFinancialInstitutionIdentification4) \
    X(Nodo, IntrmyAgt3Acct, CashAccount16)                            \
    X(Nodo, CdtrAgt, BranchAndFinancialInstitutionIdentification4)    \
    X(Nodo, CdtrAgtAcct, CashAccount16)                               \
    X(Nodo, Cdtr, PartyIdentification32)                              \
    X(Nodo, CdtrAcct, CashAccount16)                                  \
    X(Nodo, UltmtCdtr, PartyIdentification32)                         \
    X(Lista, InstrForCdtrAgt, InstructionForCreditorAgent1)           \
    X(Texto, InstrForDbtrAgt, )                                       \
    X(Nodo, Purp, Purpose2Choice)                                     \
    X(Lista, RgltryRptg, RegulatoryReporting3)                        \
    X(Nodo, Tax, TaxInformation3)                                     \
    X(Lista, RltdRmtInf, RemittanceLocation2)                         \
    X(Nodo, RmtInf, RemittanceInformation5)
// IndiceLineas.cpp locates these transactions by lines opening with <CdtTrfTxInf>, and blocks by
// <PmtInf>, in any letter case; an opening tag not at the start of its line is not counted there.
ZX_TIPO(CreditTransferTransactionInformation10);

// One payment block: the debtor side is given once here for all its CdtTrfTxInf transactions, the
// reverse of pain.008; NbOfTxs and CtrlSum are Texto entries, and BtchBookg is this file's only
// Booleano.
#define ZX_HIJOS_PaymentInstructionInformation3(X)                      \
    X(Texto, PmtInfId, )                                                \
    X(Texto, PmtMtd, )                                                  \
    X(Booleano, BtchBookg, )                                            \
    X(Texto, NbOfTxs, )                                                 \
    X(Texto, CtrlSum, )                                                 \
    X(Nodo, PmtTpInf, PaymentTypeInformation19)                         \
    X(Texto, ReqdExctnDt, )                                             \
    X(Texto, PoolgAdjstmntDt, )                                         \
    X(Nodo, Dbtr, PartyIdentification32)                                \
    X(Nodo, DbtrAcct, CashAccount16)                                    \
    X(Nodo, DbtrAgt, BranchAndFinancialInstitutionIdentification4)      \
    X(Nodo, DbtrAgtAcct, CashAccount16)                                 \
    X(Nodo, UltmtDbtr, PartyIdentification32)                           \
    X(Texto, ChrgBr, )                                                  \
    X(Nodo, ChrgsAcct, CashAccount16)                                   \
    X(Nodo, ChrgsAcctAgt, BranchAndFinancialInstitutionIdentification4) \
    X(Lista, CdtTrfTxInf, CreditTransferTransactionInformation10)
ZX_TIPO(PaymentInstructionInformation3);

// Takes the children of ZX_HIJOS_CabeceraDeGrupo, as pain.008's GroupHeader39 does, so a change
// there alters both messages' group headers.
#define ZX_HIJOS_GroupHeader32(X) ZX_HIJOS_CabeceraDeGrupo(X)
ZX_TIPO(GroupHeader32);

// One group header, then the payment blocks, reached as IXMLPaymentInstructionInformation3List
// through Get_PmtInf.
#define ZX_HIJOS_CustomerCreditTransferInitiationV03(X) \
    X(Nodo, GrpHdr, GroupHeader32)                      \
    X(Lista, PmtInf, PaymentInstructionInformation3)
ZX_TIPO(CustomerCreditTransferInitiationV03);

// The root's only child, under the type name Documento34 rather than the schema's Document;
// NewDocument returns and LoadDocument fills IXMLDocumento34.
#define ZX_HIJOS_Documento34(X)                                    \
    X(Nodo, CstmrCdtTrfInitn, CustomerCreditTransferInitiationV03)
ZX_TIPO(Documento34);

using IXMLPaymentInstructionInformation3List = VistaXml::TXMLListaNodos<IXMLPaymentInstructionInformation3>;
using IXMLCreditTransferTransactionInformation10List =
    VistaXml::TXMLListaNodos<IXMLCreditTransferTransactionInformation10>;
using IXMLInstructionForCreditorAgent1List = VistaXml::TXMLListaNodos<IXMLInstructionForCreditorAgent1>;

// An empty message: version "1.0", root "Document" in the target namespace.
IXMLDocumento34 NewDocument();
// Opens the file and binds its root. When the file cannot be loaded (not
// well-formed, unreadable, with a DOCTYPE) Documento is left as it was and
// Error holds the parser's message.
bool LoadDocument(const std::string& FileName, IXMLDocumento34& Documento, std::string& Error);

} // namespace pain00100103
