/*
 * Builds one valid 34 presentation with Fixture, overwrites fields with Pon, runs the verifier,
 * and checks both the code it returns and the findings it leaves: kind, code, line and column.
 * Each case table covers one group of records: the headers, the SEPA transfer, the identification
 * records 003 to 005, and the other transfers and cheques. CamposConEncuesta first writes a survey
 * of "code=text;grade" lines, which can change how a code is graded. Its looping tests call
 * ReiniciaContexto and delete the detailed report before each case, so every case starts from a
 * fresh verification.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/Llamada.h"
#include "tests/flat/VerificacionPlana.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// The lines of the fixture: every kind of block and every optional record.
constexpr std::size_t kOrdenante = 1;
constexpr std::size_t kCabeceraSct = 2;
constexpr std::size_t kSct = 3;
constexpr std::size_t k003 = 4;
constexpr std::size_t k004 = 5;
constexpr std::size_t k005 = 6;
// The numbering skips 7 and 11, so no case changes those lines of the fixture.
constexpr std::size_t kCabeceraOtr = 8;
constexpr std::size_t kOtr = 9;
constexpr std::size_t k007 = 10;
constexpr std::size_t kCabeceraChq = 12;
constexpr std::size_t kChq = 13;
constexpr std::size_t k009 = 14;
// The originator header and the three block headers, in file order. EnCabeceras walks this array
// to put one change on all four lines.
constexpr std::size_t kCabeceras[] = {kOrdenante, kCabeceraSct, kCabeceraOtr, kCabeceraChq};

// The blocks and optional records are added in the order that the line constants above assume.
// Adding or removing a record here shifts every later constant.
tPresentacion34 Fixture()
{
    tPresentacion34 p;
    p.BloqueSct().Transferencia(1250).IdentificacionOrdenante().IdentificacionBeneficiario().Referencias();
    p.BloqueOtr().Transferencia(990000).OpcionalOtra();
    p.BloqueChq().Transferencia(45000).OpcionalCheque();
    return p;
}

// Empties a field of n places. For example, Blancos(70) blanks a 70-place name, which is enough to
// raise that name's finding.
std::string Blancos(std::size_t n) { return std::string(n, ' '); }

// An account in the 34 places of its field.
std::string Cuenta(const std::string& cuenta) { return cuenta + Blancos(34 - cuenta.size()); }

// One overwrite: the text valor goes at column posicion of fixture line linea.
struct tCambio {
    std::size_t linea;
    std::size_t posicion;
    std::string valor;
};

// One parameterised case. nombre becomes the test's name, the changes are applied in order, and
// esperados must match the findings in any order.
struct tCasoCampo {
    const char* nombre;
    std::vector<tCambio> cambios;
    std::vector<tHallazgo> esperados;
    // The verifier's result: the code itself, or 1 where the rule says so.
    int32_t resultado;
};

// ConVerificador34S supplies the verifier helpers used below, and WithParamInterface hands each
// test one tCasoCampo.
class Campos34S : public ConVerificador34S, public ::testing::WithParamInterface<tCasoCampo> {};

// A few fields changed in a valid file: exactly the rules' findings, on the
// changed record's line, at the field's column.
TEST_P(Campos34S, UnCambioSusHallazgos)
{
    const auto& caso = GetParam();
    tPresentacion34 p = Fixture();
    // Changes are applied in sequence, so a later change over the same columns overwrites an
    // earlier one.
    for (const tCambio& cambio : caso.cambios) Pon(p.Linea(cambio.linea), cambio.posicion, cambio.valor);
    EXPECT_EQ(Verifica(p), caso.resultado);
    // The order of findings is not checked, but their count is. Two equal findings must therefore
    // both appear, as in CodigoDelUltimoBeneficiario, which expects 332 twice.
    EXPECT_THAT(Hallazgos(), UnorderedElementsAreArray(caso.esperados));
}

// The same change on the originator header and on every block header, which
// repeat its tax number and suffix.
std::vector<tCambio> EnCabeceras(std::size_t posicionOrdenante, std::size_t posicionBloque, const std::string& valor)
{
    std::vector<tCambio> cambios;
    for (std::size_t linea : kCabeceras)
        cambios.push_back({linea, linea == kOrdenante ? posicionOrdenante : posicionBloque, valor});
    return cambios;
}

// In NifDelOrdenante and SufijoNoAlfanumerico the same value goes on all four headers, yet only
// the originator's finding is expected. Block headers that repeat the originator's value therefore
// raise none of their own codes (308, 309, 351, 352, 359, 360). The substr(4) cases drop the
// IBAN's country and check digits, leaving a domestic account, which the originator header accepts
// without a finding. PaisSinDireccion blanks the 140 places from column 148 up to the country at
// 288. With those places blank, the unknown country "XX" raises no 245, unlike PaisConDireccion.
const tCasoCampo kCasosCabeceras[] = {
    {"NumeroDeDato", {{kOrdenante, 11, "002"}}, {{'E', 532, kOrdenante, 11}}, 532},
    {"NombreDelOrdenante", {{kOrdenante, 78, Blancos(70)}}, {{'E', 299, kOrdenante, 78}}, 299},
    {"NifDelOrdenante", EnCabeceras(14, 11, "A58818502"), {{'E', 300, kOrdenante, 14}}, 300},
    {"SufijoNoAlfanumerico", EnCabeceras(23, 20, "0-0"), {{'E', 301, kOrdenante, 23}}, 301},
    {"FechaDeCreacion", {{kOrdenante, 26, "20241301"}}, {{'E', 302, kOrdenante, 26}}, 1},
    {"FechaDeEjecucion", {{kOrdenante, 34, "2024010X"}}, {{'E', 303, kOrdenante, 34}}, 303},
    {"IdentificacionDeCuenta", {{kOrdenante, 42, "C"}}, {{'E', 304, kOrdenante, 42}}, 304},
    {"CuentaDelOrdenante", {{kOrdenante, 43, "ES00"}}, {{'E', 305, kOrdenante, 43}}, 305},
    {"CuentaNacionalDelOrdenante", {{kOrdenante, 43, Cuenta(IbanEspanol(7).substr(4))}}, {}, 0},
    {"SinCuentaDelOrdenante", {{kOrdenante, 43, Blancos(34)}}, {}, 0},
    // An IBAN right modulo 97 with one character more than its country's length.
    {"IbanDelOrdenanteDemasiadoLargo", {{kOrdenante, 43, Cuenta(std::string(kIbanLargo))}},
     {{'E', 305, kOrdenante, 43}}, 305},
    {"DetalleDeCargo", {{kOrdenante, 77, "2"}}, {{'E', 306, kOrdenante, 77}}, 1},
    {"PaisConDireccion", {{kOrdenante, 288, "XX"}}, {{'E', 245, kOrdenante, 288}}, 1},
    {"PaisSinDireccion", {{kOrdenante, 148, Blancos(140)}, {kOrdenante, 288, "XX"}}, {}, 0},

    {"VersionDeUnBloque", {{kCabeceraSct, 6, "34156"}}, {{'E', 539, kCabeceraSct, 6}}, 539},
    {"NifDelBloqueSct", {{kCabeceraSct, 11, "B12345674"}}, {{'E', 308, kCabeceraSct, 11}}, 308},
    {"SufijoDelBloqueSct", {{kCabeceraSct, 20, "001"}}, {{'E', 309, kCabeceraSct, 20}}, 309},
    {"NifDelBloqueOtr", {{kCabeceraOtr, 11, "B12345674"}}, {{'E', 351, kCabeceraOtr, 11}}, 351},
    {"SufijoDelBloqueOtr", {{kCabeceraOtr, 20, "001"}}, {{'E', 352, kCabeceraOtr, 20}}, 352},
    {"NifDelBloqueChq", {{kCabeceraChq, 11, "B12345674"}}, {{'E', 359, kCabeceraChq, 11}}, 359},
    {"SufijoDelBloqueChq", {{kCabeceraChq, 20, "001"}}, {{'E', 360, kCabeceraChq, 20}}, 360},
};
// The lambda makes each case's nombre part of the test name, so names in a table must be unique
// and contain only letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cabeceras, Campos34S, ::testing::ValuesIn(kCasosCabeceras),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Column 49 holds the account's identification and column 50 the account itself, and the two must
// agree. A domestic account under the fixture's identification gives 318 at 49 plus 553 at 50.
// Putting "B" at 49 leaves only 553, and "B" with the fixture's IBAN gives 318 alone. The BIC's
// country is compared with the account's country: a German BIC on the fixture's account gives 427,
// while the same BIC with a German IBAN (CuentaAlemana) gives nothing. "NOTPROVIDED" is accepted
// as a BIC.
const tCasoCampo kCasosSepa[] = {
    {"Version", {{kSct, 6, "34156"}}, {{'E', 539, kSct, 6}}, 539},
    {"ClaveDeGastos", {{kSct, 95, "1"}}, {{'E', 312, kSct, 95}}, 312},
    {"NombreDelBeneficiario", {{kSct, 107, Blancos(70)}}, {{'E', 313, kSct, 107}}, 313},
    {"PaisEnBlanco", {{kSct, 317, "  "}}, {{'E', 314, kSct, 317}}, 1},
    {"PaisDesconocido", {{kSct, 317, "XX"}}, {{'E', 314, kSct, 317}}, 314},
    {"TipoDeTransferencia", {{kSct, 494, "ZZZZ"}}, {{'E', 315, kSct, 494}}, 1},
    {"Proposito", {{kSct, 498, "ZZZZ"}}, {{'E', 316, kSct, 498}}, 1},
    {"SinTipoNiProposito", {{kSct, 494, Blancos(8)}}, {}, 0},
    // A domestic account has no country, so it is outside SEPA for the BIC rows.
    {"CuentaNacionalComoIban",
     {{kSct, 50, Cuenta(IbanEspanol(1).substr(4))}},
     {{'E', 318, kSct, 49}, {'E', 553, kSct, 50}},
     553},
    {"CuentaNacional", {{kSct, 49, "B"}, {kSct, 50, Cuenta(IbanEspanol(1).substr(4))}}, {{'E', 553, kSct, 50}}, 553},
    {"IbanComoCuentaNacional", {{kSct, 49, "B"}}, {{'E', 318, kSct, 49}}, 1},
    {"CuentaErronea", {{kSct, 50, "ES00"}}, {{'E', 317, kSct, 50}}, 1},
    {"IbanDemasiadoLargo", {{kSct, 50, Cuenta(std::string(kIbanLargo))}}, {{'E', 317, kSct, 50}}, 1},
    {"CuentaErroneaSinIdentificacion",
     {{kSct, 49, "C"}, {kSct, 50, "ES00"}},
     {{'E', 317, kSct, 50}, {'E', 318, kSct, 49}},
     1},
    {"ImporteNoNumerico", {{kSct, 84, "0000000012A"}}, {{'E', 310, kSct, 84}}, 310},
    {"ImporteCero", {{kSct, 84, "00000000000"}}, {{'E', 311, kSct, 84}}, 311},
    {"BicMalFormado", {{kSct, 96, "CAIXES     "}}, {{'E', 425, kSct, 96}}, 425},
    {"BicDeOtroPais", {{kSct, 96, "DEUTDEFFXXX"}}, {{'E', 427, kSct, 96}}, 427},
    {"BicNoDado", {{kSct, 96, "NOTPROVIDED"}}, {}, 0},
    {"CuentaAlemana", {{kSct, 50, Cuenta(kIbanAleman)}, {kSct, 96, "DEUTDEFFXXX"}}, {}, 0},
    {"CuentaFueraDeSepa", {{kSct, 50, Cuenta(kIbanSaudi)}}, {{'E', 553, kSct, 50}}, 553},
};
// Same naming rule as the header cases: each nombre in kCasosSepa becomes a test name.
INSTANTIATE_TEST_SUITE_P(TransferenciaSepa, Campos34S, ::testing::ValuesIn(kCasosSepa),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Data 003 and 004: a party's type, then its organisation code and issuer
// (type "1") or its private code and issuer (type "2").
const tCasoCampo kCasosIdentificacion[] = {
    {"TipoDelOrdenante", {{k003, 49, "3"}}, {{'E', 320, k003, 49}}, 1},
    {"OrdenanteSinTipoConCodigo", {{k003, 49, " "}}, {{'E', 320, k003, 49}}, 1},
    {"OrdenanteDeTipoCeroConCodigo", {{k003, 49, "0"}}, {}, 0},
    {"CodigoDeOrganizacion", {{k003, 50, "X"}}, {{'E', 321, k003, 50}}, 1},
    {"BicDeOrganizacion", {{k003, 50, "AXX" + Blancos(33)}}, {{'E', 321, k003, 50}}, 1},
    {"EmisorSinCodigoI", {{k003, 86, "EMISOR"}}, {{'E', 322, k003, 86}}, 1},
    {"CodigoDePersonaConA", {{k003, 49, "2"}, {k003, 50, Blancos(36)}, {k003, 121, "A12345678Z"}},
     {{'E', 323, k003, 86}, {'E', 323, k003, 121}}, 1},
    {"NifDePersona", {{k003, 49, "2"}, {k003, 50, Blancos(36)}, {k003, 121, "J12345678A"}},
     {{'E', 323, k003, 121}}, 1},
    {"EmisorDePersonaSinJ", {{k003, 49, "2"}, {k003, 50, Blancos(36)}, {k003, 121, "K12345678Z"}, {k003, 157, "X"}},
     {{'E', 323, k003, 121}, {'E', 324, k003, 157}}, 1},
    {"NombreDelUltimoOrdenante", {{k003, 192, Blancos(70)}}, {{'E', 325, k003, 192}}, 1},
    {"UltimoOrdenanteDeTipoCeroConCodigo", {{k003, 262, "0"}}, {{'E', 326, k003, 262}}, 1},
    {"CodigoDelUltimoOrdenante", {{k003, 262, "1"}, {k003, 263, "X"}}, {{'E', 327, k003, 263}}, 1},
    {"NifDelUltimoOrdenante", {{k003, 334, "J00000000A"}}, {{'E', 329, k003, 334}}, 1},
    {"EmisorDelUltimoOrdenante", {{k003, 334, "12345678Z "}}, {{'E', 329, k003, 334}, {'E', 330, k003, 370}}, 1},
    {"OrdenantesEnBlanco", {{k003, 14, Blancos(391)}}, {{'E', 560, k003, 46}}, 560},

    {"TipoDelBeneficiario", {{k004, 49, "9"}}, {{'E', 331, k004, 49}}, 1},
    {"BeneficiarioDeTipoCeroConCodigo", {{k004, 49, "0"}}, {{'E', 331, k004, 49}}, 1},
    {"CodigoDeOrganizacionDelBeneficiario", {{k004, 49, "1"}, {k004, 50, "X"}}, {{'E', 332, k004, 50}}, 1},
    {"NifDelBeneficiario", {{k004, 121, "J87654321A"}}, {{'E', 334, k004, 121}}, 1},
    {"EmisorDelBeneficiario", {{k004, 121, "K87654321X"}, {k004, 157, "X"}},
     {{'E', 334, k004, 121}, {'E', 335, k004, 157}}, 1},
    {"NombreDelUltimoBeneficiario", {{k004, 192, Blancos(70)}}, {{'E', 336, k004, 192}}, 1},
    {"TipoDelUltimoBeneficiario", {{k004, 262, "7"}}, {{'E', 337, k004, 262}}, 1},
    // The ultimate beneficiary's organisation findings point at the beneficiary's column.
    {"CodigoDelUltimoBeneficiario", {{k004, 263, "X"}}, {{'E', 332, k004, 50}, {'E', 332, k004, 50}}, 1},
    {"VersionDel005", {{k005, 6, "34156"}}, {{'E', 539, k005, 6}}, 539},
};
// Type "0" with a code present is treated differently on the two sides. The originator passes it
// (OrdenanteDeTipoCeroConCodigo), but the ultimate originator gets 326 and the beneficiary gets
// 331. A blank type with a code gives 320. Blanking the whole originators' span (391 places from
// column 14) gives one 560, reported at column 46 rather than at the blanked start.
INSTANTIATE_TEST_SUITE_P(Identificaciones, Campos34S, ::testing::ValuesIn(kCasosIdentificacion),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// The OTR block inverts the SCT rules. A BIC of a SEPA country gives 387 and an IBAN of a SEPA
// country gives 428, while a blank account is an error (385). Blanking the 39 places of the 007
// record from column 14 gives 560 at column 46, the same column as the 003 case.
const tCasoCampo kCasosOtraYCheque[] = {
    {"ClaveDeGastosOtr", {{kOtr, 95, "4"}}, {{'E', 380, kOtr, 95}}, 380},
    {"NombreOtr", {{kOtr, 107, Blancos(35)}}, {{'E', 381, kOtr, 107}}, 381},
    {"PropositoOtr", {{kOtr, 332, "4"}}, {{'E', 384, kOtr, 332}}, 384},
    {"BicDePaisSepa", {{kOtr, 96, "DEUTDEFFXXX"}}, {{'E', 387, kOtr, 96}}, 387},
    {"BicMalFormadoOtr", {{kOtr, 96, "NCBK       "}}, {{'E', 387, kOtr, 96}}, 387},
    {"IdentificacionOtr", {{kOtr, 49, "C"}}, {{'E', 386, kOtr, 49}}, 1},
    {"IbanDePaisSepa", {{kOtr, 50, Cuenta(kIbanAleman)}}, {{'E', 428, kOtr, 50}}, 428},
    {"IbanErroneoFueraDeSepa", {{kOtr, 50, "SA00"}}, {{'E', 385, kOtr, 50}}, 385},
    {"SinCuentaOtr", {{kOtr, 50, Blancos(34)}}, {{'E', 385, kOtr, 50}}, 385},
    {"ImporteOtr", {{kOtr, 84, "ABCDEFGHIJK"}}, {{'E', 378, kOtr, 84}}, 378},
    {"ImporteCeroOtr", {{kOtr, 84, "00000000000"}}, {{'E', 379, kOtr, 84}}, 379},
    {"OpcionalOtrEnBlanco", {{k007, 14, Blancos(39)}}, {{'E', 560, k007, 46}}, 560},
    {"VersionDel007", {{k007, 6, "34156"}}, {{'E', 539, k007, 6}}, 539},

    {"ReferenciaDelCheque", {{kChq, 14, Blancos(35)}}, {{'E', 361, kChq, 14}}, 361},
    {"ImporteDelCheque", {{kChq, 119, "1,5"}}, {{'E', 362, kChq, 119}}, 362},
    {"ImporteCeroDelCheque", {{kChq, 119, "00000000000"}}, {{'E', 363, kChq, 119}}, 363},
    {"NombreDelCheque", {{kChq, 130, Blancos(70)}}, {{'E', 364, kChq, 130}}, 364},
    {"PropositoDelCheque", {{kChq, 342, "0"}}, {{'E', 365, kChq, 342}}, 365},
    {"VersionDel009", {{k009, 6, "3414 "}}, {{'E', 539, k009, 6}}, 539},
};
// Same naming rule: each nombre in kCasosOtraYCheque becomes a test name.
INSTANTIATE_TEST_SUITE_P(OtrasYCheques, Campos34S, ::testing::ValuesIn(kCasosOtraYCheque),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Fixture for tests that need a survey written before verifying.
class CamposConEncuesta : public ConVerificador34S {
protected:
    int32_t VerificaConEncuesta(tPresentacion34& p, const std::vector<std::string>& encuesta)
    {
        // The survey is written to the Encuesta() file before Verifica runs, so the grades it sets
        // (E, A or N in the cases below) apply to this verification.
        EscribeEncuesta(Encuesta(), encuesta);
        return Verifica(p);
    }
};

// Without an account a SEPA transfer is only warned about, always, naming the
// transfer; its identification "B" is then no fault.
TEST_F(CamposConEncuesta, UnaTransferenciaSinCuentaSeAvisaConSusDatos)
{
    tPresentacion34 p = Fixture();
    Pon(p.Linea(kSct), 49, "B");
    Pon(p.Linea(kSct), 50, Blancos(34));
    // Both codes are graded N, yet the result is 1 and 317 still comes back as a warning. 553 does
    // not appear at all.
    EXPECT_EQ(VerificaConEncuesta(p, {"317=Sin cuenta;N", "553=Fuera de SEPA;N"}), 1);
    EXPECT_THAT(Hallazgos(), ElementsAre(tHallazgo{'A', 317, kSct, 50}));
    const std::string informe = LeeFichero(InformeDetallado());
    // The report line ends with an empty account field, because the account was blanked, then the
    // beneficiary's name and the transfer's reference, closed by CRLF.
    EXPECT_NE(informe.find(";;BENEFICIARIO 1;TRANSFERENCIA1\r\n"), std::string::npos) << informe;
}

// 532 and 387 are graded by the severity of 538 and 425.
struct tCasoPreguntado {
    const char* nombre;
    // A literal, not a tCambio: GCC 12 at -O2 takes a string member of a
    // case in this table for uninitialized when the table is destroyed.
    struct {
        std::size_t linea;
        std::size_t posicion;
        const char* valor;
    } cambio;
    // Survey lines written for this case. An empty expected list means no finding at all.
    std::vector<std::string> encuesta;
    std::vector<tHallazgo> esperados;
};

TEST_F(CamposConEncuesta, UnCodigoPreguntadoComoOtro)
{
    // The second case shows that 538's grade decides: with 538 at N there is no finding, even
    // though 532 itself is graded E. In the third, 387 is graded E but is reported as a warning
    // because 425 is graded A.
    const tCasoPreguntado casos[] = {
        {"532 con 538 de aviso", {kOrdenante, 11, "002"}, {"538=Version;A"}, {{'A', 532, kOrdenante, 11}}},
        {"532 con 538 sin informar", {kOrdenante, 11, "002"}, {"538=Version;N", "532=Dato;E"}, {}},
        {"387 con 425 de aviso", {kOtr, 96, "DEUTDEFFXXX"}, {"425=BIC;A", "387=BIC;E"}, {{'A', 387, kOtr, 96}}},
        {"387 con 425 sin informar", {kOtr, 96, "DEUTDEFFXXX"}, {"425=BIC;N"}, {}},
    };
    for (const auto& caso : casos) {
        ReiniciaContexto();
        // Removes the previous case's detailed report before the next verification.
        std::filesystem::remove(InformeDetallado());
        tPresentacion34 p = Fixture();
        Pon(p.Linea(caso.cambio.linea), caso.cambio.posicion, caso.cambio.valor);
        // The returned code is not checked here; only the findings are.
        VerificaConEncuesta(p, caso.encuesta);
        EXPECT_THAT(Hallazgos(), UnorderedElementsAreArray(caso.esperados)) << caso.nombre;
    }
}

TEST_F(CamposConEncuesta, UnaOtraTransferenciaAUnIbanSepaEsErrorAunqueNoSeInforme)
{
    tPresentacion34 p = Fixture();
    Pon(p.Linea(kOtr), 50, Cuenta(kIbanAleman));
    // Grading 428 as N does not lower it: the result is still 428 and the finding stays an error.
    EXPECT_EQ(VerificaConEncuesta(p, {"428=Transferencia SEPA;N"}), 428);
    EXPECT_THAT(Hallazgos(), ElementsAre(tHallazgo{'E', 428, kOtr, 50}));
}

// Immediate execution carries SEPA transfers to Spanish accounts only.
TEST_F(CamposConEncuesta, LaEjecucionInmediataSoloAdmiteTransferenciasSepaNacionales)
{
    tPresentacion34 p("34156");
    p.BloqueSct().Transferencia(100).Transferencia(200);
    // Only the second transfer is given a German account and BIC, so the first stays a domestic
    // SEPA transfer with no finding.
    Pon(p.Linea(4), 50, Cuenta(kIbanAleman));
    Pon(p.Linea(4), 96, "DEUTDEFFXXX");
    p.BloqueChq().Transferencia(300);
    EXPECT_EQ(VerificaConEncuesta(p, {}), 552);
    EXPECT_THAT(Hallazgos(), ElementsAre(tHallazgo{'E', 552, 4, 49}, tHallazgo{'E', 552, 6, 6}));
}

TEST_F(CamposConEncuesta, UnaVersionDesconocidaSeMarcaEnLaCabeceraYLosRegistrosSeComparanConElla)
{
    tPresentacion34 p("34999");
    p.BloqueSct().Transferencia(100);
    // The block header's different version is compared with the header's "34999" and gets 539 at
    // column 6.
    Pon(p.Linea(2), 6, "34145");
    EXPECT_EQ(VerificaConEncuesta(p, {}), 539);
    EXPECT_THAT(Hallazgos(), ElementsAre(tHallazgo{'E', 538, 1, 3}, tHallazgo{'E', 539, 2, 6}));
}

// The execution date against the day of the verification: more than 10 days
// ahead is a warning, more than 41 an error.
TEST_F(CamposConEncuesta, UnaEjecucionLejanaSeAvisa)
{
    // One date case: the execution date written, the findings expected and the verifier's result.
    struct tCaso {
        const char* fecha;
        std::vector<tHallazgo> esperados;
        int32_t resultado;
    };
    // From 02/01/2024, 20240112 is 10 days ahead and passes. 20240113 is 11 days ahead and warns
    // 534. 20240212 is 41 days ahead and still warns. 20240213 is 42 days ahead and is error 535.
    // The impossible month 13 gives 303 at column 34 instead of a distance finding at column 36.
    const tCaso casos[] = {
        {"20240112", {}, 0},
        {"20240113", {{'A', 534, kOrdenante, 36}}, 1},
        {"20240212", {{'A', 534, kOrdenante, 36}}, 1},
        {"20240213", {{'E', 535, kOrdenante, 36}}, 535},
        {"20241301", {{'E', 303, kOrdenante, 34}}, 303},
    };
    for (const auto& caso : casos) {
        ReiniciaContexto();
        // Set on each iteration after ReiniciaContexto. This pins the day the distances are
        // measured from, so the cases do not depend on the real date.
        fechaProceso_ = "02/01/2024";
        std::filesystem::remove(InformeDetallado());
        tPresentacion34 p = Fixture();
        Pon(p.Linea(kOrdenante), 34, caso.fecha);
        // The survey grades 534 as A, which is why the 11-day and 41-day cases come back as
        // warnings with result 1.
        EXPECT_EQ(VerificaConEncuesta(p, {"534=Lejana;A"}), caso.resultado) << caso.fecha;
        EXPECT_THAT(Hallazgos(), UnorderedElementsAreArray(caso.esperados)) << caso.fecha;
    }
}

} // namespace
