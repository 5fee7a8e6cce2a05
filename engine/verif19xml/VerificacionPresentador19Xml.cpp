/*
 * Checks a pain.008 group header by running a table of rules, in order, through AplicaReglas at
 * the header's position. Each row gives a finding code, the field the finding is attached to, and
 * the condition that raises it. A header that is missing altogether yields the single finding 1116
 * and no rule runs. The last row passes the initiating party to the shared party checks, and only
 * when the header's ExisteBloquePresentador fact is set.
 */
#include "engine/verif19xml/VerificacionPresentador19Xml.h"

#include "engine/checks/Cadenas.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/verif19xml/VerificacionAdicionales19Xml.h"
#include "engine/xmlcomun/CamposXml.h"
#include "shared/Codificacion.h"

namespace {

using tRegla = tReglaXml<tDatosCabecera19>;

constexpr std::size_t kLargoMaximoNombre = 70;

// Field selectors: each names the header field that a rule's finding is attached to.
tCampoXml Documentos(const tDatosCabecera19& c) { return c.presentador.documentos; }
tCampoXml Importes(const tDatosCabecera19& c) { return c.presentador.importes; }
tCampoXml FechaCreacion(const tDatosCabecera19& c) { return c.presentador.FechaCreacion; }
tCampoXml Nombre(const tDatosCabecera19& c) { return c.presentador.nombrePresentador; }

void CompruebaParteIniciadora(const tDatosCabecera19& c, tRegistroHallazgos& registro)
{
    // No block fact is passed because it only counts for figure 3. Block number 0 gives the
    // presenter's findings the first block's marker.
    CompruebaAdicionales19Sepa(kFiguraPresentador, c.presentador.OpcionalesPresentador, nullptr, 0, registro);
}

// One row per rule, in the order the checks run.
const tRegla kReglasCabecera[] = {
    {1210,
     Documentos,
     [](const auto& c) { return cadenaConCerosOBlancosPorLaIzquierda(c.presentador.documentos); }},
    {1001,
     Documentos,
     [](const auto& c) {
         // CampoNumerico fills valor, but only whether the parse succeeds is used.
         int64_t valor = 0;
         return !CampoNumerico(c.presentador.documentos, valor);
     },
     kSiNo},
    {1211,
     Importes,
     [](const auto& c) {
         // Both amount rules first require CtrlSum to carry a value, so an absent CtrlSum raises
         // neither 1211 nor 1002.
         return c.indicadores.ExisteCtrlSumPresentador && CompruebaCadenaDeImporteErronea(c.presentador.importes);
     }},
    {1002,
     Importes,
     [](const auto& c) { return c.indicadores.ExisteCtrlSumPresentador && !importeValido(c.presentador.importes); },
     kSiNo},
    {1019, Nombre, [](const auto& c) { return EsBlanco(c.presentador.nombrePresentador); }},
    {1102,
     Nombre,
     [](const auto& c) {
         // Length is counted in characters after trimming blanks. A name of 70 characters with
         // trailing spaces passes, and one of 71 characters after trimming raises 1102.
         return NumeroCaracteres(RecortaBlancos(c.presentador.nombrePresentador)) > kLargoMaximoNombre;
     },
     kSiNo},
    {1096,
     [](const auto& c) { return tCampoXml(c.presentador.IdentifMensaje); },
     [](const auto& c) { return c.presentador.IdentifMensaje.empty(); }},
    {1004,
     FechaCreacion,
     [](const auto& c) { return !FechaHoraCreacionValida(c.presentador.FechaCreacion); }},
    {.cuando = [](const auto& c) { return c.indicadores.ExisteBloquePresentador; },
     .comprobacion = CompruebaParteIniciadora},
};

} // namespace

void CompruebaValoresVerifPresentador19xml(const tDatosCabecera19& cabecera, tRegistroHallazgos& registro)
{
    // A missing group header records 1116 and returns before any rule in the table runs.
    if (cabecera.indicadores.NoExisteGrpHdr) {
        registro.Registra(1116, PosicionCabecera(), cabecera.indicadores.NoExisteGrpHdr);
        return;
    }
    AplicaReglas(kReglasCabecera, cabecera, registro, PosicionCabecera());
}
