// The order of the records of a flat file, as a table: for each kind of the
// last valid record, the kinds that may follow it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

template <class tTipo>
constexpr uint32_t Tipos(std::initializer_list<tTipo> tipos)
{
    uint32_t conjunto = 0;
    for (tTipo tipo : tipos) conjunto |= uint32_t{1} << static_cast<unsigned>(tipo);
    return conjunto;
}

template <class tTipo>
struct tFilaOrden {
    tTipo ultimo;
    uint32_t siguientes;
};

// A kind that has no row allows nothing after it.
template <class tTipo>
constexpr bool PermitidoTras(std::span<const tFilaOrden<tTipo>> tabla, tTipo ultimo, tTipo nuevo)
{
    for (const auto& fila : tabla)
        if (fila.ultimo == ultimo) return (fila.siguientes >> static_cast<unsigned>(nuevo)) & 1u;
    return false;
}
