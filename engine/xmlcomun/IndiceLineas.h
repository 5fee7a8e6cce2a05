// Line index of the verified XML file, built once per verification so that
// finding the line of a finding never re-reads or rescans the file. It keeps
// the file mapped and a few numbers per line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reports/FicherosTexto.h"

// Lines [desde, hasta), counted from 1; empty when desde == hasta.
struct tRangoLineas {
    uint32_t desde = 0;
    uint32_t hasta = 0;
    bool Contiene(uint32_t linea) const { return linea >= desde && linea < hasta; }
};

// The element that opens a transaction: "<DrctDbtTxInf>" in direct debits,
// "<CdtTrfTxInf>" in credit transfers.
enum class tClaseTransaccion { Adeudo, Transferencia };

class tIndiceLineas {
public:
    explicit tIndiceLineas(std::unique_ptr<const tFicheroMapeado> fichero);

    uint32_t NumeroLineas() const { return static_cast<uint32_t>(inicios_.size() - 1); }
    // Line `linea` (from 1 to NumeroLineas()) without the characters <= ' ' at its ends.
    std::string_view Linea(uint32_t linea) const;

    // Lines of payment-information block `bloque` (from 0); block -1 is what
    // precedes the first block. Empty for a block the file does not have.
    tRangoLineas ZonaBloque(int64_t bloque) const;
    // Lines of transaction `transaccion` (from 0) of that block; transaction
    // -1 is the part of the block before its first transaction.
    tRangoLineas ZonaTransaccion(tClaseTransaccion clase, int64_t bloque, int64_t transaccion) const;

    // Lines whose first tag (from "<" to the first ">") is exactly `etiqueta`,
    // ascending. Indexed on first use: only schema findings need it.
    const std::vector<uint32_t>& LineasConEtiqueta(std::string_view etiqueta);

private:
    struct tHashTexto {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Where each transaction starts, block after block (block -1 first).
    struct tInicioTransacciones {
        std::vector<uint32_t> lineas;
        std::vector<uint32_t> primeraDeBloque;
    };

    void IndexaEtiquetas();

    std::unique_ptr<const tFicheroMapeado> fichero_;
    std::string_view texto_;
    // Byte offset where each line starts, then the text's size.
    std::vector<uint64_t> inicios_;
    std::vector<uint32_t> iniciosBloque_;
    tInicioTransacciones transacciones_[2];
    bool etiquetasIndexadas_ = false;
    std::unordered_map<std::string, std::vector<uint32_t>, tHashTexto, std::equal_to<>> lineasPorEtiqueta_;
};

// The index of the file being verified and the answers already given on it,
// which cannot change while the file does not: both live for one verification
// (each call has its own, shared/Llamada.h).
struct tCacheIndiceLineas {
    std::string fichero;
    bool leido = false;
    // Empty when the file could not be read.
    std::optional<tIndiceLineas> indice;
    // First line of a group-header or block zone (0: the zone never starts), by zone.
    std::unordered_map<std::string, uint32_t> iniciosZona;
    // Answer of a group-header or block lookup, by zone and target.
    std::unordered_map<std::string, std::string> lineasHalladas;
};

// The index of `fichero`, built on its first use in the verification (and
// anew, forgetting the previous file's, when another file is asked for);
// null when the file cannot be read.
tIndiceLineas* DameIndiceLineas(const std::string& fichero);
