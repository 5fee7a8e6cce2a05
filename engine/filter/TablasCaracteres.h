// Which bytes each kind of payment file admits, and the letters that are
// transliterated instead of dropped.
#pragma once

#include <array>
#include <string_view>

// One row per transliterated letter: its byte in Windows-1252, its byte in the
// older DOS code page (0 when it has no other form) and the ASCII letter it becomes.
struct tTransliteracion {
    unsigned char cp1252;
    unsigned char dos;
    char letra;
};

inline constexpr tTransliteracion kTransliteraciones[] = {
    {0xC7, 0x80, 'C'}, {0xE7, 0x87, 'c'}, {0xF1, 0xA4, 'n'}, {0xD1, 0xA5, 'N'}, {0xC1, 0, 'A'},
    {0xC9, 0, 'E'},    {0xCD, 0, 'I'},    {0xD3, 0, 'O'},    {0xDA, 0, 'U'},    {0xE1, 0, 'a'},
    {0xE9, 0, 'e'},    {0xED, 0, 'i'},    {0xF3, 0, 'o'},    {0xFA, 0, 'u'},
};

inline constexpr std::string_view kLetrasYDigitos =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

using tConjuntoBytes = std::array<bool, 256>;

constexpr tConjuntoBytes CreaConjunto(std::string_view signos)
{
    tConjuntoBytes conjunto{};
    for (const char c : signos) conjunto[static_cast<unsigned char>(c)] = true;
    for (const char c : kLetrasYDigitos) conjunto[static_cast<unsigned char>(c)] = true;
    return conjunto;
}

// Bytes a flat AEB file admits besides letters and digits.
inline constexpr tConjuntoBytes kPermitidosPlano = CreaConjunto("\n\r '()+,-./:;?");
// Bytes an XML payment file admits besides letters and digits.
inline constexpr tConjuntoBytes kPermitidosXml = CreaConjunto(" \"&'()+,-./:;<=>?");

constexpr tConjuntoBytes QuitaDelConjunto(tConjuntoBytes conjunto, std::string_view signos)
{
    for (const char c : signos) conjunto[static_cast<unsigned char>(c)] = false;
    return conjunto;
}

// XML bytes that are written wherever they stand: no rule of form applies to them.
inline constexpr tConjuntoBytes kCorrientesXml = QuitaDelConjunto(kPermitidosXml, " \"<=>");

constexpr std::array<char, 256> CreaTablaTransliteracion()
{
    std::array<char, 256> tabla{};
    for (const tTransliteracion& t : kTransliteraciones) {
        tabla[t.cp1252] = t.letra;
        if (t.dos != 0) tabla[t.dos] = t.letra;
    }
    return tabla;
}

// The ASCII letter of a byte in either code page, or 0 when it has none.
inline constexpr std::array<char, 256> kLetraDeByte = CreaTablaTransliteracion();

// The ASCII letter of a character from U+0080 to U+00FF, or 0. Only the
// Windows-1252 forms count: those bytes are the characters' code points.
constexpr char DevuelveLetraDeCaracter(char32_t caracter)
{
    for (const tTransliteracion& t : kTransliteraciones)
        if (caracter == t.cp1252) return t.letra;
    return 0;
}
