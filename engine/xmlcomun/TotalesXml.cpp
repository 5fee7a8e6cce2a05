#include "engine/xmlcomun/TotalesXml.h"

#include <charconv>

int64_t EnteroOCero(std::string_view texto)
{
    int64_t valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return error == std::errc{} && fin == texto.data() + texto.size() ? valor : 0;
}

std::string LineaResumen(std::initializer_list<std::string_view> textos, int64_t documentos, int64_t centimos)
{
    std::string linea;
    for (const std::string_view texto : textos) {
        linea += texto;
        linea += ';';
    }
    return linea + std::to_string(documentos) + ";" + std::to_string(centimos);
}
