/*
 * Tests the Norma 34.14 verifier, first through its pure record classifier and order check, then
 * through whole runs of the ConVerificador34S fixture. Those runs use files built by
 * tPresentacion34 with every kind of block and optional record. Each run changes a declared total,
 * reorders or cuts lines, or feeds long, short or binary input. It then compares the result code,
 * the detailed findings and the summary line. Further tests cover files that cannot be opened or
 * read, and reports that cannot be written.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/checks/Fechas.h"
#include "engine/flat/verif34s/verif34S.h"
#include "tests/flat/VerificacionPlana.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using verif34S::tRegistroSEPA;

// Puts the five-character code at column 1, version 34145 at column 6 and, when given, the data
// number at column 11, as in 03SCT34145002.
std::string Linea(std::string_view codigo, std::string_view dato = "")
{
    std::string r = Registro(codigo);
    Pon(r, 6, "34145");
    if (!dato.empty()) Pon(r, 11, dato);
    return r;
}

TEST(TipoRegistro, PorCodigoYNumeroDeDato)
{
    using enum tRegistroSEPA;
    // Each individual and optional record is accepted only under its own kind, with its own data
    // number: 002 to 005 for SCT, 006 and 007 for OTR, 008 and 009 for CHQ. Lowercase kinds, codes
    // of another norm, and records too short to hold their data number are invalid.
    const std::pair<std::string, tRegistroSEPA> casos[] = {
        {Linea("01ORD", "001"), CabOrd},  {Linea("02SCT"), CabSct},        {Linea("02OTR"), CabOtr},
        {Linea("02CHQ"), CabChq},         {Linea("03SCT", "002"), SctObl}, {Linea("03SCT", "003"), SctOpc},
        {Linea("03SCT", "004"), SctOpc2}, {Linea("03SCT", "005"), SctOpc3}, {Linea("03OTR", "006"), OtrObl},
        {Linea("03OTR", "007"), OtrOpc},  {Linea("03CHQ", "008"), ChqObl}, {Linea("03CHQ", "009"), ChqOpc},
        {Linea("04SCT"), TotSct},         {Linea("04OTR"), TotOtr},        {Linea("04CHQ"), TotChq},
        {Linea("99ORD"), TotOrd},
        // A data number of another kind of record, not a number, or missing.
        {Linea("03SCT", "006"), Invalido}, {Linea("03OTR", "002"), Invalido}, {Linea("03CHQ", "0 8"), Invalido},
        {"03SCT34145", Invalido},
        // Codes that are not records of this norm.
        {Linea("01PRE", "001"), Invalido}, {Linea("03sct", "002"), Invalido}, {"99OR", Invalido}, {"", Invalido},
    };
    for (const auto& [linea, tipo] : casos) EXPECT_EQ(verif34S::TipoRegistro(linea), tipo) << linea.substr(0, 13);
}

TEST(ValidoOrden, BloquesSepaLuegoOtrosLuegoChequesYOpcionalesEnOrden)
{
    using enum tRegistroSEPA;
    EXPECT_TRUE(verif34S::ValidoOrden(Inicial, CabOrd));
    EXPECT_FALSE(verif34S::ValidoOrden(Inicial, CabSct));
    // Blocks go SCT, then OTR, then CHQ, and any kind may be left out. A block needs a transfer
    // before its total. After a block total, another block of the same kind may start, but not one
    // of an earlier kind.
    EXPECT_TRUE(verif34S::ValidoOrden(CabOrd, CabChq));
    EXPECT_FALSE(verif34S::ValidoOrden(CabOrd, TotOrd));
    EXPECT_FALSE(verif34S::ValidoOrden(CabSct, TotSct));
    EXPECT_TRUE(verif34S::ValidoOrden(SctObl, SctOpc3));
    EXPECT_FALSE(verif34S::ValidoOrden(SctOpc2, SctOpc));
    EXPECT_FALSE(verif34S::ValidoOrden(SctOpc3, SctOpc3));
    EXPECT_FALSE(verif34S::ValidoOrden(OtrOpc, OtrOpc));
    EXPECT_TRUE(verif34S::ValidoOrden(TotSct, CabSct));
    EXPECT_FALSE(verif34S::ValidoOrden(TotOtr, CabSct));
    EXPECT_FALSE(verif34S::ValidoOrden(TotChq, CabOtr));
    EXPECT_FALSE(verif34S::ValidoOrden(ChqObl, OtrObl));
    EXPECT_FALSE(verif34S::ValidoOrden(TotOrd, CabOrd));
}

class Verif34S : public ConVerificador34S {};

// Every kind of block and every optional record, two SEPA blocks in a row.
tPresentacion34 Completa()
{
    tPresentacion34 p;
    p.BloqueSct().Transferencia(1250).IdentificacionOrdenante().IdentificacionBeneficiario().Referencias();
    // The first SCT block thus holds three transfers, 1250, 3000 and 5, and the first of them has
    // all three SCT optional records.
    p.Transferencia(3000).Referencias().Transferencia(5);
    p.BloqueSct().Transferencia(700);
    p.BloqueOtr().Transferencia(990000).OpcionalOtra().Transferencia(10);
    p.BloqueChq().Transferencia(45000).OpcionalCheque();
    return p;
}

// The lines of Completa().
constexpr std::size_t kTotalSct = 10;
// The line numbers are: 1 the originator header; 2 to 10 the first SCT block with its total; 11 to
// 13 the second SCT block; 14 to 18 the OTR block; 19 to 22 the CHQ block; 23 the originator
// total.
constexpr std::size_t kCabeceraOtr = 14;
constexpr std::size_t kTotalOtr = 18;
constexpr std::size_t kCabeceraChq = 19;
constexpr std::size_t kTotalChq = 22;
constexpr std::size_t kTotalOrdenante = 23;

TEST_F(Verif34S, UnFicheroValidoPasaSinHallazgosConSuLineaDeResumen)
{
    tPresentacion34 p = Completa();
    EXPECT_EQ(Verifica(p), 0);
    ASSERT_TRUE(std::filesystem::exists(InformeDetallado()));
    EXPECT_THAT(Hallazgos(), IsEmpty());
    const std::string iban = IbanEspanol(9000000);
    // Head and node describe the one originator; the direct-debit fields of
    // the head stay blank and the norm is "3414".
    const std::string esperada = "00000001;" + DevuelveFechaProcesoHoy() + ";ORIGENPRUEBA;remesa.c;" +
                                 std::string(40, ' ') + ";" + std::string(15, ' ') + ";0418;000001039965;00000007;0000000023;3414;000;N;" +
                                 "ORDENANTE DE PRUEBAS SA                 ;A58818501000   ;" +
                                 "000001039965;00000007;0000000023;" + iban.substr(4, 20) + ";020124;050124;" +
                                 "remesa.c34" + std::string(40, ' ') + ";" + std::string(16, ' ') + ";" +
                                 std::string(16, ' ') + ";" + iban + ";0 ";
    // 1039965 is 1250 + 3000 + 5 + 700 + 990000 + 10 + 45000 over the seven transfers, and 23
    // counts every line, the file total included. The two 16-character fields that carry creditor
    // identifiers in 19.14 stay blank.
    EXPECT_THAT(LineasResumen(), ElementsAre(esperada));
}

TEST_F(Verif34S, UnFicheroDeEjecucionInmediataConSoloTransferenciasSepaPasa)
{
    tPresentacion34 p("34156");
    p.BloqueSct().Transferencia(100).IdentificacionBeneficiario().Transferencia(200);
    EXPECT_EQ(Verifica(p), 0);
    EXPECT_THAT(Hallazgos(), IsEmpty());
}

TEST_F(Verif34S, UnFicheroSoloDeChequesPasa)
{
    tPresentacion34 p;
    // Two cheque blocks in a row, with no SEPA block at all.
    p.BloqueChq().Transferencia(100).BloqueChq().Transferencia(200).OpcionalCheque();
    EXPECT_EQ(Verifica(p), 0);
    EXPECT_THAT(Hallazgos(), IsEmpty());
}

// Each declared figure of each level: not a number, or not what was counted.
struct tCasoTotal {
    std::size_t linea;
    std::size_t posicion;
    std::string valor;
    int codigo;
};

TEST_F(Verif34S, CadaTotalSeComparaConLoContado)
{
    // Each level's total has its amount in 17 characters from column 6, transfers in 8 from column
    // 23, and records in 10 from column 31. The counted figures are 4255, 3, 9 for the first SCT
    // block; 990010, 2, 5 for OTR; 45000, 1, 4 for CHQ; and 1039965, 7, 23 for the file. Each
    // Distinto value differs from its counted figure.
    const tCasoTotal casos[] = {
        {kTotalSct, 6, "0000000000000A",  345}, {kTotalSct, 6, "00000000000000001", 346},
        {kTotalSct, 23, "0000000X", 347},       {kTotalSct, 23, "00000004", 348},
        {kTotalSct, 31, "          ", 349},     {kTotalSct, 31, "0000000008", 350},
        {kTotalOtr, 6, "-0000000000990010", 353}, {kTotalOtr, 6, "00000000000990011", 354},
        {kTotalOtr, 23, "0000000+", 355},       {kTotalOtr, 23, "00000003", 356},
        {kTotalOtr, 31, "000000000A", 357},     {kTotalOtr, 31, "0000000004", 358},
        {kTotalChq, 6, "A", 366},               {kTotalChq, 6, "00000000000000000", 367},
        {kTotalChq, 23, " ", 368},              {kTotalChq, 23, "00000000", 369},
        {kTotalChq, 31, "X", 370},              {kTotalChq, 31, "0000000003", 371},
        {kTotalOrdenante, 6, "X", 372},         {kTotalOrdenante, 6, "00000000001039964", 373},
        {kTotalOrdenante, 23, "X", 374},        {kTotalOrdenante, 23, "00000008", 375},
        {kTotalOrdenante, 31, "X", 376},        {kTotalOrdenante, 31, "0000000022", 377},
    };
    // Each round starts from a fresh file with no old detailed report, so each case reads only its
    // own findings.
    for (const auto& caso : casos) {
        std::vector<std::string> lineas = Completa().Lineas();
        Pon(lineas.at(caso.linea - 1), caso.posicion, caso.valor);
        std::filesystem::remove(InformeDetallado());
        EXPECT_EQ(Verifica(UneLineas(lineas)), caso.codigo) << caso.codigo;
        EXPECT_THAT(Hallazgos(),
                    ElementsAre(tHallazgo{'E', caso.codigo, static_cast<int64_t>(caso.linea),
                                          static_cast<int>(caso.posicion)}))
            << caso.codigo;
    }
}

// A figure that is not a number leaves the summary's figures blank.
TEST_F(Verif34S, ElResumenGuardaLasCifrasContadasQueSeDeclaraNumericas)
{
    std::vector<std::string> lineas = Completa().Lineas();
    Pon(lineas.at(kTotalOrdenante - 1), 6, "X");
    Verifica(UneLineas(lineas));
    const auto resumen = LineasResumen();
    ASSERT_EQ(resumen.size(), 1u);
    // The head's amount, transfers and records, of widths 12, 8 and 10, are all blank.
    EXPECT_EQ(resumen[0].substr(104, 32), "            ;        ;          ");
}

// Files out of order, cut short or not of this norm: the first line out of
// place gets 66 and ends the reading; a file that ends without its total
// gets 66 on its last line. Each such file fails, with the finding reported.
struct tCasoEstructura {
    const char* nombre;
    std::vector<std::string> lineas;
    std::vector<tHallazgo> esperados;
};

std::vector<std::string> Tramo(const std::vector<std::string>& lineas, std::size_t desde, std::size_t hasta)
{
    const auto inicio = lineas.begin();
    return {inicio + static_cast<std::ptrdiff_t>(desde - 1), inicio + static_cast<std::ptrdiff_t>(hasta)};
}

std::vector<std::string> Une(std::initializer_list<std::vector<std::string>> tramos)
{
    std::vector<std::string> todas;
    for (const auto& tramo : tramos) todas.insert(todas.end(), tramo.begin(), tramo.end());
    return todas;
}

TEST_F(Verif34S, LasLineasFueraDeSitioYLosFicherosIncompletosFallan)
{
    const std::vector<std::string> c = Completa().Lineas();
    const std::string otrAntesDeSct = "02SCT34145" + c[1].substr(10);
    const tCasoEstructura casos[] = {
        {"FicheroVacio", {}, {{'E', 66, 0, 0}}},
        {"SinTotalDelFichero", Tramo(c, 1, kTotalSct), {{'E', 66, kTotalSct, 0}}},
        {"SoloLaCabecera", Tramo(c, 1, 1), {{'E', 66, 1, 0}}},
        {"EmpiezaPorUnBloque", Tramo(c, 2, kTotalSct), {{'E', 66, 1, 0}}},
        {"BloqueSctTrasOtr", Une({Tramo(c, 1, 1), Tramo(c, kCabeceraOtr, kTotalOtr), Tramo(c, 2, kTotalSct)}),
         {{'E', 66, 7, 0}}},
        {"OtrDentroDeUnBloqueDeCheques", Une({Tramo(c, 1, 1), Tramo(c, kCabeceraChq, kCabeceraChq + 1),
                                               Tramo(c, kCabeceraOtr + 1, kCabeceraOtr + 1)}),
         {{'E', 66, 4, 0}}},
        {"OpcionalesDesordenados", Une({Tramo(c, 1, 3), Tramo(c, 6, 6), Tramo(c, 4, 5)}), {{'E', 66, 5, 0}}},
        {"BloqueSinTransferencias", Une({Tramo(c, 1, 2), Tramo(c, kTotalSct, kTotalSct)}), {{'E', 66, 3, 0}}},
        {"LineaEnBlancoEnMedio", Une({Tramo(c, 1, 3), {std::string(600, ' ')}, Tramo(c, 4, kTotalOrdenante)}),
         {{'E', 66, 4, 0}}},
        {"LineaTrasElTotal", Une({c, {c[0]}}), {{'E', 66, kTotalOrdenante + 1, 0}}},
        {"OtraNorma", {"0119143001ES12000A58818501"}, {{'E', 66, 1, 0}}},
        {"DatoNoNumerico", Une({Tramo(c, 1, 2), {"03SCT34145X02"}}), {{'E', 66, 3, 0}}},
    };
    for (const auto& caso : casos) {
        std::filesystem::remove(InformeDetallado());
        EXPECT_EQ(Verifica(UneLineas(caso.lineas)), 66) << caso.nombre;
        EXPECT_THAT(Hallazgos(), UnorderedElementsAreArray(caso.esperados)) << caso.nombre;
        // The summary is written even for these failing files.
        EXPECT_TRUE(std::filesystem::exists(Resumen())) << caso.nombre;
    }
}

TEST_F(Verif34S, SoloLaPrimeraLineaLargaSeMarca)
{
    std::vector<std::string> lineas = Completa().Lineas();
    lineas.at(2) += "X";
    lineas.at(4) += std::string(100000, 'Y');
    EXPECT_EQ(Verifica(UneLineas(lineas)), 572);
    EXPECT_THAT(Hallazgos(), ElementsAre(tHallazgo{'E', 572, 3, 601}));
}

// Records cut short, bytes of every value and lines of any length give
// findings, never a crash.
TEST_F(Verif34S, LasEntradasExtranasDanHallazgos)
{
    std::vector<std::string> cortas = Completa().Lineas();
    // Each line keeps its code, version and data number, plus one more character.
    for (std::string& linea : cortas) linea.resize(std::min<std::size_t>(linea.size(), 14));
    std::string binario;
    // 7919 is odd, so i * 7919 modulo 256 takes each of the 256 byte values once in every run of
    // 256. Each value therefore appears sixteen times across the 4096 bytes.
    for (int i = 0; i < 4096; ++i) binario += static_cast<char>((i * 7919) & 0xFF);
    const std::string casos[] = {
        UneLineas(cortas),
        binario,
        "01ORD" + binario,
        UneLineas(Completa().Lineas()).substr(0, 3000),
        std::string(3'000'000, 'Z'),
        std::string(5000, '\n'),
        std::string(1, '\0'),
    };
    for (const std::string& contenido : casos) {
        std::filesystem::remove(InformeDetallado());
        EXPECT_NE(Verifica(contenido), 0);
        EXPECT_THAT(Hallazgos(), ::testing::Not(IsEmpty()));
    }
}

TEST_F(Verif34S, UnFicheroQueNoSeAbreNoDejaInformes)
{
    // Input that cannot be opened returns 30 before either report exists.
    EXPECT_EQ(VerificaFichero(Ruta("no-existe"), "no-existe"), 30);
    EXPECT_FALSE(std::filesystem::exists(Ruta("no-existe.txt")));
    EXPECT_FALSE(std::filesystem::exists(Ruta("no-existe(Dat).txt")));
}

// A read that fails (here: the path is a folder) is warned about; the file
// then lacks its total.
TEST_F(Verif34S, UnaLecturaFallidaSeAvisaYElFicheroQuedaIncompleto)
{
    std::filesystem::create_directory(Ruta("carpeta"));
    EXPECT_EQ(VerificaFichero(Ruta("carpeta"), "carpeta"), 66);
    EXPECT_THAT(LeeHallazgos(Ruta("carpeta.txt")),
                ElementsAre(tHallazgo{'A', 51, 0, 0}, tHallazgo{'E', 66, 0, 0}));
}

TEST_F(Verif34S, UnResumenQueNoSeEscribeNoCambiaElResultado)
{
    std::filesystem::create_directory(Resumen());
    tPresentacion34 p = Completa();
    EXPECT_EQ(Verifica(p), 0);
    // Setting column 95 of the first transfer to 1 gives 312. So a summary that cannot be written
    // changes neither a pass nor a failure, unlike the -1 that the 19.14 verifier returns.
    Pon(p.Linea(3), 95, "1");
    EXPECT_EQ(Verifica(p.Texto()), 312);
}

TEST_F(Verif34S, UnInformeDeHallazgosQueNoSeEscribeHaceFallarLaRemesa)
{
    std::filesystem::create_directory(InformeDetallado());
    tPresentacion34 p = Completa();
    // Unlike the summary, a detailed report that cannot be written makes a valid file fail.
    EXPECT_NE(Verifica(p), 0);
}

} // namespace
