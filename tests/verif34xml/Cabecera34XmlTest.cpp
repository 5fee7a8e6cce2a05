// The group header's checks and the initiating party's identification: each
// case changes the valid remittance once and expects every finding the file
// then gets, the first one at its line with its block marker.
#include <string>

#include <gtest/gtest.h>

#include "tests/verif34xml/Verifica34.h"

namespace {

// Returns the group header's initiating party of r. The cases set fields on the value it returns
// and then expect findings, so edits made through it reach the remittance.
IXMLPartyIdentification32 Iniciadora(const tRemesa34& r)
{
    return r.Cabecera().Get_InitgPty();
}

IXMLGenericOrganisationIdentification1 OtraDeLaIniciadora(const tRemesa34& r)
{
    // First other identification under the party's organisation identification. The valid
    // remittance already holds one: IniciadoraConDosOtras adds a single entry and expects the
    // finding for two.
    return Iniciadora(r).Get_Id().Get_OrgId().Get_Othr().Get_Item(0);
}

// The initiating party identified as a private person instead.
IXMLGenericPersonIdentification1 IniciadoraComoPersona(const tRemesa34& r, const char* id)
{
    // The organisation identification is removed first, so the party is identified only as a
    // person. With 12345678Z001, IniciadoraPersonaValida then expects no finding at all.
    Quita(Iniciadora(r).Get_Id().Get_OrgId());
    // A new other identification under the private identification. It is returned so that a case
    // can also set its scheme name.
    const auto otra = Iniciadora(r).Get_Id().Get_PrvtId().Get_Othr().Add();
    otra.Set_Id(id);
    return otra;
}

// Expected position of a finding inside the initiating party. It has the same four-field form that
// IniciadoraPersonaSinIdentificacion writes out in full, with <Othr> where this passes nullptr.
tLineaEsperada EnIniciadora(const char* linea) { return {"<InitgPty>", 1, nullptr, linea}; }

// Each entry holds the test name, one change to the valid remittance and the codes expected in
// order. When there are findings, it also holds where the first one falls and the block marker,
// which is "0" for every header case. A date that exists passes: 2024-02-29T23:59:59 gives
// nothing, while 2024-02-30 or a date with no time gives 2002 and 3000. For NbOfTxs, "07" gives
// 2220 alone and "0" gives 2220 and 2085.
const tCasoRegla34 kCasos[] = {
    {"SinIdentificacionDelMensaje", [](auto& r) { r.Cabecera().Set_MsgId(" "); }, {"2001"},
     EnCabecera("<MsgId>"), "0"},
    {"FechaDeCreacionInexistente", [](auto& r) { r.Cabecera().Set_CreDtTm("2024-02-30T10:00:00"); },
     {"2002", "3000"}, EnCabecera("<CreDtTm>2024-02-30T10:00:00</CreDtTm>"), "0"},
    {"FechaDeCreacionBisiesta", [](auto& r) { r.Cabecera().Set_CreDtTm("2024-02-29T23:59:59"); }, {}},
    {"FechaDeCreacionSinHora", [](auto& r) { r.Cabecera().Set_CreDtTm("2024-02-29"); }, {"2002", "3000"},
     EnCabecera("<CreDtTm>2024-02-29</CreDtTm>"), "0"},
    // A leading zero says nothing more, even when it is the only figure.
    {"NumeroDeOperacionesConCeroDelante", [](auto& r) { r.Cabecera().Set_NbOfTxs("07"); }, {"2220"},
     EnCabecera("<NbOfTxs>07</NbOfTxs>"), "0"},
    {"NumeroDeOperacionesCero", [](auto& r) { r.Cabecera().Set_NbOfTxs("0"); }, {"2220", "2085"},
     EnCabecera("<NbOfTxs>0</NbOfTxs>"), "0"},
    {"NumeroDeOperacionesConLetra", [](auto& r) { r.Cabecera().Set_NbOfTxs("7A"); }, {"2003", "2085", "3000"},
     EnCabecera("<NbOfTxs>7A</NbOfTxs>"), "0"},
    {"SumaDeControlConCeroDelante", [](auto& r) { r.Cabecera().Set_CtrlSum("03001.50"); }, {"2221"},
     EnCabecera("<CtrlSum>03001.50</CtrlSum>"), "0"},
    {"SumaDeControlConComa", [](auto& r) { r.Cabecera().Set_CtrlSum("3001,50"); }, {"2004", "2084", "3000"},
     EnCabecera("<CtrlSum>3001,50</CtrlSum>"), "0"},

    // The initiating party.
    {"IniciadoraSinNombre", [](auto& r) { Iniciadora(r).Set_Nm(" "); }, {"2065"}, EnIniciadora("<Nm>"), "0"},
    {"IniciadoraConNombreDe71", [](auto& r) { Iniciadora(r).Set_Nm(std::string(71, 'N')); }, {"2111"},
     EnIniciadora("<Nm>"), "0"},
    {"IniciadoraConIdentificacionDe13", [](auto& r) { OtraDeLaIniciadora(r).Set_Id("B12345674000X"); }, {"2077"},
     EnIniciadora("<Id>B12345674000X</Id>"), "0"},
    {"IniciadoraConCifErroneo", [](auto& r) { OtraDeLaIniciadora(r).Set_Id("B12345675000"); }, {"2077"},
     EnIniciadora("<Id>B12345675000</Id>"), "0"},
    {"IniciadoraConSufijoNoAlfanumerico", [](auto& r) { OtraDeLaIniciadora(r).Set_Id("B12345674-00"); }, {"2077"},
     EnIniciadora("<Id>B12345674-00</Id>"), "0"},
    {"IniciadoraConBicYOtra", [](auto& r) { Iniciadora(r).Get_Id().Get_OrgId().Set_BICOrBEI("CAIXESBBXXX"); },
     {"2200"}, EnIniciadora("<BICOrBEI>"), "0"},
    {"IniciadoraConDosOtras",
     [](auto& r) { Iniciadora(r).Get_Id().Get_OrgId().Get_Othr().Add().Set_Id("B12345674000"); }, {"2188"},
     EnIniciadora("<Othr>"), "0"},
    {"IniciadoraConEsquemaSinCodigo", [](auto& r) { OtraDeLaIniciadora(r).Get_SchmeNm().Set_Cd(""); }, {"2078", "3000"},
     EnIniciadora("<Cd"), "0"},
    {"IniciadoraPersonaValida", [](auto& r) { IniciadoraComoPersona(r, "12345678Z001"); }, {}},
    {"IniciadoraPersonaConNifErroneo", [](auto& r) { IniciadoraComoPersona(r, "12345678A001"); }, {"2072"},
     EnIniciadora("<Id>12345678A001</Id>"), "0"},
    {"IniciadoraPersonaSinIdentificacion", [](auto& r) { IniciadoraComoPersona(r, " "); }, {"2226", "2072"},
     {"<InitgPty>", 1, "<Othr>", "<Id>"}, "0"},
    {"IniciadoraPersonaConCodigoYPropietario",
     [](auto& r) {
         const auto esquema = IniciadoraComoPersona(r, "12345678Z001").Get_SchmeNm();
         esquema.Set_Cd("NIDN");
         esquema.Set_Prtry("NIF");
     },
     {"2074", "3000"}, EnIniciadora("<Cd>NIDN</Cd>"), "0"},
    {"IniciadoraPersonaConNacimiento",
     [](auto& r) {
         const auto nacimiento = Iniciadora(r).Get_Id().Get_PrvtId().Get_DtAndPlcOfBirth();
         Quita(Iniciadora(r).Get_Id().Get_OrgId());
         nacimiento.Set_BirthDt("1980-01-01");
         nacimiento.Set_CityOfBirth("MADRID");
         nacimiento.Set_CtryOfBirth("ES");
     },
     {"2199"}, EnIniciadora("<DtAndPlcOfBirth>"), "0"},
    {"IniciadoraSinIdentificarse", [](auto& r) { Quita(Iniciadora(r), "Id"); }, {"2225", "2077"},
     EnCabecera("<InitgPty>"), "0"},
};

// Empty fixture. ConCasosReglas34 does the checking, and the subclass only gives these cases their
// own suite name.
class Cabecera34Xml : public ConCasosReglas34 {};

TEST_P(Cabecera34Xml, CadaReglaDaSuCodigoEnSuLinea)
{
    // Checks the kCasos entry that this instance was built with.
    CompruebaCaso();
}

// One test per kCasos entry. The names NombreDelCaso returns must be unique and made only of
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Casos, Cabecera34Xml, ::testing::ValuesIn(kCasos), NombreDelCaso);

using SinCabecera34Xml = ConVerificador34;

// A group header that says nothing is a missing one; a root that holds
// nothing but it is left to the schema.
TEST_F(SinCabecera34Xml, CabeceraVaciaDa2112YRaizVaciaNada)
{
    tRemesa34 remesa;
    // Removing these five children leaves the group header element with nothing inside.
    for (const char* hijo : {"MsgId", "CreDtTm", "NbOfTxs", "CtrlSum", "InitgPty"}) Quita(remesa.Cabecera(), hijo);
    tVerificacionXml v = Verifica(remesa);
    EXPECT_EQ(v.Con("2112").size(), 1u) << ComoTexto(v.avisos);
    // The third field of a finding is its line: the empty header is reported at the
    // <CstmrCdtTrfInitn> line.
    EXPECT_EQ(v.Con("2112")[0][2], NumeroLinea(v.texto, "<CstmrCdtTrfInitn>"));

    // Always index 0: each removal moves the next block down, so kBloques removals leave no block.
    for (int k = 0; k < tRemesa34::kBloques; ++k) Quita(remesa.Bloque(0));
    v = Verifica(remesa);
    // With no blocks left, 2112 is no longer reported, and the only findings are two 3000.
    EXPECT_EQ(v.Codigos(), (std::vector<std::string>{"3000", "3000"})) << ComoTexto(v.avisos);
}

} // namespace
