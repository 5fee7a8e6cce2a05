// Scans of a long text many bytes at a time. The filter reads a whole
// remittance once byte by byte and then searches it several times for words
// that are seldom there, so each scan must cost little more than reading the
// text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Offers `candidato`, left to right from `desde`, every position p where
// texto[p] is `primero` and texto[p + distancia] is `segundo`, until it answers
// true; answers that position, or npos. Thirty-two positions are tried at once.
template <class tCandidato>
std::size_t BuscaPar(std::string_view texto, char primero, char segundo, std::size_t distancia, std::size_t desde,
                     tCandidato&& candidato)
{
    if (desde > texto.size() || texto.size() - desde <= distancia) return std::string_view::npos;
    const char* datos = texto.data();
    std::size_t i = desde;
#if defined(__SSE2__)
    const __m128i enPrimero = _mm_set1_epi8(primero);
    const __m128i enSegundo = _mm_set1_epi8(segundo);
    const auto Marcas = [&](std::size_t p) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(datos + p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(datos + p + distancia));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, enPrimero), _mm_cmpeq_epi8(b, enSegundo))));
    };
    for (; i + distancia + 32 <= texto.size(); i += 32) {
        auto marcas = static_cast<std::uint32_t>(Marcas(i) | (Marcas(i + 16) << 16));
        for (; marcas != 0; marcas &= marcas - 1) {
            const std::size_t posicion = i + static_cast<std::size_t>(__builtin_ctz(marcas));
            if (candidato(posicion)) return posicion;
        }
    }
#endif
    for (; i + distancia < texto.size(); ++i)
        if (datos[i] == primero && datos[i + distancia] == segundo && candidato(i)) return i;
    return std::string_view::npos;
}

// The position of the first `buscado` at or after `desde`, or npos. Positions
// are tried by the first and last byte, and only those that match both are
// compared in full.
inline std::size_t BuscaSubcadena(std::string_view texto, std::string_view buscado, std::size_t desde = 0)
{
    const std::size_t n = buscado.size();
    if (n == 0) return desde <= texto.size() ? desde : std::string_view::npos;
    return BuscaPar(texto, buscado.front(), buscado.back(), n - 1, desde, [&](std::size_t posicion) {
        return n <= 2 || std::memcmp(texto.data() + posicion + 1, buscado.data() + 1, n - 2) == 0;
    });
}

// The byte values of a set as ranges of consecutive values, so that a block of
// sixteen bytes is tested against the set with a few comparisons.
struct tRangosDeBytes {
    static constexpr std::size_t kMaximo = 8;
    std::size_t cuantos = 0;
    unsigned char desde[kMaximo]{};
    unsigned char hasta[kMaximo]{};
};

template <std::size_t N>
constexpr tRangosDeBytes RangosDe(const std::array<bool, N>& conjunto)
{
    static_assert(N == 256);
    tRangosDeBytes rangos;
    for (std::size_t b = 0; b < N; ++b) {
        if (!conjunto[b]) continue;
        if (b > 0 && conjunto[b - 1]) {
            rangos.hasta[rangos.cuantos - 1] = static_cast<unsigned char>(b);
            if (b - rangos.desde[rangos.cuantos - 1] >= 128) throw "a range too wide for a fast scan";
            continue;
        }
        // A throw is refused in a constant expression: a set the scan cannot take does not compile.
        if (rangos.cuantos == tRangosDeBytes::kMaximo) throw "too many ranges for a fast scan";
        rangos.desde[rangos.cuantos] = rangos.hasta[rangos.cuantos] = static_cast<unsigned char>(b);
        ++rangos.cuantos;
    }
    return rangos;
}

template <const std::array<bool, 256>& kConjunto>
inline constexpr tRangosDeBytes kRangosDe = RangosDe(kConjunto);

#if defined(__SSE2__)
// Marks the bytes of a block that fall in one range: b - desde, read as
// unsigned, is at most hasta - desde; shifted by 128, a signed comparison tells it.
template <unsigned char desde, unsigned char hasta>
inline __m128i EnRango(__m128i bloque)
{
    const __m128i desplazado = _mm_add_epi8(bloque, _mm_set1_epi8(static_cast<char>(128 - desde)));
    return _mm_cmplt_epi8(desplazado, _mm_set1_epi8(static_cast<char>(hasta - desde + 1 - 128)));
}

template <const std::array<bool, 256>& kConjunto, std::size_t... r>
inline __m128i EnConjunto(__m128i bloque, std::index_sequence<r...>)
{
    constexpr const tRangosDeBytes& kRangos = kRangosDe<kConjunto>;
    return (_mm_setzero_si128() | ... | EnRango<kRangos.desde[r], kRangos.hasta[r]>(bloque));
}
#endif

// The first position at or after `desde` whose byte is not in `kConjunto`, or `tamano`.
template <const std::array<bool, 256>& kConjunto>
inline std::size_t FinDelConjunto(const unsigned char* datos, std::size_t desde, std::size_t tamano)
{
    std::size_t i = desde;
#if defined(__SSE2__)
    constexpr auto kIndices = std::make_index_sequence<kRangosDe<kConjunto>.cuantos>();
    for (; i + 16 <= tamano; i += 16) {
        const __m128i bloque = _mm_loadu_si128(reinterpret_cast<const __m128i*>(datos + i));
        const __m128i dentro = EnConjunto<kConjunto>(bloque, kIndices);
        const auto fuera = static_cast<unsigned>(~_mm_movemask_epi8(dentro)) & 0xFFFFu;
        if (fuera != 0) return i + static_cast<std::size_t>(__builtin_ctz(fuera));
    }
#endif
    while (i < tamano && kConjunto[datos[i]]) ++i;
    return i;
}
