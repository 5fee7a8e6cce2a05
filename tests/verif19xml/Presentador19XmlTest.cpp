// The group header checks and the initiating party's identification: each
// case changes the valid remittance once and expects exactly these findings,
// the first one at its line and with its block marker.
#include <gtest/gtest.h>

#include "tests/verif19xml/CasosReglas19.h"

namespace {

// In the group header: the first line beginning with `linea` inside the container.
tLineaEsperada EnCabecera(const char* contenedor, const char* linea) { return {"<GrpHdr>", 1, contenedor, linea}; }

// The initiating party's organisation identification, the kind the valid remittance uses.
IXMLOrganisationIdentification4 OrganizacionIniciadora(const tRemesa19& r)
{
    return r.Cabecera().Get_InitgPty().Get_Id().Get_OrgId();
}

// The initiating party becomes a private person identified by `id`.
IXMLPersonIdentification5 PersonaIniciadora(const tRemesa19& r, const char* id = "ES82000B87654323")
{
    // The organisation identification is removed first so the party is identified only as a
    // private person.
    Quita(OrganizacionIniciadora(r));
    const auto persona = r.Cabecera().Get_InitgPty().Get_Id().Get_PrvtId();
    persona.Get_Othr().Add().Set_Id(id);
    return persona;
}

// Each case lists the codes expected, the line of the first one and its block marker; "05" gives
// only 1210, while a non-numeric count or a comma in the sum also fails the schema and the
// header's total comparison.
const tCasoRegla19 kCasos[] = {
    {"NbOfTxsConCeroALaIzquierda",
     [](auto& r) { r.Cabecera().Set_NbOfTxs("05"); },
     {"1210"},
     EnCabecera(nullptr, "<NbOfTxs>05</NbOfTxs>"),
     "0"},
    {"NbOfTxsNoNumerico",
     [](auto& r) { r.Cabecera().Set_NbOfTxs("5A"); },
     {"1001", "1085", "3000"},
     EnCabecera(nullptr, "<NbOfTxs>5A</NbOfTxs>"),
     "0"},
    {"CtrlSumConCeroALaIzquierda",
     [](auto& r) { r.Cabecera().Set_CtrlSum("0151.00"); },
     {"1211"},
     EnCabecera(nullptr, "<CtrlSum>0151.00</CtrlSum>"),
     "0"},
    {"CtrlSumConComa",
     [](auto& r) { r.Cabecera().Set_CtrlSum("151,00"); },
     {"1002", "1084", "3000"},
     EnCabecera(nullptr, "<CtrlSum>151,00</CtrlSum>"),
     "0"},
    {"SinCtrlSumNadaQueComprobar", [](auto& r) { Quita(r.Cabecera(), "CtrlSum"); }, {}, {}, ""},
    {"NombreEnBlanco",
     [](auto& r) { r.Cabecera().Get_InitgPty().Set_Nm("   "); },
     {"1019"},
     EnCabecera("<InitgPty>", "<Nm>"),
     "0"},
    {"NombreDe71Caracteres",
     [](auto& r) { r.Cabecera().Get_InitgPty().Set_Nm(std::string(71, 'N')); },
     {"1102"},
     EnCabecera("<InitgPty>", "<Nm>"),
     "0"},
    {"NombreDe70CaracteresNoAsciiYBlancosAlFinal",
     [](auto& r) {
         // 70 copies of the two-byte "Ñ" plus trailing blanks: no finding is expected, so the
         // 70-character limit must count characters rather than bytes and ignore trailing blanks.
         std::string nombre;
         for (int i = 0; i < 70; ++i) nombre += "Ñ";
         r.Cabecera().Get_InitgPty().Set_Nm(nombre + "  ");
     },
     {},
     {},
     ""},
    {"MsgIdVacio", [](auto& r) { r.Cabecera().Set_MsgId(""); }, {"1096", "3000"}, EnCabecera(nullptr, "<MsgId/>"), "0"},
    {"CreDtTmSinHora",
     [](auto& r) { r.Cabecera().Set_CreDtTm("2025-01-10"); },
     {"1004", "3000"},
     EnCabecera(nullptr, "<CreDtTm>2025-01-10</CreDtTm>"),
     "0"},
    {"SinCabeceraSoloEso",
     [](auto& r) { Quita(r.Cabecera()); },
     {"1116", "3000"},
     tLineaEsperada{"<CstmrDrctDbtInitn>", 1, nullptr, "<CstmrDrctDbtInitn>"},
     "0"},

    // The initiating party: its findings carry the first block's marker.
    {"IniciadoraConBic",
     [](auto& r) { OrganizacionIniciadora(r).Set_BICOrBEI("CAIXESBBXXX"); },
     {"1061"},
     EnCabecera(nullptr, "<BICOrBEI>CAIXESBBXXX</BICOrBEI>"),
     "1"},
    {"IniciadoraConDosIdentificaciones",
     [](auto& r) { OrganizacionIniciadora(r).Get_Othr().Add().Set_Id("ES27000A58585852"); },
     {"1182"},
     EnCabecera("<InitgPty>", "<Othr>"),
     "1"},
    {"IniciadoraConDigitosDeControlErroneos",
     [](auto& r) { OrganizacionIniciadora(r).Get_Othr().Get_Item(0).Set_Id("ES99000B87654323"); },
     {"1015"},
     EnCabecera(nullptr, "<Id>ES99000B87654323</Id>"),
     "1"},
    {"IniciadoraConEsquemaPropioNoSepa",
     [](auto& r) { OrganizacionIniciadora(r).Get_Othr().Get_Item(0).Get_SchmeNm().Set_Prtry("OTRO"); },
     {"1064"},
     EnCabecera("<InitgPty>", "<Prtry>"),
     "1"},
    {"IniciadoraConCodigoYPropietarioDeEsquema",
     [](auto& r) {
         // A scheme name with both a code and a proprietor gives 1223 and also fails the schema.
         const auto esquema = OrganizacionIniciadora(r).Get_Othr().Get_Item(0).Get_SchmeNm();
         esquema.Set_Cd("CUST");
         esquema.Set_Prtry("SEPA");
     },
     {"1223", "3000"},
     EnCabecera("<InitgPty>", "<Prtry>"),
     "1"},
    {"IniciadoraPersonaConSuIdentificador",
     [](auto& r) { PersonaIniciadora(r).Get_Othr().Get_Item(0).Get_SchmeNm().Set_Prtry("SEPA"); },
     {},
     {},
     ""},
    {"IniciadoraPersonaConFechaDeNacimiento",
     [](auto& r) {
         // A private initiating party is not expected to carry a date and place of birth; this
         // gives 1057.
         const auto nacimiento = PersonaIniciadora(r).Get_DtAndPlcOfBirth();
         nacimiento.Set_BirthDt("1970-01-01");
         nacimiento.Set_CityOfBirth("MADRID");
         nacimiento.Set_CtryOfBirth("ES");
     },
     {"1057"},
     EnCabecera("<InitgPty>", "<DtAndPlcOfBirth>"),
     "1"},
    {"IniciadoraPersonaConDosIdentificaciones",
     [](auto& r) { PersonaIniciadora(r).Get_Othr().Add().Set_Id("ES27000A58585852"); },
     {"1181"},
     EnCabecera("<InitgPty>", "<Othr>"),
     "1"},
    {"IniciadoraPersonaConCodigoDeEsquema",
     [](auto& r) { PersonaIniciadora(r).Get_Othr().Get_Item(0).Get_SchmeNm().Set_Cd("NIDN"); },
     {"1059", "1060"},
     EnCabecera("<InitgPty>", "<Cd>"),
     "1"},
};

// All the checking comes from ConCasosReglas19; this class only names the suite.
class Presentador19Xml : public ConCasosReglas19 {};

// CompruebaCaso applies the current table case and checks its findings.
TEST_P(Presentador19Xml, CadaReglaDaSuCodigoEnSuLinea) { CompruebaCaso(); }

// NombreDelCaso names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Casos, Presentador19Xml, ::testing::ValuesIn(kCasos), NombreDelCaso);

} // namespace
