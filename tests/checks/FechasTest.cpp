/*
 * Tests the date and time checks: calendar validation of DD/MM/YYYY, YYYYMMDD and YYYY-MM-DD
 * texts, the hour field, the CompararFechas result codes and checks against today. Rows tied to
 * the current day are built by FechaRelativaAHoy, so they hold on any run date. Each table is
 * looped with the offending text in the failure message.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/checks/Fechas.h"

namespace {

using namespace std::chrono;

// The local calendar date `dias` days from today, written by `formato`
// (strftime), as a payment file would carry it.
std::string FechaRelativaAHoy(int dias, const char* formato)
{
    std::time_t momento = std::time(nullptr);
    std::tm local{};
    localtime_r(&momento, &local);
    // tm_mday may go out of range here; mktime normalises it, so a day past the end of a month
    // lands on the first of the next, across years too.
    local.tm_mday += dias;
    local.tm_hour = 12; // away from daylight-saving jumps
    momento = std::mktime(&local);
    localtime_r(&momento, &local);
    char texto[16];
    std::strftime(texto, sizeof texto, formato, &local);
    return texto;
}

struct CasoFecha {
    const char* texto;
    bool valida;
};

TEST(EsFecha, SoloDDMMYYYYDeCalendario)
{
    // Day and month need two digits and the year four, not 0000. 29 February passes only in a leap
    // year, and other separators or a trailing blank fail.
    const CasoFecha casos[] = {
        {"29/02/2024", true},  {"31/12/9999", true},  {"29/02/2023", false}, {"31/04/2024", false},
        {"00/01/2024", false}, {"01/13/2024", false}, {"1/1/2024", false},   {"01-01-2024", false},
        {"01/01/0000", false}, {"01/01/24", false},   {"", false},           {"01/01/2024 ", false},
    };
    for (const auto& caso : casos) EXPECT_EQ(EsFecha(caso.texto), caso.valida) << caso.texto;

    year_month_day fecha{};
    ASSERT_TRUE(FechaValida("05/01/2024", fecha));
    EXPECT_EQ(fecha, year{2024} / January / 5);
}

TEST(FechasPlanas, YYYYMMDDYDDMMYYYYSegunLaLongitud)
{
    // FormatoFechaSepa wants exactly eight digits forming a real YYYYMMDD date. The two execution
    // checks, which must agree on every row, also take it padded with blanks or as DD/MM/YYYY, but
    // not dashed, as seven or nine digits, or as all zeros.
    struct Caso {
        const char* texto;
        bool formatoSepa;
        bool ejecucion;
    } casos[] = {
        {"20240229", true, true},     {"20230229", false, false},   {" 20240105 ", false, true},
        {"05/01/2024", false, true},  {"2024-01-05", false, false}, {"2024010", false, false},
        {"202401051", false, false},  {"00000000", false, false},   {"", false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(FormatoFechaSepa(caso.texto), caso.formatoSepa);
        EXPECT_EQ(CompruebaFechaEjecucion(caso.texto), caso.ejecucion);
        EXPECT_EQ(CompruebaFechaCreacionEjecucion(caso.texto), caso.ejecucion);
    }
}

TEST(EsTime, CifrasPorDebajoDe61)
{
    // Any all-digit text worth at most 60 passes, leading zeros included; a letter, a blank, an
    // empty text or a value over 60 fails.
    for (const char* hora : {"00", "5", "59", "60", "0060"}) EXPECT_TRUE(EsTime(hora)) << hora;
    for (const char* hora : {"61", "99", "", "6a", " 6", "100"}) EXPECT_FALSE(EsTime(hora)) << hora;
}

TEST(FechasFrenteAHoy, HoySiMananaNo)
{
    const std::string ayer = FechaRelativaAHoy(-1, "%Y%m%d");
    const std::string hoy = FechaRelativaAHoy(0, "%Y%m%d");
    const std::string manana = FechaRelativaAHoy(1, "%Y%m%d");
    // Creation dates may be today or earlier but not tomorrow, in YYYYMMDD or DD/MM/YYYY, and an
    // impossible day fails.
    EXPECT_TRUE(CompruebaFechaCreacion(ayer));
    EXPECT_TRUE(CompruebaFechaCreacion(hoy));
    EXPECT_FALSE(CompruebaFechaCreacion(manana));
    EXPECT_TRUE(CompruebaFechaCreacion(FechaRelativaAHoy(0, "%d/%m/%Y")));
    EXPECT_FALSE(CompruebaFechaCreacion(FechaRelativaAHoy(1, "%d/%m/%Y")));
    EXPECT_FALSE(CompruebaFechaCreacion("20240230"));

    EXPECT_TRUE(compruebaFechaMandato(hoy));
    EXPECT_FALSE(compruebaFechaMandato(manana));
    // The mandate check allows blanks between or around the parts, while a text too short to hold
    // a date fails.
    EXPECT_TRUE(compruebaFechaMandato("2024 01 05"));
    EXPECT_TRUE(compruebaFechaMandato(" 05/01/2024 "));
    EXPECT_FALSE(compruebaFechaMandato("2401 05"));

    EXPECT_TRUE(CompruebaFechaFirma(FechaRelativaAHoy(0, "%Y-%m-%d")));
    EXPECT_FALSE(CompruebaFechaFirma(FechaRelativaAHoy(1, "%Y-%m-%d")));
    // The signature date must be dashed: today written as YYYYMMDD is rejected.
    EXPECT_FALSE(CompruebaFechaFirma(hoy));
}

TEST(FechaMandato_Superior_2009, DesdeEl1DeNoviembreDe2010)
{
    // esXML picks the accepted form, dashed when true and eight digits when false. The wrong form
    // fails even for a late enough date, and the threshold day itself counts.
    struct Caso {
        const char* fecha;
        bool esXML;
        bool posterior;
    } casos[] = {
        {"2010-11-01", true, true},  {"2010-10-31", true, false}, {"2024-01-05", true, true},
        {"20101101", false, true},   {"20101031", false, false},  {"2010-11-01", false, false},
        {"20101101", true, false},   {"2010-11-31", true, false}, {"", false, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(FechaMandato_Superior_2009(caso.fecha, caso.esXML), caso.posterior) << caso.fecha << " " << caso.esXML;
}

TEST(esFindeSemanaFecha, SabadoYDomingo)
{
    const CasoFecha casos[] = {
        {"20230107", true}, {"20230108", true}, {"20230109", false}, {"20230106", false},
        {"20240302", true}, {"20230230", false}, {"2023-01-07", false},
    };
    for (const auto& caso : casos) EXPECT_EQ(esFindeSemanaFecha(caso.texto), caso.valida) << caso.texto;
}

TEST(FechaFirmaMayorQueFechaCobro, AmbasValidasYFirmaPosterior)
{
    EXPECT_TRUE(FechaFirmaMayorQueFechaCobro("2024-01-06", "2024-01-05"));
    EXPECT_FALSE(FechaFirmaMayorQueFechaCobro("2024-01-05", "2024-01-05"));
    EXPECT_FALSE(FechaFirmaMayorQueFechaCobro("2024-01-04", "2024-01-05"));
    EXPECT_FALSE(FechaFirmaMayorQueFechaCobro("2024-02-30", "2024-01-05"));
    EXPECT_FALSE(FechaFirmaMayorQueFechaCobro("2024-01-06", ""));
}

TEST(EsFechayHoraValida, FechaIsoYHoraOpcional)
{
    // With existeHora false the hour text is ignored, even "basura". With it true, the hour must
    // be HH:MM:SS no later than 23:59:59, with blanks around allowed.
    struct Caso {
        const char* fecha;
        const char* hora;
        bool existeHora;
        bool valida;
    } casos[] = {
        {" 2024-01-05 ", " 10:20:30 ", true, true},
        {"2024-01-05", "23:59:59", true, true},
        {"2024-01-05", "24:00:00", true, false},
        {"2024-01-05", "10:60:00", true, false},
        {"2024-01-05", "10:20", true, false},
        {"2024-01-05", "", true, false},
        {"2024-01-05", "", false, true},
        {"2024-01-05", "basura", false, true},
        {"2024-13-05", "", false, false},
        {"05/01/2024", "", false, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(EsFechayHoraValida(caso.fecha, caso.hora, caso.existeHora), caso.valida)
            << caso.fecha << "|" << caso.hora << "|" << caso.existeHora;
}

TEST(CompararFechas, CodigosDeLaComparacion)
{
    // The table expects 0 when the second date is at most desfase days after the first, 4 when it
    // is later than that, and 5 when it is earlier. It expects 1 or 2 when only the first or only
    // the second date is invalid, and 3 when both are. For example, dates four days apart give 4
    // with desfase 2 and 0 with 4.
    struct Caso {
        const char* primera;
        const char* segunda;
        int32_t desfase;
        int32_t resultado;
    } casos[] = {
        {"010124", "050124", 2, 4},
        {"010124", "050124", 4, 0},
        {"010124", "050124", 5, 0},
        {"010124", "010124", 0, 0},
        {"050124", "010124", 5, 5},
        {"010124", "xx0124", 5, 2},
        {"0101 4", "050124", 5, 1},
        {"320124", "000124", 5, 3},
        // 96 is 2096 and 97 is 1997.
        {"311296", "010197", 5000, 5},
        {"311297", "010198", 1, 0},
        {"010124", "01012", 5, 2},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CompararFechas(caso.primera, caso.segunda, caso.desfase), caso.resultado)
            << caso.primera << " " << caso.segunda << " " << caso.desfase;
}

TEST(DevuelveFechaDDMMAA, FechaDeProcesoReducida)
{
    // Both DD/MM/YYYY and YYYYMMDD come back as DDMMYY, and an impossible date comes back as an
    // empty text.
    EXPECT_EQ(DevuelveFechaDDMMAA("05/01/2024"), "050124");
    EXPECT_EQ(DevuelveFechaDDMMAA("20240105"), "050124");
    EXPECT_EQ(DevuelveFechaDDMMAA("31/12/1999"), "311299");
    EXPECT_EQ(DevuelveFechaDDMMAA("30/02/2024"), "");
    // An empty processing date compares as invalid: only the second date is valid.
    EXPECT_EQ(CompararFechas(DevuelveFechaDDMMAA(""), DevuelveFechaDDMMAA("20240105"), 10), 1);
    // These dates are 31 days apart, beyond the desfase of 10, so the result is 4.
    EXPECT_EQ(CompararFechas(DevuelveFechaDDMMAA("01/01/2024"), DevuelveFechaDDMMAA("20240201"), 10), 4);
}

} // namespace
