// The norms the engine verifies, as the code the callers name them by.
#pragma once

#include <optional>
#include <string_view>

enum class tNorma { E19S, E34S, U19, U34 };

// "E19S", "E34S", "U19" or "U34"; nothing for any other text.
std::optional<tNorma> NormaDeCodigo(std::string_view codigo);
std::string_view CodigoDeNorma(tNorma norma);

// A direct-debit norm (Norma 19.14, pain.008) rather than a transfer one.
inline bool EsNormaDeAdeudos(tNorma norma) { return norma == tNorma::E19S || norma == tNorma::U19; }
