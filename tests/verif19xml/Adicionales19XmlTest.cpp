// The identification rules shared by the ultimate creditors, the debtor and
// the ultimate debtor: every rule is tried on each of the four parties, each
// of which answers with its own code, at the line of the offending element
// inside that party.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/verif19xml/CasosReglas19.h"

namespace {

struct tFigura {
    const char* nombre;
    IXMLPartyIdentification32 (*parte)(const tRemesa19&);
    // The party's opening line, and which one of its kind in the file.
    const char* ancla;
    int ocurrencia;
};

// All in the second block: the block's ultimate creditor, and the parties of
// its second transaction (the file's fifth).
const tFigura kFiguras[] = {
    {"UltimoAcreedorDelBloque", [](const tRemesa19& r) { return r.Bloque(1).Get_UltmtCdtr(); }, "<UltmtCdtr>", 1},
    {"UltimoAcreedorDelAdeudo", [](const tRemesa19& r) { return r.Adeudo(1, 1).Get_UltmtCdtr(); }, "<UltmtCdtr>", 1},
    {"Deudor", [](const tRemesa19& r) { return r.Adeudo(1, 1).Get_Dbtr(); }, "<Dbtr>", 5},
    {"UltimoDeudor", [](const tRemesa19& r) { return r.Adeudo(1, 1).Get_UltmtDbtr(); }, "<UltmtDbtr>", 1},
};

struct tRegla {
    const char* nombre;
    std::function<void(const IXMLPartyIdentification32&)> cambia;
    // The code of each figure, in the order of kFiguras; 0 for none.
    int codigos[4];
    const char* etiqueta;
    // Where the first figure points instead, when it differs.
    const char* etiquetaFigura2 = nullptr;
    // The element the line is looked for in, from the party on.
    const char* contenedor = nullptr;
};

void PrintTo(const tRegla& regla, std::ostream* salida) { *salida << regla.nombre; }

IXMLPersonIdentification5 Persona(const IXMLPartyIdentification32& parte) { return parte.Get_Id().Get_PrvtId(); }

IXMLOrganisationIdentification4 Organizacion(const IXMLPartyIdentification32& parte)
{
    return parte.Get_Id().Get_OrgId();
}

IXMLDateAndPlaceOfBirth Nacimiento(const IXMLPartyIdentification32& parte, const char* fecha, const char* ciudad)
{
    const auto nacimiento = Persona(parte).Get_DtAndPlcOfBirth();
    nacimiento.Set_BirthDt(fecha);
    nacimiento.Set_CityOfBirth(ciudad);
    nacimiento.Set_CtryOfBirth("ES");
    return nacimiento;
}

// A value of blanks reads as empty (the view drops blank text, as the
// platform's parser did), so "blank" and "empty" tests agree on real files.
const tRegla kReglas[] = {
    {"NombreVacio", [](auto& p) { p.Set_Nm(""); }, {1066, 1136, 0, 1092}, "<Nm"},
    {"NacimientoEIdentificacion",
     [](auto& p) {
         Nacimiento(p, "1970-01-01", "MADRID");
         Persona(p).Get_Othr().Add().Set_Id("12345678Z");
     },
     {1126, 1142, 1155, 1167},
     "<PrvtId>"},
    {"FechaDeNacimientoErronea",
     [](auto& p) { Nacimiento(p, "1970-13-01", "MADRID"); },
     {1068, 1147, 1159, 1171},
     "<BirthDt>"},
    {"CiudadDeNacimientoVacia",
     [](auto& p) { Nacimiento(p, "1970-01-01", ""); },
     {1069, 1148, 1160, 1172},
     "<CityOfBirth"},
    {"PersonaConDosIdentificaciones",
     [](auto& p) {
         Persona(p).Get_Othr().Add().Set_Id("12345678Z");
         Persona(p).Get_Othr().Add().Set_Id("87654321X");
     },
     {1183, 1185, 1187, 1189},
     "<Othr>"},
    {"PersonaSinIdentificacion",
     [](auto& p) { Persona(p).Get_Othr().Add().Set_Id("  "); },
     {1070, 1146, 1154, 1161},
     "<Id>",
     nullptr,
     "<Othr>"},
    {"PersonaConEsquemaVacio",
     [](auto& p) {
         const auto otra = Persona(p).Get_Othr().Add();
         otra.Set_Id("12345678Z");
         otra.Get_SchmeNm().Set_Cd("");
     },
     {1127, 1144, 1157, 1169},
     "<Cd",
     "<SchmeNm>"},
    {"PersonaConCodigoYPropietarioDeEsquema",
     [](auto& p) {
         const auto otra = Persona(p).Get_Othr().Add();
         otra.Set_Id("12345678Z");
         otra.Get_SchmeNm().Set_Cd("NIDN");
         otra.Get_SchmeNm().Set_Prtry("PROPIO");
     },
     {1072, 1143, 1156, 1168},
     "<Cd>",
     "<SchmeNm>"},
    {"OrganizacionConBicYOtra",
     [](auto& p) {
         Organizacion(p).Set_BICOrBEI("CAIXESBBXXX");
         Organizacion(p).Get_Othr().Add().Set_Id("B12345674");
     },
     {1125, 1137, 1149, 1163},
     "<OrgId>"},
    {"OrganizacionSoloConBic", [](auto& p) { Organizacion(p).Set_BICOrBEI("CAIXESBBXXX"); }, {0, 0, 0, 0}, ""},
    {"OrganizacionConDosIdentificaciones",
     [](auto& p) {
         Organizacion(p).Get_Othr().Add().Set_Id("B12345674");
         Organizacion(p).Get_Othr().Add().Set_Id("A58585852");
     },
     {1184, 1186, 1188, 1190},
     "<Othr>"},
    {"OrganizacionSinIdentificacion",
     [](auto& p) { Organizacion(p).Get_Othr().Add().Set_Id(" "); },
     {1074, 1141, 1153, 1162},
     "<Id>",
     nullptr,
     "<Othr>"},
    {"OrganizacionConEsquemaVacio",
     [](auto& p) {
         const auto otra = Organizacion(p).Get_Othr().Add();
         otra.Set_Id("B12345674");
         otra.Get_SchmeNm().Set_Prtry("");
     },
     // There is no Cd to point at: the finding points at the scheme name that lacks it.
     {1071, 1138, 1151, 1165},
     "<SchmeNm>",
     nullptr,
     "<Othr>"},
    {"OrganizacionConCodigoYPropietarioDeEsquema",
     [](auto& p) {
         const auto otra = Organizacion(p).Get_Othr().Add();
         otra.Set_Id("B12345674");
         otra.Get_SchmeNm().Set_Cd("CUST");
         otra.Get_SchmeNm().Set_Prtry("PROPIO");
     },
     {1076, 1139, 1150, 1164},
     "<Cd>"},
};

// Every code these rules can raise: other checks of the same parties (the
// debtor's name, for one) are not what these tests are about.
std::set<std::string> CodigosDeLasReglas()
{
    std::set<std::string> codigos{"1065"};
    for (const tRegla& regla : kReglas)
        for (int codigo : regla.codigos)
            if (codigo != 0) codigos.insert(std::to_string(codigo));
    return codigos;
}

std::vector<tFilaAviso> DeLasReglas(const tVerificacion19& v)
{
    static const std::set<std::string> codigos = CodigosDeLasReglas();
    std::vector<tFilaAviso> filas;
    for (const auto& aviso : v.avisos)
        if (codigos.count(aviso[1])) filas.push_back(aviso);
    return filas;
}

class Adicionales19Xml : public ConVerificador19, public ::testing::WithParamInterface<tRegla> {};

TEST_P(Adicionales19Xml, CadaParteDaSuPropioCodigoEnSuLinea)
{
    const tRegla& regla = GetParam();
    for (int figura = 0; figura < 4; ++figura) {
        SCOPED_TRACE(kFiguras[figura].nombre);
        tRemesa19 remesa;
        const auto parte = kFiguras[figura].parte(remesa);
        // The debtor already has a name; the others get one.
        if (parte.Get_Nm().empty()) parte.Set_Nm("TERCERO");
        regla.cambia(parte);
        const tVerificacion19 v = Verifica(remesa);
        const std::vector<tFilaAviso> filas = DeLasReglas(v);
        if (regla.codigos[figura] == 0) {
            EXPECT_TRUE(filas.empty()) << ComoTexto(filas);
            continue;
        }
        ASSERT_EQ(filas.size(), 1u) << ComoTexto(v.avisos);
        EXPECT_EQ(filas[0][1], std::to_string(regla.codigos[figura]));
        const char* etiqueta = figura == 0 && regla.etiquetaFigura2 ? regla.etiquetaFigura2 : regla.etiqueta;
        EXPECT_EQ(filas[0][2],
                  LineaEsperada(v.texto, {kFiguras[figura].ancla, kFiguras[figura].ocurrencia, regla.contenedor,
                                          etiqueta}));
        EXPECT_EQ(filas[0][4], "2");
    }
}

INSTANTIATE_TEST_SUITE_P(Reglas, Adicionales19Xml, ::testing::ValuesIn(kReglas),
                         [](const auto& p) { return std::string(p.param.nombre); });

using UltimoAcreedor19Xml = ConVerificador19;

TEST_F(UltimoAcreedor19Xml, EnElBloqueYEnUnAdeudoSoloSeSenalaEnElBloque)
{
    tRemesa19 remesa;
    remesa.Bloque(1).Get_UltmtCdtr().Set_Nm("ULTIMO DEL BLOQUE");
    // Unidentified: it would raise its own codes if it were checked.
    const auto delAdeudo = remesa.Adeudo(1, 1).Get_UltmtCdtr();
    delAdeudo.Set_Nm(" ");
    Persona(delAdeudo).Get_Othr().Add().Set_Id(" ");
    const tVerificacion19 v = Verifica(remesa);
    const std::vector<tFilaAviso> filas = DeLasReglas(v);
    ASSERT_EQ(filas.size(), 1u) << ComoTexto(v.avisos);
    EXPECT_EQ(filas[0][1], "1065");
    EXPECT_EQ(filas[0][2], NumeroLinea(v.texto, "<UltmtCdtr>"));
    EXPECT_EQ(filas[0][4], "2");
}

} // namespace
