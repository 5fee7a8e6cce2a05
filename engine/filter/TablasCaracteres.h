// Which bytes each kind of payment file admits, and the letters that are
// transliterated instead of dropped.
#pragma once

#include <array>
#include <string_view>

#include "shared/Codificacion.h"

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

// Base letters of U+00C0 to U+017F, "_" where the character is no letter
// with a diacritic or stroke (ligatures, "ß", "Þ", the signs "×" and "÷").
inline constexpr std::string_view kLetrasBase =
    "AAAAAA_CEEEEIIII_NOOOOO_OUUUUY__aaaaaa_ceeeeiiii_nooooo_ouuuuy_y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi__JjKk_LlLlLlLlLlNnNnNnn__OoOoOo__RrRrRrSsSsSsSsTtTtTtUuUuUuU"
    "uUuUuWwYyYZzZzZz_";
static_assert(kLetrasBase.size() == 0x180 - 0xC0);

// The ASCII form of a character outside ASCII, or 0 when it has none and
// takes the filter's replacement: accented letters become their base letter,
// typographic quotes, dashes and spaces their plain forms.
constexpr char DevuelveFormaAscii(char32_t caracter)
{
    if (caracter >= 0xC0 && caracter < 0x180) {
        const char letra = kLetrasBase[caracter - 0xC0];
        return letra == '_' ? 0 : letra;
    }
    switch (caracter) {
    case 0x00B4: case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: return '\'';
    case 0x00AB: case 0x00BB: case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: return '"';
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: return '-';
    case 0x00A0: case 0x2002: case 0x2003: case 0x2004: case 0x2005: case 0x2006: case 0x2007: case 0x2008:
    case 0x2009: case 0x200A: case 0x202F: case 0x205F: case 0x3000: return ' ';
    default: return 0;
    }
}

// The table's letters are the base letters of their characters: a letter
// reads the same whichever way it reaches the filter.
constexpr bool TablaCoincideConLetrasBase()
{
    for (const tTransliteracion& t : kTransliteraciones)
        if (DevuelveFormaAscii(t.cp1252) != t.letra) return false;
    return true;
}
static_assert(TablaCoincideConLetrasBase());

// The ASCII form of a byte of 8-bit text: the table's letter (the older DOS
// code page's included), else that of its Windows-1252 character; 0 when none.
inline char DevuelveFormaAsciiDeByte(unsigned char b)
{
    if (kLetraDeByte[b] != 0) return kLetraDeByte[b];
    return b < 0x80 ? 0 : DevuelveFormaAscii(CodigoDeByte1252(b));
}
