/*
 * Checks a party's name and identification by the codes of its role. A private person is judged by
 * birth data or by Othr, an organisation by BIC or by Othr. Each code is recorded through tParte
 * at the line of the field it judges. Also runs the creditor-identifier checks and decides which
 * structured-address finding an address draws.
 */
#include "engine/xmlcomun/VerificacionPartes.h"

#include "engine/checks/Cadenas.h"
#include "engine/checks/UtilesGlobales.h"

namespace {

// enBlanco chooses whether a text of only blanks counts as missing, or only an empty one.
bool Falta(std::string_view texto, bool enBlanco) { return enBlanco ? EsBlanco(texto) : texto.empty(); }

// The identification by Othr: one, with an Id, and a scheme name (when
// given) with exactly one of code and proprietary name.
void CompruebaOtra(const int32_t& items, const std::string& id, const bool& conEsquema, const std::string& codigo,
                   const std::string& propietario, const tCodigosOtra& c, tParte& parte)
{
    // More than one Othr is recorded alone, at the count's line, and ends the check; no per-Othr
    // finding follows.
    if (items > 1) return parte.Registra(c.varias, items);
    if (EsBlanco(id)) parte.Registra(c.sinId, id);
    if (!conEsquema) return;
    // Both scheme findings point at one field chosen by the table: the code's line, or the place
    // where the scheme name's presence was noted.
    const tCampoXml esquema = c.lugarEsquema == tLugarEsquema::Codigo ? tCampoXml(codigo) : tCampoXml(conEsquema);
    if (codigo.empty() && propietario.empty()) parte.Registra(c.sinEsquema, esquema);
    if (!codigo.empty() && !propietario.empty()) parte.Registra(c.ambos, esquema);
}

void CompruebaPersonaFisica(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte)
{
    if (p.existeFechaNacimiento) {
        // Birth data together with another identification draws one finding and stops, so the date
        // and place are then not judged.
        if (!EsBlanco(p.identificacionPersonaFisica)) return parte.Registra(c.nacimientoYOtra, p.esPersonaFisica);
        if (!EsFechayHoraValida(p.fechaNacimiento, {}, false)) parte.Registra(c.fechaNacimiento, p.fechaNacimiento);
        // City and country are judged apart under the same code. A birth with neither draws that
        // code twice, once at each field's line.
        if (Falta(p.ciudadNacimiento, c.lugarEnBlanco)) parte.Registra(c.lugarNacimiento, p.ciudadNacimiento);
        if (Falta(p.paisNacimiento, c.lugarEnBlanco)) parte.Registra(c.lugarNacimiento, p.paisNacimiento);
        return;
    }
    CompruebaOtra(p.itemsPersonaFisica, p.identificacionPersonaFisica, p.existeNombreEsquema, p.CodigoPersonaFisica,
                  p.propietarioPersonaFisica, c.fisica, parte);
}

void CompruebaPersonaJuridica(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte)
{
    if (p.existeBic) {
        // When a BIC is present, only its clash with another identification is judged; the Othr
        // checks do not run.
        if (!EsBlanco(p.identificacionPersonaJuridica)) parte.Registra(c.juridicaBicYOtra, p.esPersonaJuridica);
        return;
    }
    CompruebaOtra(p.itemsPersonaJuridica, p.identificacionPersonaJuridica, p.existeNombreEsquema,
                  p.codigoPersonaJuridica, p.propietarioPersonaJuridica, c.juridica, parte);
}

} // namespace

void CompruebaOtraParte(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte)
{
    if (c.nombre != 0 && Falta(p.nombre, c.nombreEnBlanco)) parte.Registra(c.nombre, p.nombre);
    // A party flagged as neither gets only the name check. When both flags are set, the
    // private-person branch wins.
    if (p.esPersonaFisica) CompruebaPersonaFisica(p, c, parte);
    else if (p.esPersonaJuridica) CompruebaPersonaJuridica(p, c, parte);
}

void CompruebaReferenciaAcreedor(const std::string& identificador, bool esPresentador, const tPosicionXml& posicion,
                                 tRegistroHallazgos& registro)
{
    // Each code the identifier yields is recorded at the identifier's own line.
    for (const int32_t codigo : DevuelveErroresRefAcreedorXML(identificador, esPresentador))
        registro.Registra(codigo, posicion, identificador);
}

tFaltaDireccion DevuelveFaltaDireccion(const tDireccionParte& direccion, std::string_view fechaSolicitada)
{
    const tDireccionPostal& forma = direccion.forma;
    // Nothing is found when the address is absent, when it has more than two lines (which keep
    // their own finding), or when the requested date does not yet require a structured address.
    if (!direccion.existe || forma.lineas > 2 || !ExigeDireccionEstructurada(fechaSolicitada))
        return tFaltaDireccion::Ninguna;
    switch (ClasificaDireccion(forma)) {
    case tFormaDireccion::SoloLineas:
        // Free lines without a country draw nothing here.
        return forma.pais ? tFaltaDireccion::SoloLineas : tFaltaDireccion::Ninguna;
    case tFormaDireccion::Incompleta:
        return tFaltaDireccion::Incompleta;
    default:
        return tFaltaDireccion::Ninguna;
    }
}
