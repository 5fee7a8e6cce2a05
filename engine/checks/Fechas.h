// Dates and times of the flat norms (YYYYMMDD, DD/MM/YYYY, DDMMYY) and of the
// XML norms (YYYY-MM-DD, hh:nn:ss). Part of the unit UtilesGlobales. Every
// form is read by a fixed pattern, never by the locale; "today" is the local
// calendar date of the machine.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// A valid date written DD/MM/YYYY.
bool EsFecha(std::string_view FechaStr);

// All digits and below 61 (hours, minutes or seconds of a file identifier).
bool EsTime(std::string_view hora);

// As EsFecha; the date is returned in Fecha.
bool FechaValida(std::string_view FechaStr, std::chrono::year_month_day& Fecha);

// A valid date written YYYYMMDD.
bool FormatoFechaSepa(std::string_view Fecha);

// After trimming: below 10 characters a YYYYMMDD date, otherwise DD/MM/YYYY.
bool CompruebaFechaEjecucion(std::string_view Fecha);
bool CompruebaFechaCreacionEjecucion(std::string_view Fecha);
// The same, and not after today.
bool CompruebaFechaCreacion(std::string_view Fecha);

// Without its spaces at least 8 characters, a valid YYYYMMDD or DD/MM/YYYY
// date, not after today.
bool compruebaFechaMandato(std::string_view Fecha);

// On or after 1 November 2010: YYYY-MM-DD when esXML, YYYYMMDD otherwise.
bool FechaMandato_Superior_2009(std::string_view fecha, bool esXML);

// A valid YYYYMMDD date on a Saturday or Sunday.
bool esFindeSemanaFecha(std::string_view fecha);

// A valid YYYY-MM-DD date not after today.
bool CompruebaFechaFirma(std::string_view FechaFirma);

// Both valid YYYY-MM-DD dates and the signature after the collection.
bool FechaFirmaMayorQueFechaCobro(std::string_view FechaFirma, std::string_view FechaCobro);

// Trimmed date a valid YYYY-MM-DD and, when existeHora, trimmed time hh:nn:ss.
bool EsFechayHoraValida(std::string_view aFecha, std::string_view aHora, bool existeHora);

// Two DDMMYY dates (YY up to 96 is 20YY, from 97 19YY): 0 when the second is
// from 0 to DiasDesfase days after the first, 4 when later, 5 when before;
// 2 when only the first is valid, 1 when only the second, 3 when neither.
int32_t CompararFechas(std::string_view Fecha1, std::string_view Fecha2, int32_t DiasDesfase);

// A flat date (YYYYMMDD, or DD/MM/YYYY as the processing date `fechaProceso`
// is written) reduced to the DDMMYY form CompararFechas takes; empty when it
// is not a valid date, which CompararFechas then reads as invalid.
std::string DevuelveFechaDDMMAA(std::string_view fecha);

// Today's local calendar date written dd/mm/yyyy, the form of `fechaProceso`.
std::string DevuelveFechaProcesoHoy();
