// Amounts: digit strings in cents in the flat norms, decimal texts with "."
// in XML; 64-bit integers in cents inside the engine. Part of UtilesGlobales.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole text as an integer with an optional sign; false when it is not one.
bool LeeEntero(std::string_view texto, int64_t& valor);

// A declared count as an integer; 0 when it is not one.
int64_t EnteroOCero(std::string_view texto);

// The amount in cents of a decimal text with "." as decimal separator and an
// optional sign: "45.9", "45.90" and "45.900" are 4590. Nothing when the text
// is not such a number, holds a fraction of a cent or does not fit 64 bits.
std::optional<int64_t> DevuelveCentimos(std::string_view importe);

// DevuelveCentimos, 0 when there is none.
int64_t devuelveImporteNumerico(std::string_view cadena);

// The most a single payment of the schemes may be, in cents: 999,999,999.99 EUR.
inline constexpr int64_t kImporteMaximoSepa = 99'999'999'999;

// A payment's amount reads as whole cents and the schemes admit it (not above kImporteMaximoSepa).
bool CompruebaImporteAdmitido(std::string_view importe);

// Zero: with "," and "." removed and leading zeros dropped, only spaces remain.
bool CompruebaImporteA0(std::string_view Importe);

// A decimal number with "." as decimal separator (an optional sign, digits,
// at most one ".").
bool importeValido(std::string_view cadena);

// Badly written: starts with a space, or with "0" not followed by ".".
bool CompruebaCadenaDeImporteErronea(std::string_view aCadena);

// The first character is "0" or a space.
bool cadenaConCerosOBlancosPorLaIzquierda(std::string_view aCadena);

// All digits and fits a 64-bit integer, returned in Valor (0 otherwise).
bool CampoNumerico(std::string_view cadena, int64_t& Valor);

// Totals add up without overflowing: absurd amounts stay at the largest (or
// smallest) 64-bit value.
void SumaAcotada(int64_t& total, int64_t cantidad);
