#include "shared/Codificacion.h"

#include <array>
#include <cstdint>

namespace {

// Code points of bytes 0x80-0x9F in Windows-1252; 0 marks the undefined ones.
constexpr std::array<char16_t, 32> kAltos1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int ByteDeCodigo1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kAltos1252.size(); ++i)
        if (kAltos1252[i] != 0 && kAltos1252[i] == c) return static_cast<int>(0x80 + i);
    if (c >= 0x80 && c < 0xA0 && kAltos1252[c - 0x80] == 0) return static_cast<int>(c);
    return -1;
}

} // namespace

char32_t CodigoDeByte1252(unsigned char b)
{
    if (b >= 0x80 && b < 0xA0 && kAltos1252[b - 0x80] != 0) return kAltos1252[b - 0x80];
    return b;
}

std::size_t NumeroCaracteres(std::string_view texto)
{
    std::size_t caracteres = 0;
    for (const char c : texto) caracteres += !EsContinuacionUtf8(c);
    return caracteres;
}

std::size_t BytesDeCaracteres(std::string_view texto, std::size_t caracteres)
{
    std::size_t bytes = 0;
    for (; caracteres > 0 && bytes < texto.size(); --caracteres) {
        ++bytes;
        while (bytes < texto.size() && EsContinuacionUtf8(texto[bytes])) ++bytes;
    }
    return bytes;
}

void AnadeUtf8(std::string& destino, char32_t c)
{
    if (c < 0x80) {
        destino += static_cast<char>(c);
    } else if (c < 0x800) {
        destino += static_cast<char>(0xC0 | (c >> 6));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += static_cast<char>(0xE0 | (c >> 12));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (c >> 18));
        destino += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t LeeUtf8(std::string_view texto, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(texto[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    std::size_t largo = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    if ((b0 & 0xE0) == 0xC0) { largo = 2; c = b0 & 0x1F; minimo = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { largo = 3; c = b0 & 0x0F; minimo = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { largo = 4; c = b0 & 0x07; minimo = 0x10000; }
    if (largo == 0 || pos + largo > texto.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (std::size_t i = 1; i < largo; ++i) {
        const auto b = static_cast<unsigned char>(texto[pos + i]);
        if (!EsContinuacionUtf8(static_cast<char>(b))) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += largo;
    return c;
}

std::string Cp1252AUtf8(std::string_view texto8bit)
{
    std::string salida;
    salida.reserve(texto8bit.size() + texto8bit.size() / 8);
    for (const char ch : texto8bit) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) salida += ch;
        else AnadeUtf8(salida, CodigoDeByte1252(b));
    }
    return salida;
}

std::string Utf8ACp1252(std::string_view textoUtf8)
{
    std::string salida;
    salida.reserve(textoUtf8.size());
    for (std::size_t pos = 0; pos < textoUtf8.size();) {
        const char32_t c = LeeUtf8(textoUtf8, pos);
        const int b = ByteDeCodigo1252(c);
        salida += b < 0 ? '?' : static_cast<char>(b);
    }
    return salida;
}

std::string LimitaACp1252(std::string_view textoUtf8)
{
    std::string salida;
    salida.reserve(textoUtf8.size());
    for (std::size_t pos = 0; pos < textoUtf8.size();) {
        // ASCII, nearly all of a report, stays as it is: a run goes in whole.
        std::size_t finAscii = pos;
        while (finAscii < textoUtf8.size() && static_cast<unsigned char>(textoUtf8[finAscii]) < 0x80) ++finAscii;
        salida.append(textoUtf8.substr(pos, finAscii - pos));
        if (finAscii == textoUtf8.size()) break;
        pos = finAscii;
        const char32_t c = LeeUtf8(textoUtf8, pos);
        if (c == 0xFFFD || ByteDeCodigo1252(c) < 0) salida += '?';
        else salida.append(textoUtf8.substr(finAscii, pos - finAscii));
    }
    return salida;
}

std::string Utf16AUtf8(std::u16string_view texto)
{
    std::string salida;
    salida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 && texto[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (texto[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AnadeUtf8(salida, c);
    }
    return salida;
}

std::u16string Utf8AUtf16(std::string_view texto)
{
    std::u16string salida;
    salida.reserve(texto.size());
    for (std::size_t pos = 0; pos < texto.size();) {
        const char32_t c = LeeUtf8(texto, pos);
        if (c >= 0x10000) {
            salida += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            salida += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            salida += static_cast<char16_t>(c);
        }
    }
    return salida;
}

bool EsUtf8Valido(std::string_view texto)
{
    std::size_t pos = 0;
    while (pos < texto.size()) {
        const std::size_t antes = pos;
        // A malformed sequence decodes as U+FFFD but advances a single byte.
        if (LeeUtf8(texto, pos) == 0xFFFD && pos - antes == 1) return false;
    }
    return true;
}
