/*
 * Reads flat and XML dates against fixed digit patterns with one parser, LeeFecha, which yields a
 * std::chrono year_month_day or nothing. Each public check chooses a pattern, trims or strips the
 * text, and compares the result with the local date from Hoy or with a fixed bound.
 * DevuelveFechaDDMMAA turns a flat date into the DDMMYY text that CompararFechas reads.
 */
#include "engine/checks/Fechas.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/checks/Cadenas.h"
#include "engine/checks/Cuentas.h"

using std::chrono::year_month_day;

namespace {

// Patterns: D, M and Y stand for one digit each; any other character must
// appear as written.
constexpr std::string_view kDDMMYYYY = "DD/MM/YYYY";
constexpr std::string_view kYYYYMMDD = "YYYYMMDD";
constexpr std::string_view kISO = "YYYY-MM-DD";
constexpr std::string_view kDDMMYY = "DDMMYY";

std::optional<year_month_day> LeeFecha(std::string_view texto, std::string_view patron)
{
    // The length must match exactly, so an unpadded form such as "1/3/2024" fails against
    // DD/MM/YYYY.
    if (texto.size() != patron.size()) return std::nullopt;
    int dia = 0, mes = 0, anio = 0, cifrasAnio = 0;
    for (std::size_t i = 0; i < patron.size(); ++i) {
        const char p = patron[i];
        const char c = texto[i];
        if (p != 'D' && p != 'M' && p != 'Y') {
            if (c != p) return std::nullopt;
            continue;
        }
        if (!EsDigito(c)) return std::nullopt;
        // Each pattern letter appends its digit to its own field, so "15/03/2024" builds day 15,
        // month 3 and year 2024.
        int& campo = p == 'D' ? dia : p == 'M' ? mes : anio;
        campo = campo * 10 + (c - '0');
        if (p == 'Y') ++cifrasAnio;
    }
    // Two-figure years pivot at 96: "96" becomes 2096 and "97" becomes 1997.
    if (cifrasAnio == 2) anio += anio <= 96 ? 2000 : 1900;
    const year_month_day fecha{std::chrono::year{anio}, std::chrono::month{static_cast<unsigned>(mes)},
                               std::chrono::day{static_cast<unsigned>(dia)}};
    // ok() rejects day 0, month 13 or 30 February; the year check rejects a written "0000".
    if (anio < 1 || !fecha.ok()) return std::nullopt;
    return fecha;
}

// A flat date: below 10 characters YYYYMMDD, otherwise DD/MM/YYYY.
std::optional<year_month_day> LeeFechaPlana(std::string_view texto)
{
    // An 8-character text is read as YYYYMMDD and a 10-character one as DD/MM/YYYY; a 9- or
    // 11-character text fails on its length.
    return LeeFecha(texto, texto.size() < 10 ? kYYYYMMDD : kDDMMYYYY);
}

year_month_day Hoy()
{
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    // localtime_r gives the machine's local calendar date rather than the UTC one.
    localtime_r(&ahora, &local);
    return {std::chrono::year{local.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
            std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// An unreadable date fails; today itself passes.
bool NoPosteriorAHoy(const std::optional<year_month_day>& fecha) { return fecha && *fecha <= Hoy(); }

bool EsHoraValida(std::string_view texto)
{
    if (texto.size() != 8 || texto[2] != ':' || texto[5] != ':') return false;
    const auto numero = [&](std::size_t i) {
        // A non-digit pair becomes 99, which fails every limit below.
        return EsDigito(texto[i]) && EsDigito(texto[i + 1]) ? (texto[i] - '0') * 10 + (texto[i + 1] - '0') : 99;
    };
    return numero(0) < 24 && numero(3) < 60 && numero(6) < 60;
}

constexpr year_month_day kInicioMandatosSepa{std::chrono::year{2010}, std::chrono::November, std::chrono::day{1}};

} // namespace

bool EsFecha(std::string_view FechaStr) { return LeeFecha(FechaStr, kDDMMYYYY).has_value(); }

bool EsTime(std::string_view hora)
{
    if (!EsNumerico(hora)) return false;
    // Leading zeros are dropped before the figures are counted, so "000059" passes as 59, and an
    // all-zero text leaves nothing, which reads as 0.
    const auto cifras = hora.substr(std::min(hora.find_first_not_of('0'), hora.size()));
    if (cifras.size() > 2) return false;
    int valor = 0;
    for (char c : cifras) valor = valor * 10 + (c - '0');
    // 60 still passes; 61 fails.
    return valor < 61;
}

bool FechaValida(std::string_view FechaStr, year_month_day& Fecha)
{
    const auto fecha = LeeFecha(FechaStr, kDDMMYYYY);
    if (fecha) Fecha = *fecha;
    return fecha.has_value();
}

bool FormatoFechaSepa(std::string_view Fecha) { return LeeFecha(Fecha, kYYYYMMDD).has_value(); }

bool CompruebaFechaEjecucion(std::string_view Fecha) { return LeeFechaPlana(RecortaBlancos(Fecha)).has_value(); }

bool CompruebaFechaCreacionEjecucion(std::string_view Fecha) { return CompruebaFechaEjecucion(Fecha); }

bool CompruebaFechaCreacion(std::string_view Fecha) { return NoPosteriorAHoy(LeeFechaPlana(RecortaBlancos(Fecha))); }

bool compruebaFechaMandato(std::string_view Fecha)
{
    std::string sinEspacios;
    sinEspacios.reserve(Fecha.size());
    for (char c : Fecha)
        if (c != ' ') sinEspacios += c;
    // Only plain spaces are removed, so "2024 03 15" becomes "20240315" and is read as YYYYMMDD.
    return sinEspacios.size() >= 8 && NoPosteriorAHoy(LeeFechaPlana(sinEspacios));
}

bool FechaMandato_Superior_2009(std::string_view fecha, bool esXML)
{
    const auto leida = LeeFecha(fecha, esXML ? kISO : kYYYYMMDD);
    return leida && *leida >= kInicioMandatosSepa;
}

bool esFindeSemanaFecha(std::string_view fecha)
{
    const auto leida = LeeFecha(fecha, kYYYYMMDD);
    if (!leida) return false;
    // Converting to sys_days gives the day count from which the weekday is taken.
    const std::chrono::weekday dia{std::chrono::sys_days{*leida}};
    return dia == std::chrono::Saturday || dia == std::chrono::Sunday;
}

bool CompruebaFechaFirma(std::string_view FechaFirma) { return NoPosteriorAHoy(LeeFecha(FechaFirma, kISO)); }

bool FechaFirmaMayorQueFechaCobro(std::string_view FechaFirma, std::string_view FechaCobro)
{
    const auto firma = LeeFecha(FechaFirma, kISO);
    const auto cobro = LeeFecha(FechaCobro, kISO);
    return firma && cobro && *firma > *cobro;
}

bool EsFechayHoraValida(std::string_view aFecha, std::string_view aHora, bool existeHora)
{
    // The time is looked at only when existeHora is set; otherwise aHora may hold anything.
    if (!LeeFecha(RecortaBlancos(aFecha), kISO)) return false;
    return !existeHora || EsHoraValida(RecortaBlancos(aHora));
}

int32_t CompararFechas(std::string_view Fecha1, std::string_view Fecha2, int32_t DiasDesfase)
{
    const auto primera = LeeFecha(Fecha1, kDDMMYY);
    const auto segunda = LeeFecha(Fecha2, kDDMMYY);
    // Both dates invalid takes precedence over either one alone.
    if (!primera && !segunda) return 3;
    if (!primera) return 1;
    if (!segunda) return 2;
    // dias is the second date minus the first: from "010324" to "050324" it is 4, which gives 4
    // when DiasDesfase is 3 and 0 when it is 4 or more.
    const auto dias = (std::chrono::sys_days{*segunda} - std::chrono::sys_days{*primera}).count();
    if (dias < 0) return 5;
    return dias > DiasDesfase ? 4 : 0;
}

std::string DevuelveFechaDDMMAA(std::string_view fecha)
{
    const auto leida = LeeFechaPlana(fecha);
    if (!leida) return {};
    const auto dosCifras = [](unsigned valor) {
        // Each value is written as its last two figures, so "15/03/2024" gives "15", "03" and
        // "24", that is "150324".
        return std::string{static_cast<char>('0' + valor / 10 % 10), static_cast<char>('0' + valor % 10)};
    };
    return dosCifras(static_cast<unsigned>(leida->day())) + dosCifras(static_cast<unsigned>(leida->month())) +
           dosCifras(static_cast<unsigned>(static_cast<int>(leida->year()) % 100));
}

std::string DevuelveFechaProcesoHoy()
{
    const year_month_day hoy = Hoy();
    char texto[16];
    // The 16-byte buffer holds dd/mm/yyyy and its terminator.
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(hoy.day()),
                  static_cast<unsigned>(hoy.month()), static_cast<int>(hoy.year()));
    return texto;
}
