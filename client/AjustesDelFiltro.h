// What the engine's character filter changed in a file before verifying it,
// read back from the two reports it leaves beside the file: the filter
// report "(Filtrado).txt" (one line per character replaced or dropped, up to
// its limit) and the adjustment report "(Ajuste).txt" (one line per repair
// of form). The bank receives the original, so a caller must say so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct tAjusteDelFiltro {
    std::string descripcion;              // UTF-8
    std::optional<std::uint64_t> posicion; // a character's 0-based offset in the file
};

// The adjustments recorded for the verified file at fichero: the repairs
// first, then the characters. None when neither report exists.
std::vector<tAjusteDelFiltro> LeeAjustesDelFiltro(const std::string& fichero);
