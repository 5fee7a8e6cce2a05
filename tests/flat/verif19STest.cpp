/*
 * Tests the Norma 19.14 verifier in two ways. First come its pure functions, which classify a
 * record, check the order of two record types and name the norm variant. Then come whole runs
 * through the ConVerificador19S fixture: each run builds a valid file with tPresentacion19,
 * changes one field or line, and compares the result code, the detailed report's findings and the
 * summary lines. Parameterised suites cover the versions, the file structure, one-off mandates and
 * each declared total.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/checks/Fechas.h"
#include "engine/flat/verif19s/verif19S.h"
#include "tests/flat/VerificacionPlana.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using verif19S::tRegistroSEPA;

// Starts from Registro(codigo), puts the version at column 3 and, when given, the data number at
// column 8. Columns are 1-based, so Linea("03", "19143", "003") carries 0319143003 in its first
// ten columns.
std::string Linea(std::string_view codigo, std::string_view version = "19143", std::string_view dato = "")
{
    std::string r = Registro(codigo);
    Pon(r, 3, version);
    if (!dato.empty()) Pon(r, 8, dato);
    return r;
}

// One classification case: the line, the model of the presenter read before it (empty before any
// header), and the type expected.
struct tCasoTipo {
    std::string linea;
    std::string modelo;
    tRegistroSEPA tipo;
};

TEST(TipoRegistro, PorCodigoNumeroDeDatoYModelo)
{
    // The model is that of the presenter header read before the line. Individual records and
    // totals of the 0x series need PRE, and those of the 3x series need SOL. Headers and the 99
    // total are still classified when the model does not match their series or is empty.
    const tCasoTipo casos[] = {
        {Linea("01"), "", tRegistroSEPA::CabPre},
        {Linea("31"), "PRE", tRegistroSEPA::CabPre},
        {Linea("02"), "SOL", tRegistroSEPA::CabAcre},
        {Linea("32"), "PRE", tRegistroSEPA::CabAcre},
        {Linea("03", "19143", "003"), "PRE", tRegistroSEPA::IndObl},
        {Linea("03", "19143", "004"), "PRE", tRegistroSEPA::IndOpt1},
        {Linea("03", "19143", "005"), "PRE", tRegistroSEPA::IndOpt2},
        {Linea("03", "19143", "006"), "PRE", tRegistroSEPA::IndOpt3},
        {Linea("03", "19143", "007"), "PRE", tRegistroSEPA::IndOpt4},
        {Linea("33", "19143", "003"), "SOL", tRegistroSEPA::IndObl},
        {Linea("04"), "PRE", tRegistroSEPA::TotAcreFecha},
        {Linea("34"), "SOL", tRegistroSEPA::TotAcreFecha},
        {Linea("05"), "PRE", tRegistroSEPA::TotAcre},
        {Linea("35"), "SOL", tRegistroSEPA::TotAcre},
        {Linea("99"), "", tRegistroSEPA::TotPre},
        // A record of the other model, or before any header.
        {Linea("03", "19143", "003"), "SOL", tRegistroSEPA::Invalido},
        {Linea("33", "19143", "003"), "PRE", tRegistroSEPA::Invalido},
        {Linea("04"), "", tRegistroSEPA::Invalido},
        {Linea("35"), "PRE", tRegistroSEPA::Invalido},
        // Data numbers outside 3..7 or not numeric.
        {Linea("03", "19143", "008"), "PRE", tRegistroSEPA::Invalido},
        {Linea("03", "19143", "0A3"), "PRE", tRegistroSEPA::Invalido},
        {"0319143", "PRE", tRegistroSEPA::Invalido},
        // Codes that are not two digits, or not a record.
        {Linea("06"), "PRE", tRegistroSEPA::Invalido},
        {Linea("1A"), "PRE", tRegistroSEPA::Invalido},
        {"1", "PRE", tRegistroSEPA::Invalido},
        {"", "PRE", tRegistroSEPA::Invalido},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(verif19S::TipoRegistro(caso.linea, caso.modelo), caso.tipo)
            << "'" << caso.linea.substr(0, 10) << "' modelo " << caso.modelo;
}

TEST(ValidoOrden, LosOpcionalesVanEnOrdenYUnTotalDeFechaAdmiteMasAdeudos)
{
    using enum tRegistroSEPA;
    // Only a presenter header may open the file, and a creditor header must come between it and
    // the first debit.
    EXPECT_TRUE(verif19S::ValidoOrden(Inicial, CabPre));
    EXPECT_FALSE(verif19S::ValidoOrden(Inicial, CabAcre));
    EXPECT_FALSE(verif19S::ValidoOrden(CabPre, IndObl));
    // Optional records 004 to 007 follow the mandatory debit record, or an earlier optional
    // record, in rising order. Gaps are allowed, and a repeat such as IndOpt4 after IndOpt4 is
    // rejected.
    EXPECT_TRUE(verif19S::ValidoOrden(IndObl, IndOpt4));
    EXPECT_TRUE(verif19S::ValidoOrden(IndOpt1, IndOpt3));
    EXPECT_FALSE(verif19S::ValidoOrden(IndOpt2, IndOpt1));
    EXPECT_FALSE(verif19S::ValidoOrden(IndOpt4, IndOpt4));
    EXPECT_FALSE(verif19S::ValidoOrden(CabAcre, TotAcreFecha));
    // After a creditor-date total, another debit may follow without a new header, but the file
    // total may not. A new creditor header may follow a creditor total. A second presenter header
    // after the file total is rejected.
    EXPECT_TRUE(verif19S::ValidoOrden(TotAcreFecha, IndObl));
    EXPECT_FALSE(verif19S::ValidoOrden(TotAcreFecha, TotPre));
    EXPECT_TRUE(verif19S::ValidoOrden(TotAcre, CabAcre));
    EXPECT_FALSE(verif19S::ValidoOrden(TotPre, CabPre));
}

TEST(devuelveNorma, PorCodigoYVersion)
{
    // The code picks P for 01 or A for 31. The version picks S for 19143, C for 19154 or B for
    // 19445. Version 19144 and code 02 give an empty norm.
    EXPECT_EQ(verif19S::devuelveNorma(Linea("01", "19143")), "19SP");
    EXPECT_EQ(verif19S::devuelveNorma(Linea("01", "19154")), "19CP");
    EXPECT_EQ(verif19S::devuelveNorma(Linea("01", "19445")), "19BP");
    EXPECT_EQ(verif19S::devuelveNorma(Linea("31", "19143")), "19SA");
    EXPECT_EQ(verif19S::devuelveNorma(Linea("31", "19154")), "19CA");
    EXPECT_EQ(verif19S::devuelveNorma(Linea("31", "19445")), "19BA");
    EXPECT_EQ(verif19S::devuelveNorma(Linea("01", "19144")), "");
    EXPECT_EQ(verif19S::devuelveNorma(Linea("02", "19143")), "");
}

// One version case: its test name, the version and cancellation flag given to tPresentacion19, and
// the norm that the summary must show at offset 137.
struct tCasoValido {
    const char* nombre;
    const char* version;
    bool anulacion;
    const char* norma;
};

class PresentacionValida : public ConVerificador19S, public ::testing::WithParamInterface<tCasoValido> {};

// Two creditors, the first with two collection dates, debits with every
// optional record, and a debit right after a creditor-date total.
TEST_P(PresentacionValida, PasaSinHallazgosYResumeCadaAcreedorYFecha)
{
    const auto caso = GetParam();
    tPresentacion19 p(caso.version, caso.anulacion);
    // Adding 1250 + 99999999999 + 1 gives the first node an amount of 100000001250, which fills
    // all twelve digits of the summary field. The debit after TotalFecha stays in that node.
    p.Acreedor(0, "20240105").Adeudo(1250).UltimoAcreedor().TextoLibre().Modificacion();
    // Contact data are not accepted in B2B.
    if (std::string_view(caso.version) != "19445") p.Contacto();
    p.Adeudo(99999999999).TotalFecha().Adeudo(1);
    p.Acreedor(0, "20240108").Adeudo(300);
    p.Acreedor(1, "20240105").Adeudo(700).Adeudo(800).UltimoAcreedor();

    // This one contact record is why each record count below is one lower for B2B.
    const bool conContacto = std::string_view(caso.version) != "19445";

    EXPECT_EQ(Verifica(p), 0);
    ASSERT_TRUE(std::filesystem::exists(InformeDetallado()));
    EXPECT_THAT(Hallazgos(), IsEmpty());
    const auto resumen = LineasResumen();
    // There is one summary line per creditor-date node: creditor 0 on 20240105, creditor 0 on
    // 20240108, and creditor 1 on 20240105.
    ASSERT_EQ(resumen.size(), 3u);
    for (const std::string& linea : resumen) {
        EXPECT_EQ(linea.size(), 385u);
        EXPECT_EQ(linea.substr(137, 4), caso.norma);
        // Offset 142 holds the result code, 000 for a pass. The first 148 characters are the same
        // head on every line.
        EXPECT_EQ(linea.substr(142, 3), "000");
        EXPECT_EQ(linea.substr(0, 148), resumen[0].substr(0, 148));
    }
    // The file's totals in the head part; each creditor-date node's in its
    // line, the group continued after its first total included.
    EXPECT_EQ(resumen[0].substr(104, 32), conContacto ? "100000003050;00000006;0000000022"
                                                      : "100000003050;00000006;0000000021");
    EXPECT_EQ(resumen[0].substr(205, 32), conContacto ? "100000001250;00000003;0000000010"
                                                      : "100000001250;00000003;0000000009");
    EXPECT_EQ(resumen[1].substr(205, 32), "000000000300;00000001;0000000003");
    EXPECT_EQ(resumen[2].substr(205, 32), "000000001500;00000002;0000000005");
    EXPECT_EQ(resumen[2].substr(148, 40), "ACREEDOR 2 SL                           ");
    // The second node's date, 20240108, appears in DDMMYY form as 080124.
    EXPECT_EQ(resumen[1].substr(266, 6), "080124");
}

// Each version runs both as a presentation and as a cancellation. The norm ends in P or A to
// match, as devuelveNorma shows for codes 01 and 31.
INSTANTIATE_TEST_SUITE_P(Versiones, PresentacionValida,
                         ::testing::Values(tCasoValido{"CORE", "19143", false, "19SP"},
                                           tCasoValido{"COR1", "19154", false, "19CP"},
                                           tCasoValido{"B2B", "19445", false, "19BP"},
                                           tCasoValido{"AnulacionCORE", "19143", true, "19SA"},
                                           tCasoValido{"AnulacionCOR1", "19154", true, "19CA"},
                                           tCasoValido{"AnulacionB2B", "19445", true, "19BA"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

class Verif19S : public ConVerificador19S {};

TEST_F(Verif19S, InformesByteAByte)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(1250);
    Pon(p.Linea(1), 46, std::string(70, ' '));
    EXPECT_EQ(Verifica(p), 155);

    // The detail line holds the type and code, then the description padded to 200 (15 characters
    // plus 185 spaces). Next come the line padded to 10, the column padded to 4, the presenter
    // identifier padded to 16, three empty fields, and CR LF.
    EXPECT_EQ(LeeFichero(InformeDetallado()), "E;155;Descripcion 155" + std::string(200 - 15, ' ') +
                                                  ";1         ;46  ;A58818501000    ;;;\r\n");

    const std::string iban = IbanEspanol(9000000);
    // The head counts the file's six lines and its one debit of 1250. The node counts three
    // records: its header, the debit and the date total. The file name is cut to eight characters
    // in the head but is kept whole, padded to 50, further on.
    const std::string esperado = "00000001;" + DevuelveFechaProcesoHoy() + ";ORIGENPRUEBA;remesa.c;" +
                                 std::string(40, ' ') +
                                 ";A58818501000   ;0418;000000001250;00000001;0000000006;19SP;155;N;" +
                                 "ACREEDOR 1 SL                           ;B12345674000   ;" +
                                 "000000001250;00000001;0000000003;" + iban.substr(4, 20) + ";020124;050124;" +
                                 "remesa.c19" + std::string(40, ' ') + ";" + IdentificadorAcreedor("A58818501") +
                                 ";" + IdentificadorAcreedor("B12345674") + ";" + iban + ";0 \r\n";
    EXPECT_EQ(LeeFichero(Resumen()), esperado);
}

TEST_F(Verif19S, UnFicheroQueNoSeAbreNoDejaInformes)
{
    // An input that cannot be opened returns 30, and neither report is created. Both reports would
    // be named after the path given.
    EXPECT_EQ(VerificaFichero(Ruta("no-existe"), "x"), 30);
    EXPECT_FALSE(std::filesystem::exists(Ruta("no-existe.txt")));
    EXPECT_FALSE(std::filesystem::exists(Ruta("no-existe(Dat).txt")));
}

// A read that fails (here: the path is a folder) ends the run with the
// missing-total error, and the reports are still written.
TEST_F(Verif19S, UnaLecturaFallidaTerminaComoFicheroIncompleto)
{
    std::filesystem::create_directory(Ruta("carpeta"));
    EXPECT_EQ(VerificaFichero(Ruta("carpeta"), "carpeta"), 66);
    EXPECT_TRUE(std::filesystem::exists(Ruta("carpeta(Dat).txt")));
}

// A report that cannot be written leaves the remittance failed, never passed.
TEST_F(Verif19S, SinInformesNoHayRemesaCorrecta)
{
    // A folder in the summary's place makes the write of the summary fail.
    std::filesystem::create_directory(Resumen());
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(100);
    EXPECT_EQ(Verifica(p), -1);
}

// With no presenter there is no node: the findings are only counted and the
// summary holds the constants, the file name, and the result.
TEST_F(Verif19S, SinPresentadorSoloQuedaLaLineaDeConstantes)
{
    // An empty file, and a file holding only a creditor header and a file total, both lack the
    // presenter header. The summary is removed first so that each pass reads only its own line.
    for (const std::string& contenido : {std::string(), Linea("02") + "\r\n" + Linea("99") + "\r\n"}) {
        std::filesystem::remove(Resumen());
        EXPECT_EQ(Verifica(contenido), 66);
        EXPECT_FALSE(std::filesystem::exists(InformeDetallado()));
        const auto resumen = LineasResumen();
        ASSERT_EQ(resumen.size(), 1u);
        EXPECT_EQ(resumen[0].substr(0, 20), "00000001;" + DevuelveFechaProcesoHoy() + ";");
        // Offsets 20 to 136 are eight blank head fields of widths 12, 8, 40, 15, 4, 12, 8 and 10,
        // each closed by a semicolon: 109 + 8 = 117.
        EXPECT_EQ(resumen[0].substr(20, 117), std::string(12, ' ') + ";" + std::string(8, ' ') + ";" +
                                                  std::string(40, ' ') + ";" + std::string(15, ' ') + ";" +
                                                  std::string(4, ' ') + ";" + std::string(12, ' ') + ";" +
                                                  std::string(8, ' ') + ";" + std::string(10, ' ') + ";");
        EXPECT_EQ(resumen[0].substr(137, 10), "    ;066; ");
        EXPECT_EQ(resumen[0].substr(273, 50), "remesa.c19" + std::string(40, ' '));
    }
}

struct tCasoEstructura {
    const char* nombre;
    // Builds the file from a valid presentation.
    std::function<std::string(tPresentacion19&)> construye;
    int32_t resultado;
    std::vector<tHallazgo> hallazgos;
};

class EstructuraDelFichero : public ConVerificador19S, public ::testing::WithParamInterface<tCasoEstructura> {};

TEST_P(EstructuraDelFichero, OrdenYFinDelFichero)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(100).Adeudo(200);
    EXPECT_EQ(Verifica(GetParam().construye(p)), GetParam().resultado);
    EXPECT_THAT(Hallazgos(), ::testing::UnorderedElementsAreArray(GetParam().hallazgos));
}

// Drops the last cuantas lines. cuantas must not exceed the number of lines.
std::string SinUltimas(tPresentacion19& p, std::size_t cuantas)
{
    auto lineas = p.Lineas();
    lineas.resize(lineas.size() - cuantas);
    return UneLineas(lineas);
}

std::string InsertaTras(tPresentacion19& p, std::size_t linea, const std::string& nueva)
{
    auto lineas = p.Lineas();
    lineas.insert(lineas.begin() + static_cast<std::ptrdiff_t>(linea), nueva);
    return UneLineas(lineas);
}

// Lines of the valid presentation: 1 presenter, 2 creditor, 3-4 debits,
// 5 creditor-date total, 6 creditor total, 7 file total.
INSTANTIATE_TEST_SUITE_P(
    Verif19S, EstructuraDelFichero,
    ::testing::Values(
        tCasoEstructura{"SinTotalDelFichero", [](auto& p) { return SinUltimas(p, 1); }, 66, {{'E', 66, 6, 0}}},
        tCasoEstructura{"LineaEnBlancoEntreAdeudos", [](auto& p) { return InsertaTras(p, 3, "   "); }, 66,
                        {{'E', 66, 4, 0}}},
        tCasoEstructura{"LineaDesconocida", [](auto& p) { return InsertaTras(p, 3, "XX basura"); }, 66,
                        {{'E', 66, 4, 0}}},
        tCasoEstructura{"OpcionalesDesordenados",
                        [](auto& p) {
                            p.UltimoAcreedor().TextoLibre();
                            auto lineas = p.Lineas();
                            std::swap(lineas[4], lineas[5]);
                            return UneLineas(lineas);
                        },
                        66,
                        {{'E', 66, 6, 0}}},
        tCasoEstructura{"SegundaPresentacion",
                        [](auto& p) { return p.Texto() + tPresentacion19().Acreedor(0, "20240105").Adeudo(1).Texto(); },
                        66,
                        {{'E', 66, 8, 0}}},
        tCasoEstructura{"UnByteTrasElTotal", [](auto& p) { return p.Texto() + "x"; }, 66, {{'E', 66, 8, 0}}},
        tCasoEstructura{"CabeceraDeOtroModelo",
                        [](auto& p) {
                            // A creditor header is classified under any model, so a 32 header
                            // under a 01 presenter passes.
                            Pon(p.Linea(2), 1, "32");
                            return p.Texto();
                        },
                        0,
                        {}},
        tCasoEstructura{"IndividualDeOtroModelo",
                        [](auto& p) {
                            Pon(p.Linea(3), 1, "33");
                            return p.Texto();
                        },
                        66,
                        {{'E', 66, 3, 0}}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(Verif19S, UnAdeudoTrasElTotalDeFechaSinNuevaCabecera)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(100).TotalFecha().Adeudo(200).Adeudo(300);
    EXPECT_EQ(Verifica(p), 0);
    EXPECT_THAT(Hallazgos(), IsEmpty());
}

void PonMandato(std::string& adeudo, std::string_view referencia, std::string_view secuencia)
{
    // The reference is left-aligned and padded with spaces to 35 characters from column 46, so it
    // must not be longer than 35. The sequence type follows at column 81.
    Pon(adeudo, 46, std::string(referencia) + std::string(35 - referencia.size(), ' '));
    Pon(adeudo, 81, secuencia);
}

struct tCasoMandatoUnico {
    const char* nombre;
    // Mandate reference and sequence of the debits at lines 3, 4 and 5.
    std::vector<std::pair<std::string_view, std::string_view>> adeudos;
    std::vector<tHallazgo> hallazgos;
};

class MandatoUnico : public ConVerificador19S, public ::testing::WithParamInterface<tCasoMandatoUnico> {};

// A one-off mandate is used once: each later OOFF debit with its reference is
// an error at that debit's mandate reference.
TEST_P(MandatoUnico, UnMandatoOOFFSoloSeUsaUnaVez)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(100).Adeudo(200).Adeudo(300);
    for (std::size_t i = 0; i < GetParam().adeudos.size(); ++i)
        PonMandato(p.Linea(3 + i), GetParam().adeudos[i].first, GetParam().adeudos[i].second);
    // Any repeat gives 600. Only the later uses are findings, each at column 46 of its debit, in
    // line order.
    EXPECT_EQ(Verifica(p), GetParam().hallazgos.empty() ? 0 : 600);
    EXPECT_THAT(Hallazgos(), ::testing::ElementsAreArray(GetParam().hallazgos));
}

INSTANTIATE_TEST_SUITE_P(
    Verif19S, MandatoUnico,
    ::testing::Values(
        tCasoMandatoUnico{"UnaVez", {{"M1", "OOFF"}, {"M2", "OOFF"}, {"M3", "RCUR"}}, {}},
        tCasoMandatoUnico{"DosVeces", {{"M1", "OOFF"}, {"M2", "RCUR"}, {"M1", "OOFF"}}, {{'E', 600, 5, 46}}},
        tCasoMandatoUnico{"TresVeces", {{"M1", "OOFF"}, {"M1", "OOFF"}, {"M1", "OOFF"}},
                          {{'E', 600, 4, 46}, {'E', 600, 5, 46}}},
        // Only OOFF debits count: a recurrent one with that reference is another matter.
        tCasoMandatoUnico{"UnaVezOOFFYOtraRecurrente", {{"M1", "OOFF"}, {"M1", "RCUR"}}, {}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// A mandate reference is unique within its creditor only; a cancellation
// request names debits already presented.
TEST_F(Verif19S, UnMandatoOOFFDeOtroAcreedorOEnUnaAnulacionNoSeRepite)
{
    tPresentacion19 dosAcreedores;
    dosAcreedores.Acreedor(0, "20240105").Adeudo(100).Acreedor(1, "20240105").Adeudo(200);
    PonMandato(dosAcreedores.Linea(3), "M1", "OOFF");
    PonMandato(dosAcreedores.Linea(dosAcreedores.UltimaLinea()), "M1", "OOFF");
    EXPECT_EQ(Verifica(dosAcreedores), 0);

    tPresentacion19 anulacion("19143", true);
    anulacion.Acreedor(0, "20240105").Adeudo(100).Adeudo(200);
    PonMandato(anulacion.Linea(3), "M1", "OOFF");
    PonMandato(anulacion.Linea(4), "M1", "OOFF");
    EXPECT_EQ(Verifica(anulacion), 0);
}

TEST_F(Verif19S, SoloLaPrimeraLineaLargaSeAvisaYNadaSeRompe)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(100).Adeudo(200);
    // Column 601 is the first column past the 600-character record, and the finding points there.
    p.Linea(3) += std::string(5000, 'X');
    // Binary bytes past the record's end are only measured.
    p.Linea(4) += std::string("\0\xFF\x01 ", 4) + std::string(3000, '\x80');
    EXPECT_EQ(Verifica(p), 572);
    EXPECT_THAT(Hallazgos(), ElementsAre(tHallazgo{'E', 572, 3, 601}));
}

TEST_F(Verif19S, LineasCortasYBytesBinariosDanHallazgosNoFallos)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(100).Adeudo(200);
    p.Linea(3).resize(118);
    p.Linea(4).replace(118, 70, std::string("\0\x01\xFE\xFF", 4) + std::string(66, '\x9D'));
    // The result is not checked; only the findings matter here.
    Verifica(p);
    const auto hallazgos = Hallazgos();
    EXPECT_THAT(hallazgos, ::testing::Contains(tHallazgo{'E', 252, 3, 119}));
    EXPECT_THAT(hallazgos, ::testing::Not(::testing::Contains(::testing::Field(&tHallazgo::linea, 4))));
}

// One declared figure to overwrite: its 1-based line and column, the text to write, and the code
// expected at that spot.
struct tCasoTotal {
    const char* nombre;
    std::size_t linea;
    std::size_t posicion;
    const char* valor;
    int codigo;
};

class TotalesDeclarados : public ConVerificador19S, public ::testing::WithParamInterface<tCasoTotal> {};

// Lines: 1 presenter, 2 creditor, 3-4 debits, 5 creditor-date total,
// 6 creditor total, 7 file total.
TEST_P(TotalesDeclarados, CadaCifraSeComparaConLaContada)
{
    const auto caso = GetParam();
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(100).Adeudo(200);
    auto lineas = p.Lineas();
    // Lines are 1-based in the case and zero-based in the vector. The finding must point at the
    // overwritten column.
    Pon(lineas[caso.linea - 1], caso.posicion, caso.valor);
    EXPECT_EQ(Verifica(UneLineas(lineas)), caso.codigo);
    EXPECT_THAT(Hallazgos(), ElementsAre(tHallazgo{'E', caso.codigo, static_cast<int64_t>(caso.linea),
                                                   static_cast<int>(caso.posicion)}));
}

INSTANTIATE_TEST_SUITE_P(
    Verif19S, TotalesDeclarados,
    ::testing::Values(tCasoTotal{"AcreedorDeLaFecha", 5, 3, "FR", 274},
                      tCasoTotal{"FechaDelTotal", 5, 38, "20240106", 275},
                      tCasoTotal{"ImporteFechaNoNumerico", 5, 46, "0000000000000030A", 276},
                      tCasoTotal{"ImporteFechaDistinto", 5, 46, "00000000000000301", 277},
                      tCasoTotal{"AdeudosFechaNoNumerico", 5, 63, "0000000 ", 278},
                      tCasoTotal{"AdeudosFechaDistinto", 5, 63, "00000003", 279},
                      tCasoTotal{"RegistrosFechaNoNumerico", 5, 71, "          ", 280},
                      tCasoTotal{"RegistrosFechaDistinto", 5, 71, "0000000003", 281},
                      tCasoTotal{"AcreedorDelTotal", 6, 3, "FR", 282},
                      tCasoTotal{"ImporteAcreedorNoNumerico", 6, 38, "-0000000000000300", 283},
                      tCasoTotal{"ImporteAcreedorDistinto", 6, 38, "00000000000000299", 284},
                      tCasoTotal{"AdeudosAcreedorNoNumerico", 6, 55, "X", 285},
                      tCasoTotal{"AdeudosAcreedorDistinto", 6, 55, "00000001", 286},
                      tCasoTotal{"RegistrosAcreedorNoNumerico", 6, 63, "+000000005", 287},
                      tCasoTotal{"RegistrosAcreedorDistinto", 6, 63, "0000000004", 288},
                      tCasoTotal{"ImporteFicheroNoNumerico", 7, 3, "0000000000000030.", 289},
                      tCasoTotal{"ImporteFicheroDistinto", 7, 3, "00000000000000000", 290},
                      tCasoTotal{"AdeudosFicheroNoNumerico", 7, 20, "0000000O", 291},
                      tCasoTotal{"AdeudosFicheroDistinto", 7, 20, "00000020", 292},
                      tCasoTotal{"RegistrosFicheroNoNumerico", 7, 28, "000000000 ", 293},
                      tCasoTotal{"RegistrosFicheroDistinto", 7, 28, "0000000006", 294}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// The file total's findings belong to the presenter, and the summary shows
// the counted figures, not the declared ones.
TEST_F(Verif19S, LosTotalesDelFicheroVanAlPresentadorConLasCifrasContadas)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(100).Adeudo(200);
    auto lineas = p.Lineas();
    Pon(lineas[6], 3, "00000000000009999");
    Verifica(UneLineas(lineas));
    EXPECT_THAT(LeeFichero(InformeDetallado()), ::testing::HasSubstr(";A58818501000    ;"));
    EXPECT_EQ(LineasResumen().at(0).substr(104, 12), "000000000300");
}

} // namespace
