#include "engine/entry/AjustesNorma.h"

#include <filesystem>
#include <fstream>
#include <span>

#include "engine/checks/Relleno.h"
#include "engine/reports/Catalogo.h"
#include "engine/reports/Errores.h"
#include "engine/reports/FicherosLog.h"
#include "shared/Normas.h"

namespace {

// The codes of each catalogue shipped with the engine, read from data/PUB by the build.
#include "CodigosCatalogos.inc"

struct tCodigosCatalogo {
    std::string_view catalogo;
    std::span<const int32_t> codigos;
};

const tCodigosCatalogo kCodigosExigidos[] = {
    {kCatalogoXml, kCodigosCatalogoXml},
    {kCatalogo19S, kCodigosCatalogo19S},
    {kCatalogo34S, kCodigosCatalogo34S},
};

std::span<const int32_t> CodigosExigidos(std::string_view catalogo)
{
    for (const tCodigosCatalogo& fila : kCodigosExigidos)
        if (fila.catalogo == catalogo) return fila.codigos;
    return {};
}

bool EsLegible(const std::string& ruta)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(ruta, ec) && std::ifstream(ruta, std::ios::binary).good();
}

// A catalogue without entries silences every code as surely as no catalogue;
// one that grades with a letter it does not know, or lacks codes, is as unfit.
std::optional<tAjusteIlegible> CompruebaCatalogo(const std::string& rutaPub, std::string_view nombre)
{
    const std::string ruta = rutaPub + std::string(nombre);
    if (!EsLegible(ruta)) return tAjusteIlegible{std::string(nombre), {}};
    // Read once for the whole verification: the verifier grades from this same reading.
    const tCatalogo& catalogo = DameCatalogo(ruta);
    if (catalogo.valores.empty()) return tAjusteIlegible{std::string(nombre), {}};
    std::string fallo = DevuelveFalloCatalogo(catalogo, CodigosExigidos(nombre));
    if (!fallo.empty()) return tAjusteIlegible{std::string(nombre), std::move(fallo)};
    return std::nullopt;
}

} // namespace

std::optional<tAjusteIlegible> DevuelveAjusteIlegible(const std::string& rutaPub, std::string_view catalogo,
                                                      std::string_view esquema)
{
    if (std::optional<tAjusteIlegible> fallo = CompruebaCatalogo(rutaPub, catalogo)) return fallo;
    if (!esquema.empty() && !EsLegible(rutaPub + std::string(esquema)))
        return tAjusteIlegible{std::string(esquema), {}};
    for (std::string_view tabla : kTablasReferencia)
        if (!EsLegible(rutaPub + std::string(tabla))) return tAjusteIlegible{std::string(tabla), {}};
    return std::nullopt;
}

bool EscribeAjusteIlegible(const std::string& FicheroLog, bool esPlano, const std::string& rutaPub,
                           const tAjusteIlegible& ajuste)
{
    // The name and the fault first, the folder last: a flat description is cut at 200 characters.
    const std::string mensaje = ajuste.fallo.empty()
                                    ? "No se puede leer el fichero de ajustes " + ajuste.nombre + " de la carpeta " +
                                          rutaPub
                                    : "El fichero de ajustes " + ajuste.nombre + " no es válido: " + ajuste.fallo +
                                          " (carpeta " + rutaPub + ")";
    const std::string codigo(kCodigoAjusteIlegible);
    if (!esPlano) return escribeErrorEnLog(FicheroLog, "ERROR", codigo, mensaje, "0");
    // The flat layout: kind, code, description of 200 characters, record and column.
    return AnsiParaUTF8("E;" + codigo + ";" + NormalizaCadena(mensaje, 200) + ";0;0;\r\n", FicheroLog);
}
