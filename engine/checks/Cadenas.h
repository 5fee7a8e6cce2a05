// Small text helpers of the shared checks. Fields are read by 1-based
// positions, as the norms number them; a position past the end of a short
// field reads as '\0', which no check accepts as a digit or a letter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline bool EsDigito(char c) { return c >= '0' && c <= '9'; }
inline bool EsMayuscula(char c) { return c >= 'A' && c <= 'Z'; }
inline bool EsMayusculaODigito(char c) { return EsMayuscula(c) || EsDigito(c); }
inline bool EsLetraODigito(char c) { return EsMayusculaODigito(c) || (c >= 'a' && c <= 'z'); }

// The character at a 1-based position, or '\0' past the end.
inline char CaracterEn(std::string_view texto, std::size_t posicion)
{
    return posicion >= 1 && posicion <= texto.size() ? texto[posicion - 1] : '\0';
}

// Up to `cuantos` characters from the 1-based position `desde`; empty past the end.
inline std::string_view Trozo(std::string_view texto, std::size_t desde, std::size_t cuantos = std::string_view::npos)
{
    if (desde < 1 || desde > texto.size()) return {};
    return texto.substr(desde - 1, cuantos);
}

// Blanks are spaces and control characters, as the platform's trim saw them.
inline bool EsBlancoCaracter(char c) { return static_cast<unsigned char>(c) <= ' '; }

inline std::string_view RecortaBlancos(std::string_view texto)
{
    while (!texto.empty() && EsBlancoCaracter(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && EsBlancoCaracter(texto.back())) texto.remove_suffix(1);
    return texto;
}

// Empty or made of blanks only.
inline bool EsBlanco(std::string_view texto) { return RecortaBlancos(texto).empty(); }

// ASCII upper case; other bytes (UTF-8 sequences included) are kept.
inline char AMayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string EnMayusculas(std::string_view texto)
{
    std::string resultado(texto);
    for (char& c : resultado) c = AMayuscula(c);
    return resultado;
}

inline bool TodosCumplen(std::string_view texto, bool (*cumple)(char))
{
    for (char c : texto)
        if (!cumple(c)) return false;
    return true;
}
