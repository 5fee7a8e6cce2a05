// The filter report "(Filtrado).txt": where in the file the filter replaced
// or dropped a byte, and which byte it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class tTipoFiltro { Plano, Xml };

// Counts every recorded byte and keeps the first `limite` for the report.
class tRegistroFiltrado {
public:
    explicit tRegistroFiltrado(std::size_t limite) : limite_(limite) {}

    void Anota(std::uint64_t posicion, unsigned char valor)
    {
        if (anotados_.size() < limite_) anotados_.emplace_back(posicion, valor);
        ++total_;
    }

    std::uint64_t Total() const { return total_; }

    // Writes the report, Windows-1252 with CR LF line ends, when at least one
    // byte was recorded. A report that cannot be written is not a reason to
    // stop the verification.
    void EscribeInforme(const std::string& fichero, tTipoFiltro tipo) const;

private:
    std::size_t limite_;
    std::vector<std::pair<std::uint64_t, unsigned char>> anotados_;
    std::uint64_t total_ = 0;
};
