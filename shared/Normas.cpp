#include "shared/Normas.h"

#include <algorithm>

const tNormaVerificada* BuscaNormaVerificada(std::string_view codigo)
{
    for (const tNormaVerificada& norma : kNormasVerificadas)
        if (norma.codigo == codigo) return &norma;
    return nullptr;
}

std::vector<std::string> DevuelveFicherosAjustes()
{
    std::vector<std::string> ficheros;
    const auto anade = [&](std::string_view nombre) {
        if (!nombre.empty() && std::find(ficheros.begin(), ficheros.end(), nombre) == ficheros.end())
            ficheros.emplace_back(nombre);
    };
    for (const tNormaVerificada& norma : kNormasVerificadas) anade(norma.catalogo);
    for (const tNormaVerificada& norma : kNormasVerificadas) anade(norma.esquema);
    for (const char* tabla : kTablasReferencia) anade(tabla);
    return ficheros;
}
