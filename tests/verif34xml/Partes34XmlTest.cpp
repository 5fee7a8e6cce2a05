// The checks of one transaction, second half, and the identification of
// every party of a block or a transaction: ultimate debtor, creditor agent,
// creditor, creditor account, ultimate creditor, purpose, regulatory
// reporting and remittance information. Each case changes the valid
// remittance once and expects every finding the file then gets, the first
// one at its line with its block marker.
#include <string>

#include <gtest/gtest.h>

#include "tests/verif34xml/Verifica34.h"

namespace {

// Short names for tRemesa34's three kinds of block. Cases expect block marker "1" with kSepa, "2"
// with kNoSepa and "3" with kCheques.
constexpr int kSepa = tRemesa34::kBloqueSepa;
constexpr int kNoSepa = tRemesa34::kBloqueNoSepa;
constexpr int kCheques = tRemesa34::kBloqueCheques;

// Creditor of transaction j in block k; the cases use j from 0 to 2.
IXMLPartyIdentification32 Beneficiario(const tRemesa34& r, int k, int j)
{
    return r.Transferencia(k, j).Get_Cdtr();
}

// Creditor agent's institution identification for transaction j in block k.
IXMLFinancialInstitutionIdentification7 EntidadBeneficiario(const tRemesa34& r, int k, int j)
{
    return r.Transferencia(k, j).Get_CdtrAgt().Get_FinInstnId();
}

// A party identified by two other identifications, as a person or as an organisation.
void DosOtrasComoPersona(const IXMLPartyIdentification32& parte)
{
    // Adds two other identifications under the private identification, after any the party already
    // has. The two ids differ only in their last figure.
    for (const char* id : {"12345678Z001", "12345678Z002"}) parte.Get_Id().Get_PrvtId().Get_Othr().Add().Set_Id(id);
}

void DosOtrasComoOrganizacion(const IXMLPartyIdentification32& parte)
{
    // The organisation counterpart, with ids that differ only in their suffix, so that only the
    // count of entries varies between them.
    for (const char* id : {"B12345674001", "B12345674002"}) parte.Get_Id().Get_OrgId().Get_Othr().Add().Set_Id(id);
}

// Names the transaction's ultimate debtor and returns it for further edits. The cases vary the
// name's length or add an address or an identification.
IXMLPartyIdentification32 UltimoOrdenante(const tRemesa34& r, int k, int j, const std::string& nombre)
{
    const auto ultimo = r.Transferencia(k, j).Get_UltmtDbtr();
    // Set before returning, so every caller's ultimate debtor carries a name, even when only its
    // address or identification is under test.
    ultimo.Set_Nm(nombre);
    return ultimo;
}

// Same for the ultimate creditor. UltimoBeneficiarioNoSepaDe36 gets 2116 and 2102 with a
// 36-character name, and UltimoBeneficiarioSepaDe71 gets 2110 with 71 characters.
IXMLPartyIdentification32 UltimoBeneficiario(const tRemesa34& r, int k, int j, const std::string& nombre)
{
    const auto ultimo = r.Transferencia(k, j).Get_UltmtCdtr();
    ultimo.Set_Nm(nombre);
    return ultimo;
}

IXMLRemittanceInformation5 Concepto(const tRemesa34& r, int k, int j)
{
    // Remittance information of transaction j in block k.
    return r.Transferencia(k, j).Get_RmtInf();
}

// The unstructured remittance information replaced by another text.
void OtroConcepto(const tRemesa34& r, int k, int j, const std::string& texto)
{
    // Existing unstructured lines are removed first, so texto is the only one. Appending instead
    // keeps them, which is what DosConceptosSepa does to get 2095.
    Quita(Concepto(r, k, j), "Ustrd");
    Concepto(r, k, j).Get_Ustrd().Add(texto);
}

// The remittance information given as a structured reference instead.
IXMLCreditorReferenceInformation2 ReferenciaEstructurada(const tRemesa34& r, int k, int j)
{
    // The unstructured lines are removed, so the structured reference is the transaction's only
    // remittance information.
    Quita(Concepto(r, k, j), "Ustrd");
    // A new structured entry is appended, and its creditor reference information is returned for
    // the case to fill.
    return Concepto(r, k, j).Get_Strd().Add().Get_CdtrRefInf();
}

// Same entry shape as the other suites. For the creditor agent, no BIC gives 2237, a BIC plus an
// other identification of NOTPROVIDED gives 2236, and an other identification of 0049 gives 2236
// and 2238. Creditor names of 36 characters pass on SEPA but give 2103 on non-SEPA, and 71
// characters give 2107 on SEPA. For a structured reference, a reference without a code gives 2042,
// a SCOR code without a reference gives 2043, and both together give nothing.
const tCasoRegla34 kCasos[] = {
    // The block's parties, checked with its first transaction, on SEPA transfers only.
    {"OrdenanteConDosOtras", [](auto& r) { DosOtrasComoOrganizacion(r.Bloque(kSepa).Get_Dbtr()); }, {"2190"},
     EnBloque(kSepa, "<Dbtr>", "<Othr>"), "1"},
    {"OrdenanteNoSepaConDosOtras", [](auto& r) { DosOtrasComoOrganizacion(r.Bloque(kNoSepa).Get_Dbtr()); }, {}},
    {"OrdenanteConBicYOtra", [](auto& r) { r.Bloque(kSepa).Get_Dbtr().Get_Id().Get_OrgId().Set_BICOrBEI("CAIXESBBXXX"); },
     {"2129"}, EnBloque(kSepa, "<Dbtr>", "<OrgId>"), "1"},
    {"OrdenanteConNacimientoEIdentificacion",
     [](auto& r) {
         // Held once, so the organisation identification is removed and the private one is built
         // on the same party identification.
         const auto id = r.Bloque(kSepa).Get_Dbtr().Get_Id();
         Quita(id.Get_OrgId());
         const auto nacimiento = id.Get_PrvtId().Get_DtAndPlcOfBirth();
         nacimiento.Set_BirthDt("1980-01-01");
         nacimiento.Set_CityOfBirth("MADRID");
         nacimiento.Set_CtryOfBirth("ES");
         // Added after the birth details, so the private identification holds both. The case
         // expects 2124 at <PrvtId>.
         id.Get_PrvtId().Get_Othr().Add().Set_Id("12345678Z001");
     },
     {"2124"}, EnBloque(kSepa, "<Dbtr>", "<PrvtId>"), "1"},
    {"UltimoOrdenanteDelBloqueSinNombreConDosOtras",
     [](auto& r) { DosOtrasComoOrganizacion(r.Bloque(kSepa).Get_UltmtDbtr()); }, {"2134", "2192"},
     EnBloque(kSepa, "<UltmtDbtr>", "<UltmtDbtr>"), "1"},

    // The transaction's ultimate debtor.
    {"UltimoOrdenanteConDosOtrasPersonales",
     [](auto& r) { DosOtrasComoPersona(UltimoOrdenante(r, kSepa, 1, "ULTIMO")); }, {"2193"},
     EnTransferencia(kSepa, 1, "<UltmtDbtr>", "<Othr>"), "1"},
    {"UltimoOrdenanteNoSepaDe36", [](auto& r) { UltimoOrdenante(r, kNoSepa, 0, std::string(36, 'U')); }, {"2101"},
     EnTransferencia(kNoSepa, 0, "<UltmtDbtr>", "<Nm>"), "2"},
    {"UltimoOrdenanteSepaDe71", [](auto& r) { UltimoOrdenante(r, kSepa, 0, std::string(71, 'U')); }, {"2109"},
     EnTransferencia(kSepa, 0, "<UltmtDbtr>", "<Nm>"), "1"},
    {"UltimoOrdenanteConDireccion",
     [](auto& r) { UltimoOrdenante(r, kSepa, 0, "ULTIMO").Get_PstlAdr().Set_Ctry("ES"); }, {"2094"},
     EnTransferencia(kSepa, 0, "<UltmtDbtr>", "<PstlAdr>"), "1"},
    {"UltimoOrdenanteNoSepaIdentificado",
     [](auto& r) {
         // The same id that IniciadoraConDosOtras adds is set here on a non-SEPA transaction's
         // ultimate debtor, and 2118 is expected at that id.
         UltimoOrdenante(r, kNoSepa, 1, "ULTIMO").Get_Id().Get_OrgId().Get_Othr().Add().Set_Id("B12345674000");
     },
     {"2118"}, EnTransferencia(kNoSepa, 1, "<UltmtDbtr>", "<Id>B12345674000</Id>"), "2"},

    // The creditor agent.
    {"EntidadBeneficiarioVacia", [](auto& r) { Quita(EntidadBeneficiario(r, kSepa, 1), "BIC"); }, {"2237"},
     EnTransferencia(kSepa, 1, nullptr, "<CdtrAgt>"), "1"},
    {"EntidadBeneficiarioConBicYOtraNoFacilitada",
     [](auto& r) { EntidadBeneficiario(r, kSepa, 1).Get_Othr().Set_Id("NOTPROVIDED"); }, {"2236"},
     EnTransferencia(kSepa, 1, nullptr, "<CdtrAgt>"), "1"},
    {"EntidadBeneficiarioConOtraIdentificacion",
     [](auto& r) { EntidadBeneficiario(r, kSepa, 1).Get_Othr().Set_Id("0049"); }, {"2236", "2238"},
     EnTransferencia(kSepa, 1, nullptr, "<CdtrAgt>"), "1"},
    {"BicNoSepaBienFormado", [](auto& r) { EntidadBeneficiario(r, kNoSepa, 0).Set_BIC("CITIUS33"); }, {}},
    {"BicDePaisSepaEnTransferenciaNoSepa", [](auto& r) { EntidadBeneficiario(r, kNoSepa, 0).Set_BIC("BNPAFRPPXXX"); },
     {"2235"}, EnTransferencia(kNoSepa, 0, "<CdtrAgt>", "<BIC>BNPAFRPPXXX</BIC>"), "2"},
    // An empty BIC is neither a SEPA country's nor well formed.
    {"TransferenciaNoSepaSinEntidad", [](auto& r) { Quita(r.Transferencia(kNoSepa, 0).Get_CdtrAgt()); }, {"2029"},
     EnTransferencia(kNoSepa, 0, nullptr, "<CdtTrfTxInf>"), "2"},
    {"BicDeOtroPaisQueElIbanSepa", [](auto& r) { EntidadBeneficiario(r, kSepa, 0).Set_BIC("BNPAFRPPXXX"); }, {"2181"},
     EnTransferencia(kSepa, 0, "<CdtrAgt>", "<BIC>BNPAFRPPXXX</BIC>"), "1"},
    {"BicSepaNoFacilitado", [](auto& r) { EntidadBeneficiario(r, kSepa, 2).Set_BIC("NOTPROVIDED"); }, {"2231"},
     EnTransferencia(kSepa, 2, "<CdtrAgt>", "<BIC>NOTPROVIDED</BIC>"), "1"},
    {"BicSepaMalFormado", [](auto& r) { EntidadBeneficiario(r, kSepa, 2).Set_BIC("PSSTFR1PXXX"); },
     {"2029", "3000"}, EnTransferencia(kSepa, 2, "<CdtrAgt>", "<BIC>PSSTFR1PXXX</BIC>"), "1"},
    {"BicEnUnCheque", [](auto& r) { EntidadBeneficiario(r, kCheques, 0).Set_BIC("BSCHESMMXXX"); }, {"2031"},
     EnTransferencia(kCheques, 0, "<CdtrAgt>", "<BIC>BSCHESMMXXX</BIC>"), "3"},

    // The creditor.
    {"BeneficiarioSinNombre", [](auto& r) { Beneficiario(r, kSepa, 0).Set_Nm(" "); }, {"2157"},
     EnTransferencia(kSepa, 0, "<Cdtr>", "<Nm>"), "1"},
    {"BeneficiarioNoSepaDe36", [](auto& r) { Beneficiario(r, kNoSepa, 0).Set_Nm(std::string(36, 'B')); }, {"2103"},
     EnTransferencia(kNoSepa, 0, "<Cdtr>", "<Nm>"), "2"},
    {"BeneficiarioSepaDe36", [](auto& r) { Beneficiario(r, kSepa, 0).Set_Nm(std::string(36, 'B')); }, {}},
    {"BeneficiarioSepaDe71", [](auto& r) { Beneficiario(r, kSepa, 0).Set_Nm(std::string(71, 'B')); }, {"2107"},
     EnTransferencia(kSepa, 0, "<Cdtr>", "<Nm>"), "1"},
    {"DireccionDelBeneficiarioSinPais", [](auto& r) { SoloLineasSinPais(Beneficiario(r, kSepa, 1).Get_PstlAdr()); },
     {"2203"}, EnTransferencia(kSepa, 1, "<Cdtr>", "<PstlAdr>"), "1"},
    {"DireccionDeChequeDe51",
     [](auto& r) { Beneficiario(r, kCheques, 1).Get_PstlAdr().Get_AdrLine().Insert(0, std::string(51, 'D')); },
     {"2088"}, EnTransferencia(kCheques, 1, "<Cdtr>", "<AdrLine>"), "3"},
    {"TresLineasDeDireccion",
     [](auto& r) {
         // Two lines are appended after those the creditor's address already holds, and 2090 is
         // expected at <AdrLine>.
         const auto lineas = Beneficiario(r, kSepa, 1).Get_PstlAdr().Get_AdrLine();
         lineas.Add("SEGUNDA");
         lineas.Add("TERCERA");
     },
     {"2090"}, EnTransferencia(kSepa, 1, "<Cdtr>", "<AdrLine>"), "1"},
    {"PaisDelBeneficiarioInexistente", [](auto& r) { Beneficiario(r, kSepa, 1).Get_PstlAdr().Set_Ctry("XX"); },
     {"2119"}, EnTransferencia(kSepa, 1, "<Cdtr>", "<Ctry>XX</Ctry>"), "1"},
    {"ResidenciaDeBeneficiarioSepa", [](auto& r) { Beneficiario(r, kSepa, 1).Set_CtryOfRes("ES"); }, {"2032"},
     EnTransferencia(kSepa, 1, "<Cdtr>", "<CtryOfRes>ES</CtryOfRes>"), "1"},
    {"ResidenciaInexistenteDeBeneficiarioNoSepa", [](auto& r) { Beneficiario(r, kNoSepa, 1).Set_CtryOfRes("XX"); },
     {"2033"}, EnTransferencia(kNoSepa, 1, "<Cdtr>", "<CtryOfRes>XX</CtryOfRes>"), "2"},
    // Its identification, on SEPA transfers only.
    {"BeneficiarioSepaConDosOtrasPersonales", [](auto& r) { DosOtrasComoPersona(Beneficiario(r, kSepa, 1)); },
     {"2195"}, EnTransferencia(kSepa, 1, "<Cdtr>", "<Othr>"), "1"},
    {"BeneficiarioSepaConDosOtrasDeOrganizacion",
     [](auto& r) { DosOtrasComoOrganizacion(Beneficiario(r, kSepa, 1)); }, {"2196"},
     EnTransferencia(kSepa, 1, "<Cdtr>", "<Othr>"), "1"},
    {"BeneficiarioNoSepaConDosOtras", [](auto& r) { DosOtrasComoPersona(Beneficiario(r, kNoSepa, 1)); }, {}},
    {"BeneficiarioConEsquemaConCodigoYPropietario",
     [](auto& r) {
         // esquema holds a new other identification under the creditor's private identification.
         // Its scheme name then gets both a code and a proprietary value, which gives 2161 and
         // 3000, much as the initiating party's case with the same pair gets 2074 and 3000.
         const auto esquema = Beneficiario(r, kSepa, 2).Get_Id().Get_PrvtId().Get_Othr().Add();
         esquema.Set_Id("12345678Z");
         esquema.Get_SchmeNm().Set_Cd("NIDN");
         esquema.Get_SchmeNm().Set_Prtry("NIF");
     },
     {"2161", "3000"}, EnTransferencia(kSepa, 2, "<Cdtr>", "<Cd>NIDN</Cd>"), "1"},

    // The creditor account.
    {"IbanNoSepaErroneo", [](auto& r) { r.Transferencia(kNoSepa, 1).Get_CdtrAcct().Get_Id().Set_IBAN("AE080331234567890123456"); },
     {"2039"}, EnTransferencia(kNoSepa, 1, "<CdtrAcct>", "<IBAN>AE080331234567890123456</IBAN>"), "2"},
    {"IbanNoSepaComoOtraIdentificacion",
     [](auto& r) {
         // Same pattern as the originator's account in the payment-block cases: the IBAN is
         // removed and an other identification is set on the one account identification held here.
         const auto id = r.Transferencia(kNoSepa, 1).Get_CdtrAcct().Get_Id();
         Quita(id, "IBAN");
         // 2183 is expected at the <Id> holding this text under <CdtrAcct>.
         id.Get_Othr().Set_Id("AE070331234567890123456");
     },
     {"2183"}, EnTransferencia(kNoSepa, 1, "<CdtrAcct>", "<Id>AE070331234567890123456</Id>"), "2"},
    {"IbanSepaErroneo", [](auto& r) { r.Transferencia(kSepa, 1).Get_CdtrAcct().Get_Id().Set_IBAN("DE88370400440532013000"); },
     {"2039"}, EnTransferencia(kSepa, 1, "<CdtrAcct>", "<IBAN>DE88370400440532013000</IBAN>"), "1"},

    // The ultimate creditor.
    {"UltimoBeneficiarioNoSepaDe36", [](auto& r) { UltimoBeneficiario(r, kNoSepa, 1, std::string(36, 'U')); },
     {"2116", "2102"}, EnTransferencia(kNoSepa, 1, nullptr, "<UltmtCdtr>"), "2"},
    {"UltimoBeneficiarioSepaDe71", [](auto& r) { UltimoBeneficiario(r, kSepa, 1, std::string(71, 'U')); }, {"2110"},
     EnTransferencia(kSepa, 1, "<UltmtCdtr>", "<Nm>"), "1"},
    {"UltimoBeneficiarioConDireccion",
     [](auto& r) { UltimoBeneficiario(r, kSepa, 1, "ULTIMO").Get_PstlAdr().Set_Ctry("ES"); }, {"2093"},
     EnTransferencia(kSepa, 1, "<UltmtCdtr>", "<PstlAdr>"), "1"},
    {"UltimoBeneficiarioSinIdentificacion",
     [](auto& r) { UltimoBeneficiario(r, kSepa, 1, "ULTIMO").Get_Id().Get_OrgId().Get_Othr().Add().Set_Id(" "); },
     {"2175"}, EnTransferencia(kSepa, 1, "<Othr>", "<Id>"), "1"},

    // Purpose and regulatory reporting.
    {"PropositoPropietario", [](auto& r) { r.Transferencia(kSepa, 0).Get_Purp().Set_Prtry("NOMINA"); }, {"2028"},
     EnTransferencia(kSepa, 0, "<Purp>", "<Prtry>"), "1"},
    {"PropositoDeTransferenciaNoSepa", [](auto& r) { r.Transferencia(kNoSepa, 0).Get_Purp().Set_Cd("SALA"); },
     {"2040"}, EnTransferencia(kNoSepa, 0, "<Purp>", "<Cd>SALA</Cd>"), "2"},
    {"PropositoSepaConocido", [](auto& r) { r.Transferencia(kSepa, 0).Get_Purp().Set_Cd("SALA"); }, {}},
    {"PropositoSepaDesconocido", [](auto& r) { r.Transferencia(kSepa, 0).Get_Purp().Set_Cd("ZZZZ"); }, {"2041"},
     EnTransferencia(kSepa, 0, "<Purp>", "<Cd>ZZZZ</Cd>"), "1"},
    {"InformacionRegulatoria",
     [](auto& r) { r.Transferencia(kSepa, 0).Get_RgltryRptg().Add().Set_DbtCdtRptgInd("CRED"); }, {"2201"},
     EnTransferencia(kSepa, 0, nullptr, "<RgltryRptg>"), "1"},

    // Remittance information.
    {"ReferenciaSinCodigo", [](auto& r) { ReferenciaEstructurada(r, kSepa, 0).Set_Ref("RF18539007547034"); }, {"2042"},
     EnTransferencia(kSepa, 0, "<RmtInf>", "<Strd>"), "1"},
    {"ReferenciaScorSinReferencia",
     [](auto& r) { ReferenciaEstructurada(r, kSepa, 0).Get_Tp().Get_CdOrPrtry().Set_Cd("SCOR"); }, {"2043"},
     EnTransferencia(kSepa, 0, "<RmtInf>", "<CdtrRefInf>"), "1"},
    {"ReferenciaScorValida",
     [](auto& r) {
         // Held once, so the SCOR code and the reference land on the same entry. With both
         // present, no finding is expected.
         const auto referencia = ReferenciaEstructurada(r, kSepa, 0);
         referencia.Get_Tp().Get_CdOrPrtry().Set_Cd("SCOR");
         referencia.Set_Ref("RF18539007547034");
     },
     {}},
    {"ReferenciaEnTransferenciaNoSepa",
     [](auto& r) { ReferenciaEstructurada(r, kNoSepa, 0).Set_Ref("RF18539007547034"); }, {"2098"},
     EnTransferencia(kNoSepa, 0, "<RmtInf>", "<Strd>"), "2"},
    {"ConceptoEnBlanco", [](auto& r) { OtroConcepto(r, kSepa, 0, " "); }, {"2204"},
     EnTransferencia(kSepa, 0, "<RmtInf>", "<Ustrd>"), "1"},
    {"ConceptoNoSepaDe71", [](auto& r) { OtroConcepto(r, kNoSepa, 0, std::string(71, 'C')); }, {"2115"},
     EnTransferencia(kNoSepa, 0, "<RmtInf>", "<Ustrd>"), "2"},
    {"ConceptoSepaDe71", [](auto& r) { OtroConcepto(r, kSepa, 0, std::string(71, 'C')); }, {}},
    {"DosConceptosSepa", [](auto& r) { Concepto(r, kSepa, 1).Get_Ustrd().Add("SEGUNDA LINEA"); }, {"2095"},
     EnTransferencia(kSepa, 1, "<RmtInf>", "<Ustrd>"), "1"},
    {"CuatroConceptosEnUnCheque",
     [](auto& r) {
         // Three lines are appended to those already there, and no finding is expected. Four
         // appended in the next case give 2096.
         for (int i = 0; i < 3; ++i) Concepto(r, kCheques, 0).Get_Ustrd().Add("LINEA");
     },
     {}},
    {"CincoConceptosEnUnCheque",
     [](auto& r) {
         // One more line than the previous case, which is enough for 2096 at <Ustrd> with block
         // marker "3".
         for (int i = 0; i < 4; ++i) Concepto(r, kCheques, 0).Get_Ustrd().Add("LINEA");
     },
     {"2096"}, EnTransferencia(kCheques, 0, "<RmtInf>", "<Ustrd>"), "3"},
};

// Empty fixture that gives these cases their own suite name.
class Partes34Xml : public ConCasosReglas34 {};

TEST_P(Partes34Xml, CadaReglaDaSuCodigoEnSuLinea)
{
    // Runs the kCasos entry that this instance was given.
    CompruebaCaso();
}

// One test per entry of kCasos, named by NombreDelCaso.
INSTANTIATE_TEST_SUITE_P(Casos, Partes34Xml, ::testing::ValuesIn(kCasos), NombreDelCaso);

} // namespace
