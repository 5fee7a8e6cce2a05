/*
 * Checks one payment block's own values and its originator, as a table of rules applied in order
 * at the block's position. Several rows depend on the payment method the walk derived into
 * indicadores.MetodoPago (SEPA transfers, non-SEPA transfers or cheques) rather than on the raw
 * PmtMtd code. The address rows depend on esBloqueCheques, so FijaClaseDeBloque and the method
 * must be set before compruebaDatosInformacionDelPago runs. Small accessors give each row the
 * field its finding points at, and the last row always runs the originator identification test.
 */
#include "engine/verif34xml/VerificacionPago34Xml.h"

#include <string>

#include "engine/checks/Cadenas.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/xmlcomun/CamposXml.h"
#include "engine/xmlcomun/VerificacionPartes.h"
#include "shared/Codificacion.h"
#include "shared/Tipos.h"

namespace {

using tRegla = tReglaXml<tDatosPago34>;

// Upper bound of a block's declared count; 0 fails as well. Example: "100000" parses but exceeds
// it, so 2007 is recorded.
constexpr int64_t kMaximoOperaciones = 99999;
// The originator's identification: a Spanish tax identifier and a three-character suffix.
constexpr std::size_t kLargoIdentificacion = 12;
// Trozo positions count from 1: characters 1 to 9 are the tax identifier, 10 to 12 the suffix.
constexpr std::size_t kLargoTaxId = 9;

// Compared exactly with indicadores.MetodoPago, the method derived for the block, not with PmtMtd.
constexpr std::string_view kSepa = "TRANSFERENCIAS SEPA";
constexpr std::string_view kNoSepa = "TRANSFERENCIAS NO SEPA";
constexpr std::string_view kCheques = "CHEQUES";

const tBloqueCabeceraInformacionDelPago& P(const tDatosPago34& d) { return d.pago; }
const tInformacionOrdyBenef& Ordenante(const tDatosPago34& d) { return d.pago.DatosDelOrdenante; }
const tInformacionOrdyBenef& Ultimo(const tDatosPago34& d) { return d.pago.DatosDelUltimoOrdenante; }
bool Metodo(const tDatosPago34& d, std::string_view metodo) { return d.indicadores.MetodoPago == metodo; }
// Used by the address-length and ultimate-debtor name-length rows, so those apply to cheque blocks
// too.
bool NoSepaOCheques(const tDatosPago34& d) { return Metodo(d, kNoSepa) || Metodo(d, kCheques); }

tCampoXml Operaciones(const tDatosPago34& d) { return P(d).NumeroOperaciones; }
tCampoXml Suma(const tDatosPago34& d) { return P(d).ControlSuma; }
tCampoXml CampoBic(const tDatosPago34& d) { return P(d).BICEntidadOrdenante; }
const std::string& Bic(const tDatosPago34& d) { return P(d).BICEntidadOrdenante; }
// Name rows pick kLargoNombreSepa or kLargoNombreNoSepa by derived method, so a cheque block's
// originator name has no length row.
tCampoXml NombreOrdenante(const tDatosPago34& d) { return Ordenante(d).nombre; }
tCampoXml NombreUltimo(const tDatosPago34& d) { return Ultimo(d).nombre; }
tCampoXml OtraEntidad(const tDatosPago34& d) { return d.indicadores.OthrDentroDeDbrtAgt; }
// The country part of a BIC, its fifth and sixth characters.
std::string_view PaisDelBic(const tDatosPago34& d) { return Trozo(P(d).BICEntidadOrdenante, 5, 2); }
// An empty BIC skips the format row and both country rows.
bool HayBic(const tDatosPago34& d) { return !P(d).BICEntidadOrdenante.empty(); }

// The address rows point at the address element's presence flag.
tCampoXml DireccionOrdenante(const tDatosPago34& d) { return Ordenante(d).direccionPostal.existe; }
// Cheque blocks are outside the structured-address rule.
tFaltaDireccion FaltaDireccion(const tDatosPago34& d)
{
    // So 2240 and 2241 never fire for a cheque block.
    if (P(d).esBloqueCheques) return tFaltaDireccion::Ninguna;
    return DevuelveFaltaDireccion(Ordenante(d).direccionPostal, P(d).FechaDeEjecucion);
}

// The BIC rows only look at a BIC when no other identification stands for it.
bool BicSinOtra(const tDatosPago34& d) { return !d.indicadores.ExisteOthrEnDbtrAgt; }

bool NumeroDeOperacionesErroneo(std::string_view operaciones)
{
    int64_t valor = 0;
    // Short-circuits: an unparsable count is never compared, and "0" parses but fails valor < 1.
    return !CampoNumerico(operaciones, valor) || valor < 1 || valor > kMaximoOperaciones;
}

// The originator is identified by a Spanish tax identifier of 9 characters
// with a suffix of 3, as an organisation or as a person.
bool IdentificacionOrdenanteValida(const tInformacionOrdyBenef& o)
{
    const std::string& juridica = o.identificacionPersonaJuridica;
    const std::string& fisica = o.identificacionPersonaFisica;
    // Fails when neither identification has 12 characters; otherwise passes when either one's
    // first nine characters pass the tax-identifier test.
    if (NumeroCaracteres(juridica) != kLargoIdentificacion && NumeroCaracteres(fisica) != kLargoIdentificacion)
        return false;
    return Verificar_CIF_NIF(Trozo(juridica, 1, kLargoTaxId), "NO") ||
           Verificar_CIF_NIF(Trozo(fisica, 1, kLargoTaxId), "NO");
}

void CompruebaIdentificacionOrdenante(const tDatosPago34& d, tRegistroHallazgos& registro)
{
    const tInformacionOrdyBenef& o = Ordenante(d);
    if (IdentificacionOrdenanteValida(o)) return;
    const tPosicionXml posicion = PosicionBloque(d.NumeroOrdenante);
    // 2205 points at the person's identification when present, else the organisation's, else the
    // originator element's presence flag.
    if (!o.identificacionPersonaFisica.empty()) registro.Registra(2205, posicion, o.identificacionPersonaFisica);
    else if (!o.identificacionPersonaJuridica.empty())
        registro.Registra(2205, posicion, o.identificacionPersonaJuridica);
    else registro.Registra(2205, posicion, d.indicadores.existeBloqueOrdenanteCabPago);
}

// One row per rule, in the order the checks run.
const tRegla kReglasPago[] = {
    // Identification, method, totals, local instrument and date.
    {2005,
     [](const auto& d) { return tCampoXml(P(d).identificacionInformacionPago); },
     [](const auto& d) { return EsBlanco(P(d).identificacionInformacionPago); }},
    {2006, [](const auto& d) { return tCampoXml(P(d).MetodoDePago); },
     [](const auto& d) { return P(d).MetodoDePago != "TRF" && P(d).MetodoDePago != "CHK"; }},
    {2222, Operaciones,
     [](const auto& d) {
         // Leading zeros or blanks have their own code apart from the numeric test below; both
         // need the NbOfTxs tag.
         return d.indicadores.ExisteEtiquetaNbOfTxs && cadenaConCerosOBlancosPorLaIzquierda(P(d).NumeroOperaciones);
     }},
    {2007, Operaciones,
     [](const auto& d) {
         // Absent counts are never judged here; an absent block count is also left out of the
         // totals comparison.
         return d.indicadores.ExisteEtiquetaNbOfTxs && NumeroDeOperacionesErroneo(P(d).NumeroOperaciones);
     },
     kSiNo},
    {2223, Suma,
     [](const auto& d) {
         // Like the count, the sum is only judged when the block carries it, by three rows in
         // turn.
         return d.indicadores.ExisteCtrlSumOrdenante && CompruebaCadenaDeImporteErronea(P(d).ControlSuma);
     }},
    {2008, Suma,
     [](const auto& d) { return d.indicadores.ExisteCtrlSumOrdenante && !importeValido(P(d).ControlSuma); }, kSiNo},
    {2100, Suma,
     [](const auto& d) { return d.indicadores.ExisteCtrlSumOrdenante && CompruebaImporteA0(P(d).ControlSuma); }},
    {2208,
     [](const auto& d) { return tCampoXml(d.indicadores.PrtyBajoInstrumentoLocal); },
     [](const auto& d) { return d.indicadores.PrtyBajoInstrumentoLocal; }},
    {2009, [](const auto& d) { return tCampoXml(P(d).FechaDeEjecucion); },
     [](const auto& d) { return !EsFechayHoraValida(P(d).FechaDeEjecucion, "", false); }},

    // The originator.
    {2063, NombreOrdenante, [](const auto& d) { return EsBlanco(Ordenante(d).nombre); }},
    {2104, NombreOrdenante,
     [](const auto& d) { return Metodo(d, kNoSepa) && NumeroCaracteres(Ordenante(d).nombre) > kLargoNombreNoSepa; }},
    {2108, NombreOrdenante,
     [](const auto& d) { return Metodo(d, kSepa) && NumeroCaracteres(Ordenante(d).nombre) > kLargoNombreSepa; }},
    {2202, [](const auto& d) { return tCampoXml(Ordenante(d).pais); },
     [](const auto& d) { return !EsBlanco(Ordenante(d).direccion) && EsBlanco(Ordenante(d).pais); }},
    {2064, [](const auto& d) { return tCampoXml(Ordenante(d).pais); },
     [](const auto& d) { return !Ordenante(d).pais.empty() && !compruebaIso(Ordenante(d).pais); }},
    {2105, [](const auto& d) { return tCampoXml(Ordenante(d).direccion); },
     [](const auto& d) { return NoSepaOCheques(d) && NumeroCaracteres(Ordenante(d).direccion) > kLargoDireccion; }},
    {2089,
     [](const auto& d) { return tCampoXml(d.indicadores.MasDeDosLineasDeDireccionOrd); },
     [](const auto& d) { return d.indicadores.MasDeDosLineasDeDireccionOrd; }},
    {2240, DireccionOrdenante, [](const auto& d) { return FaltaDireccion(d) == tFaltaDireccion::SoloLineas; }},
    {2241, DireccionOrdenante, [](const auto& d) { return FaltaDireccion(d) == tFaltaDireccion::Incompleta; }},

    // The originator's account: an IBAN, never another identification.
    {2018, [](const auto& d) { return tCampoXml(P(d).IdentificacionBBAN); },
     [](const auto& d) { return !EsBlanco(P(d).IdentificacionBBAN); }},
    {2018,
     [](const auto& d) { return tCampoXml(d.indicadores.ExisteEspacioBBANOrdenante); },
     [](const auto& d) { return d.indicadores.ExisteEspacioBBANOrdenante; }, kSiNo},
    {2011, [](const auto& d) { return tCampoXml(P(d).Iban); },
     [](const auto& d) { return !EsBlanco(P(d).Iban) && !verificaCodigoIBAN(P(d).Iban); }, kSiNo},

    // The originator's agent.
    {2014, CampoBic,
     [](const auto& d) { return BicSinOtra(d) && HayBic(d) && !compruebaBICsegunNorma(Bic(d)); }},
    {2230, CampoBic,
     [](const auto& d) { return BicSinOtra(d) && (Bic(d) == kNoFacilitado || Bic(d) == "NOTREQUIRED"); }, kSiNo},
    {2030, CampoBic,
     [](const auto& d) {
         // Runs only for a BIC whose country is a SEPA one: the IBAN's first two characters must
         // match the BIC's country under CoincideIban_Bic; a BIC from elsewhere gets 2234 instead.
         return BicSinOtra(d) && HayBic(d) && EsSepa(PaisDelBic(d)) &&
                !CoincideIban_Bic(Trozo(P(d).Iban, 1, 2), PaisDelBic(d), d.dirpub);
     },
     kSiNo},
    {2234, CampoBic, [](const auto& d) { return BicSinOtra(d) && HayBic(d) && !EsSepa(PaisDelBic(d)); },
     kSiNo},
    {2206, OtraEntidad,
     [](const auto& d) {
         // An Othr under the agent is reported unless it holds kNoFacilitado, and 2232 follows
         // whenever the flag for an Othr is set.
         return !d.indicadores.OthrDentroDeDbrtAgt.empty() && d.indicadores.OthrDentroDeDbrtAgt != kNoFacilitado;
     }},
    {2232, OtraEntidad, [](const auto& d) { return d.indicadores.ExisteOthrEnDbtrAgt; }},

    // The block's ultimate debtor.
    {2097, [](const auto& d) { return tCampoXml(d.indicadores.existeBloqueUltOrdenanteCabPago); },
     [](const auto& d) { return d.indicadores.existeBloqueUltOrdenanteCabPago && Metodo(d, kCheques); }},
    {2101, NombreUltimo,
     [](const auto& d) { return NoSepaOCheques(d) && NumeroCaracteres(Ultimo(d).nombre) > kLargoNombreNoSepa; }},
    {2109, NombreUltimo,
     [](const auto& d) { return Metodo(d, kSepa) && NumeroCaracteres(Ultimo(d).nombre) > kLargoNombreSepa; }},
    {2092,
     [](const auto& d) { return tCampoXml(d.indicadores.DireccionPostalEnUltimoOrdenante); },
     [](const auto& d) { return d.indicadores.DireccionPostalEnUltimoOrdenante; }},

    {.cuando = [](const auto&) { return true; }, .comprobacion = CompruebaIdentificacionOrdenante},
};

} // namespace

void FijaClaseDeBloque(tBloqueCabeceraInformacionDelPago& pago)
{
    // Exact matches: any other method leaves both flags false.
    pago.esBloqueCheques = pago.MetodoDePago == "CHK";
    pago.EsBloqueTransferencias = pago.MetodoDePago == "TRF";
}

void compruebaDatosInformacionDelPago(const tDatosPago34& datos, tRegistroHallazgos& registro)
{
    // Every row's finding sits at the block's position, from the zero-based block number.
    AplicaReglas(kReglasPago, datos, registro, PosicionBloque(datos.NumeroOrdenante));
}
