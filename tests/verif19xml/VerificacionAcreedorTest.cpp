// The checks of a payment-information block and of the payment type
// information: each case changes the valid remittance once and expects every
// finding the file then gets, the first one at its line with its block marker.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/verif19xml/CasosReglas19.h"

namespace {

// The creditor party of block k. Setters called on the returned handle change the remittance
// itself, which is why the cases below that only edit this handle still get findings from
// Verifica.
IXMLPartyIdentification32 Acreedor(const tRemesa19& r, int k)
{
    return r.Bloque(k).Get_Cdtr();
}

IXMLGenericPersonIdentification1 IdentificadorDelBloque(const tRemesa19& r, int k)
{
    // Item 0 is the block's own first identifier. A case that appends a second item, such as
    // DosIdentificadores, leaves this one as it was.
    return r.Bloque(k).Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0);
}

IXMLPaymentTypeInformation20 TipoDePago(const tRemesa19& r, int k)
{
    return r.Bloque(k).Get_PmtTpInf();
}

// Fills only the service level, the local instrument and a sequence type fixed to "RCUR", and
// leaves the category purpose unset. It is used for transaction-level information, so the
// instrument is the caller's choice.
void LlenaTipoDePago(const IXMLPaymentTypeInformation20& tipo, const char* instrumento)
{
    tipo.Get_SvcLvl().Set_Cd("SEPA");
    tipo.Get_LclInstrm().Set_Cd(instrumento);
    tipo.Set_SeqTp("RCUR");
}

// The block's payment type information moves to each of its transactions.
void TipoDePagoEnLosAdeudos(const tRemesa19& r, int k)
{
    // The block's own information goes first. If it stayed while the transactions got theirs, the
    // file would hold it at both levels, which is the EnElBloqueYEnAdeudos row expecting "1222".
    Quita(TipoDePago(r, k));
    // The bound comes from kAdeudosPorBloque[k], so every transaction of block k gets the
    // information and none is left without it.
    for (int j = 0; j < tRemesa19::kAdeudosPorBloque[k]; ++j) LlenaTipoDePago(r.Adeudo(k, j).Get_PmtTpInf(), "CORE");
}

// Each row holds a name, the one change applied to a valid remittance, the codes expected in
// order, where the first finding must point, and its block marker. The marker is "1" for block 0
// and "2" for block 1. Rows whose list is {} expect no finding and give no location.
const tCasoRegla19 kCasosBloque[] = {
    {"MetodoDePagoNoDD", [](auto& r) { r.Bloque(1).Set_PmtMtd("TRF"); }, {"1021", "3000"},
     EnBloque(1, nullptr, "<PmtMtd>TRF</PmtMtd>"), "2"},
    {"NbOfTxsConCeroALaIzquierda", [](auto& r) { r.Bloque(0).Set_NbOfTxs("03"); }, {"1212"},
     EnBloque(0, nullptr, "<NbOfTxs>03</NbOfTxs>"), "1"},
    {"NbOfTxsDe16Cifras", [](auto& r) { r.Bloque(0).Set_NbOfTxs("1000000000000003"); }, {"1022", "1083", "3000"},
     EnBloque(0, nullptr, "<NbOfTxs>1000000000000003</NbOfTxs>"), "1"},
    {"CtrlSumConCeroALaIzquierda", [](auto& r) { r.Bloque(0).Set_CtrlSum("060.50"); }, {"1213"},
     EnBloque(0, nullptr, "<CtrlSum>060.50</CtrlSum>"), "1"},
    {"CtrlSumConBlancoDelante", [](auto& r) { r.Bloque(0).Set_CtrlSum(" 60.50"); }, {"1213", "1082"},
     EnBloque(0, nullptr, "<CtrlSum> 60.50</CtrlSum>"), "1"},
    {"CtrlSumConComa", [](auto& r) { r.Bloque(0).Set_CtrlSum("60,50"); }, {"1023", "1082", "3000"},
     EnBloque(0, nullptr, "<CtrlSum>60,50</CtrlSum>"), "1"},
    {"SinCtrlSumNiNbOfTxsNadaQueComprobar",
     [](auto& r) {
         // With both CtrlSum and NbOfTxs removed the expected list is empty, so the absence of
         // these two elements alone raises nothing.
         Quita(r.Bloque(0), "CtrlSum");
         Quita(r.Bloque(0), "NbOfTxs");
     },
     {}},
    {"FechaDeCobroInexistente", [](auto& r) { r.Bloque(0).Set_ReqdColltnDt("2025-02-30"); }, {"1028", "3000"},
     EnBloque(0, nullptr, "<ReqdColltnDt>2025-02-30</ReqdColltnDt>"), "1"},
    {"FechaDeCobroConHora", [](auto& r) { r.Bloque(0).Set_ReqdColltnDt("2025-02-03T10:00:00"); }, {"1028", "3000"},
     EnBloque(0, nullptr, "<ReqdColltnDt>2025-02-03T10:00:00</ReqdColltnDt>"), "1"},

    // The creditor.
    {"NombreDelAcreedorVacio", [](auto& r) { Acreedor(r, 1).Set_Nm(""); }, {"1029", "3000"},
     EnBloque(1, "<Cdtr>", "<Nm"), "2"},
    {"NombreDelAcreedorDe71Caracteres", [](auto& r) { Acreedor(r, 0).Set_Nm(std::string(71, 'N')); }, {"1103"},
     EnBloque(0, "<Cdtr>", "<Nm>"), "1"},
    {"NombreDelAcreedorDe70CaracteresNoAscii",
     [](auto& r) {
         std::string nombre;
         // Each "Ñ" is two bytes in UTF-8, so the name is 140 bytes but 70 characters. No finding
         // is expected, while 71 plain 'N' characters give "1103", so the length limit counts
         // characters, not bytes.
         for (int i = 0; i < 70; ++i) nombre += "Ñ";
         Acreedor(r, 0).Set_Nm(nombre);
     },
     {}},
    {"DireccionDelAcreedorSinPais", [](auto& r) { SoloLineasSinPais(Acreedor(r, 0).Get_PstlAdr()); }, {"1198"},
     EnBloque(0, "<Cdtr>", "<PstlAdr>"), "1"},
    {"PaisDelAcreedorInexistente", [](auto& r) { Acreedor(r, 0).Get_PstlAdr().Set_Ctry("XX"); }, {"1030"},
     EnBloque(0, "<PstlAdr>", "<Ctry>XX</Ctry>"), "1"},
    {"TresLineasDeDireccionDelAcreedor",
     [](auto& r) { Acreedor(r, 0).Get_PstlAdr().Get_AdrLine().Add("ESPAÑA"); }, {"1105"},
     EnBloque(0, "<PstlAdr>", "<AdrLine>"), "1"},
    {"IbanDelAcreedorErroneo",
     [](auto& r) { r.Bloque(0).Get_CdtrAcct().Get_Id().Set_IBAN("ES9121000418450200051333"); }, {"1031"}, EnBloque(0, "<Id>", "<IBAN>ES9121000418450200051333</IBAN>"), "1"},

    // The creditor's agent: a malformed BIC is not compared with the IBAN's country.
    {"BicDelAcreedorMalFormado", [](auto& r) { r.Bloque(0).Get_CdtrAgt().Get_FinInstnId().Set_BIC("CAIXES1"); },
     {"1033", "3000"}, EnBloque(0, "<CdtrAgt>", "<BIC>CAIXES1</BIC>"), "1"},
    {"BicDelAcreedorNoFacilitado",
     [](auto& r) { r.Bloque(0).Get_CdtrAgt().Get_FinInstnId().Set_BIC("NOTPROVIDED"); }, {"1047"},
     EnBloque(0, "<CdtrAgt>", "<BIC>NOTPROVIDED</BIC>"), "1"},
    {"BicDelAcreedorDeOtroPaisQueSuIban",
     [](auto& r) { r.Bloque(0).Get_CdtrAgt().Get_FinInstnId().Set_BIC("BNPAFRPPXXX"); }, {"1034"},
     EnBloque(0, "<CdtrAgt>", "<FinInstnId>"), "1"},
    {"EntidadDelAcreedorConBicYOtraIdentificacion",
     [](auto& r) { r.Bloque(0).Get_CdtrAgt().Get_FinInstnId().Get_Othr().Set_Id("21000418"); },
     {"1217", "1214", "1204"}, EnBloque(0, "<CdtrAgt>", "<FinInstnId>"), "1"},
    {"EntidadDelAcreedorSinIdentificar",
     [](auto& r) {
         // This is the same shape as the debtor-agent row EntidadDelDeudorOtraNoFacilitada in the
         // transaction tests, which expects nothing. For the creditor's agent it expects "1214" at
         // the Othr element.
         const auto entidad = r.Bloque(0).Get_CdtrAgt().Get_FinInstnId();
         // The BIC is removed before Othr is set so that only the other identification remains.
         // With both present, the row above expects "1217", "1214" and "1204".
         Quita(entidad, "BIC");
         entidad.Get_Othr().Set_Id("NOTPROVIDED");
     },
     {"1214"}, EnBloque(0, "<CdtrAgt>", "<Othr>"), "1"},

    {"NombreDelUltimoAcreedorDe71Caracteres",
     [](auto& r) { r.Bloque(1).Get_UltmtCdtr().Set_Nm(std::string(71, 'U')); }, {"1110"},
     EnBloque(1, "<UltmtCdtr>", "<Nm>"), "2"},
    {"GastosNoCompartidos", [](auto& r) { r.Bloque(0).Set_ChrgBr("DEBT"); }, {"1035"},
     EnBloque(0, nullptr, "<ChrgBr>DEBT</ChrgBr>"), "1"},

    // The creditor identifier of the block.
    {"IdentificadorComoOrganizacion",
     [](auto& r) {
         const auto id = r.Bloque(0).Get_CdtrSchmeId().Get_Id();
         // The private identification is removed so that the organisation form is the block's only
         // identification. Otherwise the case would not test that form on its own.
         Quita(id.Get_PrvtId());
         id.Get_OrgId().Get_Othr().Add().Set_Id("ES11000B12345674");
     },
     {"1133"}, EnBloque(0, "<CdtrSchmeId>", "<OrgId>"), "1"},
    {"DosIdentificadores",
     [](auto& r) { r.Bloque(0).Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Add().Set_Id("ES11000B12345674"); },
     {"1191"}, EnBloque(0, "<CdtrSchmeId>", "<Othr>"), "1"},
    {"IdentificadorConDigitosDeControlErroneos",
     [](auto& r) { IdentificadorDelBloque(r, 1).Set_Id("ES99000A58585852"); }, {"1016"},
     EnBloque(1, "<CdtrSchmeId>", "<Id>ES99000A58585852</Id>"), "2"},
    {"IdentificadorAlemanConSufijoZZZ", [](auto& r) { IdentificadorDelBloque(r, 0).Set_Id("DE98ZZZ09999999999"); },
     {}},
    {"IdentificadorConSufijoDeLetras", [](auto& r) { IdentificadorDelBloque(r, 0).Set_Id("ES11ABCB12345674"); },
     {"1014"}, EnBloque(0, "<CdtrSchmeId>", "<Id>ES11ABCB12345674</Id>"), "1"},
    {"EsquemaConCodigo",
     [](auto& r) {
         const auto esquema = IdentificadorDelBloque(r, 0).Get_SchmeNm();
         // Prtry is removed before Cd is set, so the scheme name carries only a code and the case
         // expects "1199". Changing Prtry itself to "OTRO" gives "1036" instead (next row).
         Quita(esquema, "Prtry");
         esquema.Set_Cd("SEPA");
     },
     {"1199"}, EnBloque(0, "<CdtrSchmeId>", "<Cd>"), "1"},
    {"EsquemaPropioNoSepa", [](auto& r) { IdentificadorDelBloque(r, 0).Get_SchmeNm().Set_Prtry("OTRO"); }, {"1036"},
     EnBloque(0, "<CdtrSchmeId>", "<Prtry>"), "1"},
};

// Payment type information. Rows about the block's information are told once
// per block however many transactions see it.
const tCasoRegla19 kCasosTipoDePago[] = {
    {"EnElBloqueYEnAdeudos",
     [](auto& r) {
         // Block 0 keeps its own information, and only transactions 0 and 2 get one too. One
         // "1222" is still expected, located at the block's PmtTpInf, not one per transaction.
         LlenaTipoDePago(r.Adeudo(0, 0).Get_PmtTpInf(), "CORE");
         LlenaTipoDePago(r.Adeudo(0, 2).Get_PmtTpInf(), "CORE");
     },
     {"1222"}, EnBloque(0, nullptr, "<PmtTpInf>"), "1"},
    {"SoloEnLosAdeudos", [](auto& r) { TipoDePagoEnLosAdeudos(r, 1); }, {"1221", "1221"},
     EnAdeudo(1, 0, nullptr, "<PmtTpInf>"), "2"},
    {"NivelDeServicioNoSepa", [](auto& r) { TipoDePago(r, 0).Get_SvcLvl().Set_Cd("NURG"); }, {"1024"},
     EnBloque(0, "<SvcLvl>", "<Cd>NURG</Cd>"), "1"},
    {"InstrumentoCOR1", [](auto& r) { TipoDePago(r, 1).Get_LclInstrm().Set_Cd("COR1"); }, {"1234", "1097"},
     EnBloque(1, "<LclInstrm>", "<Cd>"), "2"},
    {"InstrumentoDesconocido", [](auto& r) { TipoDePago(r, 0).Get_LclInstrm().Set_Cd("CORX"); }, {"1025", "1097"},
     EnBloque(0, "<LclInstrm>", "<Cd>CORX</Cd>"), "1"},
    {"SegundoBloqueB2BTrasUnoCore", [](auto& r) { TipoDePago(r, 1).Get_LclInstrm().Set_Cd("B2B"); }, {"1097"},
     EnBloque(1, "<LclInstrm>", "<Cd>"), "2"},
    {"MensajeFSDDConCOR1",
     [](auto& r) {
         // Both blocks are set to COR1 together with the message identifier. Four codes are
         // expected, one pair per block, and the first points at block 0 with marker "1".
         r.Cabecera().Set_MsgId("FSDD-REMESA-0001");
         TipoDePago(r, 0).Get_LclInstrm().Set_Cd("COR1");
         TipoDePago(r, 1).Get_LclInstrm().Set_Cd("COR1");
     },
     {"1234", "1217", "1234", "1217"}, EnBloque(0, "<LclInstrm>", "<Cd>"), "1"},
    {"SecuenciaDesconocida", [](auto& r) { TipoDePago(r, 0).Set_SeqTp("RCRR"); }, {"1026", "3000"},
     EnBloque(0, "<PmtTpInf>", "<SeqTp>RCRR</SeqTp>"), "1"},
    {"CategoriaPropietaria", [](auto& r) { TipoDePago(r, 0).Get_CtgyPurp().Set_Prtry("NOMINAS"); }, {"1196"},
     EnBloque(0, "<CtgyPurp>", "<Prtry>"), "1"},
    {"CategoriaDesconocida", [](auto& r) { TipoDePago(r, 0).Get_CtgyPurp().Set_Cd("ZZZZ"); }, {"1027"},
     EnBloque(0, "<CtgyPurp>", "<Cd>"), "1"},
    {"CategoriaDeLaTabla", [](auto& r) { TipoDePago(r, 0).Get_CtgyPurp().Set_Cd("CASH"); }, {}},
};

// An empty subclass of ConCasosReglas19, which supplies CompruebaCaso. Tests and suites from this
// file are grouped under this name.
class ReglasDeBloque : public ConCasosReglas19 {};

TEST_P(ReglasDeBloque, CadaReglaDaSuCodigoEnSuLinea)
{
    // Applies the current row's change, verifies, and compares the codes, line and marker with
    // those in the row.
    CompruebaCaso();
}

// Both tables run under the one test body. The prefixes Bloque and TipoDePago keep their instance
// names apart, and NombreDelCaso names each instance.
INSTANTIATE_TEST_SUITE_P(Bloque, ReglasDeBloque, ::testing::ValuesIn(kCasosBloque), NombreDelCaso);
INSTANTIATE_TEST_SUITE_P(TipoDePago, ReglasDeBloque, ::testing::ValuesIn(kCasosTipoDePago), NombreDelCaso);

// At transaction level each transaction's information is its own, and so is
// the line its findings point at.
TEST_F(ReglasDeBloque, LaInformacionDeCadaAdeudoSeJuzgaEnSuLinea)
{
    tRemesa19 remesa;
    // Block 1 now carries its payment type information only in its transactions. That alone is
    // expected to give the two "1221" findings.
    TipoDePagoEnLosAdeudos(remesa, 1);
    // The service level is changed in transaction 1 only, so the "1024" finding must be tied to
    // that transaction and not to the block.
    remesa.Adeudo(1, 1).Get_PmtTpInf().Get_SvcLvl().Set_Cd("NURG");
    const tVerificacion19 v = Verifica(remesa);
    // Findings are rows of text columns. The streamed ComoTexto prints all of them when the code
    // list differs.
    ASSERT_EQ(v.Codigos(), (std::vector<std::string>{"1221", "1221", "1024"})) << ComoTexto(v.avisos);
    EXPECT_EQ(v.avisos[0][0], "AVISO");
    // Column 2 is the line. The second "1221" points at transaction 1's own PmtTpInf, showing that
    // each transaction's finding is located separately.
    EXPECT_EQ(v.avisos[1][2], LineaEsperada(v.texto, EnAdeudo(1, 1, nullptr, "<PmtTpInf>")));
    // The "1024" points at the code inside transaction 1's SvcLvl, not at any block-level line.
    EXPECT_EQ(v.avisos[2][2], LineaEsperada(v.texto, EnAdeudo(1, 1, "<SvcLvl>", "<Cd>NURG</Cd>")));
    // Column 4 is the block marker. All three findings come from block 1, so each must read "2".
    for (const auto& aviso : v.avisos) EXPECT_EQ(aviso[4], "2");
}

// Without payment type information anywhere, every transaction of the block
// fails the same rows; they point at an element the file does not have (no
// line) and so are told once for the block.
TEST_F(ReglasDeBloque, SinInformacionDeTipoDePagoSeDiceUnaVezPorBloque)
{
    tRemesa19 remesa;
    // Removing block 1's information leaves it nowhere, because its transactions never had any.
    // Each check then fails for lack of data rather than a wrong value.
    Quita(TipoDePago(remesa, 1));
    const tVerificacion19 v = Verifica(remesa);
    // The four codes appear once each even though every transaction of block 1 fails the same
    // checks.
    ASSERT_EQ(v.Codigos(), (std::vector<std::string>{"1024", "1025", "1097", "1026"})) << ComoTexto(v.avisos);
    // Given nowhere, the block lacks it: its line.
    for (const auto& aviso : v.avisos) {
        // With no element to point at, every finding falls back to the opening PmtInf line of
        // block 1.
        EXPECT_EQ(aviso[2], LineaEsperada(v.texto, EnBloque(1, nullptr, "<PmtInf>")));
        EXPECT_EQ(aviso[4], "2");
    }
}

} // namespace
