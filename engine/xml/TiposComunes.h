// The schema types that pain.008.001.02 and pain.001.001.03 share by name
// and children: parties, addresses, identifications, agents, accounts,
// amounts, purposes, regulatory reporting, tax and remittance. Declared once
// here and seen from both bindings; each document finds its children in its
// own target namespace, so the two bindings never share nodes.
#pragma once

#include "engine/xml/VistaXml.h"

namespace TiposComunes {

// Each entry reads X(kind, child element, type): the third argument is empty for Texto and
// Atributo and names a type of this file for Nodo and Lista. Cd and Prtry are the two alternatives
// of this choice, of which the schema admits one.
#define ZX_HIJOS_Authorisation1Choice(X) \
    X(Texto, Cd, )                       \
    X(Texto, Prtry, )
// Each ZX_TIPO line takes the type name that follows ZX_HIJOS_ in the list just above it. The file
// keeps every type an entry names declared higher up, so a new type belongs below the types of its
// children.
ZX_TIPO(Authorisation1Choice);

// AdrLine is the only repeated child, a ListaTextos of Max70Text, whose alias at the end of the
// file is VistaXml::TXMLListaTextos; the other nine children are single Texto entries.
#define ZX_HIJOS_PostalAddress6(X)     \
    X(Texto, AdrTp, )                  \
    X(Texto, Dept, )                   \
    X(Texto, SubDept, )                \
    X(Texto, StrtNm, )                 \
    X(Texto, BldgNb, )                 \
    X(Texto, PstCd, )                  \
    X(Texto, TwnNm, )                  \
    X(Texto, CtrySubDvsn, )            \
    X(Texto, Ctry, )                   \
    X(ListaTextos, AdrLine, Max70Text)
// The type of PstlAdr in PartyIdentification32, FinancialInstitutionIdentification7 and
// BranchData2, and of Adr in NameAndAddress10.
ZX_TIPO(PostalAddress6);

#define ZX_HIJOS_OrganisationIdentificationSchemeName1Choice(X) \
    X(Texto, Cd, )                                              \
    X(Texto, Prtry, )
ZX_TIPO(OrganisationIdentificationSchemeName1Choice);

// Id, SchmeNm and Issr: GenericPersonIdentification1, GenericFinancialIdentification1 and
// GenericAccountIdentification1 have the same shape, each with SchmeNm naming its own Cd/Prtry
// choice type declared just before it.
#define ZX_HIJOS_GenericOrganisationIdentification1(X)            \
    X(Texto, Id, )                                                \
    X(Nodo, SchmeNm, OrganisationIdentificationSchemeName1Choice) \
    X(Texto, Issr, )
ZX_TIPO(GenericOrganisationIdentification1);

// Othr is a Lista here, a single Nodo in FinancialInstitutionIdentification7 and a Texto in
// ContactDetails2. Each list fixes the kind of its own children, so a child name carries no kind
// from one type to another.
#define ZX_HIJOS_OrganisationIdentification4(X)        \
    X(Texto, BICOrBEI, )                               \
    X(Lista, Othr, GenericOrganisationIdentification1)
ZX_TIPO(OrganisationIdentification4);

// BirthDt has the same Texto kind as the three place fields; no entry kind in this file is set
// aside for dates.
#define ZX_HIJOS_DateAndPlaceOfBirth(X) \
    X(Texto, BirthDt, )                 \
    X(Texto, PrvcOfBirth, )             \
    X(Texto, CityOfBirth, )             \
    X(Texto, CtryOfBirth, )
ZX_TIPO(DateAndPlaceOfBirth);

#define ZX_HIJOS_PersonIdentificationSchemeName1Choice(X) \
    X(Texto, Cd, )                                        \
    X(Texto, Prtry, )
ZX_TIPO(PersonIdentificationSchemeName1Choice);

#define ZX_HIJOS_GenericPersonIdentification1(X)            \
    X(Texto, Id, )                                          \
    X(Nodo, SchmeNm, PersonIdentificationSchemeName1Choice) \
    X(Texto, Issr, )
ZX_TIPO(GenericPersonIdentification1);

#define ZX_HIJOS_PersonIdentification5(X)         \
    X(Nodo, DtAndPlcOfBirth, DateAndPlaceOfBirth) \
    X(Lista, Othr, GenericPersonIdentification1)
ZX_TIPO(PersonIdentification5);

// Its two alternatives are the organisation and person identifications declared above;
// PartyIdentification32 names this type for its Id child.
#define ZX_HIJOS_Party6Choice(X)                \
    X(Nodo, OrgId, OrganisationIdentification4) \
    X(Nodo, PrvtId, PersonIdentification5)
ZX_TIPO(Party6Choice);

#define ZX_HIJOS_ContactDetails2(X) \
    X(Texto, NmPrfx, )              \
    X(Texto, Nm, )                  \
    X(Texto, PhneNb, )              \
    X(Texto, MobNb, )               \
    X(Texto, FaxNb, )               \
    X(Texto, EmailAdr, )            \
    X(Texto, Othr, )
ZX_TIPO(ContactDetails2);

// Gathers Nm, PstlAdr, Id, CtryOfRes and CtctDtls. It is the type of Invcr and Invcee in
// StructuredRemittanceInformation7 and of InitgPty in the group header list at the end of the
// file.
#define ZX_HIJOS_PartyIdentification32(X) \
    X(Texto, Nm, )                        \
    X(Nodo, PstlAdr, PostalAddress6)      \
    X(Nodo, Id, Party6Choice)             \
    X(Texto, CtryOfRes, )                 \
    X(Nodo, CtctDtls, ContactDetails2)
ZX_TIPO(PartyIdentification32);

#define ZX_HIJOS_ClearingSystemIdentification2Choice(X) \
    X(Texto, Cd, )                                      \
    X(Texto, Prtry, )
ZX_TIPO(ClearingSystemIdentification2Choice);

// ClrSysId nests the Cd/Prtry choice declared just above; MmbId is a plain text.
#define ZX_HIJOS_ClearingSystemMemberIdentification2(X)    \
    X(Nodo, ClrSysId, ClearingSystemIdentification2Choice) \
    X(Texto, MmbId, )
ZX_TIPO(ClearingSystemMemberIdentification2);

#define ZX_HIJOS_FinancialIdentificationSchemeName1Choice(X) \
    X(Texto, Cd, )                                           \
    X(Texto, Prtry, )
ZX_TIPO(FinancialIdentificationSchemeName1Choice);

#define ZX_HIJOS_GenericFinancialIdentification1(X)            \
    X(Texto, Id, )                                             \
    X(Nodo, SchmeNm, FinancialIdentificationSchemeName1Choice) \
    X(Texto, Issr, )
ZX_TIPO(GenericFinancialIdentification1);

// ClrSysMmbId, PstlAdr and Othr are single nested nodes and BIC and Nm are texts. Othr holds one
// GenericFinancialIdentification1 here, not a list.
#define ZX_HIJOS_FinancialInstitutionIdentification7(X)       \
    X(Texto, BIC, )                                           \
    X(Nodo, ClrSysMmbId, ClearingSystemMemberIdentification2) \
    X(Texto, Nm, )                                            \
    X(Nodo, PstlAdr, PostalAddress6)                          \
    X(Nodo, Othr, GenericFinancialIdentification1)
ZX_TIPO(FinancialInstitutionIdentification7);

#define ZX_HIJOS_BranchData2(X)      \
    X(Texto, Id, )                   \
    X(Texto, Nm, )                   \
    X(Nodo, PstlAdr, PostalAddress6)
ZX_TIPO(BranchData2);

// FinInstnId and BrnchId nest the two types above; the group header list at the end of the file
// names this type for FwdgAgt.
#define ZX_HIJOS_BranchAndFinancialInstitutionIdentification4(X) \
    X(Nodo, FinInstnId, FinancialInstitutionIdentification7)     \
    X(Nodo, BrnchId, BranchData2)
ZX_TIPO(BranchAndFinancialInstitutionIdentification4);

// This and the next two choice types each repeat the Cd/Prtry pair under a type name of their own.
#define ZX_HIJOS_ServiceLevel8Choice(X) \
    X(Texto, Cd, )                      \
    X(Texto, Prtry, )
ZX_TIPO(ServiceLevel8Choice);

#define ZX_HIJOS_LocalInstrument2Choice(X) \
    X(Texto, Cd, )                         \
    X(Texto, Prtry, )
ZX_TIPO(LocalInstrument2Choice);

#define ZX_HIJOS_CategoryPurpose1Choice(X) \
    X(Texto, Cd, )                         \
    X(Texto, Prtry, )
ZX_TIPO(CategoryPurpose1Choice);

#define ZX_HIJOS_AccountSchemeName1Choice(X) \
    X(Texto, Cd, )                           \
    X(Texto, Prtry, )
ZX_TIPO(AccountSchemeName1Choice);

#define ZX_HIJOS_GenericAccountIdentification1(X) \
    X(Texto, Id, )                                \
    X(Nodo, SchmeNm, AccountSchemeName1Choice)    \
    X(Texto, Issr, )
ZX_TIPO(GenericAccountIdentification1);

// IBAN is a single text and Othr a nested GenericAccountIdentification1.
#define ZX_HIJOS_AccountIdentification4Choice(X) \
    X(Texto, IBAN, )                             \
    X(Nodo, Othr, GenericAccountIdentification1)
ZX_TIPO(AccountIdentification4Choice);

#define ZX_HIJOS_CashAccountType2(X) \
    X(Texto, Cd, )                   \
    X(Texto, Prtry, )
ZX_TIPO(CashAccountType2);

// Ccy is a Texto child element here, while in ActiveOrHistoricCurrencyAndAmount a child of that
// name is an Atributo. The currency is reached by element or by attribute depending on the type.
#define ZX_HIJOS_CashAccount16(X)             \
    X(Nodo, Id, AccountIdentification4Choice) \
    X(Nodo, Tp, CashAccountType2)             \
    X(Texto, Ccy, )                           \
    X(Texto, Nm, )
ZX_TIPO(CashAccount16);

#define ZX_HIJOS_PaymentIdentification1(X) \
    X(Texto, InstrId, )                    \
    X(Texto, EndToEndId, )
ZX_TIPO(PaymentIdentification1);

// The only entry is the Ccy attribute, and the amount is the element's own content, which no entry
// lists. Amt, TtlAmt and RmtdAmt among others name this type; TaxAmt does in RemittanceAmount1 but
// names TaxAmount1 in TaxRecord1.
#define ZX_HIJOS_ActiveOrHistoricCurrencyAndAmount(X) \
    X(Atributo, Ccy, )
ZX_TIPO(ActiveOrHistoricCurrencyAndAmount);

#define ZX_HIJOS_NameAndAddress10(X) \
    X(Texto, Nm, )                   \
    X(Nodo, Adr, PostalAddress6)
ZX_TIPO(NameAndAddress10);

#define ZX_HIJOS_Purpose2Choice(X) \
    X(Texto, Cd, )                 \
    X(Texto, Prtry, )
ZX_TIPO(Purpose2Choice);

#define ZX_HIJOS_RegulatoryAuthority2(X) \
    X(Texto, Nm, )                       \
    X(Texto, Ctry, )
ZX_TIPO(RegulatoryAuthority2);

// Inf is a ListaTextos of Max35Text; the single Amt carries its currency as an attribute through
// ActiveOrHistoricCurrencyAndAmount.
#define ZX_HIJOS_StructuredRegulatoryReporting3(X)  \
    X(Texto, Tp, )                                  \
    X(Texto, Dt, )                                  \
    X(Texto, Ctry, )                                \
    X(Texto, Cd, )                                  \
    X(Nodo, Amt, ActiveOrHistoricCurrencyAndAmount) \
    X(ListaTextos, Inf, Max35Text)
ZX_TIPO(StructuredRegulatoryReporting3);

#define ZX_HIJOS_RegulatoryReporting3(X)           \
    X(Texto, DbtCdtRptgInd, )                      \
    X(Nodo, Authrty, RegulatoryAuthority2)         \
    X(Lista, Dtls, StructuredRegulatoryReporting3)
ZX_TIPO(RegulatoryReporting3);

#define ZX_HIJOS_TaxParty1(X) \
    X(Texto, TaxId, )         \
    X(Texto, RegnId, )        \
    X(Texto, TaxTp, )
ZX_TIPO(TaxParty1);

#define ZX_HIJOS_TaxAuthorisation1(X) \
    X(Texto, Titl, )                  \
    X(Texto, Nm, )
ZX_TIPO(TaxAuthorisation1);

// TaxParty1's three texts plus Authstn; TaxInformation3 uses TaxParty1 for Cdtr and this type for
// Dbtr.
#define ZX_HIJOS_TaxParty2(X)           \
    X(Texto, TaxId, )                   \
    X(Texto, RegnId, )                  \
    X(Texto, TaxTp, )                   \
    X(Nodo, Authstn, TaxAuthorisation1)
ZX_TIPO(TaxParty2);

#define ZX_HIJOS_DatePeriodDetails(X) \
    X(Texto, FrDt, )                  \
    X(Texto, ToDt, )
ZX_TIPO(DatePeriodDetails);

#define ZX_HIJOS_TaxPeriod1(X)         \
    X(Texto, Yr, )                     \
    X(Texto, Tp, )                     \
    X(Nodo, FrToDt, DatePeriodDetails)
ZX_TIPO(TaxPeriod1);

#define ZX_HIJOS_TaxRecordDetails1(X)               \
    X(Nodo, Prd, TaxPeriod1)                        \
    X(Nodo, Amt, ActiveOrHistoricCurrencyAndAmount)
ZX_TIPO(TaxRecordDetails1);

// Rate is a text beside two amounts; Dtls is a Lista of TaxRecordDetails1, each with its own Prd
// and Amt.
#define ZX_HIJOS_TaxAmount1(X)                               \
    X(Texto, Rate, )                                         \
    X(Nodo, TaxblBaseAmt, ActiveOrHistoricCurrencyAndAmount) \
    X(Nodo, TtlAmt, ActiveOrHistoricCurrencyAndAmount)       \
    X(Lista, Dtls, TaxRecordDetails1)
ZX_TIPO(TaxAmount1);

#define ZX_HIJOS_TaxRecord1(X)  \
    X(Texto, Tp, )              \
    X(Texto, Ctgy, )            \
    X(Texto, CtgyDtls, )        \
    X(Texto, DbtrSts, )         \
    X(Texto, CertId, )          \
    X(Texto, FrmsCd, )          \
    X(Nodo, Prd, TaxPeriod1)    \
    X(Nodo, TaxAmt, TaxAmount1) \
    X(Texto, AddtlInf, )
ZX_TIPO(TaxRecord1);

// The deepest chain of the file starts here. Rcrd is a Lista of TaxRecord1, whose TaxAmt is a
// TaxAmount1. Its Dtls are TaxRecordDetails1, whose Prd is a TaxPeriod1 holding FrToDt as
// DatePeriodDetails.
#define ZX_HIJOS_TaxInformation3(X)                             \
    X(Nodo, Cdtr, TaxParty1)                                    \
    X(Nodo, Dbtr, TaxParty2)                                    \
    X(Texto, AdmstnZn, )                                        \
    X(Texto, RefNb, )                                           \
    X(Texto, Mtd, )                                             \
    X(Nodo, TtlTaxblBaseAmt, ActiveOrHistoricCurrencyAndAmount) \
    X(Nodo, TtlTaxAmt, ActiveOrHistoricCurrencyAndAmount)       \
    X(Texto, Dt, )                                              \
    X(Texto, SeqNb, )                                           \
    X(Lista, Rcrd, TaxRecord1)
ZX_TIPO(TaxInformation3);

// RmtLctnPstlAdr nests NameAndAddress10, which in turn nests a PostalAddress6 under Adr.
#define ZX_HIJOS_RemittanceLocation2(X)       \
    X(Texto, RmtId, )                         \
    X(Texto, RmtLctnMtd, )                    \
    X(Texto, RmtLctnElctrncAdr, )             \
    X(Nodo, RmtLctnPstlAdr, NameAndAddress10)
ZX_TIPO(RemittanceLocation2);

#define ZX_HIJOS_ReferredDocumentType1Choice(X) \
    X(Texto, Cd, )                              \
    X(Texto, Prtry, )
ZX_TIPO(ReferredDocumentType1Choice);

#define ZX_HIJOS_ReferredDocumentType2(X)           \
    X(Nodo, CdOrPrtry, ReferredDocumentType1Choice) \
    X(Texto, Issr, )
ZX_TIPO(ReferredDocumentType2);

#define ZX_HIJOS_ReferredDocumentInformation3(X) \
    X(Nodo, Tp, ReferredDocumentType2)           \
    X(Texto, Nb, )                               \
    X(Texto, RltdDt, )
ZX_TIPO(ReferredDocumentInformation3);

#define ZX_HIJOS_DocumentAdjustment1(X)             \
    X(Nodo, Amt, ActiveOrHistoricCurrencyAndAmount) \
    X(Texto, CdtDbtInd, )                           \
    X(Texto, Rsn, )                                 \
    X(Texto, AddtlInf, )
ZX_TIPO(DocumentAdjustment1);

// Five single amounts of ActiveOrHistoricCurrencyAndAmount and one Lista of DocumentAdjustment1,
// each adjustment with its own Amt.
#define ZX_HIJOS_RemittanceAmount1(X)                        \
    X(Nodo, DuePyblAmt, ActiveOrHistoricCurrencyAndAmount)   \
    X(Nodo, DscntApldAmt, ActiveOrHistoricCurrencyAndAmount) \
    X(Nodo, CdtNoteAmt, ActiveOrHistoricCurrencyAndAmount)   \
    X(Nodo, TaxAmt, ActiveOrHistoricCurrencyAndAmount)       \
    X(Lista, AdjstmntAmtAndRsn, DocumentAdjustment1)         \
    X(Nodo, RmtdAmt, ActiveOrHistoricCurrencyAndAmount)
ZX_TIPO(RemittanceAmount1);

#define ZX_HIJOS_CreditorReferenceType1Choice(X) \
    X(Texto, Cd, )                               \
    X(Texto, Prtry, )
ZX_TIPO(CreditorReferenceType1Choice);

#define ZX_HIJOS_CreditorReferenceType2(X)           \
    X(Nodo, CdOrPrtry, CreditorReferenceType1Choice) \
    X(Texto, Issr, )
ZX_TIPO(CreditorReferenceType2);

#define ZX_HIJOS_CreditorReferenceInformation2(X) \
    X(Nodo, Tp, CreditorReferenceType2)           \
    X(Texto, Ref, )
ZX_TIPO(CreditorReferenceInformation2);

// RfrdDocInf is a Lista while RfrdDocAmt and CdtrRefInf are single nodes; AddtlRmtInf repeats
// Max140Text texts.
#define ZX_HIJOS_StructuredRemittanceInformation7(X)   \
    X(Lista, RfrdDocInf, ReferredDocumentInformation3) \
    X(Nodo, RfrdDocAmt, RemittanceAmount1)             \
    X(Nodo, CdtrRefInf, CreditorReferenceInformation2) \
    X(Nodo, Invcr, PartyIdentification32)              \
    X(Nodo, Invcee, PartyIdentification32)             \
    X(ListaTextos, AddtlRmtInf, Max140Text)
ZX_TIPO(StructuredRemittanceInformation7);

// Both children repeat: Ustrd as a ListaTextos of Max140Text and Strd as a Lista of
// StructuredRemittanceInformation7.
#define ZX_HIJOS_RemittanceInformation5(X)           \
    X(ListaTextos, Ustrd, Max140Text)                \
    X(Lista, Strd, StructuredRemittanceInformation7)
ZX_TIPO(RemittanceInformation5);

// The group header has the same children in both messages, under two type
// names (GroupHeader39, GroupHeader32).
#define ZX_HIJOS_CabeceraDeGrupo(X)                                \
    X(Texto, MsgId, )                                              \
    X(Texto, CreDtTm, )                                            \
    X(Lista, Authstn, Authorisation1Choice)                        \
    X(Texto, NbOfTxs, )                                            \
    X(Texto, CtrlSum, )                                            \
    X(Nodo, InitgPty, PartyIdentification32)                       \
    X(Nodo, FwdgAgt, BranchAndFinancialInstitutionIdentification4)

using IXMLAuthorisation1ChoiceList = VistaXml::TXMLListaNodos<IXMLAuthorisation1Choice>;
using IXMLGenericOrganisationIdentification1List = VistaXml::TXMLListaNodos<IXMLGenericOrganisationIdentification1>;
using IXMLGenericPersonIdentification1List = VistaXml::TXMLListaNodos<IXMLGenericPersonIdentification1>;
using IXMLRegulatoryReporting3List = VistaXml::TXMLListaNodos<IXMLRegulatoryReporting3>;
using IXMLStructuredRegulatoryReporting3List = VistaXml::TXMLListaNodos<IXMLStructuredRegulatoryReporting3>;
using IXMLTaxRecord1List = VistaXml::TXMLListaNodos<IXMLTaxRecord1>;
using IXMLTaxRecordDetails1List = VistaXml::TXMLListaNodos<IXMLTaxRecordDetails1>;
using IXMLRemittanceLocation2List = VistaXml::TXMLListaNodos<IXMLRemittanceLocation2>;
using IXMLStructuredRemittanceInformation7List = VistaXml::TXMLListaNodos<IXMLStructuredRemittanceInformation7>;
using IXMLReferredDocumentInformation3List = VistaXml::TXMLListaNodos<IXMLReferredDocumentInformation3>;
using IXMLDocumentAdjustment1List = VistaXml::TXMLListaNodos<IXMLDocumentAdjustment1>;
using IXMLMax140TextList = VistaXml::TXMLListaTextos;
using IXMLMax70TextList = VistaXml::TXMLListaTextos;
using IXMLMax35TextList = VistaXml::TXMLListaTextos;

} // namespace TiposComunes
