/*
 * Checks the group header as a table of rules applied in order at the header's position, each row
 * giving a code, the field a finding points at and its test; the last row passes the initiating
 * party to the shared party checks only when that element was read.
 */
#include "engine/verif34xml/VerificacionCabecera34Xml.h"

#include "engine/checks/Cadenas.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/verif34xml/VerificacionAdicionales34Xml.h"
#include "engine/xmlcomun/CamposXml.h"

namespace {

using tRegla = tReglaXml<tDatosCabecera34>;

tCampoXml Mensaje(const tDatosCabecera34& d) { return d.cabecera.identificacionMensaje; }
tCampoXml FechaHora(const tDatosCabecera34& d) { return d.cabecera.fechaHoraCreacion; }
tCampoXml Operaciones(const tDatosCabecera34& d) { return d.cabecera.NumeroOperaciones; }
tCampoXml Suma(const tDatosCabecera34& d) { return d.cabecera.ControlSuma; }

void CompruebaIniciadora(const tDatosCabecera34& d, tRegistroHallazgos& registro)
{
    // The initiating party takes block number 0 and an empty kind, which exempts it from the
    // SEPA-only filter.
    compruebaInformacionAdicional(kParteIniciadora, d.cabecera.parteIniciadora, "", 0, registro);
}

// One row per rule, in the order the checks run.
const tRegla kReglasCabecera[] = {
    {2001, Mensaje, [](const auto& d) { return EsBlanco(d.cabecera.identificacionMensaje); }},
    {2002, FechaHora,
     [](const auto& d) { return !FechaHoraCreacionValida(d.cabecera.fechaHoraCreacion); }},
    {2220, Operaciones,
     [](const auto& d) { return cadenaConCerosOBlancosPorLaIzquierda(d.cabecera.NumeroOperaciones); }},
    {2003, Operaciones,
     [](const auto& d) {
         // Only the parse result matters; the parsed value is thrown away.
         int64_t valor = 0;
         return !CampoNumerico(d.cabecera.NumeroOperaciones, valor);
     },
     kSiNo},
    {2221, Suma,
     [](const auto& d) {
         // Both sum rows are guarded by presence, so a header without a control sum raises
         // neither.
         return d.indicadores.ExisteCtrlSumCabeceraRem && CompruebaCadenaDeImporteErronea(d.cabecera.ControlSuma);
     }},
    {2004, Suma,
     [](const auto& d) { return d.indicadores.ExisteCtrlSumCabeceraRem && !importeValido(d.cabecera.ControlSuma); },
     kSiNo},
    {.cuando = [](const auto& d) { return d.indicadores.existeBloqueIniciadora; },
     .comprobacion = CompruebaIniciadora},
};

} // namespace

void compruebaDatosCabeceraRemesa(const tDatosCabecera34& datos, tRegistroHallazgos& registro)
{
    if (datos.indicadores.NoExisteCstmrCdtTrfInitn) return;
    if (datos.indicadores.NoExisteGrpHdr) {
        // The rules are skipped, since every header field would be missing too.
        registro.Registra(2112, PosicionCabecera(), datos.indicadores.NoExisteGrpHdr);
        return;
    }
    AplicaReglas(kReglasCabecera, datos, registro, PosicionCabecera());
}
