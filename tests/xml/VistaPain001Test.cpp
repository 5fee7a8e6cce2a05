/*
 * Tests the pain.001.001.03 binding through its generated getters and setters. A complete
 * credit-transfer document is written to a temporary file and loaded, and each element the walk
 * reads is compared with a value naming its path. Other tests check three things: reading an
 * absent element returns empty values and creates it; a pain.008 file loaded with this binding
 * shows no content; and a document built from NewDocument saves to a file that passes schema
 * validation with no messages.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/xml/XmlValidatorUnit.h"
#include "engine/xml/pain001/pain00100103.h"
#include "tests/support/Ficheros.h"
#include "tests/fixtures/ConstructorPain.h"

namespace {

using namespace pain00100103;

// Every element the credit-transfer walk reads, each with a value that names
// it; the second transaction gives its amount as an equivalent amount and
// goes through three intermediary agents.
constexpr char kRemesaCompleta[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns="urn:iso:std:iso:20022:tech:xsd:pain.001.001.03">
<CstmrCdtTrfInitn>
<GrpHdr>
<MsgId>MsgId</MsgId>
<CreDtTm>CreDtTm</CreDtTm>
<NbOfTxs>2</NbOfTxs>
<CtrlSum>30.00</CtrlSum>
<InitgPty><Nm>InitgPty/Nm</Nm><Id><OrgId><Othr><Id>InitgPty/Othr/Id</Id></Othr></OrgId></Id></InitgPty>
</GrpHdr>
<PmtInf>
<PmtInfId>PmtInfId</PmtInfId>
<PmtMtd>TRF</PmtMtd>
<BtchBookg>false</BtchBookg>
<NbOfTxs>2</NbOfTxs>
<CtrlSum>30.00</CtrlSum>
<PmtTpInf><InstrPrty>NORM</InstrPrty><SvcLvl><Cd>SvcLvl/Cd</Cd></SvcLvl><LclInstrm><Cd>LclInstrm/Cd</Cd><Prtry>LclInstrm/Prtry</Prtry></LclInstrm><CtgyPurp><Cd>CtgyPurp/Cd</Cd><Prtry>CtgyPurp/Prtry</Prtry></CtgyPurp></PmtTpInf>
<ReqdExctnDt>ReqdExctnDt</ReqdExctnDt>
<Dbtr><Nm>Dbtr/Nm</Nm><PstlAdr><Ctry>Dbtr/Ctry</Ctry><AdrLine>Dbtr/AdrLine1</AdrLine></PstlAdr><Id><PrvtId><Othr><Id>Dbtr/Othr/Id</Id></Othr></PrvtId></Id></Dbtr>
<DbtrAcct><Id><IBAN>DbtrAcct/IBAN</IBAN><Othr><Id>DbtrAcct/Othr/Id</Id></Othr></Id><Ccy>DbtrAcct/Ccy</Ccy></DbtrAcct>
<DbtrAgt><FinInstnId><BIC>DbtrAgt/BIC</BIC><Othr><Id>DbtrAgt/Othr/Id</Id></Othr></FinInstnId></DbtrAgt>
<UltmtDbtr><Nm>UltmtDbtr/Nm</Nm><PstlAdr><Ctry>ES</Ctry></PstlAdr></UltmtDbtr>
<ChrgBr>ChrgBr</ChrgBr>
<CdtTrfTxInf>
<PmtId><InstrId>InstrId</InstrId><EndToEndId>EndToEndId</EndToEndId></PmtId>
<PmtTpInf><InstrPrty>Tx/InstrPrty</InstrPrty><SvcLvl><Cd>Tx/SvcLvl/Cd</Cd></SvcLvl><LclInstrm><Cd>Tx/LclInstrm/Cd</Cd><Prtry>Tx/LclInstrm/Prtry</Prtry></LclInstrm><CtgyPurp><Cd>Tx/CtgyPurp/Cd</Cd><Prtry>Tx/CtgyPurp/Prtry</Prtry></CtgyPurp></PmtTpInf>
<Amt><InstdAmt Ccy="EUR">10.00</InstdAmt></Amt>
<ChrgBr>Tx/ChrgBr</ChrgBr>
<ChqInstr><ChqTp>ChqTp</ChqTp><DlvryMtd><Cd>DlvryMtd/Cd</Cd></DlvryMtd><InstrPrty>Chq/InstrPrty</InstrPrty><MemoFld>Memo1</MemoFld><MemoFld>Memo2</MemoFld><PrtLctn>PrtLctn</PrtLctn></ChqInstr>
<UltmtDbtr><Nm>Tx/UltmtDbtr/Nm</Nm></UltmtDbtr>
<CdtrAgt><FinInstnId><BIC>CdtrAgt/BIC</BIC><Othr><Id>CdtrAgt/Othr/Id</Id></Othr></FinInstnId></CdtrAgt>
<Cdtr><Nm>Cdtr/Nm</Nm><PstlAdr><AdrLine>Cdtr/AdrLine1</AdrLine></PstlAdr><CtryOfRes>CtryOfRes</CtryOfRes></Cdtr>
<CdtrAcct><Id><IBAN>CdtrAcct/IBAN</IBAN><Othr><Id>CdtrAcct/Othr/Id</Id></Othr></Id></CdtrAcct>
<UltmtCdtr><Nm>UltmtCdtr/Nm</Nm></UltmtCdtr>
<Purp><Cd>Purp/Cd</Cd><Prtry>Purp/Prtry</Prtry></Purp>
<RgltryRptg><DbtCdtRptgInd>CRED</DbtCdtRptgInd><Authrty><Nm>Authrty/Nm</Nm></Authrty></RgltryRptg>
<RmtInf><Ustrd>Ustrd1</Ustrd><Ustrd>Ustrd2</Ustrd>
<Strd><CdtrRefInf><Tp><CdOrPrtry><Cd>Strd/Cd</Cd></CdOrPrtry><Issr>Strd/Issr</Issr></Tp><Ref>Strd/Ref</Ref></CdtrRefInf></Strd>
</RmtInf>
</CdtTrfTxInf>
<CdtTrfTxInf>
<PmtId><EndToEndId>EndToEndId2</EndToEndId></PmtId>
<Amt><EqvtAmt><Amt Ccy="USD">20.00</Amt><CcyOfTrf>EUR</CcyOfTrf></EqvtAmt></Amt>
<XchgRateInf><XchgRate>1.1</XchgRate></XchgRateInf>
<IntrmyAgt1><FinInstnId><BIC>Agt1/BIC</BIC></FinInstnId></IntrmyAgt1>
<IntrmyAgt2><FinInstnId><BIC>Agt2/BIC</BIC></FinInstnId></IntrmyAgt2>
<IntrmyAgt3><FinInstnId><BIC>Agt3/BIC</BIC></FinInstnId></IntrmyAgt3>
<InstrForCdtrAgt><Cd>PHOB</Cd></InstrForCdtrAgt>
<InstrForCdtrAgt><Cd>TELB</Cd><InstrInf>InstrInf2</InstrInf></InstrForCdtrAgt>
<InstrForDbtrAgt>InstrForDbtrAgt</InstrForDbtrAgt>
</CdtTrfTxInf>
</PmtInf>
</CstmrCdtTrfInitn>
</Document>
)";

// Fixture that adds a loader working in ConCarpetaTemporal's temporary folder, reached through
// Ruta.
class VistaPain001 : public ConCarpetaTemporal {
protected:
    // Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros only work in
    // functions returning void. On a failed load the error text is printed and the document is
    // still returned.
    IXMLDocumento34 Carga(const std::string& contenido)
    {
        // The content is written to disk first because LoadDocument reads from a path.
        EscribeFichero(Ruta("remesa.xml"), contenido);
        IXMLDocumento34 documento = NewDocument();
        std::string error;
        EXPECT_TRUE(LoadDocument(Ruta("remesa.xml"), documento, error)) << error;
        return documento;
    }
};

// Get_Item is 0-based, so Bloque is the first PmtInf and Abono(d, 1) is the second transaction of
// that block.
IXMLPaymentInstructionInformation3 Bloque(const IXMLDocumento34& d)
{
    return d.Get_CstmrCdtTrfInitn().Get_PmtInf().Get_Item(0);
}
IXMLCreditTransferTransactionInformation10 Abono(const IXMLDocumento34& d, int j = 0)
{
    return Bloque(d).Get_CdtTrfTxInf().Get_Item(j);
}

// Each lambda takes auto&, making it a generic lambda that std::function instantiates for const
// IXMLDocumento34&. Counts are turned into strings so every read fits one table; the Boolean read
// is checked after it.
TEST_F(VistaPain001, LeeCadaElementoQueUsaElRecorrido)
{
    using tLee = std::function<std::string(const IXMLDocumento34&)>;
    // Each expected value is the element's own path as the fixture writes it, so a getter that
    // reads the wrong element shows which one it reached.
    const struct {
        tLee lee;
        const char* esperado;
    } lecturas[] = {
        {[](auto& d) { return d.Get_CstmrCdtTrfInitn().Get_GrpHdr().Get_MsgId(); }, "MsgId"},
        {[](auto& d) { return d.Get_CstmrCdtTrfInitn().Get_GrpHdr().Get_CreDtTm(); }, "CreDtTm"},
        {[](auto& d) { return d.Get_CstmrCdtTrfInitn().Get_GrpHdr().Get_NbOfTxs(); }, "2"},
        {[](auto& d) { return d.Get_CstmrCdtTrfInitn().Get_GrpHdr().Get_CtrlSum(); }, "30.00"},
        {[](auto& d) {
             // Othr is a list under the organisation id, so its first item is taken.
             return d.Get_CstmrCdtTrfInitn().Get_GrpHdr().Get_InitgPty().Get_Id().Get_OrgId().Get_Othr().Get_Item(0).Get_Id();
         },
         "InitgPty/Othr/Id"},
        {[](auto& d) { return Bloque(d).Get_PmtInfId(); }, "PmtInfId"},
        {[](auto& d) { return Bloque(d).Get_PmtMtd(); }, "TRF"},
        {[](auto& d) { return Bloque(d).Get_NbOfTxs(); }, "2"},
        {[](auto& d) { return Bloque(d).Get_CtrlSum(); }, "30.00"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_InstrPrty(); }, "NORM"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_SvcLvl().Get_Cd(); }, "SvcLvl/Cd"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_LclInstrm().Get_Cd(); }, "LclInstrm/Cd"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_LclInstrm().Get_Prtry(); }, "LclInstrm/Prtry"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_CtgyPurp().Get_Cd(); }, "CtgyPurp/Cd"},
        {[](auto& d) { return Bloque(d).Get_PmtTpInf().Get_CtgyPurp().Get_Prtry(); }, "CtgyPurp/Prtry"},
        {[](auto& d) { return Bloque(d).Get_ReqdExctnDt(); }, "ReqdExctnDt"},
        {[](auto& d) { return Bloque(d).Get_Dbtr().Get_Nm(); }, "Dbtr/Nm"},
        {[](auto& d) { return Bloque(d).Get_Dbtr().Get_PstlAdr().Get_AdrLine().Get_Item(0); }, "Dbtr/AdrLine1"},
        {[](auto& d) { return Bloque(d).Get_Dbtr().Get_PstlAdr().Get_Ctry(); }, "Dbtr/Ctry"},
        {[](auto& d) { return Bloque(d).Get_Dbtr().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0).Get_Id(); },
         "Dbtr/Othr/Id"},
        {[](auto& d) { return Bloque(d).Get_DbtrAcct().Get_Id().Get_IBAN(); }, "DbtrAcct/IBAN"},
        {[](auto& d) { return Bloque(d).Get_DbtrAcct().Get_Id().Get_Othr().Get_Id(); }, "DbtrAcct/Othr/Id"},
        {[](auto& d) { return Bloque(d).Get_DbtrAcct().Get_Ccy(); }, "DbtrAcct/Ccy"},
        {[](auto& d) { return Bloque(d).Get_DbtrAgt().Get_FinInstnId().Get_BIC(); }, "DbtrAgt/BIC"},
        {[](auto& d) { return Bloque(d).Get_DbtrAgt().Get_FinInstnId().Get_Othr().Get_Id(); }, "DbtrAgt/Othr/Id"},
        {[](auto& d) { return Bloque(d).Get_UltmtDbtr().Get_Nm(); }, "UltmtDbtr/Nm"},
        {[](auto& d) { return Bloque(d).Get_ChrgBr(); }, "ChrgBr"},
        {[](auto& d) { return Abono(d).Get_PmtId().Get_InstrId(); }, "InstrId"},
        {[](auto& d) { return Abono(d).Get_PmtId().Get_EndToEndId(); }, "EndToEndId"},
        {[](auto& d) { return Abono(d).Get_PmtTpInf().Get_InstrPrty(); }, "Tx/InstrPrty"},
        {[](auto& d) { return Abono(d).Get_PmtTpInf().Get_SvcLvl().Get_Cd(); }, "Tx/SvcLvl/Cd"},
        {[](auto& d) { return Abono(d).Get_PmtTpInf().Get_LclInstrm().Get_Cd(); }, "Tx/LclInstrm/Cd"},
        {[](auto& d) { return Abono(d).Get_PmtTpInf().Get_LclInstrm().Get_Prtry(); }, "Tx/LclInstrm/Prtry"},
        {[](auto& d) { return Abono(d).Get_PmtTpInf().Get_CtgyPurp().Get_Cd(); }, "Tx/CtgyPurp/Cd"},
        {[](auto& d) { return Abono(d).Get_PmtTpInf().Get_CtgyPurp().Get_Prtry(); }, "Tx/CtgyPurp/Prtry"},
        {[](auto& d) { return Abono(d).Get_Amt().Get_InstdAmt().Get_Text(); }, "10.00"},
        {[](auto& d) { return Abono(d).Get_Amt().Get_InstdAmt().Get_Ccy(); }, "EUR"},
        {[](auto& d) { return Abono(d).Get_ChrgBr(); }, "Tx/ChrgBr"},
        {[](auto& d) { return Abono(d).Get_ChqInstr().Get_ChqTp(); }, "ChqTp"},
        {[](auto& d) { return Abono(d).Get_ChqInstr().Get_DlvryMtd().Get_Cd(); }, "DlvryMtd/Cd"},
        {[](auto& d) { return Abono(d).Get_ChqInstr().Get_InstrPrty(); }, "Chq/InstrPrty"},
        {[](auto& d) { return Abono(d).Get_ChqInstr().Get_MemoFld().Get_Item(1); }, "Memo2"},
        {[](auto& d) { return Abono(d).Get_ChqInstr().Get_PrtLctn(); }, "PrtLctn"},
        {[](auto& d) { return Abono(d).Get_UltmtDbtr().Get_Nm(); }, "Tx/UltmtDbtr/Nm"},
        {[](auto& d) { return Abono(d).Get_CdtrAgt().Get_FinInstnId().Get_BIC(); }, "CdtrAgt/BIC"},
        {[](auto& d) { return Abono(d).Get_CdtrAgt().Get_FinInstnId().Get_Othr().Get_Id(); }, "CdtrAgt/Othr/Id"},
        {[](auto& d) { return Abono(d).Get_Cdtr().Get_Nm(); }, "Cdtr/Nm"},
        {[](auto& d) { return Abono(d).Get_Cdtr().Get_PstlAdr().Get_AdrLine().Get_Item(0); }, "Cdtr/AdrLine1"},
        {[](auto& d) { return Abono(d).Get_Cdtr().Get_CtryOfRes(); }, "CtryOfRes"},
        {[](auto& d) { return Abono(d).Get_CdtrAcct().Get_Id().Get_IBAN(); }, "CdtrAcct/IBAN"},
        {[](auto& d) { return Abono(d).Get_CdtrAcct().Get_Id().Get_Othr().Get_Id(); }, "CdtrAcct/Othr/Id"},
        {[](auto& d) { return Abono(d).Get_UltmtCdtr().Get_Nm(); }, "UltmtCdtr/Nm"},
        {[](auto& d) { return Abono(d).Get_Purp().Get_Cd(); }, "Purp/Cd"},
        {[](auto& d) { return Abono(d).Get_Purp().Get_Prtry(); }, "Purp/Prtry"},
        {[](auto& d) { return std::to_string(Abono(d).Get_RgltryRptg().Get_Item(0).NumeroHijos()); }, "2"},
        {[](auto& d) { return Abono(d).Get_RmtInf().Get_Ustrd().Get_Item(1); }, "Ustrd2"},
        {[](auto& d) { return Abono(d).Get_RmtInf().Get_Strd().Get_Item(0).Get_CdtrRefInf().Get_Tp().Get_CdOrPrtry().Get_Cd(); },
         "Strd/Cd"},
        {[](auto& d) { return Abono(d).Get_RmtInf().Get_Strd().Get_Item(0).Get_CdtrRefInf().Get_Tp().Get_Issr(); },
         "Strd/Issr"},
        {[](auto& d) { return Abono(d).Get_RmtInf().Get_Strd().Get_Item(0).Get_CdtrRefInf().Get_Ref(); }, "Strd/Ref"},
        {[](auto& d) { return Abono(d, 1).Get_Amt().Get_EqvtAmt().Get_Amt().Get_Text(); }, "20.00"},
        {[](auto& d) { return Abono(d, 1).Get_Amt().Get_EqvtAmt().Get_Amt().Get_Ccy(); }, "USD"},
        {[](auto& d) { return Abono(d, 1).Get_Amt().Get_EqvtAmt().Get_CcyOfTrf(); }, "EUR"},
        {[](auto& d) { return Abono(d, 1).Get_XchgRateInf().Get_XchgRate(); }, "1.1"},
        // Three separate children, not a list.
        {[](auto& d) { return Abono(d, 1).Get_IntrmyAgt1().Get_FinInstnId().Get_BIC(); }, "Agt1/BIC"},
        {[](auto& d) { return Abono(d, 1).Get_IntrmyAgt2().Get_FinInstnId().Get_BIC(); }, "Agt2/BIC"},
        {[](auto& d) { return Abono(d, 1).Get_IntrmyAgt3().Get_FinInstnId().Get_BIC(); }, "Agt3/BIC"},
        {[](auto& d) { return std::to_string(Abono(d, 1).Get_InstrForCdtrAgt().Count()); }, "2"},
        {[](auto& d) { return Abono(d, 1).Get_InstrForCdtrAgt().Get_Item(1).Get_InstrInf(); }, "InstrInf2"},
        {[](auto& d) { return Abono(d, 1).Get_InstrForDbtrAgt(); }, "InstrForDbtrAgt"},
    };
    // The document is loaded once, and every read runs against the same const view.
    const IXMLDocumento34 documento = Carga(kRemesaCompleta);
    // EXPECT_EQ keeps going after a failure, so one run lists every wrong getter.
    for (const auto& lectura : lecturas) EXPECT_EQ(lectura.lee(documento), lectura.esperado);

    // BtchBookg is read as a Boolean, and the fixture holds "false".
    EXPECT_EQ(Bloque(documento).Get_BtchBookg(), false);
    // UltmtDbtr's PstlAdr holds only Ctry, which the table does not read; TieneHijos shows the
    // node was loaded with its child.
    EXPECT_TRUE(Bloque(documento).Get_UltmtDbtr().Get_PstlAdr().TieneHijos());
}

// The second transaction gives EqvtAmt instead of InstdAmt.
TEST_F(VistaPain001, UnImporteEquivalenteDejaVacioElImporteOrdenado)
{
    const IXMLDocumento34 documento = Carga(kRemesaCompleta);
    const IXMLAmountType3Choice importe = Abono(documento, 1).Get_Amt();
    // Existe has to be checked before any getter, because the checks below show that a getter on
    // an absent element makes it exist.
    ASSERT_FALSE(importe.Existe("InstdAmt"));

    // An absent element reads as empty text with an empty currency attribute.
    EXPECT_EQ(importe.Get_InstdAmt().Get_Text(), "");
    EXPECT_EQ(importe.Get_InstdAmt().Get_Ccy(), "");
    // After the reads InstdAmt exists, even though they went through a const view; reading is not
    // free of effects on the document.
    EXPECT_TRUE(importe.Existe("InstdAmt"));
    // Creating InstdAmt leaves the sibling EqvtAmt readable.
    EXPECT_EQ(importe.Get_EqvtAmt().Get_Amt().Get_Text(), "20.00");
}

// The pain.008 text loads without error, since Carga expects success. Its elements are in the
// pain.008 namespace, however, so this binding finds no header values, no blocks and no
// CstmrDrctDbtInitn.
TEST_F(VistaPain001, CadaMensajeLeeSoloSuEspacioDeNombres)
{
    // Pain008(1, 1) is one block holding one direct debit.
    const IXMLDocumento34 documento = Carga(Pain008(1, 1));
    EXPECT_EQ(documento.Get_CstmrCdtTrfInitn().Get_GrpHdr().Get_MsgId(), "");
    EXPECT_EQ(documento.Get_CstmrCdtTrfInitn().Get_PmtInf().Count(), 0);
    EXPECT_FALSE(documento.Existe("CstmrDrctDbtInitn"));
}

// The setters are called out of schema order: InitgPty before MsgId, DbtrAgt before PmtInfId,
// RmtInf before PmtId. The saved file must still pass the schema, whose sequences fix the order,
// so the binding has to place each child in its schema position.
TEST_F(VistaPain001, UnMensajeNuevoPasaElEsquema)
{
    // Get_ on a missing child creates it, as the previous test shows, which is how the chains
    // below build nested elements in the new document.
    const IXMLDocumento34 documento = NewDocument();
    const IXMLGroupHeader32 cabecera = documento.Get_CstmrCdtTrfInitn().Get_GrpHdr();
    cabecera.Get_InitgPty().Set_Nm("PRESENTADOR");
    cabecera.Set_NbOfTxs("1");
    cabecera.Set_CreDtTm("2024-03-01T10:00:00");
    cabecera.Set_MsgId("MSG");
    // Add appends a new PmtInf and returns its view; Add on Ustrd, further down, appends a text
    // item instead.
    const IXMLPaymentInstructionInformation3 bloque = documento.Get_CstmrCdtTrfInitn().Get_PmtInf().Add();
    bloque.Get_DbtrAgt().Get_FinInstnId().Set_BIC("CAIXESBBXXX");
    bloque.Get_DbtrAcct().Get_Id().Set_IBAN("ES9121000418450200051332");
    bloque.Get_Dbtr().Set_Nm("ORDENANTE");
    bloque.Set_ReqdExctnDt("2024-03-10");
    bloque.Set_PmtMtd("TRF");
    bloque.Set_PmtInfId("PMT");
    const IXMLCreditTransferTransactionInformation10 abono = bloque.Get_CdtTrfTxInf().Add();
    abono.Get_RmtInf().Get_Ustrd().Add("FACTURA");
    abono.Get_Cdtr().Set_Nm("BENEFICIARIO");
    // Ccy is set as the attribute of InstdAmt, and the amount as its text.
    abono.Get_Amt().Get_InstdAmt().Set_Ccy("EUR");
    abono.Get_Amt().Get_InstdAmt().Set_Text("1.00");
    abono.Get_PmtId().Set_EndToEndId("E2E");

    // Uses ASSERT because the validation below reads the saved file.
    ASSERT_TRUE(VistaXml::GuardaDocumento(documento, Ruta("nuevo.xml")));
    TXmlValidator validador;
    tListaCadenas lineas;
    // ValidateXml returns whether the file passes the schema and fills lineas with its messages.
    EXPECT_TRUE(validador.ValidateXml(Ruta("nuevo.xml"), kCarpetaPub + "pain.001.001.03.xsd", lineas));
    // Comparing with an empty list prints any schema message in the test output when it fails.
    EXPECT_EQ(lineas, tListaCadenas{});
}

} // namespace
