/*
 * Checks the field rules of the 19S flat-file verifier by changing a valid presentation. Fixture
 * builds the presentation, and each case overwrites bytes of given lines with Pon. Verifica then
 * runs, and both its returned code and the full set of findings are compared. A finding is a
 * grade, a code, a line and a column. Other tests first write an Encuesta of "code=text;grade"
 * lines, which can change a finding's grade or drop it. The last suite moves the processing date
 * around the collection date.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/Llamada.h"
#include "tests/flat/VerificacionPlana.h"

namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// The lines of the fixture: a valid presentation with two debits, the second
// carrying every optional record (007 only outside B2B).
constexpr std::size_t kPresentador = 1;
constexpr std::size_t kAcreedor = 2;
constexpr std::size_t kAdeudo = 3;
constexpr std::size_t kAdeudoConOpcionales = 4;
constexpr std::size_t k004 = 5;
constexpr std::size_t k005 = 6;
constexpr std::size_t k006 = 7;
constexpr std::size_t k007 = 8;

tPresentacion19 Fixture(const std::string& version = "19143", bool anulacion = false)
{
    tPresentacion19 p(version, anulacion);
    p.Acreedor(0, "20240105").Adeudo(1250).Adeudo(3000).UltimoAcreedor().TextoLibre().Modificacion();
    if (version != "19445") p.Contacto();
    return p;
}

// Fills a whole field with spaces to make it empty.
std::string Blancos(std::size_t n) { return std::string(n, ' '); }

// Positions are 1-based: position 582 here is index 581 of the line, as the direct replace further
// down shows.
struct tCambio {
    std::size_t linea;
    std::size_t posicion;
    std::string valor;
};

// Only the code and place are given, because every expected finding in this table is graded 'E'.
struct tEsperado {
    int codigo;
    std::size_t linea;
    int columna;
};

struct tCasoCampo {
    const char* nombre;
    std::vector<tCambio> cambios;
    std::vector<tEsperado> esperados;
    // The verifier's result: the code itself, or 1 where the rule says so.
    int32_t resultado;
    const char* version = "19143";
    bool anulacion = false;
};

class Campos19S : public ConVerificador19S, public ::testing::WithParamInterface<tCasoCampo> {};

// One field changed in a valid presentation: exactly the rule's findings,
// on the changed record's line, at the field's column.
TEST_P(Campos19S, UnCambioUnHallazgo)
{
    const auto& caso = GetParam();
    tPresentacion19 p = Fixture(caso.version, caso.anulacion);
    for (const tCambio& cambio : caso.cambios) Pon(p.Linea(cambio.linea), cambio.posicion, cambio.valor);
    std::vector<tHallazgo> esperados;
    for (const tEsperado& e : caso.esperados)
        esperados.push_back({'E', e.codigo, static_cast<int64_t>(e.linea), e.columna});

    EXPECT_EQ(Verifica(p), caso.resultado);
    EXPECT_THAT(Hallazgos(), UnorderedElementsAreArray(esperados));
}

// The column of a finding is where its field starts, which is not always the changed byte. A NIF
// changed at 18 and digits changed at 13 are both reported at 11, and an IBAN changed at 289 is
// reported at 266. Where the original file is read depends on cancellation: blanking it is 239
// only in a cancellation, and any value in a presentation is 240. An unknown creditor country
// gives no finding once the address is blanked.
const tCasoCampo kCasosCabeceras[] = {
    {"PresentadorExtranjero", {{kPresentador, 11, "FR"}}, {{241, kPresentador, 11}}, 241},
    {"PresentadorEnBlanco", {{kPresentador, 11, Blancos(35)}}, {{244, kPresentador, 11}}, 244},
    {"DigitosDelPresentador", {{kPresentador, 13, "00"}}, {{243, kPresentador, 11}}, 243},
    {"NombreDelPresentador", {{kPresentador, 46, Blancos(70)}}, {{155, kPresentador, 46}}, 155},
    {"FechaDeConfeccion", {{kPresentador, 116, "20241301"}}, {{410, kPresentador, 116}}, 1},
    {"FicheroEnBlanco", {{kPresentador, 124, Blancos(35)}}, {{239, kPresentador, 124}}, 239},
    {"PrefijoDelFichero", {{kPresentador, 124, "XXX"}}, {{388, kPresentador, 124}}, 388},
    {"EntidadNoNumerica", {{kPresentador, 159, "21A0"}}, {{114, kPresentador, 159}}, 114},
    {"OficinaNoNumerica", {{kPresentador, 163, "04 8"}}, {{103, kPresentador, 163}}, 103},

    {"VersionDelAcreedor", {{kAcreedor, 3, "19154"}}, {{531, kAcreedor, 3}}, 531},
    {"NifDelAcreedor", {{kAcreedor, 18, "B12345675"}}, {{414, kAcreedor, 11}}, 414},
    {"DigitosDelAcreedor", {{kAcreedor, 13, "00"}}, {{415, kAcreedor, 11}}, 415},
    {"AcreedorEnBlanco", {{kAcreedor, 11, Blancos(35)}}, {{416, kAcreedor, 11}}, 416},
    {"FechaDeCobro", {{kAcreedor, 46, "20240230"}}, {{79, kAcreedor, 46}}, 79},
    {"CobroEnSabado", {{kAcreedor, 46, "20240106"}}, {{541, kAcreedor, 46}}, 1},
    {"NombreDelAcreedor", {{kAcreedor, 54, Blancos(70)}}, {{115, kAcreedor, 54}}, 115},
    {"FicheroOriginalEnPresentacion",
     {{kAcreedor, 300, "PRE2023120112000012345REMESA0000"}},
     {{240, kAcreedor, 300}},
     240},
    {"FicheroOriginalEnBlanco", {{kAcreedor, 300, Blancos(35)}}, {{239, kAcreedor, 300}}, 239, "19143", true},
    {"FicheroOriginalMalFormado", {{kAcreedor, 300, "XXX"}}, {{388, kAcreedor, 300}}, 388, "19154", true},
    {"PaisDelAcreedor", {{kAcreedor, 264, "XX"}}, {{245, kAcreedor, 264}}, 1},
    {"PaisSinDireccion", {{kAcreedor, 264, "XX"}, {kAcreedor, 124, Blancos(140)}}, {}, 0},
    {"IbanDelAcreedor", {{kAcreedor, 289, "1"}}, {{502, kAcreedor, 266}}, 502},
    {"SinCuentaDelAcreedor", {{kAcreedor, 266, Blancos(34)}}, {{189, kAcreedor, 266}}, 189},
    // An IBAN right modulo 97 with one character more than its country's length.
    {"IbanDelAcreedorDemasiadoLargo", {{kAcreedor, 266, std::string(kIbanLargo) + Blancos(9)}},
     {{502, kAcreedor, 266}}, 502},
};
// Each instance is named by the case's name field.
INSTANTIATE_TEST_SUITE_P(Cabeceras, Campos19S, ::testing::ValuesIn(kCasosCabeceras),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// One change can give several findings while the result is one code: a non-SEPA account reports
// 568 and 256 and returns 256. A blank account with a foreign BIC reports 567 at the BIC and 561
// at 403, and returns 1. An old signature date counts only for "19445". A reason code is reported
// as 392 in a presentation, and as 393 in a cancellation when it is blank or unknown.
const tCasoCampo kCasosAdeudo[] = {
    {"Version", {{kAdeudo, 3, "19154"}}, {{531, kAdeudo, 3}}, 531},
    {"Referencia", {{kAdeudo, 11, Blancos(35)}}, {{246, kAdeudo, 11}}, 246},
    {"Mandato", {{kAdeudo, 46, Blancos(35)}}, {{247, kAdeudo, 46}}, 247},
    {"TipoDeAdeudo", {{kAdeudo, 81, "XXXX"}}, {{248, kAdeudo, 81}}, 248},
    {"CategoriaDeProposito", {{kAdeudo, 85, "ZZZZ"}}, {{259, kAdeudo, 85}}, 1},
    {"CategoriaEnBlanco", {{kAdeudo, 85, "    "}}, {}, 0},
    {"ImporteConLetra", {{kAdeudo, 89, "0000000012A"}}, {{249, kAdeudo, 89}}, 249},
    {"ImporteCero", {{kAdeudo, 89, "00000000000"}}, {{250, kAdeudo, 89}}, 250},
    {"FirmaFutura", {{kAdeudo, 100, "20990101"}}, {{298, kAdeudo, 100}}, 298},
    {"FirmaAntiguaEnB2B", {{kAdeudo, 100, "20100101"}}, {{564, kAdeudo, 100}}, 564, "19445"},
    {"FirmaAntiguaEnCORE", {{kAdeudo, 100, "20100101"}}, {}, 0},
    {"BicMalFormado", {{kAdeudo, 108, "CAIXES1BXXX"}}, {{251, kAdeudo, 108}}, 251},
    {"BicDeOtroPais", {{kAdeudo, 108, "DEUTDEFFXXX"}}, {{566, kAdeudo, 108}}, 566},
    {"BicNoDado", {{kAdeudo, 108, "NOTPROVIDED"}}, {}, 0},
    {"CuentaNoSepa", {{kAdeudo, 404, "US"}}, {{568, kAdeudo, 404}, {256, kAdeudo, 404}}, 256},
    {"SinCuentaConBicExtranjero",
     {{kAdeudo, 404, Blancos(34)}, {kAdeudo, 108, "DEUTDEFFXXX"}},
     {{567, kAdeudo, 108}, {561, kAdeudo, 403}},
     1},
    {"NombreDelDeudor", {{kAdeudo, 119, Blancos(70)}}, {{252, kAdeudo, 119}}, 252},
    {"PaisDelDeudor", {{kAdeudo, 329, "XX"}}, {{424, kAdeudo, 329}}, 1},
    {"TipoDeIdentificacion", {{kAdeudo, 331, "7"}}, {{253, kAdeudo, 331}}, 1},
    {"TipoCeroConCodigo", {{kAdeudo, 331, "0"}}, {{253, kAdeudo, 331}}, 1},
    {"TipoEnBlancoConEmisor", {{kAdeudo, 331, " "}, {kAdeudo, 332, Blancos(36)}, {kAdeudo, 368, "EMISOR"}},
     {{253, kAdeudo, 331}}, 1},
    {"OrganizacionConCodigoDePersona", {{kAdeudo, 331, "1"}}, {{254, kAdeudo, 332}}, 1},
    {"PersonaConNifErroneo", {{kAdeudo, 332, "J12345678A"}}, {{554, kAdeudo, 332}}, 1},
    {"EmisorNoAdmitido", {{kAdeudo, 331, "1"}, {kAdeudo, 332, "ACAIXESBBXXX"}, {kAdeudo, 368, "EMISOR"}},
     {{255, kAdeudo, 368}}, 1},
    {"IbanConIdentificacionB", {{kAdeudo, 403, "B"}}, {{257, kAdeudo, 403}}, 1},
    {"IbanErroneo", {{kAdeudo, 427, "2"}}, {{256, kAdeudo, 404}}, 256},
    {"IbanDelDeudorDemasiadoLargo", {{kAdeudo, 404, std::string(kIbanLargo) + Blancos(9)}}, {{256, kAdeudo, 404}}, 256},
    {"NotProvidedConDireccionCompleta", {{kAdeudo, 404, "NOTPROVIDED" + Blancos(23)}}, {{561, kAdeudo, 403}}, 1},
    {"NotProvidedSinCodigoPostal", {{kAdeudo, 404, "NOTPROVIDED" + Blancos(23)}, {kAdeudo, 239, "MADRID" + Blancos(6)}},
     {{562, kAdeudo, 189}}, 1},
    {"NotProvidedSinIdentificacion", {{kAdeudo, 404, "NOTPROVIDED" + Blancos(23)}, {kAdeudo, 403, " "}},
     {{256, kAdeudo, 403}}, 1},
    {"Proposito", {{kAdeudo, 438, "ZZZZ"}}, {{258, kAdeudo, 438}}, 1},
    {"MotivoEnPresentacion", {{kAdeudo, 582, "MS02"}}, {{392, kAdeudo, 582}}, 1},
    {"MotivoEnBlancoEnAnulacion", {{kAdeudo, 582, "    "}}, {{393, kAdeudo, 582}}, 393, "19445", true},
    {"MotivoDesconocidoEnAnulacion", {{kAdeudo, 582, "ZZZZ"}}, {{393, kAdeudo, 582}}, 393, "19143", true},
};
INSTANTIATE_TEST_SUITE_P(Adeudo, Campos19S, ::testing::ValuesIn(kCasosAdeudo),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// A reference or mandate in the optional records that differs from the debit's gives that record's
// own code. "SMNDA" is accepted with "FRST", and is reported as 430 at the account when an account
// is also given.
const tCasoCampo kCasosOpcionales[] = {
    {"VersionDel004", {{k004, 3, "19154"}}, {{531, k004, 3}}, 531},
    {"ReferenciaDel004", {{k004, 11, "OTRA"}}, {{260, k004, 11}}, 260},
    {"MandatoDel004", {{k004, 46, "OTRO"}}, {{261, k004, 46}}, 261},
    {"UltimoAcreedorSinNombre", {{k004, 81, Blancos(70)}}, {{262, k004, 81}}, 1},
    {"TipoDelUltimoAcreedor", {{k004, 151, "5"}}, {{263, k004, 151}}, 1},
    {"CodigoDelUltimoAcreedor", {{k004, 152, "X"}}, {{264, k004, 152}}, 1},
    {"BicDelUltimoAcreedor", {{k004, 152, "A1234" + Blancos(10)}}, {{555, k004, 152}}, 1},
    {"NifDelUltimoAcreedor", {{k004, 151, "2"}, {k004, 152, "J12345678A "}}, {{556, k004, 152}}, 1},
    {"EmisorDelUltimoAcreedor", {{k004, 152, "ACAIXESBBXXX"}}, {{265, k004, 188}}, 1},
    {"UltimoAcreedorTipoCeroConCodigo", {{k004, 151, "0"}}, {{263, k004, 151}}, 1},
    {"TitularSinNombre", {{k004, 223, Blancos(70)}}, {{266, k004, 223}}, 1},
    {"TipoDelTitular", {{k004, 293, "9"}}, {{267, k004, 293}}, 1},
    {"CodigoDelTitular", {{k004, 293, "1"}}, {{268, k004, 294}}, 1},
    {"BicDelTitular", {{k004, 293, "1"}, {k004, 294, "A12" + Blancos(7)}}, {{557, k004, 294}}, 1},
    {"NifDelTitular", {{k004, 294, "J87654321A"}}, {{558, k004, 294}}, 1},
    {"EmisorDelTitular", {{k004, 293, "1"}, {k004, 294, "ACAIXESBBXXX"}, {k004, 330, "EMISOR"}},
     {{269, k004, 330}}, 1},
    {"TitularTipoCeroConCodigo", {{k004, 293, "0"}}, {{267, k004, 293}}, 1},

    {"VersionDel005", {{k005, 3, "19154"}}, {{531, k005, 3}}, 531},
    {"ReferenciaDel005", {{k005, 11, "OTRA"}}, {{272, k005, 11}}, 272},
    {"MandatoDel005", {{k005, 46, "OTRO"}}, {{273, k005, 46}}, 273},
    {"TextoEnBlanco", {{k005, 81, Blancos(285)}}, {{560, k005, 46}}, 560},

    {"VersionDel006", {{k006, 3, "19154"}}, {{531, k006, 3}}, 531},
    {"ReferenciaDel006", {{k006, 11, "OTRA"}}, {{270, k006, 11}}, 270},
    {"MandatoDel006", {{k006, 46, "OTRO"}}, {{271, k006, 46}}, 271},
    {"ModificacionVacia", {{k006, 81, Blancos(179)}}, {{419, k006, 81}}, 1},
    // The finding points at the debit's own record, where its sequence type is.
    {"SinMandatoPrevioEnRecurrente", {{k006, 255, "SMNDA"}}, {{429, kAdeudoConOpcionales, 81}}, 429},
    {"SinMandatoPrevioEnPrimero", {{kAdeudoConOpcionales, 81, "FRST"}, {k006, 255, "SMNDA"}}, {}, 0},
    {"SinMandatoPrevioConCuenta",
     {{kAdeudoConOpcionales, 81, "FRST"}, {k006, 221, "ES9121000418450200051332"}, {k006, 255, "SMNDA"}},
     {{430, k006, 221}}, 430},
    {"EntidadOriginal", {{k006, 255, "XXXXX"}}, {{431, k006, 255}}, 431},

    {"VersionDel007", {{k007, 3, "19154"}}, {{531, k007, 3}}, 531},
    {"Movil", {{k007, 561, "0034612345678"}}, {{571, k007, 561}}, 571},
    {"Email", {{k007, 511, "a@b" + Blancos(30)}}, {{570, k007, 511}}, 570},
};
INSTANTIATE_TEST_SUITE_P(Opcionales, Campos19S, ::testing::ValuesIn(kCasosOpcionales),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

class CamposConEncuesta : public ConVerificador19S {
protected:
    // The Encuesta is written before Verifica, so the grades apply to this run.
    int32_t VerificaConEncuesta(tPresentacion19& p, const std::vector<std::string>& encuesta)
    {
        EscribeEncuesta(Encuesta(), encuesta);
        return Verifica(p);
    }
};

TEST_F(CamposConEncuesta, UnAvisoSeGuardaComoAvisoYUnCodigoNoInformadoNoCuenta)
{
    tPresentacion19 p = Fixture();
    Pon(p.Linea(kAcreedor), 46, "20240106");
    Pon(p.Linea(kAdeudo), 119, Blancos(70));
    // Trace: a Saturday collection date gives 541, which the Encuesta grades "A", so it is kept as
    // an 'A' finding. A blank debtor name gives 252, graded "N", so there is no finding. The
    // result is 1, not either code.
    EXPECT_EQ(VerificaConEncuesta(p, {"541=Sabado;A", "252=Sin nombre;N"}), 1);
    EXPECT_THAT(Hallazgos(), ::testing::ElementsAre(tHallazgo{'A', 541, kAcreedor, 46}));
}

// Whether 561 is reported decides the way; its grade does not: without an
// account the findings are errors.
TEST_F(CamposConEncuesta, LaCuentaNoDadaDependeDeQue561SeInforme)
{
    tPresentacion19 p = Fixture();
    Pon(p.Linea(kAdeudo), 404, "NOTPROVIDED" + Blancos(23));
    EXPECT_EQ(VerificaConEncuesta(p, {"561=Sin cuenta;A"}), 1);
    EXPECT_THAT(Hallazgos(), ::testing::ElementsAre(tHallazgo{'E', 561, kAdeudo, 403}));

    // The detailed report is removed and the context reset, so only the second run's findings are
    // compared.
    std::filesystem::remove(InformeDetallado());
    ReiniciaContexto();
    EXPECT_EQ(VerificaConEncuesta(p, {"561=Sin cuenta;N"}), 256);
    EXPECT_THAT(Hallazgos(), ::testing::ElementsAre(tHallazgo{'E', 256, kAdeudo, 404}));
}

TEST_F(CamposConEncuesta, DatosDeContactoNoAdmitidos)
{
    tPresentacion19 core = Fixture();
    // The Encuesta grades 565 as "E". The finding is at column 1 of the contact record, and the
    // result is 1, not 565.
    EXPECT_EQ(VerificaConEncuesta(core, {"565=Registro 007 no admitido;E"}), 1);
    EXPECT_THAT(Hallazgos(), ::testing::ElementsAre(tHallazgo{'E', 565, k007, 1}));

    // B2B does not take them even when 565 is silenced.
    std::filesystem::remove(InformeDetallado());
    ReiniciaContexto();
    tPresentacion19 b2b("19445");
    b2b.Acreedor(0, "20240105").Adeudo(1250).Contacto();
    EXPECT_EQ(VerificaConEncuesta(b2b, {}), 1);
    // The lines are presenter 1, creditor 2, debit 3 and contact 4. The contact is reported as 559
    // even with an empty Encuesta.
    EXPECT_THAT(Hallazgos(), ::testing::ElementsAre(tHallazgo{'E', 559, 4, 1}));
}

// An unknown presenter version is always a warning; every later record then
// differs from the file's version, and the norm is unknown.
TEST_F(CamposConEncuesta, VersionDesconocidaDelPresentador)
{
    tPresentacion19 p("19999");
    p.Acreedor(0, "20240105").Adeudo(1250);
    // Index 581 is the reason-code field, position 582 in the cases above.
    p.Linea(3).replace(581, 4, "MS02");
    // The Encuesta's "530=" line has an empty text. The result is 531, the code of the later
    // records' findings.
    EXPECT_EQ(VerificaConEncuesta(p, {"530="}), 531);
    EXPECT_THAT(Hallazgos(), UnorderedElementsAreArray({tHallazgo{'A', 530, 1, 3}, tHallazgo{'E', 531, 2, 3},
                                                        tHallazgo{'E', 531, 3, 3}}));
    EXPECT_EQ(LineasResumen().at(0).substr(137, 4), "    ");
}

struct tCasoFechaProceso {
    const char* fechaProceso;
    std::vector<tHallazgo> hallazgos;
};

class FechaDeProceso : public ConVerificador19S, public ::testing::WithParamInterface<tCasoFechaProceso> {};

// The collection date (Friday 5 January 2024) against the processing date.
TEST_P(FechaDeProceso, UnCobroLejanoSeAvisa)
{
    // An empty processing date is passed as is, and it gives no finding.
    fechaProceso_ = GetParam().fechaProceso;
    tPresentacion19 p = Fixture();
    Verifica(p);
    EXPECT_THAT(Hallazgos(), UnorderedElementsAreArray(GetParam().hallazgos));
}

// In calendar days before 5 January 2024: 10 (26/12) passes, 11 (25/12) and 31 (05/12) give 536,
// and 32 (04/12) gives 537. A processing date on or after the collection date gives nothing.
INSTANTIATE_TEST_SUITE_P(Campos19S, FechaDeProceso,
                         ::testing::Values(tCasoFechaProceso{"", {}}, tCasoFechaProceso{"05/01/2024", {}},
                                           tCasoFechaProceso{"26/12/2023", {}},
                                           tCasoFechaProceso{"25/12/2023", {{'E', 536, kAcreedor, 46}}},
                                           tCasoFechaProceso{"05/12/2023", {{'E', 536, kAcreedor, 46}}},
                                           tCasoFechaProceso{"04/12/2023", {{'E', 537, kAcreedor, 46}}},
                                           tCasoFechaProceso{"10/01/2024", {}}));

} // namespace
