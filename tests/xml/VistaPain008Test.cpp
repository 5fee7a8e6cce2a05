/*
 * Tests the typed view over pain.008.001.02 direct-debit documents, going through it with chains
 * of Get_ calls from the document root. Most tests write XML into the fixture's temporary folder,
 * load it with LoadDocument into an IXMLDocumento19, and then check values, presence, line
 * numbers, list indexing and boolean parsing. Reading an absent element through a Get_ creates it
 * empty, so several tests check what exists before and after a read. Set_, Insert and Add then
 * place new elements, and EsValidoTrasGuardar proves they landed in schema order by saving the
 * document and validating it. The free helpers Cabecera, Bloque, Adeudo, Modificacion and
 * Estructurado shorten the shared paths from the root.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/xml/XmlValidatorUnit.h"
#include "engine/xml/pain008/pain00800102.h"
#include "tests/support/Ficheros.h"
#include "tests/xml/Cambia.h"
#include "tests/fixtures/ConstructorPain.h"

namespace {

using namespace pain00800102;
using VistaXml::tPresencia;

// Every element the direct-debit walk reads, each with a value that names it.
// Not schema-valid (both branches of some choices are there): the view does
// not care, and each value is found where it is expected.
constexpr char kRemesaCompleta[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns="urn:iso:std:iso:20022:tech:xsd:pain.008.001.02">
<CstmrDrctDbtInitn>
<GrpHdr>
<MsgId>FSDD-MsgId</MsgId>
<CreDtTm>CreDtTm</CreDtTm>
<NbOfTxs>1</NbOfTxs>
<CtrlSum>12.34</CtrlSum>
<InitgPty>
<Nm>InitgPty/Nm</Nm>
<Id><OrgId><BICOrBEI>InitgPty/BICOrBEI</BICOrBEI>
<Othr><Id>InitgPty/Othr1/Id</Id></Othr>
<Othr><Id>InitgPty/Othr2/Id</Id><SchmeNm><Cd>InitgPty/Othr2/Cd</Cd><Prtry>InitgPty/Othr2/Prtry</Prtry></SchmeNm><Issr>InitgPty/Othr2/Issr</Issr></Othr>
</OrgId></Id>
</InitgPty>
</GrpHdr>
<PmtInf>
<PmtInfId>PmtInfId</PmtInfId>
<PmtMtd>DD</PmtMtd>
<BtchBookg>true</BtchBookg>
<NbOfTxs>2</NbOfTxs>
<CtrlSum>22.34</CtrlSum>
<PmtTpInf><SvcLvl><Cd>SvcLvl/Cd</Cd></SvcLvl><LclInstrm><Cd>LclInstrm/Cd</Cd></LclInstrm><SeqTp>SeqTp</SeqTp><CtgyPurp><Cd>CtgyPurp/Cd</Cd><Prtry>CtgyPurp/Prtry</Prtry></CtgyPurp></PmtTpInf>
<ReqdColltnDt>ReqdColltnDt</ReqdColltnDt>
<Cdtr><Nm>Cdtr/Nm</Nm><PstlAdr><Ctry>Cdtr/Ctry</Ctry><AdrLine>Cdtr/AdrLine1</AdrLine><AdrLine>Cdtr/AdrLine2</AdrLine><AdrLine>Cdtr/AdrLine3</AdrLine></PstlAdr></Cdtr>
<CdtrAcct><Id><IBAN>CdtrAcct/IBAN</IBAN></Id><Ccy>CdtrAcct/Ccy</Ccy></CdtrAcct>
<CdtrAgt><FinInstnId><BIC>CdtrAgt/BIC</BIC><Othr><Id>CdtrAgt/Othr/Id</Id></Othr></FinInstnId></CdtrAgt>
<UltmtCdtr><Nm>UltmtCdtr/Nm</Nm><Id><PrvtId>
<DtAndPlcOfBirth><BirthDt>BirthDt</BirthDt><PrvcOfBirth>PrvcOfBirth</PrvcOfBirth><CityOfBirth>CityOfBirth</CityOfBirth><CtryOfBirth>CtryOfBirth</CtryOfBirth></DtAndPlcOfBirth>
<Othr><Id>UltmtCdtr/Othr/Id</Id><SchmeNm><Prtry>UltmtCdtr/Othr/Prtry</Prtry></SchmeNm><Issr>UltmtCdtr/Othr/Issr</Issr></Othr>
</PrvtId></Id></UltmtCdtr>
<ChrgBr>ChrgBr</ChrgBr>
<CdtrSchmeId><Id><PrvtId>
<Othr><Id>CdtrSchmeId/Othr1/Id</Id><SchmeNm><Cd>CdtrSchmeId/Othr1/Cd</Cd><Prtry>CdtrSchmeId/Othr1/Prtry</Prtry></SchmeNm></Othr>
<Othr><Id>CdtrSchmeId/Othr2/Id</Id></Othr>
</PrvtId></Id></CdtrSchmeId>
<DrctDbtTxInf>
<PmtId><InstrId>InstrId</InstrId><EndToEndId>EndToEndId</EndToEndId></PmtId>
<PmtTpInf><SvcLvl><Cd>Tx/SvcLvl/Cd</Cd></SvcLvl><LclInstrm><Cd>Tx/LclInstrm/Cd</Cd></LclInstrm><SeqTp>Tx/SeqTp</SeqTp><CtgyPurp><Cd>Tx/CtgyPurp/Cd</Cd><Prtry>Tx/CtgyPurp/Prtry</Prtry></CtgyPurp></PmtTpInf>
<InstdAmt Ccy="USD">12.34</InstdAmt>
<ChrgBr>Tx/ChrgBr</ChrgBr>
<DrctDbtTx>
<MndtRltdInf><MndtId>MndtId</MndtId><DtOfSgntr>DtOfSgntr</DtOfSgntr><AmdmntInd>true</AmdmntInd>
<AmdmntInfDtls><OrgnlMndtId>OrgnlMndtId</OrgnlMndtId>
<OrgnlCdtrSchmeId><Nm>OrgnlCdtrSchmeId/Nm</Nm><Id><PrvtId><Othr><Id>OrgnlCdtrSchmeId/Othr/Id</Id><SchmeNm><Prtry>OrgnlCdtrSchmeId/Othr/Prtry</Prtry></SchmeNm></Othr></PrvtId></Id></OrgnlCdtrSchmeId>
<OrgnlDbtrAcct><Id><IBAN>OrgnlDbtrAcct/IBAN</IBAN><Othr><Id>OrgnlDbtrAcct/Othr/Id</Id></Othr></Id></OrgnlDbtrAcct>
<OrgnlDbtrAgt><FinInstnId><BIC>OrgnlDbtrAgt/BIC</BIC><Othr><Id>OrgnlDbtrAgt/Othr/Id</Id></Othr></FinInstnId></OrgnlDbtrAgt>
</AmdmntInfDtls></MndtRltdInf>
<CdtrSchmeId><Id><OrgId><Othr><Id>Tx/CdtrSchmeId/Othr/Id</Id></Othr></OrgId></Id></CdtrSchmeId>
</DrctDbtTx>
<UltmtCdtr><Nm>Tx/UltmtCdtr/Nm</Nm></UltmtCdtr>
<DbtrAgt><FinInstnId><BIC>DbtrAgt/BIC</BIC><Othr><Id>DbtrAgt/Othr/Id</Id></Othr></FinInstnId></DbtrAgt>
<Dbtr><Nm>Dbtr/Nm</Nm><PstlAdr><Ctry>Dbtr/Ctry</Ctry><AdrLine>Dbtr/AdrLine1</AdrLine><AdrLine>Dbtr/AdrLine2</AdrLine></PstlAdr>
<Id><OrgId><BICOrBEI>Dbtr/BICOrBEI</BICOrBEI></OrgId></Id>
<CtctDtls><MobNb>MobNb</MobNb><EmailAdr>EmailAdr</EmailAdr><Othr>CtctDtls/Othr</Othr></CtctDtls></Dbtr>
<DbtrAcct><Id><IBAN>DbtrAcct/IBAN</IBAN><Othr><Id>DbtrAcct/Othr/Id</Id></Othr></Id></DbtrAcct>
<UltmtDbtr><Nm>UltmtDbtr/Nm</Nm></UltmtDbtr>
<Purp><Cd>Purp/Cd</Cd><Prtry>Purp/Prtry</Prtry></Purp>
<RgltryRptg><DbtCdtRptgInd>DbtCdtRptgInd</DbtCdtRptgInd></RgltryRptg>
<RmtInf><Ustrd>Ustrd1</Ustrd><Ustrd>Ustrd2</Ustrd>
<Strd><CdtrRefInf><Ref>Strd1/Ref</Ref></CdtrRefInf></Strd>
<Strd><CdtrRefInf><Tp><CdOrPrtry><Cd>Strd2/Cd</Cd></CdOrPrtry><Issr>Strd2/Issr</Issr></Tp><Ref>Strd2/Ref</Ref></CdtrRefInf></Strd>
</RmtInf>
</DrctDbtTxInf>
<DrctDbtTxInf><PmtId><EndToEndId>EndToEndId2</EndToEndId></PmtId></DrctDbtTxInf>
</PmtInf>
</CstmrDrctDbtInitn>
</Document>
)";

// Test fixture whose two helpers reuse the fixed names remesa.xml and guardado.xml under Ruta, so
// each call overwrites whatever the previous call wrote there.
class VistaPain008 : public ConCarpetaTemporal {
protected:
    // Writes the text to remesa.xml and loads it into a new document. A failed load is only a
    // non-fatal failure that carries the loader's message, and the document is still returned, so
    // the test goes on and its own checks then fail.
    IXMLDocumento19 Carga(const std::string& contenido)
    {
        EscribeFichero(Ruta("remesa.xml"), contenido);
        // LoadDocument fills the document it is given by reference, so an empty one is made first.
        IXMLDocumento19 documento = NewDocument();
        std::string error;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and so
        // can only be used in functions that return void.
        EXPECT_TRUE(LoadDocument(Ruta("remesa.xml"), documento, error)) << error;
        return documento;
    }

    // Whether the document, written out, passes the official schema.
    bool EsValidoTrasGuardar(const IXMLDocumento19& documento)
    {
        // The save is only expected, not asserted, so a failed save still leads to validating
        // whatever guardado.xml holds, against the pain.008.001.02 schema in kCarpetaPub.
        EXPECT_TRUE(VistaXml::GuardaDocumento(documento, Ruta("guardado.xml")));
        TXmlValidator validador;
        tListaCadenas lineas;
        const bool valido = validador.ValidateXml(Ruta("guardado.xml"), kCarpetaPub + "pain.008.001.02.xsd", lineas);
        // Each line the validator reports becomes its own failure, so the schema's complaint is
        // shown even when the caller only checks the returned flag.
        for (const std::string& linea : lineas) ADD_FAILURE() << linea;
        return valido;
    }
};

// Group header of the document.
IXMLGroupHeader39 Cabecera(const IXMLDocumento19& d)
{
    return d.Get_CstmrDrctDbtInitn().Get_GrpHdr();
}
// The i-th payment block, which is the first block by default.
IXMLPaymentInstructionInformation4 Bloque(const IXMLDocumento19& d, int i = 0)
{
    return d.Get_CstmrDrctDbtInitn().Get_PmtInf().Get_Item(i);
}
// The j-th transaction of the i-th block. With the defaults this is the first transaction of the
// first block.
IXMLDirectDebitTransactionInformation9 Adeudo(const IXMLDocumento19& d, int i = 0, int j = 0)
{
    return Bloque(d, i).Get_DrctDbtTxInf().Get_Item(j);
}
// Amendment details of the first transaction's mandate. Reading this chain on a document without
// them creates them.
IXMLAmendmentInformationDetails6 Modificacion(const IXMLDocumento19& d)
{
    return Adeudo(d).Get_DrctDbtTx().Get_MndtRltdInf().Get_AmdmntInfDtls();
}
// The k-th structured remittance entry of the first transaction.
IXMLStructuredRemittanceInformation7 Estructurado(const IXMLDocumento19& d, int k)
{
    return Adeudo(d).Get_RmtInf().Get_Strd().Get_Item(k);
}

// Table of readers, each paired with its expected text. Every value in kRemesaCompleta spells its
// own path, so a reader that lands on the wrong element returns another path's text, and the
// failure names both.
TEST_F(VistaPain008, LeeCadaElementoQueUsaElRecorrido)
{
    using tLee = std::function<std::string(const IXMLDocumento19&)>;
    // The lambdas take auto&, which deduces const IXMLDocumento19& when each one is stored in a
    // tLee.
    const struct {
        tLee lee;
        const char* esperado;
    } lecturas[] = {
        {[](auto& d) { return Cabecera(d).Get_MsgId(); }, "FSDD-MsgId"},
        {[](auto& d) { return Cabecera(d).Get_CreDtTm(); }, "CreDtTm"},
        {[](auto& d) { return Cabecera(d).Get_NbOfTxs(); }, "1"},
        {[](auto& d) { return Cabecera(d).Get_CtrlSum(); }, "12.34"},
        {[](auto& d) { return Cabecera(d).Get_InitgPty().Get_Nm(); }, "InitgPty/Nm"},
        {[](auto& d) { return Cabecera(d).Get_InitgPty().Get_Id().Get_OrgId().Get_BICOrBEI(); }, "InitgPty/BICOrBEI"},
        {[](auto& d) { return Cabecera(d).Get_InitgPty().Get_Id().Get_OrgId().Get_Othr().Get_Item(1).Get_Id(); },
         "InitgPty/Othr2/Id"},
        {[](auto& d) {
             // Item 1 is the second Othr under OrgId, the only one with SchmeNm and Issr. The
             // first Othr has only an Id, so reading it here would give the wrong text.
             return Cabecera(d).Get_InitgPty().Get_Id().Get_OrgId().Get_Othr().Get_Item(1).Get_SchmeNm().Get_Cd();
         },
         "InitgPty/Othr2/Cd"},
        {[](auto& d) {
             return Cabecera(d).Get_InitgPty().Get_Id().Get_OrgId().Get_Othr().Get_Item(1).Get_SchmeNm().Get_Prtry();
         },
         "InitgPty/Othr2/Prtry"},
        {[](auto& d) { return Cabecera(d).Get_InitgPty().Get_Id().Get_OrgId().Get_Othr().Get_Item(1).Get_Issr(); },
         "InitgPty/Othr2/Issr"},
        {[](auto& d) { return Bloque(d).Get_PmtInfId(); }, "PmtInfId"},
        {[](auto& d) { return Bloque(d).Get_PmtMtd(); }, "DD"},
        {[](auto& d) { return Bloque(d).Get_NbOfTxs(); }, "2"},
        {[](auto& d) { return Bloque(d).Get_CtrlSum(); }, "22.34"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_SvcLvl().Get_Cd(); }, "SvcLvl/Cd"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_LclInstrm().Get_Cd(); }, "LclInstrm/Cd"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_SeqTp(); }, "SeqTp"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_CtgyPurp().Get_Cd(); }, "CtgyPurp/Cd"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_CtgyPurp().Get_Prtry(); }, "CtgyPurp/Prtry"},
        {[](auto& d) { return Bloque(d).Get_ReqdColltnDt(); }, "ReqdColltnDt"},
        {[](auto& d) { return Bloque(d).Get_Cdtr().Get_Nm(); }, "Cdtr/Nm"},
        {[](auto& d) { return Bloque(d).Get_Cdtr().Get_PstlAdr().Get_Ctry(); }, "Cdtr/Ctry"},
        {[](auto& d) { return Bloque(d).Get_Cdtr().Get_PstlAdr().Get_AdrLine().Get_Item(0); }, "Cdtr/AdrLine1"},
        {[](auto& d) { return std::to_string(Bloque(d).Get_Cdtr().Get_PstlAdr().Get_AdrLine().Count()); }, "3"},
        {[](auto& d) { return Bloque(d).Get_CdtrAcct().Get_Id().Get_IBAN(); }, "CdtrAcct/IBAN"},
        {[](auto& d) { return Bloque(d).Get_CdtrAcct().Get_Ccy(); }, "CdtrAcct/Ccy"},
        {[](auto& d) { return Bloque(d).Get_CdtrAgt().Get_FinInstnId().Get_BIC(); }, "CdtrAgt/BIC"},
        {[](auto& d) { return Bloque(d).Get_CdtrAgt().Get_FinInstnId().Get_Othr().Get_Id(); }, "CdtrAgt/Othr/Id"},
        {[](auto& d) { return Bloque(d).Get_UltmtCdtr().Get_Nm(); }, "UltmtCdtr/Nm"},
        {[](auto& d) { return Bloque(d).Get_UltmtCdtr().Get_Id().Get_PrvtId().Get_DtAndPlcOfBirth().Get_BirthDt(); },
         "BirthDt"},
        {[](auto& d) {
             // The birth date and place fields sit under PrvtId, next to the Othr read a few rows
             // further down, so both branches of that part are checked.
             return Bloque(d).Get_UltmtCdtr().Get_Id().Get_PrvtId().Get_DtAndPlcOfBirth().Get_PrvcOfBirth();
         },
         "PrvcOfBirth"},
        {[](auto& d) {
             return Bloque(d).Get_UltmtCdtr().Get_Id().Get_PrvtId().Get_DtAndPlcOfBirth().Get_CityOfBirth();
         },
         "CityOfBirth"},
        {[](auto& d) {
             return Bloque(d).Get_UltmtCdtr().Get_Id().Get_PrvtId().Get_DtAndPlcOfBirth().Get_CtryOfBirth();
         },
         "CtryOfBirth"},
        {[](auto& d) { return Bloque(d).Get_UltmtCdtr().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0).Get_Id(); },
         "UltmtCdtr/Othr/Id"},
        {[](auto& d) {
             // Item 0 is the single Othr of the ultimate creditor's PrvtId. Its SchmeNm has only
             // Prtry.
             return Bloque(d).Get_UltmtCdtr().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0).Get_SchmeNm().Get_Prtry();
         },
         "UltmtCdtr/Othr/Prtry"},
        {[](auto& d) { return Bloque(d).Get_UltmtCdtr().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0).Get_Issr(); },
         "UltmtCdtr/Othr/Issr"},
        {[](auto& d) { return Bloque(d).Get_ChrgBr(); }, "ChrgBr"},
        {[](auto& d) { return Bloque(d).Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0).Get_Id(); },
         "CdtrSchmeId/Othr1/Id"},
        {[](auto& d) {
             // The first of the two Othr under CdtrSchmeId carries both Cd and Prtry. The Count
             // row below confirms that the second Othr, which has only an Id, is also seen.
             return Bloque(d).Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0).Get_SchmeNm().Get_Cd();
         },
         "CdtrSchmeId/Othr1/Cd"},
        {[](auto& d) {
             return Bloque(d).Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0).Get_SchmeNm().Get_Prtry();
         },
         "CdtrSchmeId/Othr1/Prtry"},
        {[](auto& d) { return std::to_string(Bloque(d).Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Count()); },
         "2"},
        {[](auto& d) { return Adeudo(d).Get_PmtId().Get_InstrId(); }, "InstrId"},
        {[](auto& d) { return Adeudo(d).Get_PmtId().Get_EndToEndId(); }, "EndToEndId"},
        {[](auto& d) { return Adeudo(d).Get_PmtTpInf().Get_SvcLvl().Get_Cd(); }, "Tx/SvcLvl/Cd"},
        {[](auto& d) { return Adeudo(d).Get_PmtTpInf().Get_LclInstrm().Get_Cd(); }, "Tx/LclInstrm/Cd"},
        {[](auto& d) { return Adeudo(d).Get_PmtTpInf().Get_SeqTp(); }, "Tx/SeqTp"},
        {[](auto& d) { return Adeudo(d).Get_PmtTpInf().Get_CtgyPurp().Get_Cd(); }, "Tx/CtgyPurp/Cd"},
        {[](auto& d) { return Adeudo(d).Get_PmtTpInf().Get_CtgyPurp().Get_Prtry(); }, "Tx/CtgyPurp/Prtry"},
        {[](auto& d) { return Adeudo(d).Get_ChrgBr(); }, "Tx/ChrgBr"},
        {[](auto& d) { return Adeudo(d).Get_InstdAmt().Get_Text(); }, "12.34"},
        {[](auto& d) { return Adeudo(d).Get_InstdAmt().Get_Ccy(); }, "USD"},
        {[](auto& d) { return Adeudo(d).Get_DrctDbtTx().Get_MndtRltdInf().Get_MndtId(); }, "MndtId"},
        {[](auto& d) { return Adeudo(d).Get_DrctDbtTx().Get_MndtRltdInf().Get_DtOfSgntr(); }, "DtOfSgntr"},
        {[](auto& d) { return Modificacion(d).Get_OrgnlMndtId(); }, "OrgnlMndtId"},
        {[](auto& d) { return Modificacion(d).Get_OrgnlCdtrSchmeId().Get_Nm(); }, "OrgnlCdtrSchmeId/Nm"},
        {[](auto& d) {
             // The original creditor scheme id is reached through PrvtId, like the block's own
             // CdtrSchmeId.
             return Modificacion(d).Get_OrgnlCdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0).Get_Id();
         },
         "OrgnlCdtrSchmeId/Othr/Id"},
        {[](auto& d) {
             return Modificacion(d)
                 .Get_OrgnlCdtrSchmeId()
                 .Get_Id()
                 .Get_PrvtId()
                 .Get_Othr()
                 .Get_Item(0)
                 .Get_SchmeNm()
                 .Get_Prtry();
         },
         "OrgnlCdtrSchmeId/Othr/Prtry"},
        {[](auto& d) { return Modificacion(d).Get_OrgnlDbtrAcct().Get_Id().Get_IBAN(); }, "OrgnlDbtrAcct/IBAN"},
        {[](auto& d) { return Modificacion(d).Get_OrgnlDbtrAcct().Get_Id().Get_Othr().Get_Id(); },
         "OrgnlDbtrAcct/Othr/Id"},
        {[](auto& d) { return Modificacion(d).Get_OrgnlDbtrAgt().Get_FinInstnId().Get_Othr().Get_Id(); },
         "OrgnlDbtrAgt/Othr/Id"},
        {[](auto& d) { return Modificacion(d).Get_OrgnlDbtrAgt().Get_FinInstnId().Get_BIC(); }, "OrgnlDbtrAgt/BIC"},
        {[](auto& d) {
             // The transaction's CdtrSchmeId goes through OrgId, while the block's goes through
             // PrvtId. Each is read where it sits in the document.
             return Adeudo(d).Get_DrctDbtTx().Get_CdtrSchmeId().Get_Id().Get_OrgId().Get_Othr().Get_Item(0).Get_Id();
         },
         "Tx/CdtrSchmeId/Othr/Id"},
        {[](auto& d) { return Adeudo(d).Get_UltmtCdtr().Get_Nm(); }, "Tx/UltmtCdtr/Nm"},
        {[](auto& d) { return Adeudo(d).Get_DbtrAgt().Get_FinInstnId().Get_BIC(); }, "DbtrAgt/BIC"},
        {[](auto& d) { return Adeudo(d).Get_DbtrAgt().Get_FinInstnId().Get_Othr().Get_Id(); }, "DbtrAgt/Othr/Id"},
        {[](auto& d) { return Adeudo(d).Get_Dbtr().Get_Nm(); }, "Dbtr/Nm"},
        {[](auto& d) { return Adeudo(d).Get_Dbtr().Get_PstlAdr().Get_Ctry(); }, "Dbtr/Ctry"},
        {[](auto& d) { return Adeudo(d).Get_Dbtr().Get_PstlAdr().Get_AdrLine().Get_Item(1); }, "Dbtr/AdrLine2"},
        {[](auto& d) { return Adeudo(d).Get_Dbtr().Get_Id().Get_OrgId().Get_BICOrBEI(); }, "Dbtr/BICOrBEI"},
        {[](auto& d) { return Adeudo(d).Get_Dbtr().Get_CtctDtls().Get_MobNb(); }, "MobNb"},
        {[](auto& d) { return Adeudo(d).Get_Dbtr().Get_CtctDtls().Get_EmailAdr(); }, "EmailAdr"},
        {[](auto& d) { return Adeudo(d).Get_Dbtr().Get_CtctDtls().Get_Othr(); }, "CtctDtls/Othr"},
        {[](auto& d) { return Adeudo(d).Get_DbtrAcct().Get_Id().Get_IBAN(); }, "DbtrAcct/IBAN"},
        {[](auto& d) { return Adeudo(d).Get_DbtrAcct().Get_Id().Get_Othr().Get_Id(); }, "DbtrAcct/Othr/Id"},
        {[](auto& d) { return Adeudo(d).Get_UltmtDbtr().Get_Nm(); }, "UltmtDbtr/Nm"},
        {[](auto& d) { return Adeudo(d).Get_Purp().Get_Cd(); }, "Purp/Cd"},
        {[](auto& d) { return Adeudo(d).Get_Purp().Get_Prtry(); }, "Purp/Prtry"},
        {[](auto& d) { return Adeudo(d).Get_RgltryRptg().Get_Item(0).Get_DbtCdtRptgInd(); }, "DbtCdtRptgInd"},
        {[](auto& d) {
             // Both unstructured lines are joined with "+" so that one row checks their order as
             // well, Ustrd1 before Ustrd2.
             const auto ustrd = Adeudo(d).Get_RmtInf().Get_Ustrd();
             return ustrd.Get_Item(0) + "+" + ustrd.Get_Item(1);
         },
         "Ustrd1+Ustrd2"},
        {[](auto& d) { return Estructurado(d, 1).Get_CdtrRefInf().Get_Tp().Get_CdOrPrtry().Get_Cd(); }, "Strd2/Cd"},
        {[](auto& d) { return Estructurado(d, 1).Get_CdtrRefInf().Get_Tp().Get_Issr(); }, "Strd2/Issr"},
        {[](auto& d) { return Estructurado(d, 1).Get_CdtrRefInf().Get_Ref(); }, "Strd2/Ref"},
        {[](auto& d) { return Adeudo(d, 0, 1).Get_PmtId().Get_EndToEndId(); }, "EndToEndId2"},
    };
    // Loaded once, after the table is built. Every reader runs on the same document, and all the
    // elements read are present, so the reads add nothing.
    const IXMLDocumento19 documento = Carga(kRemesaCompleta);
    // Each reader returns std::string, which EXPECT_EQ compares with the const char* expected
    // value.
    for (const auto& lectura : lecturas) EXPECT_EQ(lectura.lee(documento), lectura.esperado);

    // Booleans are read as std::optional<bool> (see UnBooleanoSeLeeSoloSiLoEs), so they are
    // checked outside the string table.
    EXPECT_EQ(Bloque(documento).Get_BtchBookg(), true);
    EXPECT_EQ(Adeudo(documento).Get_DrctDbtTx().Get_MndtRltdInf().Get_AmdmntInd(), true);
}

// Removes the header's CtrlSum, then shows that reading an absent element gives "" and leaves an
// empty element in its place, and that a deep read creates every missing level on its path.
TEST_F(VistaPain008, UnElementoAusenteSeLeeVacioYExisteDespues)
{
    // Matching CtrlSum together with the following InitgPty tag ties the removal to the header's
    // CtrlSum.
    const IXMLDocumento19 documento = Carga(Cambia(Pain008(1, 2), "<CtrlSum>20.03</CtrlSum>\n<InitgPty>", "<InitgPty>"));
    const IXMLGroupHeader39 cabecera = Cabecera(documento);
    // Asserted, because the rest of the test only means something if the element really starts out
    // absent.
    ASSERT_EQ(cabecera.Presencia("CtrlSum"), tPresencia::Ausente);
    EXPECT_EQ(cabecera.Get_CtrlSum(), "");
    // The read itself inserted an empty CtrlSum, so its presence is now Vacio rather than Ausente.
    EXPECT_EQ(cabecera.Presencia("CtrlSum"), tPresencia::Vacio);

    // A whole missing branch is created on the way down.
    const IXMLDirectDebitTransactionInformation9 adeudo = Adeudo(documento, 0, 1);
    ASSERT_FALSE(adeudo.Existe("UltmtDbtr"));
    // One chain creates UltmtDbtr, Id, OrgId and BICOrBEI, and the last of them reads as "".
    EXPECT_EQ(adeudo.Get_UltmtDbtr().Get_Id().Get_OrgId().Get_BICOrBEI(), "");
    EXPECT_TRUE(adeudo.Existe("UltmtDbtr"));
    // UltmtDbtr now holds just the Id the chain created, and nothing else.
    EXPECT_EQ(adeudo.Get_UltmtDbtr().NumeroHijos(), 1);
    // Counting a list creates no item, so Othr stays empty even though OrgId now exists.
    EXPECT_EQ(adeudo.Get_UltmtDbtr().Get_Id().Get_OrgId().Get_Othr().Count(), 0);
    EXPECT_EQ(Bloque(documento).Get_BtchBookg(), true);
    // AmdmntInd is absent here, so it reads as std::nullopt, while the block's BtchBookg from the
    // same text reads true.
    EXPECT_EQ(adeudo.Get_DrctDbtTx().Get_MndtRltdInf().Get_AmdmntInd(), std::nullopt);
}

// Every element says where it stands in the file, past line 65535 too (where
// libxml2 keeps no more than 65535); one that reading created says where its
// parent stands.
TEST_F(VistaPain008, CadaElementoDiceSuLineaTambienPasadaLa65535)
{
    // Pain008(1, 2) gives a document with one block of two transactions. The later searches rely
    // on its text containing the tags they look for.
    const std::string contenido = Pain008(1, 2);
    const auto numeroDeLinea = [](const std::string& texto, const std::string& buscado) {
        return static_cast<uint32_t>(1 + std::count(texto.begin(), texto.begin() + texto.find(buscado), '\n'));
    };
    for (const std::size_t blancos : {std::size_t{0}, std::size_t{70000}}) {
        SCOPED_TRACE(blancos);
        // Only lines before InitgPty are added, so the group header itself stays on its usual line
        // in both runs.
        const std::string texto = Cambia(contenido, "<InitgPty>", std::string(blancos, '\n') + "<InitgPty>");
        const IXMLDocumento19 documento = Carga(texto);
        const IXMLGroupHeader39 cabecera = Cabecera(documento);
        EXPECT_EQ(cabecera.Get_InitgPty().Linea(), numeroDeLinea(texto, "<InitgPty>"));
        // The first "<Nm>" in the text is expected to be the one inside InitgPty, the first Nm of
        // the document.
        EXPECT_EQ(cabecera.Get_InitgPty().Linea_Nm(), numeroDeLinea(texto, "<Nm>"));
        const IXMLDirectDebitTransactionInformation9 adeudo = Adeudo(documento, 0, 1);
        // The search text includes E2E-1-2, so it matches the start of the second transaction and
        // not the first.
        EXPECT_EQ(adeudo.Linea(), numeroDeLinea(texto, "<DrctDbtTxInf>\n<PmtId>\n<EndToEndId>E2E-1-2<"));
        EXPECT_EQ(adeudo.Get_UltmtDbtr().Get_Nm(), "");
        // The Nm just created by the read on the line above reports its parent transaction's line,
        // because it has no line of its own in the file.
        EXPECT_EQ(adeudo.Get_UltmtDbtr().Linea_Nm(), adeudo.Linea());
    }
}

// Removes the header's CtrlSum, then creates absent elements at three levels by reading and
// setting them. The save passes the schema only if each new element landed in its schema position.
TEST_F(VistaPain008, LoCreadoAlLeerVaEnSuSitioDelEsquema)
{
    const IXMLDocumento19 documento = Carga(Cambia(Pain008(1, 2), "<CtrlSum>20.03</CtrlSum>\n<InitgPty>", "<InitgPty>"));
    // Absent elements of the header, of the block (whose transactions come
    // last) and of a transaction, read and then given a value.
    Cabecera(documento).Set_CtrlSum(Cabecera(documento).Get_CtrlSum() + "20.03");
    const IXMLPaymentInstructionInformation4 bloque = Bloque(documento);
    // UltmtCdtr, ChrgBr and CdtrAgtAcct are all created inside the block, which already holds its
    // transactions, and the block's DrctDbtTxInf items must stay last.
    bloque.Get_UltmtCdtr().Set_Nm("ULTIMO ACREEDOR");
    bloque.Set_ChrgBr("SLEV");
    bloque.Get_CdtrAgtAcct().Get_Id().Set_IBAN("ES9121000418450200051332");
    const IXMLDirectDebitTransactionInformation9 adeudo = Adeudo(documento, 0, 1);
    adeudo.Get_Purp().Set_Cd("CASH");
    adeudo.Get_PmtId().Set_InstrId("INSTR");
    // Insert(0) places ANTES before the existing unstructured line. That line then moves to index
    // 1.
    adeudo.Get_RmtInf().Get_Ustrd().Insert(0, "ANTES");

    // The reads and sets above added no transaction to the block.
    EXPECT_EQ(bloque.Get_DrctDbtTxInf().Count(), 2);
    // Existing values survive the insertions around them.
    EXPECT_EQ(adeudo.Get_PmtId().Get_EndToEndId(), "E2E-1-2");
    EXPECT_EQ(adeudo.Get_RmtInf().Get_Ustrd().Get_Item(1), "RECIBO 1-2");
    EXPECT_TRUE(EsValidoTrasGuardar(documento));
}

// Builds a message from an empty document, setting each parent's children in reverse of their
// schema order. The schema check at the end proves the view places each child in its schema
// position regardless of the order it was set.
TEST_F(VistaPain008, UnMensajeNuevoSeConstruyeEnCualquierOrden)
{
    const IXMLDocumento19 documento = NewDocument();
    const IXMLGroupHeader39 cabecera = Cabecera(documento);
    // The header's children are set last-to-first: InitgPty, then NbOfTxs, CreDtTm and MsgId.
    cabecera.Get_InitgPty().Set_Nm("PRESENTADOR");
    cabecera.Set_NbOfTxs("2");
    cabecera.Set_CreDtTm("2024-03-01T10:00:00");
    cabecera.Set_MsgId("MSG");

    // Add appends a new payment block to the empty PmtInf list and returns it.
    const IXMLPaymentInstructionInformation4 bloque = documento.Get_CstmrDrctDbtInitn().Get_PmtInf().Add();
    // Add on the Othr list creates the item and returns it, so Set_Id fills the new item.
    bloque.Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Add().Set_Id("ES12000B12345678");
    bloque.Get_CdtrAgt().Get_FinInstnId().Set_BIC("CAIXESBBXXX");
    bloque.Get_CdtrAcct().Get_Id().Set_IBAN("ES9121000418450200051332");
    bloque.Get_Cdtr().Set_Nm("ACREEDOR");
    bloque.Set_ReqdColltnDt("2024-03-10");
    // Set false here. The read at the end must give false, not nullopt.
    bloque.Set_BtchBookg(false);
    bloque.Set_PmtMtd("DD");
    bloque.Set_PmtInfId("PMT");

    // One list handle is kept and reused for every insertion, and for the reads after the loop.
    const IXMLDirectDebitTransactionInformation9List adeudos = bloque.Get_DrctDbtTxInf();
    // Each pass inserts at 0. SEGUNDO goes in first, then PRIMERO is put in front of it, giving
    // the order PRIMERO, SEGUNDO.
    for (const char* id : {"SEGUNDO", "PRIMERO"}) {
        const IXMLDirectDebitTransactionInformation9 adeudo = adeudos.Insert(0);
        adeudo.Get_DbtrAcct().Get_Id().Set_IBAN("ES7620770024003102575766");
        adeudo.Get_Dbtr().Set_Nm("DEUDOR");
        adeudo.Get_DbtrAgt().Get_FinInstnId().Set_BIC("BSCHESMMXXX");
        adeudo.Get_DrctDbtTx().Get_MndtRltdInf().Set_DtOfSgntr("2023-01-15");
        adeudo.Get_DrctDbtTx().Get_MndtRltdInf().Set_MndtId("MND");
        // Set_Text fills the amount and Set_Ccy fills the currency attribute read earlier as
        // Ccy="USD".
        adeudo.Get_InstdAmt().Set_Text("1.00");
        adeudo.Get_InstdAmt().Set_Ccy("EUR");
        adeudo.Get_PmtId().Set_EndToEndId(id);
    }

    EXPECT_EQ(adeudos.Get_Item(0).Get_PmtId().Get_EndToEndId(), "PRIMERO");
    EXPECT_EQ(adeudos.Get_Item(1).Get_PmtId().Get_EndToEndId(), "SEGUNDO");
    EXPECT_EQ(bloque.Get_BtchBookg(), false);
    EXPECT_TRUE(EsValidoTrasGuardar(documento));
}

TEST_F(VistaPain008, LasListasCuentanYDanCadaElemento)
{
    // Long lists are indexed, short ones scanned: both kinds are here.
    for (const int adeudos : {3, 40}) {
        SCOPED_TRACE(adeudos);
        // The test expects two blocks, each with the given number of transactions, and EndToEndIds
        // of the form E2E-block-position.
        const IXMLDocumento19 documento = Carga(Pain008(2, adeudos));
        const IXMLPaymentInstructionInformation4List bloques = documento.Get_CstmrDrctDbtInitn().Get_PmtInf();
        ASSERT_EQ(bloques.Count(), 2);
        // The second block's list, so its items must be found apart from the first block's.
        const IXMLDirectDebitTransactionInformation9List lista = bloques.Get_Item(1).Get_DrctDbtTxInf();
        ASSERT_EQ(lista.Count(), adeudos);
        for (int j = 0; j < adeudos; ++j)
            EXPECT_EQ(lista.Get_Item(j).Get_PmtId().Get_EndToEndId(), "E2E-2-" + std::to_string(j + 1));

        // Both -1 and Count() are out of range. The item returned is null, and reading through it
        // gives "".
        for (const int fuera : {-1, adeudos}) {
            EXPECT_TRUE(lista.Get_Item(fuera).EsNulo());
            EXPECT_EQ(lista.Get_Item(fuera).Get_PmtId().Get_EndToEndId(), "");
        }

        // Insertions keep the index in step with the document.
        lista.Insert(1).Get_PmtId().Set_EndToEndId("NUEVO");
        lista.Add().Get_PmtId().Set_EndToEndId("ULTIMO");
        // Exactly two more items: the out-of-range reads above created none.
        ASSERT_EQ(lista.Count(), adeudos + 2);
        EXPECT_EQ(lista.Get_Item(0).Get_PmtId().Get_EndToEndId(), "E2E-2-1");
        EXPECT_EQ(lista.Get_Item(1).Get_PmtId().Get_EndToEndId(), "NUEVO");
        EXPECT_EQ(lista.Get_Item(2).Get_PmtId().Get_EndToEndId(), "E2E-2-2");
        EXPECT_EQ(lista.Get_Item(adeudos + 1).Get_PmtId().Get_EndToEndId(), "ULTIMO");
        // The first block's list keeps its size after the second block's insertions.
        EXPECT_EQ(bloques.Get_Item(0).Get_DrctDbtTxInf().Count(), adeudos);
    }
}

// xs:boolean forms are read with surrounding blanks ignored. true and 1 give true, false and 0
// give false. Any other text, including TRUE in capitals or empty, gives std::nullopt.
TEST_F(VistaPain008, UnBooleanoSeLeeSoloSiLoEs)
{
    const struct {
        const char* texto;
        std::optional<bool> valor;
    } casos[] = {
        {"true", true}, {"1", true}, {" false\n", false}, {"0", false},
        {"TRUE", std::nullopt}, {"si", std::nullopt}, {"", std::nullopt},
    };
    // The test relies on this text containing <BtchBookg>true</BtchBookg>, which each case
    // replaces.
    const std::string base = Pain008(1, 1);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const IXMLDocumento19 documento =
            Carga(Cambia(base, "<BtchBookg>true</BtchBookg>", std::string("<BtchBookg>") + caso.texto + "</BtchBookg>"));
        EXPECT_EQ(Bloque(documento).Get_BtchBookg(), caso.valor);
    }
}

TEST_F(VistaPain008, LosHechosDePresenciaNoCreanNada)
{
    // Inserts an InstrForCdtrAgt that holds only a newline, just before RmtInf, to get a present
    // but blank element.
    const IXMLDocumento19 documento = Carga(Cambia(Pain008(1, 1), "<RmtInf>\n", "<InstrForCdtrAgt>\n</InstrForCdtrAgt>\n<RmtInf>\n"));
    const IXMLDirectDebitTransactionInformation9 adeudo = Adeudo(documento);
    const struct {
        const char* hijo;
        tPresencia presencia;
        bool conHijos;
    } casos[] = {
        {"Purp", tPresencia::Ausente, false},
        {"InstrForCdtrAgt", tPresencia::Vacio, false}, // blanks only
        {"Dbtr", tPresencia::ConContenido, true},
        {"RmtInf", tPresencia::ConContenido, true},
        {"InstdAmt", tPresencia::ConContenido, false}, // a value, no child elements
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.hijo);
        EXPECT_EQ(adeudo.Presencia(caso.hijo), caso.presencia);
        // Existe is true for both Vacio and ConContenido.
        EXPECT_EQ(adeudo.Existe(caso.hijo), caso.presencia != tPresencia::Ausente);
        // ExisteConHijos needs child elements. InstdAmt holds text but has none, so it is false.
        EXPECT_EQ(adeudo.ExisteConHijos(caso.hijo), caso.conHijos);
    }
    // Still Ausente after all the queries, so none of them created Purp.
    EXPECT_EQ(adeudo.Presencia("Purp"), tPresencia::Ausente);
    // ContieneEtiqueta searches the transaction's descendants: Ustrd sits under RmtInf and MndtId
    // under DrctDbtTx.
    EXPECT_TRUE(adeudo.ContieneEtiqueta("Ustrd"));
    EXPECT_TRUE(adeudo.ContieneEtiqueta("MndtId"));
    EXPECT_FALSE(adeudo.ContieneEtiqueta("MobNb"));
    // The transaction's own tag does not count as one it contains.
    EXPECT_FALSE(adeudo.ContieneEtiqueta("DrctDbtTxInf"));
    // Eight children, including the inserted InstrForCdtrAgt.
    EXPECT_EQ(adeudo.NumeroHijos(), 8);
    // A blank-only element reads as "". Because it already exists, reading it creates nothing, and
    // the count stays 8.
    EXPECT_TRUE(adeudo.Get_InstrForCdtrAgt().empty());
    EXPECT_EQ(adeudo.NumeroHijos(), 8);
}

// SinValores must be true when the header is absent or holds only empty elements. Text at any
// depth, or any attribute, makes it false.
TEST_F(VistaPain008, UnaCabeceraAusenteOVaciaNoTieneValores)
{
    const std::string base = Pain008(1, 1);
    // Cuts everything from <GrpHdr> up to <PmtInf>, which removes the whole header.
    const std::string sinCabecera = base.substr(0, base.find("<GrpHdr>")) + base.substr(base.find("<PmtInf>"));
    const struct {
        const char* caso;
        std::string contenido;
        bool sinValores;
    } casos[] = {
        {"sin cabecera", sinCabecera, true},
        {"cabecera de elementos vacíos",
         Cambia(sinCabecera, "<PmtInf>", "<GrpHdr>\n<MsgId/>\n<CreDtTm>\n</CreDtTm>\n<InitgPty/>\n</GrpHdr>\n<PmtInf>"),
         true},
        {"con un valor en lo hondo",
         Cambia(sinCabecera, "<PmtInf>", "<GrpHdr>\n<InitgPty>\n<Nm>X</Nm>\n</InitgPty>\n</GrpHdr>\n<PmtInf>"), false},
        {"con un atributo", Cambia(sinCabecera, "<PmtInf>", "<GrpHdr>\n<MsgId a=\"1\"/>\n</GrpHdr>\n<PmtInf>"), false},
        {"completa", base, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const IXMLDocumento19 documento = Carga(caso.contenido);
        const IXMLGroupHeader39 cabecera = Cabecera(documento);
        // These reads create empty MsgId, CreDtTm, NbOfTxs and CtrlSum where they are missing.
        // SinValores must still give the expected answer, so elements that were created empty do
        // not count as values.
        cabecera.Get_MsgId();
        cabecera.Get_CreDtTm();
        cabecera.Get_NbOfTxs();
        cabecera.Get_CtrlSum();
        EXPECT_EQ(cabecera.SinValores(), caso.sinValores);
    }
}

// Each case must make LoadDocument fail with a message containing the given text. The message must
// never contain the text of the file written first, and the document must read as empty
// afterwards.
TEST_F(VistaPain008, UnFicheroQueNoSeCargaDejaElDocumentoVacio)
{
    // A file with known text, so that any trace of it in the error can be detected.
    EscribeFichero(Ruta("secreto.txt"), "SECRETO");
    const std::string valido = Pain008(1, 1);
    const struct {
        const char* caso;
        std::string contenido;
        const char* mensaje;
    } casos[] = {
        {"mal formado", Cambia(valido, "</MsgId>", "</Msg>"), "Opening and ending tag mismatch"},
        {"vacío", "", "Document is empty"},
        {"con DOCTYPE",
         Cambia(valido, "<Document ",
                "<!DOCTYPE Document [<!ENTITY s SYSTEM \"" + Ruta("secreto.txt") + "\">]>\n<Document "),
         "DOCTYPE"},
        {"entidad sin declarar", Cambia(valido, "MSG-0001", "&s;"), "Entity 's' not defined"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EscribeFichero(Ruta("remesa.xml"), caso.contenido);
        IXMLDocumento19 documento = NewDocument();
        std::string error;
        EXPECT_FALSE(LoadDocument(Ruta("remesa.xml"), documento, error));
        EXPECT_NE(error.find(caso.mensaje), std::string::npos) << error;
        EXPECT_EQ(error.find("SECRETO"), std::string::npos);
        // After a failed load the header reads as "", and the document has no payment blocks.
        EXPECT_EQ(Cabecera(documento).Get_MsgId(), "");
        EXPECT_EQ(documento.Get_CstmrDrctDbtInitn().Get_PmtInf().Count(), 0);
    }
}

} // namespace

namespace {

// The view takes the tree the validation has just parsed, but never one of a
// file changed since: a verification always walks what is on disk.
TEST_F(VistaPain008, TomaElArbolValidadoSoloSiElFicheroNoHaCambiado)
{
    const std::string xsd = kCarpetaPub + "pain.008.001.02.xsd";
    const std::string original = Pain008(1, 1);
    const std::string cambiado = Cambia(original, "MSG-0001", "MSG-0002");
    // Two runs: in the first the file on disk still matches what the validator parsed, in the
    // second it has been rewritten after validation.
    for (const bool cambia : {false, true}) {
        SCOPED_TRACE(cambia ? "cambiado" : "igual");
        EscribeFichero(Ruta("remesa.xml"), original);
        TXmlValidator validador;
        tListaCadenas errores;
        // Validation parses remesa.xml first, producing the tree that the following load may take.
        EXPECT_TRUE(validador.ValidateXml(Ruta("remesa.xml"), xsd, errores));
        // The rewrite changes only the MsgId, so the two texts differ in that one value.
        if (cambia) EscribeFichero(Ruta("remesa.xml"), cambiado);
        IXMLDocumento19 documento = NewDocument();
        std::string error;
        ASSERT_TRUE(LoadDocument(Ruta("remesa.xml"), documento, error)) << error;
        // The MsgId must match what is on disk: MSG-0001 when the file is unchanged, MSG-0002
        // after the rewrite.
        EXPECT_EQ(Cabecera(documento).Get_MsgId(), cambia ? "MSG-0002" : "MSG-0001");
    }
}

} // namespace
