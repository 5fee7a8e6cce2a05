// Padding and overwriting of report fields. Lengths and positions count
// characters of the UTF-8 text, not bytes, so fixed columns stay fixed when
// a name holds an accented letter. Part of the unit UtilesGlobales.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Left-padded with "0" to the length.
std::string NormalizaLongInt(int64_t Numero, int TamanoFinal);

// Thousands separated by "." and no decimals, left-padded with spaces.
std::string NormalizaNum64(int64_t Numero, int TamanoFinal);

// Padded with `caracter` to the length: on the right when direccion is true,
// on the left otherwise. A longer text is kept whole.
std::string NormalizaCaracter(std::string_view Cadena, char caracter, int Tamano, bool direccion);

// Padded with spaces on the right and cut to exactly tam characters.
std::string NormalizaCadena(std::string_view Cadena, int tam);

// Every character among the first `longitud` that is not 0-9 becomes "0".
void SustituyeCaracteresNoNumericos(std::string& aCadena, int longitud);

// Overwrites `lon` characters of Cadena from position Inicio (from 1) with the
// first `lon` characters of Subcadena; never past the end of either text.
void SobreEscribeCadena(std::string& Cadena, std::string_view Subcadena, int Inicio, int lon);
