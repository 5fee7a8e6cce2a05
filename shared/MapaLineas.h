// Where each line of the working copy began in the user's own file. The XML
// filter drops line breaks and re-breaks the text one element per line, so a
// line of the copy is not a line the user can find; findings shown to a person
// are placed through this map.
#pragma once

#include <cstdint>
#include <vector>

struct tLugarOriginal {
    int64_t linea = 0;   // from 1; 0 when unknown
    int64_t columna = 0; // from 1, in characters of that line; 0 when unknown
};

// Entry i: where line i + 1 of the working copy began in the original file.
using tMapaLineas = std::vector<tLugarOriginal>;

// The original place of working-copy line `linea` (from 1); unknown outside the map.
inline tLugarOriginal LugarOriginal(const tMapaLineas& mapa, int64_t linea)
{
    if (linea < 1 || static_cast<uint64_t>(linea) > mapa.size()) return {};
    return mapa[static_cast<std::size_t>(linea - 1)];
}
