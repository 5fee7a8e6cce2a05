#include "client/InformeJson.h"

#include <cstdint>
#include <new>

#include <nlohmann/json.hpp>

#include "client/TextoPlano.h"
#include "client/TextosVerificacion.h"
#include "shared/Codificacion.h"

namespace {

// Keys keep the order a reader expects: file, norm, verdict, status, the
// filter's adjustments, findings, summary.
using json = nlohmann::ordered_json;

const char* DevuelveEstado(tVeredicto veredicto)
{
    switch (veredicto) {
    case tVeredicto::Correcta:
        return "correct";
    case tVeredicto::CorrectaConAvisos:
        return "warnings";
    case tVeredicto::Erronea:
        return "errors";
    case tVeredicto::NormaDesconocida:
        return "unknown";
    case tVeredicto::Ilegible:
        break;
    }
    return "unreadable";
}

// Positions are digits once read; one that is not (never written by the
// engine) reads as 0, as the window sorts it.
json Posicion(const std::string& texto) { return LeeNumero(texto).value_or(0); }

// The block of an XML finding: the payment block's number, 0 for the group
// header, or the text "XSD" for schema findings.
json Bloque(const std::string& bloque)
{
    if (const std::optional<uint64_t> numero = LeeNumero(bloque)) return *numero;
    return bloque;
}

json Hallazgo(const tHallazgo& hallazgo, bool esXml)
{
    json objeto = {{"severity", hallazgo.severidad == "ERROR" ? "error" : "warning"}, {"code", hallazgo.codigo}};
    if (esXml) {
        objeto["line"] = Posicion(hallazgo.fila);
        objeto["block"] = Bloque(hallazgo.bloque);
    } else {
        objeto["record"] = Posicion(hallazgo.fila);
        objeto["column"] = Posicion(hallazgo.columna);
    }
    objeto["description"] = hallazgo.descripcion;
    return objeto;
}

json Ajuste(const tAjusteDelFiltro& ajuste)
{
    json objeto = {{"description", ajuste.descripcion}};
    if (ajuste.posicion) objeto["offset"] = *ajuste.posicion;
    return objeto;
}

// A name that is not UTF-8 is read as the 8-bit code page, as the working copy's is.
std::string TextoDeNombre(const std::string& nombre) { return EsUtf8Valido(nombre) ? nombre : Cp1252AUtf8(nombre); }

std::string Json(const std::string& fichero, const tResultadoVerificacion& resultado)
{
    const bool normaConocida =
        resultado.veredicto != tVeredicto::NormaDesconocida && resultado.veredicto != tVeredicto::Ilegible;
    const bool esXml = resultado.norma.starts_with('U');
    json hallazgos = json::array();
    for (const tHallazgo& hallazgo : resultado.hallazgos) hallazgos.push_back(Hallazgo(hallazgo, esXml));
    json ajustes = json::array();
    for (const tAjusteDelFiltro& ajuste : resultado.ajustes) ajustes.push_back(Ajuste(ajuste));
    const std::string copiaAjustada = resultado.copiaAjustada.string();

    const json objeto = {
        {"file", TextoDeNombre(fichero)},
        {"norm", normaConocida ? json(resultado.norma) : json(nullptr)},
        {"verdict", DevuelveMensajeVeredicto(resultado)},
        {"status", DevuelveEstado(resultado.veredicto)},
        {"adjustments", resultado.ajustes.size()},
        {"adjustment_list", std::move(ajustes)},
        {"adjusted_copy", copiaAjustada.empty() ? json(nullptr) : json(TextoDeNombre(copiaAjustada))},
        {"findings", std::move(hallazgos)},
        {"summary", resultado.resumen},
    };
    // Texts from the engine's files are UTF-8 by now; a stray byte must not
    // stop the output.
    return objeto.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

std::string DevuelveJsonResultado(const std::string& fichero, const tResultadoVerificacion& resultado)
{
    try {
        return Json(fichero, resultado);
    } catch (const std::bad_alloc&) {
        // A result too large to write fails alone; the array stays whole.
        return Json(fichero, DevuelveVerificacionFallida(std::current_exception()));
    }
}
