/*
 * Records coded findings in the shared findings list, but only those the catalogue of the
 * publication folder reports. Each row carries the catalogue's text and severity, the line looked
 * up in the zone a tEnZonaXml has set, and the block marker. Uncoded findings skip the catalogue
 * and always go in as errors.
 */
#include "engine/xmlcomun/ReglasXml.h"

#include <utility>

#include "engine/reports/Errores.h"

namespace {

// Callers number blocks from 0 and the marker shows them from 1, so block 0 gives "1" and "0"
// stays the group header's.
std::string MarcaDeBloque(int64_t bloque) { return std::to_string(bloque + 1); }

} // namespace

tPosicionXml PosicionCabecera() { return {"0"}; }

tPosicionXml PosicionBloque(int64_t bloque) { return {MarcaDeBloque(bloque)}; }

tRegistroHallazgos::tRegistroHallazgos(tListaAvisos& ListaDeAvisos, std::string dirpub)
    : ListaDeAvisos_(ListaDeAvisos), dirpub_(std::move(dirpub))
{
}

bool tRegistroHallazgos::EstaInformado(int32_t codigo) const
{
    std::string severidad;
    return CompruebaErrorEnEncuesta(dirpub_, std::to_string(codigo), severidad);
}

uint32_t tRegistroHallazgos::Linea(tCampoXml campo) const
{
    return lugares_ != nullptr ? lugares_->Linea(campo) : 0;
}

bool tRegistroHallazgos::Registra(int32_t codigo, const tPosicionXml& posicion, tCampoXml campo)
{
    const std::string numero = std::to_string(codigo);
    std::string severidad;
    // An unreported code adds no row and returns false; CompruebaTotales relies on that result to
    // tell whether a field was recorded. The severity filled in here is written with the row.
    if (!CompruebaErrorEnEncuesta(dirpub_, numero, severidad)) return false;
    GuardaErrorEnListadoAvisos(ListaDeAvisos_, numero, Errores::devuelveError(dirpub_, codigo),
                               std::to_string(Linea(campo)), posicion.marca, severidad);
    return true;
}

bool tRegistroHallazgos::RegistraEnLineaCero(int32_t codigo, const std::string& marca)
{
    const std::string numero = std::to_string(codigo);
    std::string severidad;
    if (!CompruebaErrorEnEncuesta(dirpub_, numero, severidad)) return false;
    GuardaErrorEnListadoAvisos(ListaDeAvisos_, numero, Errores::devuelveError(dirpub_, codigo), "0", marca, severidad);
    return true;
}

void tRegistroHallazgos::RegistraError(const std::string& codigo, const std::string& mensaje, const std::string& linea,
                                       const std::string& marca)
{
    GuardaErrorEnListadoAvisos(ListaDeAvisos_, codigo, mensaje, linea, marca, "ERROR");
}

void tRegistroHallazgos::RegistraErrorEn(const std::string& codigo, const std::string& mensaje,
                                         const tPosicionXml& posicion, tCampoXml campo)
{
    GuardaErrorEnListadoAvisos(ListaDeAvisos_, codigo, mensaje, std::to_string(Linea(campo)), posicion.marca, "ERROR");
}
