// One minimal change to a fixture text.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

// The text with the first occurrence of buscado replaced; the test fails
// when buscado is not there, so a stale fixture never passes unchanged.
inline std::string Cambia(std::string texto, std::string_view buscado, std::string_view por)
{
    const std::size_t donde = texto.find(buscado);
    if (donde == std::string::npos) {
        ADD_FAILURE() << "No está en el fichero: " << buscado;
        return texto;
    }
    return texto.replace(donde, buscado.size(), por);
}
