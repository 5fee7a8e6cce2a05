// Where a short byte sequence first stands in a long text. The filter's
// repairs search a whole remittance several times for words that are seldom
// there, so each search must cost little more than reading the text: sixteen
// positions are tried at once by their first and last byte, and only those
// that match both are compared in full.
#pragma once

#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The position of the first `buscado` at or after `desde`, or npos.
inline std::size_t BuscaSubcadena(std::string_view texto, std::string_view buscado, std::size_t desde = 0)
{
    const std::size_t n = buscado.size();
    if (n == 0) return desde <= texto.size() ? desde : std::string_view::npos;
    if (desde > texto.size() || texto.size() - desde < n) return std::string_view::npos;
    std::size_t i = desde;
#if defined(__SSE2__)
    const __m128i primero = _mm_set1_epi8(buscado.front());
    const __m128i ultimo = _mm_set1_epi8(buscado.back());
    for (; i + n - 1 + 16 <= texto.size(); i += 16) {
        const __m128i enPrimero = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto.data() + i));
        const __m128i enUltimo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto.data() + i + n - 1));
        auto candidatos = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(enPrimero, primero), _mm_cmpeq_epi8(enUltimo, ultimo))));
        for (; candidatos != 0; candidatos &= candidatos - 1) {
            const std::size_t posicion = i + static_cast<std::size_t>(__builtin_ctz(candidatos));
            if (n <= 2 || std::memcmp(texto.data() + posicion + 1, buscado.data() + 1, n - 2) == 0) return posicion;
        }
    }
#endif
    const std::size_t resto = texto.substr(i).find(buscado);
    return resto == std::string_view::npos ? resto : i + resto;
}
