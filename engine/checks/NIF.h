// Spanish tax identifiers: NIF of persons, NIE of foreigners, CIF of legal
// entities. Unit NIF of the shared checks.
#pragma once

#include <string_view>

// NIF and NIE control letters, indexed by the number modulo 23.
inline constexpr std::string_view tablaLetras = "TRWAGMYFPDXBNJZSQVHLCKE";

// A valid NIF, NIE or CIF (any letter case): characters 2-8 digits, then the
// control by the class of the first character. Some callers pass an option
// ("NO", or empty); it does not change the answer.
bool Verificar_CIF_NIF(std::string_view Cif, std::string_view opcion = {});

// The ninth character is the CIF control: a letter for N P Q R S W, a digit
// for A B C D E F G H J U V.
bool ValidaCIF(std::string_view Cif);

// The CIF control of a letter and seven digits (characters 1-8); '\0' when
// characters 2-8 are not digits or the first letter takes no control.
char CalculaControlCIF(std::string_view Cif);

// The ninth character is the NIF letter of characters 1-8; a NIE's first
// letter stands for a digit (X, K, L, M 0; Y 1; Z 2).
bool ComprobarNIF(std::string_view Nif);

// The NIF letter of characters 1-8 (a NIE's first letter read as its digit);
// '\0' when they are not eight digits.
char CalculaLetraNIF(std::string_view Nif);
