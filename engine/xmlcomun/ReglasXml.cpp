#include "engine/xmlcomun/ReglasXml.h"

#include <utility>

#include "engine/reports/Errores.h"
#include "engine/xmlcomun/LineaError.h"

namespace {

// "<InstdAmt Ccy=\"EUR\">" closes as "</InstdAmt>".
std::string EtiquetaDeCierre(std::string_view apertura)
{
    if (apertura.starts_with('<')) apertura.remove_prefix(1);
    const auto fin = apertura.find_first_of(" >");
    return "</" + std::string(apertura.substr(0, fin)) + ">";
}

std::string MarcaDeBloque(int64_t bloque) { return std::to_string(bloque + 1); }

} // namespace

tPosicionXml PosicionCabecera() { return {tZonaXml::Cabecera, 0, 0, "0"}; }

tPosicionXml PosicionBloque(int64_t bloque) { return {tZonaXml::Bloque, bloque, 0, MarcaDeBloque(bloque)}; }

tPosicionXml PosicionTransaccion(int64_t bloque, int64_t transaccion)
{
    return {tZonaXml::Transaccion, bloque, transaccion, MarcaDeBloque(bloque)};
}

tRegistroHallazgos::tRegistroHallazgos(tListaAvisos& ListaDeAvisos, std::string dirpub, std::string FicheroXml,
                                       std::string TipoFichero)
    : ListaDeAvisos_(ListaDeAvisos), dirpub_(std::move(dirpub)), FicheroXml_(std::move(FicheroXml)),
      TipoFichero_(std::move(TipoFichero))
{
}

bool tRegistroHallazgos::EstaInformado(int32_t codigo) const
{
    std::string severidad;
    return CompruebaErrorEnEncuesta(dirpub_, std::to_string(codigo), severidad);
}

bool tRegistroHallazgos::Registra(int32_t codigo, const tPosicionXml& posicion, const tLugarXml& lugar)
{
    const std::string numero = std::to_string(codigo);
    std::string severidad;
    if (!CompruebaErrorEnEncuesta(dirpub_, numero, severidad)) return false;
    Anade(numero, severidad, Errores::devuelveError(dirpub_, codigo), posicion, lugar);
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
                                         const tPosicionXml& posicion, const tLugarXml& lugar)
{
    Anade(codigo, "ERROR", mensaje, posicion, lugar);
}

void tRegistroHallazgos::Anade(const std::string& codigo, const std::string& severidad, const std::string& mensaje,
                               const tPosicionXml& posicion, const tLugarXml& lugar)
{
    ultimaLinea_ = DevuelveLineaError(std::string(lugar.contenedor), std::string(lugar.valor),
                                                 std::string(lugar.etiqueta), EtiquetaDeCierre(lugar.etiqueta),
                                                 FicheroXml_, std::string(1, static_cast<char>(posicion.zona)),
                                                 TipoFichero_, posicion.bloque, posicion.transaccion);
    GuardaErrorEnListadoAvisos(ListaDeAvisos_, codigo, mensaje, ultimaLinea_, posicion.marca, severidad);
}
