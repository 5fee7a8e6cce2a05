#include "shared/Norma.h"

namespace {

constexpr std::string_view kCodigos[] = {"E19S", "E34S", "U19", "U34"};

} // namespace

std::optional<tNorma> NormaDeCodigo(std::string_view codigo)
{
    for (std::size_t i = 0; i < std::size(kCodigos); ++i)
        if (kCodigos[i] == codigo) return static_cast<tNorma>(i);
    return std::nullopt;
}

std::string_view CodigoDeNorma(tNorma norma) { return kCodigos[static_cast<std::size_t>(norma)]; }
