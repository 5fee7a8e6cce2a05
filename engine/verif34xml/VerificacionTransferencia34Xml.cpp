/*
 * Checks one individual transaction of a payment-information block and records each finding at the
 * block's position. It first classes the transaction as a cheque, a SEPA transfer or a non-SEPA
 * transfer from its IBAN and its other account identification.
 * compruebaDatosInformacionTransferencia is the entry point: on the block's first transaction it
 * fixes the class and checks the block's parties; it stops on a later transaction whose class
 * differs, or on a cheque/transfer mismatch with the block; otherwise it runs four tables of
 * tRegla rows through AplicaReglas. Most rows pair a finding code with a selector for the field to
 * report and a condition over tDatos, while rows with .cuando run a checker that records findings
 * itself. Findings that are reported once per block depend on flags in the tComprobadosBloque34
 * that the caller passes, so the same object has to be passed for every transaction of a block.
 */
#include "engine/verif34xml/VerificacionTransferencia34Xml.h"

#include <array>
#include <string>

#include "engine/checks/Cadenas.h"
#include "engine/checks/Referencias.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/verif34xml/VerificacionAdicionales34Xml.h"
#include "engine/xmlcomun/CamposXml.h"
#include "engine/xmlcomun/VerificacionPartes.h"
#include "shared/Codificacion.h"
#include "shared/Tipos.h"

namespace {

using tDatos = tDatosTransferencia34;
using tRegla = tReglaXml<tDatos>;

// Amount strings longer than this many characters give 2091: "12345678.90" has 11 characters and
// passes, while "123456789.00" has 12 and is reported.
constexpr std::size_t kLargoImporte = 11;
// A non-SEPA transaction whose unstructured remittance text is longer than this gives 2115.
constexpr std::size_t kLargoConceptoNoSepa = 70;
// A cheque may carry up to this many unstructured remittance items before 2096 fires; any other
// transaction is reported by 2095 as soon as it has more than one.
constexpr int32_t kLineasConceptoCheque = 4;

// Delivery methods a cheque instruction may carry (2121); the value is compared exactly, without
// trimming.
constexpr std::array<std::string_view, 7> kFormasDeEntrega = {"CRCD", "CRDB", "MLCD", "MLDB", "PUDB", "RGCD", "RGDB"};
// Charge bearer codes a non-SEPA transaction may carry (2023); the transaction's value is trimmed
// before it is compared.
constexpr std::array<std::string_view, 4> kClausulasDeGastos = {"SLEV", "CRED", "SHAR", "DEBT"};

// Compares the value exactly against each entry in turn; an empty value matches nothing, because
// no entry is empty.
template <std::size_t N>
bool EsUnoDe(std::string_view valor, const std::array<std::string_view, N>& valores)
{
    for (const std::string_view v : valores)
        if (valor == v) return true;
    return false;
}

// Shorthands for what the rows read.
const tBloqueCabeceraInformacionDelPago& P(const tDatos& d) { return d.pago(); }
const tIndicadoresPago34& FP(const tDatos& d) { return d.bloque.indicadores; }
const tBloqueInformacionTransferenciaIndividual& T(const tDatos& d) { return d.transferencia; }
const tIndicadoresTransferencia34& FT(const tDatos& d) { return d.indicadores; }
const tTipoDePago34& TipoBloque(const tDatos& d) { return d.pago().TipoDePago; }
const tTipoDePago34& TipoPropio(const tDatos& d) { return d.transferencia.TipoDePago; }

bool Sepa(const tDatos& d) { return d.clase() == kTransferenciaSepa; }
bool NoSepa(const tDatos& d) { return d.clase() == kTransferenciaNoSepa; }
bool Cheque(const tDatos& d) { return d.clase() == kCheque; }
// Defined as the negation of Sepa, so it covers cheques, non-SEPA transfers and any other value
// d.clase() may return.
bool NoSepaOCheque(const tDatos& d) { return !Sepa(d); }

// Cheque blocks are outside the structured-address rule.
tFaltaDireccion FaltaDireccion(const tDatos& d)
{
    // Cheque blocks give Ninguna, so rows 2240 and 2241 never fire there; otherwise
    // DevuelveFaltaDireccion judges the creditor's postal address against the block's execution
    // date.
    if (P(d).esBloqueCheques) return tFaltaDireccion::Ninguna;
    return DevuelveFaltaDireccion(T(d).DatosBeneficiario.direccionPostal, P(d).FechaDeEjecucion);
}

bool Presente(std::string_view valor) { return !valor.empty(); }
// Presente tests only for emptiness, while ConValor also rejects blank text, so a value made only
// of spaces is present but has no value.
bool ConValor(std::string_view valor) { return !EsBlanco(valor); }
// Counts with NumeroCaracteres rather than the string's size, and the test is strict: a text
// exactly at the limit passes.
bool MasLargoQue(std::string_view texto, std::size_t largo) { return NumeroCaracteres(texto) > largo; }

tCampoXml Importe(const tDatos& d) { return T(d).Importe; }
tCampoXml CampoBic(const tDatos& d) { return T(d).BICEntidadBeneficiario; }
tCampoXml AgenteBeneficiario(const tDatos& d) { return FT(d).ExisteCdtrAgt; }
tCampoXml NombreBeneficiario(const tDatos& d) { return T(d).DatosBeneficiario.nombre; }
tCampoXml CuentaBeneficiario(const tDatos& d) { return FT(d).ExisteCdtrAcct; }
tCampoXml GastosPropios(const tDatos& d) { return T(d).ClausulaDeGastos; }
tCampoXml GastosBloque(const tDatos& d) { return P(d).clausulaDeGastos; }
tCampoXml DireccionBeneficiario(const tDatos& d) { return T(d).DatosBeneficiario.direccionPostal.existe; }
const std::string& BicBeneficiario(const tDatos& d) { return T(d).BICEntidadBeneficiario; }
// Characters 5 and 6 of the BIC, which hold its country code, counted from 1 in the same way
// Trozo(IBAN, 1, 2) takes an IBAN's first two characters.
std::string_view PaisBicBeneficiario(const tDatos& d) { return Trozo(T(d).BICEntidadBeneficiario, 5, 2); }
// True only for a non-empty BIC other than kNoFacilitado; the SEPA rows 2029 and 2181 need it so
// that an absent BIC or the kNoFacilitado value is not format-checked.
bool BicFacilitado(const tDatos& d) { return Presente(BicBeneficiario(d)) && BicBeneficiario(d) != kNoFacilitado; }
// An empty BIC is neither a SEPA country's nor well formed.
bool BicNoSepaErroneo(const tDatos& d)
{
    // Both conditions must hold, so a malformed BIC whose country is a SEPA country does not count
    // here; on non-SEPA transfers row 2235 reports that case.
    return !EsSepa(PaisBicBeneficiario(d)) && !compruebaBICsegunNorma(BicBeneficiario(d));
}
tCampoXml IbanBeneficiario(const tDatos& d) { return T(d).IBAN; }
tCampoXml OtraCuenta(const tDatos& d) { return T(d).IdentificacionBBAN; }
tCampoXml Concepto(const tDatos& d) { return T(d).concepto; }

// Reported once per block: the finding sets its flag.
template <bool tComprobadosBloque34::*kComprobado>
void UnaVezPorBloque(const tDatos& d, tRegistroHallazgos& registro, int32_t codigo, tCampoXml campo)
{
    // The flag is set only when Registra returns true. d is const, but comprobados is reached
    // through it, so the write lands in the caller's per-block object. The .cuando rows test this
    // flag before they call here, so later transactions of the same block skip the row.
    if (registro.Registra(codigo, PosicionBloque(d.bloque.NumeroOrdenante), campo)) d.comprobados.*kComprobado = true;
}

void CompruebaUltimoOrdenante(const tDatos& d, tRegistroHallazgos& registro)
{
    compruebaInformacionAdicional(kParteUltimoOrdenante, T(d).DatosUltimoOrdenante, d.clase(), d.bloque.NumeroOrdenante,
                                  registro);
}

void CompruebaBeneficiario(const tDatos& d, tRegistroHallazgos& registro)
{
    compruebaInformacionAdicional(kParteBeneficiario, T(d).DatosBeneficiario, d.clase(), d.bloque.NumeroOrdenante,
                                  registro);
}

void CompruebaUltimoBeneficiario(const tDatos& d, tRegistroHallazgos& registro)
{
    compruebaInformacionAdicional(kParteUltimoBeneficiario, T(d).DatosUltimoBeneficiario, d.clase(),
                                  d.bloque.NumeroOrdenante, registro);
}

bool PrtLctnValido(std::string_view lugar)
{
    // Position 1 must hold '1' or '2', and positions 2 and 3 must each hold a digit from '0' to
    // '2', counted as CaracterEn counts them: '1','0','2' passes, while a '3' in position 2 fails.
    const auto enRango = [](char c, char hasta) { return c >= '0' && c <= hasta; };
    return (CaracterEn(lugar, 1) == '1' || CaracterEn(lugar, 1) == '2') && enRango(CaracterEn(lugar, 2), '2') &&
           enRango(CaracterEn(lugar, 3), '2');
}

bool CategoriaAceptada(const tDatos& d, std::string_view codigo)
{
    // Callers pass a code that is already trimmed; compruebaTipoPropositoMotivoXML looks it up
    // with the path d.bloque.dirpub + kFicheroTipos. Row 2041 makes the same call with
    // kFicheroPropositos.
    return compruebaTipoPropositoMotivoXML(codigo, d.bloque.dirpub + kFicheroTipos);
}

// Ultimate debtor placement and the payment identification.
const tRegla kReglasUltimoOrdenanteEIdentificacion[] = {
    {2106,
     [](const auto& d) { return tCampoXml(FT(d).existeBloqueUltOrdenanteInfTrans); },
     [](const auto& d) { return FP(d).existeBloqueUltOrdenanteCabPago && FT(d).existeBloqueUltOrdenanteInfTrans; }},
    {2114, [](const auto& d) { return tCampoXml(FP(d).existeBloqueUltOrdenanteCabPago); },
     [](const auto& d) { return FP(d).existeBloqueUltOrdenanteCabPago && NoSepa(d); }},
    {2116,
     [](const auto& d) { return tCampoXml(FT(d).existeBloqueUltBeneficiarioInfTrans); },
     [](const auto& d) { return FT(d).existeBloqueUltBeneficiarioInfTrans && NoSepaOCheque(d); }},
    {2016,
     [](const auto& d) { return tCampoXml(T(d).identificacionDeLaInstruccion); },
     [](const auto& d) { return Cheque(d) && T(d).identificacionDeLaInstruccion.empty(); }},
    {2017,
     [](const auto& d) { return tCampoXml(T(d).IdentificacionExtremoAExtremo); },
     [](const auto& d) { return T(d).IdentificacionExtremoAExtremo.empty(); }},
};

// Payment type details: instruction priority, service level, local
// instrument and category purpose, given in the block or in the transaction.
const tRegla kReglasTipoDePago[] = {
    {.cuando =
         [](const auto& d) {
             // Once per block: after this row records its finding, the flag keeps later cheque
             // transactions of the same block from reaching UnaVezPorBloque again.
             return Cheque(d) && Presente(TipoBloque(d).PrioridadDeLaInstruccion) &&
                    !d.comprobados.ComprobadoPrioridadInstruccionEnPago;
         },
     .comprobacion =
         [](const tDatos& d, tRegistroHallazgos& registro) {
             UnaVezPorBloque<&tComprobadosBloque34::ComprobadoPrioridadInstruccionEnPago>(
                 d, registro, 2045, TipoBloque(d).PrioridadDeLaInstruccion);
         }},
    {2046,
     [](const auto& d) { return tCampoXml(TipoBloque(d).PrioridadDeLaInstruccion); },
     [](const auto& d) {
         const std::string& prioridad = TipoBloque(d).PrioridadDeLaInstruccion;
         // HIGH and NORM are the only values accepted for a SEPA block's priority; an empty
         // priority is not checked.
         return Sepa(d) && Presente(prioridad) && prioridad != "HIGH" && prioridad != "NORM";
     }},
    {2047,
     [](const auto& d) { return tCampoXml(TipoPropio(d).PrioridadDeLaInstruccion); },
     [](const auto& d) { return Sepa(d) && Presente(TipoPropio(d).PrioridadDeLaInstruccion); }},
    {2050,
     [](const auto& d) { return tCampoXml(TipoPropio(d).CodigoNivelServicio); },
     [](const auto& d) { return NoSepaOCheque(d) && Presente(TipoPropio(d).CodigoNivelServicio); }},
    {.cuando =
         [](const auto& d) {
             // Follows the same once-per-block pattern as the cheque priority row, and reuses code
             // 2050 from the transaction-level row just above it.
             return NoSepaOCheque(d) && Presente(TipoBloque(d).CodigoNivelServicio) &&
                    !d.comprobados.ComprobadoCodigoNivelServicioEnPago;
         },
     .comprobacion =
         [](const tDatos& d, tRegistroHallazgos& registro) {
             UnaVezPorBloque<&tComprobadosBloque34::ComprobadoCodigoNivelServicioEnPago>(
                 d, registro, 2050, TipoBloque(d).CodigoNivelServicio);
         }},
    {2051,
     [](const auto& d) { return tCampoXml(TipoBloque(d).CodigoNivelServicio); },
     [](const auto& d) {
         // A SEPA block's service level must be exactly "SEPA", with no trimming; row 2053 applies
         // the same test to the transaction's own service level.
         return Sepa(d) && Presente(TipoBloque(d).CodigoNivelServicio) && TipoBloque(d).CodigoNivelServicio != "SEPA";
     }},
    {2053,
     [](const auto& d) { return tCampoXml(TipoPropio(d).CodigoNivelServicio); },
     [](const auto& d) {
         return Sepa(d) && Presente(TipoPropio(d).CodigoNivelServicio) && TipoPropio(d).CodigoNivelServicio != "SEPA";
     }},

    // Local instrument: only SEPA transfers carry one, and only the same-day code.
    {2210,
     [](const auto& d) { return tCampoXml(FT(d).PrtyBajoInstrumentoLocalAdeudo); },
     [](const auto& d) { return FT(d).PrtyBajoInstrumentoLocalAdeudo; }},
    {2054, [](const auto& d) { return tCampoXml(TipoBloque(d).CodigoInstrumentoLocal); },
     [](const auto& d) { return NoSepaOCheque(d) && Presente(TipoBloque(d).CodigoInstrumentoLocal); }},
    {2054, [](const auto& d) { return tCampoXml(FP(d).PrtyBajoInstrumentoLocal); },
     [](const auto& d) { return NoSepaOCheque(d) && FP(d).PrtyBajoInstrumentoLocal; }},
    {2054,
     [](const auto& d) { return tCampoXml(TipoPropio(d).CodigoInstrumentoLocal); },
     [](const auto& d) { return NoSepaOCheque(d) && Presente(TipoPropio(d).CodigoInstrumentoLocal); }},
    {2054,
     [](const auto& d) { return tCampoXml(FT(d).PrtyBajoInstrumentoLocalAdeudo); },
     [](const auto& d) { return NoSepaOCheque(d) && FT(d).PrtyBajoInstrumentoLocalAdeudo; }},
    {2055, [](const auto& d) { return tCampoXml(TipoBloque(d).CodigoInstrumentoLocal); },
     [](const auto& d) {
         return Sepa(d) && Presente(TipoBloque(d).CodigoInstrumentoLocal) && FP(d).PrtyBajoInstrumentoLocal;
     }},
    {2207,
     [](const auto& d) { return tCampoXml(TipoBloque(d).CodigoInstrumentoLocal); },
     [](const auto& d) {
         // Any block local instrument other than "SDCL" on a SEPA transfer gives 2207. Row 2055
         // reports separately when the block also has the Prty flag set alongside a code.
         return Sepa(d) && Presente(TipoBloque(d).CodigoInstrumentoLocal) &&
                TipoBloque(d).CodigoInstrumentoLocal != "SDCL";
     }},
    {2209,
     [](const auto& d) { return tCampoXml(TipoPropio(d).CodigoInstrumentoLocal); },
     [](const auto& d) {
         return Sepa(d) && Presente(TipoPropio(d).CodigoInstrumentoLocal) &&
                TipoPropio(d).CodigoInstrumentoLocal != "SDCL";
     }},
    {2056,
     [](const auto& d) { return tCampoXml(TipoPropio(d).CodigoInstrumentoLocal); },
     [](const auto& d) {
         // Mirrors 2055 for the transaction's own local instrument, using its own Prty flag.
         return Sepa(d) && Presente(TipoPropio(d).CodigoInstrumentoLocal) && FT(d).PrtyBajoInstrumentoLocalAdeudo;
     }},

    // Category purpose: a code of the table, never a proprietary one, and none on a cheque.
    {2026, [](const auto& d) { return tCampoXml(TipoBloque(d).PrtryTipoDeTransferencia); },
     [](const auto& d) { return ConValor(TipoBloque(d).PrtryTipoDeTransferencia); }},
    {2027,
     [](const auto& d) { return tCampoXml(TipoPropio(d).PrtryTipoDeTransferencia); },
     [](const auto& d) { return ConValor(TipoPropio(d).PrtryTipoDeTransferencia); }},
    {.cuando =
         [](const auto& d) {
             return Cheque(d) && Presente(TipoBloque(d).CodigoTipoDeTransferencia) &&
                    !d.comprobados.ComprobadoTipoTransEnPago;
         },
     .comprobacion =
         [](const tDatos& d, tRegistroHallazgos& registro) {
             UnaVezPorBloque<&tComprobadosBloque34::ComprobadoTipoTransEnPago>(
                 d, registro, 2058, TipoBloque(d).CodigoTipoDeTransferencia);
         }},
    {2058,
     [](const auto& d) { return tCampoXml(TipoPropio(d).CodigoTipoDeTransferencia); },
     [](const auto& d) { return Cheque(d) && Presente(TipoPropio(d).CodigoTipoDeTransferencia); }},
    {2062,
     [](const auto& d) { return tCampoXml(TipoBloque(d).CodigoTipoDeTransferencia); },
     [](const auto& d) {
         const std::string& codigo = TipoBloque(d).CodigoTipoDeTransferencia;
         // The block's code is skipped on cheques, where the once-per-block 2058 row already
         // reports it, while the transaction's code below is looked up for every class. Both codes
         // are trimmed before the lookup, and blank codes are ignored.
         return !Cheque(d) && ConValor(codigo) && !CategoriaAceptada(d, RecortaBlancos(codigo));
     }},
    {2062,
     [](const auto& d) { return tCampoXml(TipoPropio(d).CodigoTipoDeTransferencia); },
     [](const auto& d) {
         const std::string& codigo = TipoPropio(d).CodigoTipoDeTransferencia;
         return ConValor(codigo) && !CategoriaAceptada(d, RecortaBlancos(codigo));
     }},
};

// Amount, cheque instruction and charges, whatever the payment type.
const tRegla kReglasImporteChequeYGastos[] = {
    {2224,
     Importe,
     [](const auto& d) { return CompruebaCadenaDeImporteErronea(T(d).Importe); }},
    {2019, Importe, [](const auto& d) { return !CompruebaImporteAdmitido(T(d).Importe); }},
    {2091, Importe, [](const auto& d) { return CompruebaImporteA0(T(d).Importe); }},
    {2091, Importe, [](const auto& d) { return MasLargoQue(T(d).Importe, kLargoImporte); }},
    {2113, Importe, [](const auto& d) { return T(d).Divisa != "EUR"; }},

    // Only a cheque has a cheque instruction.
    {2024,
     [](const auto& d) { return tCampoXml(FT(d).VieneInformacionInstruccionDeCheques); },
     [](const auto& d) { return FT(d).VieneInformacionInstruccionDeCheques && !Cheque(d); }},
    {2120,
     [](const auto& d) { return tCampoXml(T(d).InstruccionDeCheque.tipoDeCheque); },
     [](const auto& d) {
         const std::string& tipo = T(d).InstruccionDeCheque.tipoDeCheque;
         // Checked only when cheque instruction data is present and the transaction is a cheque; a
         // blank type is ignored, and any other type than BCHQ is reported.
         return FT(d).VieneInformacionInstruccionDeCheques && Cheque(d) && ConValor(tipo) && tipo != "BCHQ";
     }},
    {2121,
     [](const auto& d) { return tCampoXml(T(d).InstruccionDeCheque.FormaDeEntrega); },
     [](const auto& d) {
         const std::string& forma = T(d).InstruccionDeCheque.FormaDeEntrega;
         // Uses the same guards as the cheque type row; a non-blank delivery method outside
         // kFormasDeEntrega is reported.
         return FT(d).VieneInformacionInstruccionDeCheques && Cheque(d) && ConValor(forma) &&
                !EsUnoDe(forma, kFormasDeEntrega);
     }},
    {2122,
     [](const auto& d) { return tCampoXml(T(d).InstruccionDeCheque.LugarDeImpresion); },
     [](const auto& d) {
         const std::string& lugar = T(d).InstruccionDeCheque.LugarDeImpresion;
         // Uses the same guards again; a non-blank print location is reported when it fails
         // PrtLctnValido.
         return FT(d).VieneInformacionInstruccionDeCheques && Cheque(d) && ConValor(lugar) && !PrtLctnValido(lugar);
     }},

    // Charges: SLEV for a SEPA transfer, stated only in the block; none on a cheque.
    {2086,
     GastosPropios,
     [](const auto& d) { return Presente(T(d).ClausulaDeGastos) && Presente(P(d).clausulaDeGastos); }},
    {.cuando =
         [](const auto& d) {
             // Relies on the block's esBloqueCheques flag rather than the transaction's class, so
             // a later non-cheque transaction that passed CompruebaClaseDeBloque still takes part.
             return P(d).esBloqueCheques && Presente(P(d).clausulaDeGastos) && !d.comprobados.ComprobadoClausulaGastos;
         },
     .comprobacion =
         [](const tDatos& d, tRegistroHallazgos& registro) {
             UnaVezPorBloque<&tComprobadosBloque34::ComprobadoClausulaGastos>(d, registro, 2020,
                                                                              P(d).clausulaDeGastos);
         }},
    {2020,
     GastosPropios,
     [](const auto& d) { return P(d).esBloqueCheques && Presente(T(d).ClausulaDeGastos); },
     kSiNo},
    {2021, GastosBloque,
     [](const auto& d) { return Sepa(d) && Presente(P(d).clausulaDeGastos) && P(d).clausulaDeGastos != "SLEV"; },
     kSiNo},
    {2022, GastosPropios, [](const auto& d) { return Sepa(d) && Presente(T(d).ClausulaDeGastos); }},
    {2023,
     GastosPropios,
     [](const auto& d) {
         // Trimmed before the list comparison, so " SHAR " is accepted, while a blank value is
         // never checked.
         const std::string_view gastos = RecortaBlancos(T(d).ClausulaDeGastos);
         return NoSepa(d) && !gastos.empty() && !EsUnoDe(gastos, kClausulasDeGastos);
     }},
};

// The transaction's parties, its creditor agent and account, its purpose,
// regulatory reporting and remittance information.
const tRegla kReglasPartesYConcepto[] = {
    // The ultimate debtor of the transaction.
    {.cuando = [](const auto& d) { return FT(d).existeBloqueUltOrdenanteInfTrans; },
     .comprobacion = CompruebaUltimoOrdenante},
    {2101,
     [](const auto& d) { return tCampoXml(T(d).DatosUltimoOrdenante.nombre); },
     [](const auto& d) {
         return NoSepaOCheque(d) && MasLargoQue(T(d).DatosUltimoOrdenante.nombre, kLargoNombreNoSepa);
     }},
    {2109,
     [](const auto& d) { return tCampoXml(T(d).DatosUltimoOrdenante.nombre); },
     [](const auto& d) { return Sepa(d) && MasLargoQue(T(d).DatosUltimoOrdenante.nombre, kLargoNombreSepa); }},
    {2094,
     [](const auto& d) { return tCampoXml(FT(d).DireccionPostalEnUltimoOrdenantePorTransferencia); },
     [](const auto& d) { return FT(d).DireccionPostalEnUltimoOrdenantePorTransferencia; }},
    {2118,
     [](const auto& d) { return tCampoXml(T(d).DatosUltimoOrdenante.identificacionPersonaFisica); },
     [](const auto& d) { return NoSepaOCheque(d) && ConValor(T(d).DatosUltimoOrdenante.identificacionPersonaFisica); }},
    {2118,
     [](const auto& d) { return tCampoXml(T(d).DatosUltimoOrdenante.identificacionPersonaJuridica); },
     [](const auto& d) {
         return NoSepaOCheque(d) && ConValor(T(d).DatosUltimoOrdenante.identificacionPersonaJuridica);
     }},

    // The creditor agent: a BIC, or the other identification "NOTPROVIDED" alone.
    {2237, AgenteBeneficiario, [](const auto& d) { return FT(d).etiquetaFinInstnId; }},
    {2237,
     AgenteBeneficiario,
     [](const auto& d) {
         // An agent with none of the three identifications. Such an agent has no BIC, so row 2236
         // below fires for it as well.
         return FT(d).ExisteCdtrAgt && !FT(d).etiquetaFinInstnId && !FT(d).ExisteBICEnCdtrAgt &&
                !FT(d).ExisteOthrEnCdtrAgt;
     }},
    {2236,
     AgenteBeneficiario,
     [](const auto& d) {
         // Fires when the agent lacks the FinInstnId flag and either carries an Othr or lacks a
         // BIC.
         return FT(d).ExisteCdtrAgt && !FT(d).etiquetaFinInstnId &&
                (FT(d).ExisteOthrEnCdtrAgt || !FT(d).ExisteBICEnCdtrAgt);
     }},
    {2238,
     AgenteBeneficiario,
     [](const auto& d) {
         // When an Othr is present, identifBeneficiario must equal kNoFacilitado.
         return FT(d).ExisteCdtrAgt && !FT(d).etiquetaFinInstnId && FT(d).ExisteOthrEnCdtrAgt &&
                T(d).identifBeneficiario != kNoFacilitado;
     }},

    // The creditor agent's BIC: of a SEPA country only on SEPA transfers,
    // and matching the creditor account's country; none for a cheque.
    {2029, CampoBic,
     [](const auto& d) { return NoSepa(d) && FT(d).ExisteCdtrAgt && BicNoSepaErroneo(d); }},
    // Without a creditor agent the transaction is pointed at.
    {2029, AgenteBeneficiario,
     [](const auto& d) { return NoSepa(d) && !FT(d).ExisteCdtrAgt && BicNoSepaErroneo(d); }},
    {2235,
     CampoBic,
     [](const auto& d) { return NoSepa(d) && EsSepa(PaisBicBeneficiario(d)); }},
    {2231,
     CampoBic,
     [](const auto& d) { return !Cheque(d) && FT(d).ExisteCdtrAgt && BicBeneficiario(d) == kNoFacilitado; }},
    {2029,
     CampoBic,
     [](const auto& d) {
         // For SEPA transfers only a supplied BIC is format-checked; a missing agent, an empty BIC
         // or kNoFacilitado skips the check.
         return Sepa(d) && FT(d).ExisteCdtrAgt && BicFacilitado(d) && !compruebaBICsegunNorma(BicBeneficiario(d));
     }},
    {2181,
     CampoBic,
     [](const auto& d) {
         // Compares the IBAN's country, its first two characters, with the BIC's country;
         // CoincideIban_Bic also receives the block's dirpub.
         return Sepa(d) && FT(d).ExisteCdtrAgt && BicFacilitado(d) &&
                !CoincideIban_Bic(Trozo(T(d).IBAN, 1, 2), PaisBicBeneficiario(d), d.bloque.dirpub);
     }},
    {2031,
     CampoBic,
     [](const auto& d) { return Cheque(d) && Presente(BicBeneficiario(d)); }},

    // The creditor.
    {.cuando = [](const auto& d) { return FT(d).existeBLoqueBeneficiarioInfTrans; },
     .comprobacion = CompruebaBeneficiario},
    {2157, NombreBeneficiario, [](const auto& d) { return EsBlanco(T(d).DatosBeneficiario.nombre); }},
    {2103,
     NombreBeneficiario,
     [](const auto& d) { return NoSepaOCheque(d) && MasLargoQue(T(d).DatosBeneficiario.nombre, kLargoNombreNoSepa); }},
    {2107,
     NombreBeneficiario,
     [](const auto& d) { return Sepa(d) && MasLargoQue(T(d).DatosBeneficiario.nombre, kLargoNombreSepa); }},
    {2203,
     [](const auto& d) { return tCampoXml(T(d).DatosBeneficiario.pais); },
     [](const auto& d) { return ConValor(T(d).DatosBeneficiario.direccion) && EsBlanco(T(d).DatosBeneficiario.pais); }},
    {2088,
     [](const auto& d) { return tCampoXml(T(d).DatosBeneficiario.direccion); },
     [](const auto& d) { return NoSepaOCheque(d) && MasLargoQue(T(d).DatosBeneficiario.direccion, kLargoDireccion); }},
    {2090,
     [](const auto& d) { return tCampoXml(FT(d).MasDeDosLineasDeDireccionTrans); },
     [](const auto& d) { return FT(d).MasDeDosLineasDeDireccionTrans; }},
    {2240, DireccionBeneficiario, [](const auto& d) { return FaltaDireccion(d) == tFaltaDireccion::SoloLineas; }},
    {2241, DireccionBeneficiario, [](const auto& d) { return FaltaDireccion(d) == tFaltaDireccion::Incompleta; }},
    {2119,
     [](const auto& d) { return tCampoXml(T(d).DatosBeneficiario.pais); },
     [](const auto& d) { return Presente(T(d).DatosBeneficiario.pais) && !compruebaIso(T(d).DatosBeneficiario.pais); }},
    {2032,
     [](const auto& d) { return tCampoXml(T(d).PaisDeResidencia); },
     [](const auto& d) { return Sepa(d) && Presente(T(d).PaisDeResidencia); }},
    {2033,
     [](const auto& d) { return tCampoXml(T(d).PaisDeResidencia); },
     [](const auto& d) {
         // A residence country is always reported on a SEPA transfer (2032), while on other
         // classes it is only ISO-checked.
         return NoSepaOCheque(d) && Presente(T(d).PaisDeResidencia) && !compruebaIso(T(d).PaisDeResidencia);
     }},

    // The creditor account: an IBAN, and of a SEPA transfer nothing else.
    {2035,
     CuentaBeneficiario,
     [](const auto& d) { return NoSepa(d) && Presente(T(d).IBAN) && Presente(T(d).IdentificacionBBAN); }},
    {2039,
     IbanBeneficiario,
     [](const auto& d) { return NoSepa(d) && Presente(T(d).IBAN) && !verificaCodigoIBAN(T(d).IBAN); },
     kSiNo},
    {2183,
     OtraCuenta,
     [](const auto& d) {
         // On a non-SEPA transfer, an other identification that itself passes as an IBAN is
         // reported. A SEPA class with an empty IBAN arises only for a first transaction whose
         // other identification compruebaCuenta accepts, and rows 2037 and 2038 below report that
         // case.
         return NoSepa(d) && Presente(T(d).IdentificacionBBAN) && verificaCodigoIBAN(T(d).IdentificacionBBAN);
     }},
    {2035,
     CuentaBeneficiario,
     [](const auto& d) { return Sepa(d) && Presente(T(d).IBAN) && Presente(T(d).IdentificacionBBAN); }},
    {2037,
     OtraCuenta,
     [](const auto& d) { return Sepa(d) && Presente(T(d).IdentificacionBBAN); }},
    {2038, IbanBeneficiario, [](const auto& d) { return Sepa(d) && EsBlanco(T(d).IBAN); }},
    {2039,
     IbanBeneficiario,
     [](const auto& d) { return Sepa(d) && !verificaCodigoIBAN(T(d).IBAN); },
     kSiNo},

    // The ultimate creditor.
    {.cuando = [](const auto& d) { return FT(d).existeBloqueUltBeneficiarioInfTrans && Sepa(d); },
     .comprobacion = CompruebaUltimoBeneficiario},
    {2102,
     [](const auto& d) { return tCampoXml(T(d).DatosUltimoBeneficiario.nombre); },
     [](const auto& d) {
         return NoSepaOCheque(d) && MasLargoQue(T(d).DatosUltimoBeneficiario.nombre, kLargoNombreNoSepa);
     }},
    {2110,
     [](const auto& d) { return tCampoXml(T(d).DatosUltimoBeneficiario.nombre); },
     [](const auto& d) { return Sepa(d) && MasLargoQue(T(d).DatosUltimoBeneficiario.nombre, kLargoNombreSepa); }},
    {2093,
     [](const auto& d) { return tCampoXml(FT(d).DireccionPostalEnUltimoBeneficiario); },
     [](const auto& d) { return FT(d).DireccionPostalEnUltimoBeneficiario; }},

    // Purpose, regulatory reporting and remittance information.
    {2028,
     [](const auto& d) { return tCampoXml(T(d).prtryProposito); },
     [](const auto& d) { return ConValor(T(d).prtryProposito); }},
    {2040,
     [](const auto& d) { return tCampoXml(T(d).codigoProposito); },
     [](const auto& d) { return NoSepaOCheque(d) && Presente(T(d).codigoProposito); }},
    {2041,
     [](const auto& d) { return tCampoXml(T(d).codigoProposito); },
     [](const auto& d) {
         return Sepa(d) && Presente(T(d).codigoProposito) &&
                !compruebaTipoPropositoMotivoXML(T(d).codigoProposito, d.bloque.dirpub + kFicheroPropositos);
     }},
    {2201,
     [](const auto& d) { return tCampoXml(FT(d).ExisteRegistroBalanza); },
     [](const auto& d) { return FT(d).ExisteRegistroBalanza; }},
    // A SEPA transfer's structured reference is a creditor reference ("SCOR").
    {2042,
     [](const auto& d) { return tCampoXml(T(d).codigoConcepto); },
     [](const auto& d) {
         // Structured remittance is checked only when the unstructured text is empty. If a code or
         // a reference is present, a code other than SCOR gives 2042 and a blank reference gives
         // 2043, and both may fire for the same transaction.
         return Sepa(d) && T(d).concepto.empty() &&
                (Presente(T(d).codigoConcepto) || Presente(T(d).referenciaConcepto)) && T(d).codigoConcepto != "SCOR";
     }},
    {2043,
     [](const auto& d) { return tCampoXml(T(d).referenciaConcepto); },
     [](const auto& d) {
         return Sepa(d) && T(d).concepto.empty() &&
                (Presente(T(d).codigoConcepto) || Presente(T(d).referenciaConcepto)) &&
                EsBlanco(T(d).referenciaConcepto);
     }},
    {2098,
     [](const auto& d) { return tCampoXml(FT(d).TraeConceptoEstructurado); },
     [](const auto& d) {
         // Uses ConValor, so a code or reference made only of spaces is not reported here, unlike
         // the Presente tests of 2042 and 2043.
         return NoSepaOCheque(d) && (ConValor(T(d).codigoConcepto) || ConValor(T(d).referenciaConcepto));
     }},
    {2204,
     Concepto,
     [](const auto& d) { return FT(d).TraeConceptoDesordenado && EsBlanco(T(d).concepto); }},
    {2115,
     Concepto,
     [](const auto& d) { return NoSepa(d) && MasLargoQue(T(d).concepto, kLargoConceptoNoSepa); }},
    {2095,
     [](const auto& d) { return tCampoXml(FT(d).ItemsConceptoDesordenado); },
     [](const auto& d) { return !Cheque(d) && FT(d).ItemsConceptoDesordenado > 1; }},
    {2096,
     [](const auto& d) { return tCampoXml(FT(d).ItemsConceptoDesordenado); },
     [](const auto& d) { return Cheque(d) && FT(d).ItemsConceptoDesordenado > kLineasConceptoCheque; }},
};

// The block's parties are checked with its first transaction, whose kind
// tells whether they are parties of SEPA transfers.
void CompruebaPartesDelBloque(const tDatos& d, tRegistroHallazgos& registro)
{
    // Runs before any class-mismatch return in the entry point, and checks each party only when
    // its block element exists.
    if (FP(d).existeBloqueOrdenanteCabPago)
        compruebaInformacionAdicional(kParteOrdenante, P(d).DatosDelOrdenante, d.clase(), d.bloque.NumeroOrdenante,
                                      registro);
    if (FP(d).existeBloqueUltOrdenanteCabPago)
        compruebaInformacionAdicional(kParteUltimoOrdenanteBloque, P(d).DatosDelUltimoOrdenante, d.clase(),
                                      d.bloque.NumeroOrdenante, registro);
}

// A cheque in a transfer block, or a transfer in a cheque block, is reported
// once per block and ends that transaction's checks. False when it ends them.
bool CompruebaClaseDeBloque(const tDatos& d, tRegistroHallazgos& registro)
{
    // Each mismatch is registered once per block. After the flag is set, a later mismatching
    // transaction of the same block falls through to true and goes on to the rule tables.
    const tPosicionXml bloque = PosicionBloque(d.bloque.NumeroOrdenante);
    tComprobadosBloque34& c = d.comprobados;
    // The flag is set, and the transaction's checks end, only when Registra returns true.
    if (P(d).esBloqueCheques && !Cheque(d) && !c.ComprobadoInfoPagoNocheque &&
        registro.Registra(2087, bloque, P(d).MetodoDePago)) {
        c.ComprobadoInfoPagoNocheque = true;
        return false;
    }
    if (P(d).EsBloqueTransferencias && Cheque(d) && !c.ComprobadoInfopagoNoTransferencia &&
        registro.Registra(2117, bloque, P(d).MetodoDePago)) {
        c.ComprobadoInfopagoNoTransferencia = true;
        return false;
    }
    return true;
}

// A payment type given where it does not belong: the detailed payment type
// checks are then left out. True when they are to run.
bool CompruebaTipoDePagoPermitido(const tDatos& d, tRegistroHallazgos& registro)
{
    const bool enBloque = FP(d).ExistePmtTpInfEnCabeceraDepago;
    const bool enTransferencia = FT(d).ExistePmtTpInfEnInfoTransferencia;
    const tPosicionXml bloque = PosicionBloque(d.bloque.NumeroOrdenante);
    bool compruebaTipo = true;
    // A payment type at both levels is reported for every such transaction, with no per-block
    // flag.
    if (enBloque && enTransferencia) {
        registro.Registra(2052, bloque, FT(d).ExistePmtTpInfEnInfoTransferencia);
        compruebaTipo = false;
    }
    // A cheque with a block payment type is reported once per block. Once set, the flag makes the
    // final return false for every later transaction of the block, so none of them runs the
    // payment type rows.
    if (enBloque && Cheque(d) && !d.comprobados.ComprobadoPmtTpInfEnPago &&
        registro.Registra(2185, bloque, FP(d).ExistePmtTpInfEnCabeceraDepago)) {
        d.comprobados.ComprobadoPmtTpInfEnPago = true;
        compruebaTipo = false;
    }
    // A cheque carrying its own payment type reuses 2045, the same code kReglasTipoDePago records
    // once per block for a cheque block's priority.
    if (enTransferencia && Cheque(d) && registro.Registra(2045, bloque, FT(d).ExistePmtTpInfEnInfoTransferencia))
        compruebaTipo = false;
    // Example: a later cheque in a block whose flag is already set, with no payment type of its
    // own, gets no finding here yet still returns false.
    return compruebaTipo && !d.comprobados.ComprobadoPmtTpInfEnPago;
}

} // namespace

std::string DevuelveClaseTransferencia(const tBloqueInformacionTransferenciaIndividual& t, bool primera)
{
    // A transaction with neither an IBAN nor another identification is a cheque, whatever its
    // position in the block.
    if (t.IBAN.empty() && t.IdentificacionBBAN.empty()) return kCheque;
    // An IBAN decides alone, by its first two characters, even when another identification is also
    // present: the transaction is SEPA if EsSepa accepts them.
    if (!t.IBAN.empty()) return EsSepa(Trozo(t.IBAN, 1, 2)) ? kTransferenciaSepa : kTransferenciaNoSepa;
    // With only another identification, the transaction is SEPA only if it is the block's first
    // and compruebaCuenta accepts it; any later transaction with only another identification is
    // non-SEPA.
    return primera && compruebaCuenta(t.IdentificacionBBAN) ? kTransferenciaSepa : kTransferenciaNoSepa;
}

bool compruebaDatosInformacionTransferencia(const tDatosPago34& bloque,
                                            tBloqueInformacionTransferenciaIndividual& transferencia,
                                            const tIndicadoresTransferencia34& indicadores, int64_t NumeroTransferencia,
                                            tComprobadosBloque34& comprobados, tRegistroHallazgos& registro)
{
    // Transaction 0 is the block's first and has to be passed before the others, because it fixes
    // the class and checks the block's parties.
    const bool primera = NumeroTransferencia == 0;
    const std::string clase = DevuelveClaseTransferencia(transferencia, primera);
    // A later transaction goes on only when its class equals the esSepa field of the transaction
    // passed in; this function writes that field only for the first transaction.
    const bool avanza = primera || clase == transferencia.esSepa;
    if (primera) transferencia.esSepa = clase;

    // comprobados is passed in so that the once-per-block flags set through d outlive this call.
    const tDatos d{bloque, transferencia, indicadores, NumeroTransferencia, primera, comprobados};
    if (primera) CompruebaPartesDelBloque(d, registro);
    // A class that differs from the first transaction's records 2044 at the block's payment
    // method; this is the only path that returns false.
    if (!avanza) {
        // The block as a whole: its kind is noted at its element.
        registro.Registra(2044, PosicionBloque(bloque.NumeroOrdenante), bloque.indicadores.MetodoPago);
        return false;
    }
    // A cheque/transfer mismatch with the block ends this transaction's checks, but the function
    // still returns true.
    if (!CompruebaClaseDeBloque(d, registro)) return true;

    const tPosicionXml posicion = PosicionBloque(bloque.NumeroOrdenante);
    // The tables are applied in this order. Only the payment type table is conditional, and
    // CompruebaTipoDePagoPermitido may record its own findings before that table is skipped or
    // run.
    AplicaReglas(kReglasUltimoOrdenanteEIdentificacion, d, registro, posicion);
    if (CompruebaTipoDePagoPermitido(d, registro)) AplicaReglas(kReglasTipoDePago, d, registro, posicion);
    AplicaReglas(kReglasImporteChequeYGastos, d, registro, posicion);
    AplicaReglas(kReglasPartesYConcepto, d, registro, posicion);
    return true;
}
