#include "engine/entry/AjustesNorma.h"

#include <filesystem>
#include <fstream>

#include "engine/checks/Relleno.h"
#include "engine/reports/Catalogo.h"
#include "engine/reports/FicherosLog.h"
#include "shared/Normas.h"

namespace {

bool EsLegible(const std::string& ruta)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(ruta, ec) && std::ifstream(ruta, std::ios::binary).good();
}

// A catalogue without entries silences every code as surely as no catalogue.
bool EsCatalogoLegible(const std::string& ruta)
{
    return EsLegible(ruta) && !LeeCatalogo(ruta).valores.empty();
}

} // namespace

std::string DevuelveAjusteIlegible(const std::string& rutaPub, std::string_view catalogo, std::string_view esquema)
{
    if (!EsCatalogoLegible(rutaPub + std::string(catalogo))) return std::string(catalogo);
    if (!esquema.empty() && !EsLegible(rutaPub + std::string(esquema))) return std::string(esquema);
    for (std::string_view tabla : kTablasReferencia)
        if (!EsLegible(rutaPub + std::string(tabla))) return std::string(tabla);
    return {};
}

bool EscribeAjusteIlegible(const std::string& FicheroLog, bool esPlano, const std::string& rutaPub,
                           const std::string& nombre)
{
    // The name first: a flat description is cut at 200 characters.
    const std::string mensaje = "No se puede leer el fichero de ajustes " + nombre + " de la carpeta " + rutaPub;
    const std::string codigo(kCodigoAjusteIlegible);
    if (!esPlano) return escribeErrorEnLog(FicheroLog, "ERROR", codigo, mensaje, "0");
    // The flat layout: kind, code, description of 200 characters, record and column.
    return AnsiParaUTF8("E;" + codigo + ";" + NormalizaCadena(mensaje, 200) + ";0;0;\r\n", FicheroLog);
}
