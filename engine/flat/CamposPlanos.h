// Fields of a fixed-width record: 1-based inclusive positions, as the norms
// give them, over the 8-bit bytes of the line. Every accessor is total: a
// short line gives a short or empty field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/checks/Cadenas.h"

// Width of a record; nothing past it is read.
inline constexpr std::size_t kLongitudRegistro = 600;

// Trimming as the platform did it: blanks are spaces and control bytes
// (EsBlancoCaracter, RecortaBlancos and EsBlanco come with the shared checks).
inline std::string_view RecortaDerecha(std::string_view texto)
{
    while (!texto.empty() && EsBlancoCaracter(texto.back())) texto.remove_suffix(1);
    return texto;
}

// Positions desde..hasta of the record, as they stand.
inline std::string_view Campo(std::string_view linea, std::size_t desde, std::size_t hasta)
{
    linea = linea.substr(0, kLongitudRegistro);
    if (desde == 0 || desde > linea.size() || hasta < desde) return {};
    return linea.substr(desde - 1, hasta - desde + 1);
}

inline std::string_view CampoRecortado(std::string_view linea, std::size_t desde, std::size_t hasta)
{
    return RecortaBlancos(Campo(linea, desde, hasta));
}

inline std::string_view CampoRecortadoDerecha(std::string_view linea, std::size_t desde, std::size_t hasta)
{
    return RecortaDerecha(Campo(linea, desde, hasta));
}
