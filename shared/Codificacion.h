// Conversions between the engine's UTF-8 text and the 8-bit Western code page
// (Windows-1252) that most report and payment files use. Never the locale's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Each byte read as Windows-1252; the five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of that value.
std::string Cp1252AUtf8(std::string_view texto8bit);

// The character of one Windows-1252 byte, with the same reading of the five
// undefined bytes.
char32_t CodigoDeByte1252(unsigned char b);

// UTF-8 text to Windows-1252; a character the code page cannot hold, or a
// malformed sequence, becomes "?".
std::string Utf8ACp1252(std::string_view textoUtf8);

// UTF-8 text kept as UTF-8, with every character that Windows-1252 cannot
// represent replaced by "?".
std::string LimitaACp1252(std::string_view textoUtf8);

// UTF-16 (as crosses the engine's boundary) to UTF-8 and back; unpaired
// surrogates become U+FFFD.
std::string Utf16AUtf8(std::u16string_view texto);
std::u16string Utf8AUtf16(std::string_view texto);

// A byte that continues a UTF-8 sequence.
inline bool EsContinuacionUtf8(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Length of a UTF-8 text in characters, as the norms count a field's length.
std::size_t NumeroCaracteres(std::string_view texto);

// Bytes taken by the first `caracteres` characters (the whole text when it has fewer).
std::size_t BytesDeCaracteres(std::string_view texto, std::size_t caracteres);

// Appends the UTF-8 encoding of one code point.
void AnadeUtf8(std::string& destino, char32_t codigo);

// Decodes one UTF-8 character at texto[pos]; advances pos. A malformed
// sequence yields U+FFFD and advances one byte.
char32_t LeeUtf8(std::string_view texto, std::size_t& pos);

// True when texto is well-formed UTF-8.
bool EsUtf8Valido(std::string_view texto);
