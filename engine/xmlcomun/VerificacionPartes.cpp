#include "engine/xmlcomun/VerificacionPartes.h"

#include "engine/checks/Cadenas.h"
#include "engine/checks/UtilesGlobales.h"

namespace {

bool Falta(std::string_view texto, bool enBlanco) { return enBlanco ? EsBlanco(texto) : texto.empty(); }

// The identification by Othr: one, with an Id, and a scheme name (when
// given) with exactly one of code and proprietary name.
void CompruebaOtra(int32_t items, std::string_view id, bool conEsquema, std::string_view codigo,
                   std::string_view propietario, const tCodigosOtra& c, tParte& parte)
{
    if (items > 1) return parte.Registra(c.varias, "<Othr>");
    if (EsBlanco(id)) parte.Registra(c.sinId, "<Id>");
    if (!conEsquema) return;
    if (codigo.empty() && propietario.empty()) parte.Registra(c.sinEsquema, c.etiquetaEsquema);
    if (!codigo.empty() && !propietario.empty()) parte.Registra(c.ambos, c.etiquetaEsquema);
}

void CompruebaPersonaFisica(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte)
{
    if (p.existeFechaNacimiento) {
        if (!EsBlanco(p.identificacionPersonaFisica)) return parte.Registra(c.nacimientoYOtra, "<PrvtId>");
        if (!EsFechayHoraValida(p.fechaNacimiento, {}, false)) parte.Registra(c.fechaNacimiento, "<BirthDt>");
        if (Falta(p.ciudadNacimiento, c.lugarEnBlanco)) parte.Registra(c.lugarNacimiento, "<CityOfBirth>");
        if (Falta(p.paisNacimiento, c.lugarEnBlanco)) parte.Registra(c.lugarNacimiento, "<CtryOfBirth>");
        return;
    }
    CompruebaOtra(p.itemsPersonaFisica, p.identificacionPersonaFisica, p.existeNombreEsquema, p.CodigoPersonaFisica,
                  p.propietarioPersonaFisica, c.fisica, parte);
}

void CompruebaPersonaJuridica(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte)
{
    if (p.existeBic) {
        if (!EsBlanco(p.identificacionPersonaJuridica)) parte.Registra(c.juridicaBicYOtra, "<OrgId>");
        return;
    }
    CompruebaOtra(p.itemsPersonaJuridica, p.identificacionPersonaJuridica, p.existeNombreEsquema,
                  p.codigoPersonaJuridica, p.propietarioPersonaJuridica, c.juridica, parte);
}

} // namespace

void CompruebaOtraParte(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte)
{
    if (c.nombre != 0 && Falta(p.nombre, c.nombreEnBlanco)) parte.Registra(c.nombre, "<Nm>");
    if (p.esPersonaFisica) CompruebaPersonaFisica(p, c, parte);
    else if (p.esPersonaJuridica) CompruebaPersonaJuridica(p, c, parte);
}

void CompruebaReferenciaAcreedor(std::string_view identificador, bool esPresentador, std::string_view contenedor,
                                 const tPosicionXml& posicion, tRegistroHallazgos& registro)
{
    for (const int32_t codigo : DevuelveErroresRefAcreedorXML(identificador, esPresentador))
        registro.Registra(codigo, posicion, {contenedor, "<Id>", identificador});
}
