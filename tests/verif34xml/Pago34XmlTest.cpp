// The checks of a payment-information block: each case changes the valid
// remittance once and expects every finding the file then gets, the first
// one at its line with its block marker.
#include <string>

#include <gtest/gtest.h>

#include "tests/verif34xml/Verifica34.h"

namespace {

// Debtor of block k. Cases pass 0, 1 or 2 and expect block markers "1", "2" or "3", one above the
// index.
IXMLPartyIdentification32 Ordenante(const tRemesa34& r, int k)
{
    return r.Bloque(k).Get_Dbtr();
}

IXMLFinancialInstitutionIdentification7 EntidadOrdenante(const tRemesa34& r, int k)
{
    // Financial institution identification of block k's debtor agent, where both the BIC and the
    // other identification are set.
    return r.Bloque(k).Get_DbtrAgt().Get_FinInstnId();
}

// The originator identified as a private person instead.
void OrdenanteComoPersona(const tRemesa34& r, int k, const char* id)
{
    // The organisation identification is removed first, so the originator carries only the private
    // one. With 12345678Z001, IdentificacionPersonaValida expects no finding; with the
    // nine-character 12345678Z it expects 2205.
    Quita(Ordenante(r, k).Get_Id().Get_OrgId());
    Ordenante(r, k).Get_Id().Get_PrvtId().Get_Othr().Add().Set_Id(id);
}

// Same entry shape as the header cases, with the block marker now naming the block. NbOfTxs "003"
// gives 2222 alone, "0" adds 2083, and "100000" gives 2007 and 2083. CtrlSum "0.00" gives 2100 and
// 2082, and "0" puts 2223 before them. Name limits follow the block: a 36-character originator
// passes in block 0 but gives 2104 in block 1, and 71 characters give 2108 in block 0.
const tCasoRegla34 kCasos[] = {
    {"SinIdentificacion", [](auto& r) { r.Bloque(0).Set_PmtInfId(" "); }, {"2005"},
     EnBloque(0, nullptr, "<PmtInfId>"), "1"},
    // Neither a cheque block nor a transfer block: its transactions are not held against it.
    {"MetodoDesconocido", [](auto& r) { r.Bloque(2).Set_PmtMtd("TRA"); }, {"2006"},
     EnBloque(2, nullptr, "<PmtMtd>TRA</PmtMtd>"), "3"},
    {"NumeroDeOperaciones100000", [](auto& r) { r.Bloque(0).Set_NbOfTxs("100000"); }, {"2007", "2083"},
     EnBloque(0, nullptr, "<NbOfTxs>100000</NbOfTxs>"), "1"},
    {"NumeroDeOperacionesCero", [](auto& r) { r.Bloque(0).Set_NbOfTxs("0"); }, {"2222", "2083"},
     EnBloque(0, nullptr, "<NbOfTxs>0</NbOfTxs>"), "1"},
    {"NumeroDeOperacionesConCeroDelante", [](auto& r) { r.Bloque(0).Set_NbOfTxs("003"); }, {"2222"},
     EnBloque(0, nullptr, "<NbOfTxs>003</NbOfTxs>"), "1"},
    {"SumaDeControlCero", [](auto& r) { r.Bloque(1).Set_CtrlSum("0.00"); }, {"2100", "2082"},
     EnBloque(1, nullptr, "<CtrlSum>0.00</CtrlSum>"), "2"},
    {"SumaDeControlCeroSinDecimales", [](auto& r) { r.Bloque(1).Set_CtrlSum("0"); }, {"2223", "2100", "2082"},
     EnBloque(1, nullptr, "<CtrlSum>0</CtrlSum>"), "2"},
    {"SumaDeControlConComa", [](auto& r) { r.Bloque(1).Set_CtrlSum("900,50"); }, {"2008", "2082", "3000"},
     EnBloque(1, nullptr, "<CtrlSum>900,50</CtrlSum>"), "2"},
    {"InstrumentoLocalPropietario",
     [](auto& r) { r.Bloque(0).Get_PmtTpInf().Get_LclInstrm().Set_Prtry("URGENTE"); },
     {"2208"}, EnBloque(0, "<LclInstrm>", "<Prtry>"), "1"},
    {"FechaDeEjecucionInexistente", [](auto& r) { r.Bloque(0).Set_ReqdExctnDt("2025-02-30"); }, {"2009", "3000"},
     EnBloque(0, nullptr, "<ReqdExctnDt>2025-02-30</ReqdExctnDt>"), "1"},

    // The originator: names and addresses by the block's kind.
    {"OrdenanteSinNombre", [](auto& r) { Ordenante(r, 0).Set_Nm(" "); }, {"2063"}, EnBloque(0, "<Dbtr>", "<Nm>"),
     "1"},
    {"OrdenanteSepaDe71", [](auto& r) { Ordenante(r, 0).Set_Nm(std::string(71, 'N')); }, {"2108"},
     EnBloque(0, "<Dbtr>", "<Nm>"), "1"},
    {"OrdenanteSepaDe36", [](auto& r) { Ordenante(r, 0).Set_Nm(std::string(36, 'N')); }, {}},
    {"OrdenanteNoSepaDe36", [](auto& r) { Ordenante(r, 1).Set_Nm(std::string(36, 'N')); }, {"2104"},
     EnBloque(1, "<Dbtr>", "<Nm>"), "2"},
    {"DireccionSinPais", [](auto& r) { SoloLineasSinPais(Ordenante(r, 0).Get_PstlAdr()); }, {"2202"},
     EnBloque(0, "<Dbtr>", "<PstlAdr>"), "1"},
    {"PaisInexistente", [](auto& r) { Ordenante(r, 0).Get_PstlAdr().Set_Ctry("XX"); }, {"2064"},
     EnBloque(0, "<PstlAdr>", "<Ctry>XX</Ctry>"), "1"},
    {"DireccionDe51EnCheques",
     [](auto& r) { Ordenante(r, 2).Get_PstlAdr().Get_AdrLine().Insert(0, std::string(51, 'D')); }, {"2105", "2089"},
     EnBloque(2, "<PstlAdr>", "<AdrLine>"), "3"},
    {"DireccionDe51EnTransferenciasSepa",
     [](auto& r) {
         // Existing address lines are dropped first, so the 51-character line is the only one. In
         // block 2 the same line is inserted ahead of the others and gives 2105 and 2089; here it
         // gives nothing.
         Quita(Ordenante(r, 0).Get_PstlAdr(), "AdrLine");
         Ordenante(r, 0).Get_PstlAdr().Get_AdrLine().Insert(0, std::string(51, 'D'));
     },
     {}},

    // The originator's account and agent.
    {"CuentaComoOtraIdentificacion",
     [](auto& r) {
         // Held once, so the IBAN removal and the new other identification act on the same account
         // identification.
         const auto id = r.Bloque(0).Get_DbtrAcct().Get_Id();
         // Removing the IBAN leaves the other identification as the account's only form.
         Quita(id, "IBAN");
         id.Get_Othr().Set_Id("21000418450200051332");
     },
     // Without an IBAN, no account's country matches the agent's.
     {"2018", "2030"}, EnBloque(0, "<DbtrAcct>", "<Id>21000418450200051332</Id>"), "1"},
    {"IbanEspanolErroneo", [](auto& r) { r.Bloque(0).Get_DbtrAcct().Get_Id().Set_IBAN("ES9221000418450200051332"); },
     {"2011"}, EnBloque(0, nullptr, "<IBAN>ES9221000418450200051332</IBAN>"), "1"},
    // Every country's IBAN is checked: its check digits and its length.
    {"IbanExtranjeroErroneo",
     [](auto& r) { r.Bloque(0).Get_DbtrAcct().Get_Id().Set_IBAN("DE88370400440532013000"); }, {"2011", "2030"},
     EnBloque(0, nullptr, "<IBAN>DE88370400440532013000</IBAN>"), "1"},
    {"IbanLituanoErroneo", [](auto& r) { r.Bloque(0).Get_DbtrAcct().Get_Id().Set_IBAN("LT007180000000000000"); },
     {"2011", "2030"}, EnBloque(0, nullptr, "<IBAN>LT007180000000000000</IBAN>"), "1"},
    {"IbanEspanolDemasiadoLargo",
     [](auto& r) { r.Bloque(0).Get_DbtrAcct().Get_Id().Set_IBAN("ES48210004184502000513321"); }, {"2011"},
     EnBloque(0, nullptr, "<IBAN>ES48210004184502000513321</IBAN>"), "1"},
    {"BicMalFormado", [](auto& r) { EntidadOrdenante(r, 0).Set_BIC("CAIXES1BXXX"); }, {"2014", "3000"},
     EnBloque(0, "<DbtrAgt>", "<BIC>CAIXES1BXXX</BIC>"), "1"},
    {"BicNoFacilitado", [](auto& r) { EntidadOrdenante(r, 0).Set_BIC("NOTPROVIDED"); }, {"2230"},
     EnBloque(0, "<DbtrAgt>", "<BIC>NOTPROVIDED</BIC>"), "1"},
    {"BicDeOtroPaisQueElIban", [](auto& r) { EntidadOrdenante(r, 0).Set_BIC("BNPAFRPPXXX"); }, {"2030"},
     EnBloque(0, "<DbtrAgt>", "<BIC>BNPAFRPPXXX</BIC>"), "1"},
    {"BicFueraDeSepa", [](auto& r) { EntidadOrdenante(r, 0).Set_BIC("CITIUS33XXX"); }, {"2234"},
     EnBloque(0, "<DbtrAgt>", "<BIC>CITIUS33XXX</BIC>"), "1"},
    // An other identification stands for the BIC, which is then not looked at.
    {"EntidadConOtraIdentificacion",
     [](auto& r) {
         // This is the BIC that gives 2234 on its own in BicFueraDeSepa. Alongside the other
         // identification it brings no finding of its own.
         EntidadOrdenante(r, 0).Set_BIC("CITIUS33XXX");
         EntidadOrdenante(r, 0).Get_Othr().Set_Id("NOTPROVIDED");
     },
     {"2232"}, EnBloque(0, "<DbtrAgt>", "<Id>"), "1"},
    {"EntidadConOtraIdentificacionDistinta",
     [](auto& r) {
         // With the BIC removed, the other identification stands alone, and 2206 comes before the
         // 2232 that the previous case also gets.
         Quita(EntidadOrdenante(r, 0), "BIC");
         EntidadOrdenante(r, 0).Get_Othr().Set_Id("0049");
     },
     {"2206", "2232"}, EnBloque(0, "<DbtrAgt>", "<Id>"), "1"},

    // The block's ultimate debtor.
    {"UltimoOrdenanteEnCheques",
     [](auto& r) { r.Bloque(2).Get_UltmtDbtr().Set_Nm(std::string(36, 'U')); }, {"2097", "2101"},
     EnBloque(2, nullptr, "<UltmtDbtr>"), "3"},
    {"UltimoOrdenanteSepaDe71", [](auto& r) { r.Bloque(0).Get_UltmtDbtr().Set_Nm(std::string(71, 'U')); },
     {"2109"}, EnBloque(0, "<UltmtDbtr>", "<Nm>"), "1"},
    {"UltimoOrdenanteConDireccion",
     [](auto& r) {
         const auto ultimo = r.Bloque(0).Get_UltmtDbtr();
         // A name and a country are set on block 0's ultimate debtor. The one expected finding,
         // 2092, sits at its <PstlAdr>.
         ultimo.Set_Nm("ULTIMO");
         ultimo.Get_PstlAdr().Set_Ctry("ES");
     },
     {"2092"}, EnBloque(0, "<UltmtDbtr>", "<PstlAdr>"), "1"},

    // The originator's identification: a Spanish tax identifier and a
    // three-character suffix, as an organisation or as a person.
    {"IdentificacionPersonaValida", [](auto& r) { OrdenanteComoPersona(r, 0, "12345678Z001"); }, {}},
    {"IdentificacionDeNueve", [](auto& r) { OrdenanteComoPersona(r, 0, "12345678Z"); }, {"2205"},
     EnBloque(0, "<Dbtr>", "<Id>12345678Z</Id>"), "1"},
    {"IdentificacionConNifErroneo",
     [](auto& r) { Ordenante(r, 1).Get_Id().Get_OrgId().Get_Othr().Get_Item(0).Set_Id("B12345675000"); },
     {"2205"}, EnBloque(1, "<Dbtr>", "<Id>B12345675000</Id>"), "2"},
    {"OrdenanteSinIdentificar", [](auto& r) { Quita(Ordenante(r, 2), "Id"); }, {"2205"}, EnBloque(2, nullptr, "<Dbtr>"),
     "3"},
};

// Empty fixture that gives the payment-block cases their own suite name, while ConCasosReglas34
// supplies the checking.
class Pago34Xml : public ConCasosReglas34 {};

TEST_P(Pago34Xml, CadaReglaDaSuCodigoEnSuLinea)
{
    // Runs the kCasos entry that this instance was given.
    CompruebaCaso();
}

// One test per entry, named by NombreDelCaso.
INSTANTIATE_TEST_SUITE_P(Casos, Pago34Xml, ::testing::ValuesIn(kCasos), NombreDelCaso);

} // namespace
