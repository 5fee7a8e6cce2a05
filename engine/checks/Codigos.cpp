/*
 * Validates enumerated codes and looks codes up in the reference tables returned by
 * DameTablaCodigos and DameTablaPaises. Flat norms trim the code and accept any code when the
 * table is unreadable; XML norms match the code exactly.
 */
#include "engine/checks/Codigos.h"

#include "engine/checks/Cadenas.h"
#include "engine/checks/Referencias.h"

namespace {

bool TablaContiene(const tTablaCodigos& tabla, std::string_view codigo)
{
    // An empty code never matches, whatever the table holds.
    return !codigo.empty() && tabla.codigos.contains(std::string(codigo));
}

} // namespace

bool compruebaTipo(std::string_view tipo)
{
    const auto recortado = RecortaBlancos(tipo);
    return recortado.empty() || recortado == "0" || recortado == "1" || recortado == "2";
}

bool CompruebaTipoAdeudo(std::string_view tipoadeudo)
{
    return tipoadeudo == "FNAL" || tipoadeudo == "FRST" || tipoadeudo == "OOFF" || tipoadeudo == "RCUR";
}

bool CompruebaTipoPropositoMotivoPlano(const std::string& dirTabla, std::string_view codigo,
                                       const std::string& Fichero)
{
    const auto recortado = RecortaBlancos(codigo);
    // A blank code passes except for the rejection-reason table, where a code is required.
    if (recortado.empty()) return Fichero != kFicheroMotivoRechazo;
    const auto& tabla = DameTablaCodigos(dirTabla, Fichero);
    // A table that cannot be read accepts every code.
    return !tabla.legible || TablaContiene(tabla, recortado);
}

bool compruebaTipoPropositoMotivoXML(std::string_view codigo, const std::string& Fichero)
{
    // The code is not trimmed here, and there is no fallback for an unreadable table: the code
    // must be in the set.
    return TablaContiene(DameTablaCodigos(Fichero), codigo);
}

std::string ExtraeMetodoPago(std::string_view MetodoPago, std::string_view Iban, const std::string& dirpub)
{
    if (MetodoPago == "CHK") return "CHEQUES";
    if (MetodoPago != "TRF") return "SIN DEFINIR";
    const auto& paises = DameTablaPaises(dirpub, kFicheroPaises);
    if (!paises.legible) return {};
    // The IBAN's first two characters are the country key, so "ES91…" looks up "ES"; an unknown
    // key gives "SIN DEFINIR".
    const auto pais = paises.esSepaPorIso.find(std::string(Trozo(Iban, 1, 2)));
    if (pais == paises.esSepaPorIso.end()) return "SIN DEFINIR";
    return pais->second ? "TRANSFERENCIAS SEPA" : "TRANSFERENCIAS NO SEPA";
}
