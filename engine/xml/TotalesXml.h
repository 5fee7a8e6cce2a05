// The counting both XML walks share: declared counts read as integers,
// amounts added without overflow, and the lines of the summary file.
#pragma once

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

// Transactions and cents of a block or of the whole file.
struct tTotales {
    int64_t documentos = 0;
    int64_t centimos = 0;
};

// A declared count as an integer; 0 when it is not one.
inline int64_t EnteroOCero(std::string_view texto)
{
    int64_t valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return error == std::errc{} && fin == texto.data() + texto.size() ? valor : 0;
}

// Absurd amounts must not overflow the sums: they stay at the largest one.
inline void Suma(int64_t& total, int64_t cantidad)
{
    if (__builtin_add_overflow(total, cantidad, &total))
        total = cantidad > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// A block's totals go into the file's.
inline void Acumula(tTotales& fichero, const tTotales& bloque)
{
    fichero.documentos += bloque.documentos;
    Suma(fichero.centimos, bloque.centimos);
}

// A summary line: the texts, then the transactions and the cents, joined by ";".
inline std::string LineaResumen(std::initializer_list<std::string_view> textos, const tTotales& totales)
{
    std::string linea;
    for (const std::string_view texto : textos) {
        linea += texto;
        linea += ';';
    }
    return linea + std::to_string(totales.documentos) + ";" + std::to_string(totales.centimos);
}
