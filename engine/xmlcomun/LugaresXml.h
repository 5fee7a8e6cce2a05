// Where each value a reader took from the file stands: the reader notes,
// beside the record field that keeps a value (or a fact about the file), the
// line of the element it came from; a rule names the field it judges and its
// finding takes that line. Nothing searches the file's text for a tag.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A record field a rule judges: a value read from the file, or a fact about
// which elements the file has. The value, when there is one, goes with the finding.
struct tCampoXml {
    tCampoXml(const std::string& texto) : campo(&texto), valor(texto) {}
    tCampoXml(const bool& hecho) : campo(&hecho) {}
    tCampoXml(const int32_t& cuenta) : campo(&cuenta) {}

    const void* campo;
    std::string_view valor;
};

// The places noted while one zone of the message is read: the group header,
// a payment-information block or one transaction. A zone sees the places of
// the zones it lies in, so a transaction's rule may name a field of its block.
class tLugaresXml {
public:
    // lineaZona: the line of the zone's own element, where a field nobody
    // noted points (see Linea).
    explicit tLugaresXml(uint32_t lineaZona = 0, const tLugaresXml* exterior = nullptr)
        : lineaZona_(lineaZona), exterior_(exterior)
    {
        // One allocation per zone inside another: a transaction notes a few dozen fields.
        if (exterior != nullptr) lineas_.reserve(kLugaresPorZona);
    }

    // The field's value came from (or its fact was seen at) that line. A
    // later note of the same field replaces the earlier one.
    void Anota(tCampoXml campo, uint32_t linea) { lineas_.emplace_back(campo.campo, linea); }
    // Reads a text and notes its line: campo = leido.first at line leido.second.
    void Lee(std::string& campo, std::pair<std::string, uint32_t> leido)
    {
        campo = std::move(leido.first);
        Anota(campo, leido.second);
    }

    // The line noted for the field, here or in an outer zone; the zone's own
    // line when nobody noted it: a reader leaves a field unnoted only where the
    // file lacks the element and all its containers below the zone, and a
    // verification never stops over a line.
    uint32_t Linea(tCampoXml campo) const;
    uint32_t LineaZona() const { return lineaZona_; }

private:
    static constexpr std::size_t kLugaresPorZona = 64;

    // Whether the field was noted here or in an outer zone, and where.
    bool Busca(const void* campo, uint32_t& linea) const;

    uint32_t lineaZona_;
    const tLugaresXml* exterior_;
    // A few dozen per zone: a vector scanned from its end beats a map.
    std::vector<std::pair<const void*, uint32_t>> lineas_;
};
