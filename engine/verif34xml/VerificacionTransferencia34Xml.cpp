#include "engine/verif34xml/VerificacionTransferencia34Xml.h"

#include <array>
#include <string>

#include "engine/checks/Cadenas.h"
#include "engine/checks/Referencias.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/verif34xml/VerificacionAdicionales34Xml.h"
#include "engine/xmlcomun/CamposXml.h"
#include "shared/Codificacion.h"

namespace {

using tDatos = tDatosTransferencia34;
using tRegla = tReglaXml<tDatos>;
using tDonde = tDondeRegla<tDatos>;

constexpr std::size_t kLargoImporte = 11;
constexpr std::size_t kLargoConceptoNoSepa = 70;
constexpr int32_t kLineasConceptoCheque = 4;
// The amount's element as the file writes it: amounts are in euros.
constexpr std::string_view kImporteEnEuros = "<InstdAmt Ccy=\"EUR\">";

constexpr std::array<std::string_view, 7> kFormasDeEntrega = {"CRCD", "CRDB", "MLCD", "MLDB", "PUDB", "RGCD", "RGDB"};
constexpr std::array<std::string_view, 4> kClausulasDeGastos = {"SLEV", "CRED", "SHAR", "DEBT"};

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
bool NoSepaOCheque(const tDatos& d) { return !Sepa(d); }

bool Presente(std::string_view valor) { return !valor.empty(); }
bool ConValor(std::string_view valor) { return !EsBlanco(valor); }
bool MasLargoQue(std::string_view texto, std::size_t largo) { return NumeroCaracteres(texto) > largo; }

// An element of the block, though the rule runs for one of its transactions.
tDonde EnPago(std::string_view contenedor, std::string_view etiqueta,
              std::string_view (*valor)(const tDatos&) = nullptr)
{
    return {contenedor, etiqueta, valor, true};
}

std::string_view Importe(const tDatos& d) { return T(d).Importe; }
std::string_view BicBeneficiario(const tDatos& d) { return T(d).BICEntidadBeneficiario; }
std::string_view PaisBicBeneficiario(const tDatos& d) { return Trozo(T(d).BICEntidadBeneficiario, 5, 2); }
bool BicFacilitado(const tDatos& d) { return Presente(BicBeneficiario(d)) && BicBeneficiario(d) != kNoFacilitado; }
// An empty BIC is neither a SEPA country's nor well formed.
bool BicNoSepaErroneo(const tDatos& d)
{
    return !EsSepa(PaisBicBeneficiario(d)) && !compruebaBICsegunNorma(BicBeneficiario(d));
}
std::string_view IbanBeneficiario(const tDatos& d) { return T(d).IBAN; }
std::string_view OtraCuenta(const tDatos& d) { return T(d).IdentificacionBBAN; }
std::string_view Concepto(const tDatos& d) { return T(d).concepto; }

// Reported once per block: the finding sets its flag.
template <bool tComprobadosBloque34::*kComprobado>
void UnaVezPorBloque(const tDatos& d, tRegistroHallazgos& registro, int32_t codigo, const tLugarXml& lugar)
{
    if (registro.Registra(codigo, PosicionBloque(d.bloque.NumeroOrdenante), lugar)) d.comprobados.*kComprobado = true;
}

void CompruebaUltimoOrdenante(const tDatos& d, tRegistroHallazgos& registro)
{
    compruebaInformacionAdicional(kParteUltimoOrdenante, T(d).DatosUltimoOrdenante, d.clase(), d.bloque.NumeroOrdenante,
                                  d.NumeroTransferencia, registro);
}

void CompruebaBeneficiario(const tDatos& d, tRegistroHallazgos& registro)
{
    compruebaInformacionAdicional(kParteBeneficiario, T(d).DatosBeneficiario, d.clase(), d.bloque.NumeroOrdenante,
                                  d.NumeroTransferencia, registro);
}

void CompruebaUltimoBeneficiario(const tDatos& d, tRegistroHallazgos& registro)
{
    compruebaInformacionAdicional(kParteUltimoBeneficiario, T(d).DatosUltimoBeneficiario, d.clase(),
                                  d.bloque.NumeroOrdenante, d.NumeroTransferencia, registro);
}

bool PrtLctnValido(std::string_view lugar)
{
    const auto enRango = [](char c, char hasta) { return c >= '0' && c <= hasta; };
    return (CaracterEn(lugar, 1) == '1' || CaracterEn(lugar, 1) == '2') && enRango(CaracterEn(lugar, 2), '2') &&
           enRango(CaracterEn(lugar, 3), '2');
}

bool CategoriaAceptada(const tDatos& d, std::string_view codigo)
{
    return compruebaTipoPropositoMotivoXML(codigo, d.bloque.dirpub + kFicheroTipos);
}

// Ultimate debtor placement and the payment identification.
const tRegla kReglasUltimoOrdenanteEIdentificacion[] = {
    {2106,
     {"CdtTrfTxInf", "<UltmtDbtr>"},
     [](const auto& d) { return FP(d).existeBloqueUltOrdenanteCabPago && FT(d).existeBloqueUltOrdenanteInfTrans; }},
    {2114, EnPago("PmtInf", "<UltmtDbtr>"),
     [](const auto& d) { return FP(d).existeBloqueUltOrdenanteCabPago && NoSepa(d); }},
    {2116,
     {"CdtTrfTxInf", "<UltmtCdtr>"},
     [](const auto& d) { return FT(d).existeBloqueUltBeneficiarioInfTrans && NoSepaOCheque(d); }},
    {2016,
     {"PmtId", "<InstrId>"},
     [](const auto& d) { return Cheque(d) && T(d).identificacionDeLaInstruccion.empty(); }},
    {2017, {"PmtId", "<EndToEndId>"}, [](const auto& d) { return T(d).IdentificacionExtremoAExtremo.empty(); }},
};

// Payment type details: instruction priority, service level, local
// instrument and category purpose, given in the block or in the transaction.
const tRegla kReglasTipoDePago[] = {
    {.cuando =
         [](const auto& d) {
             return Cheque(d) && Presente(TipoBloque(d).PrioridadDeLaInstruccion) &&
                    !d.comprobados.ComprobadoPrioridadInstruccionEnPago;
         },
     .comprobacion =
         [](const tDatos& d, tRegistroHallazgos& registro) {
             UnaVezPorBloque<&tComprobadosBloque34::ComprobadoPrioridadInstruccionEnPago>(
                 d, registro, 2045, {"PmtTpInf", "<InstrPrty>", TipoBloque(d).PrioridadDeLaInstruccion});
         }},
    {2046,
     EnPago("PmtTpInf", "<InstrPrty>",
            [](const tDatos& d) -> std::string_view { return TipoBloque(d).PrioridadDeLaInstruccion; }),
     [](const auto& d) {
         const std::string& prioridad = TipoBloque(d).PrioridadDeLaInstruccion;
         return Sepa(d) && Presente(prioridad) && prioridad != "HIGH" && prioridad != "NORM";
     }},
    {2047,
     {"PmtTpInf", "<InstrPrty>",
      [](const tDatos& d) -> std::string_view { return TipoPropio(d).PrioridadDeLaInstruccion; }},
     [](const auto& d) { return Sepa(d) && Presente(TipoPropio(d).PrioridadDeLaInstruccion); }},
    {2050,
     {"SvcLvl", "<Cd>", [](const tDatos& d) -> std::string_view { return TipoPropio(d).CodigoNivelServicio; }},
     [](const auto& d) { return NoSepaOCheque(d) && Presente(TipoPropio(d).CodigoNivelServicio); }},
    {.cuando =
         [](const auto& d) {
             return NoSepaOCheque(d) && Presente(TipoBloque(d).CodigoNivelServicio) &&
                    !d.comprobados.ComprobadoCodigoNivelServicioEnPago;
         },
     .comprobacion =
         [](const tDatos& d, tRegistroHallazgos& registro) {
             UnaVezPorBloque<&tComprobadosBloque34::ComprobadoCodigoNivelServicioEnPago>(
                 d, registro, 2050, {"SvcLvl", "<Cd>", TipoBloque(d).CodigoNivelServicio});
         }},
    {2051,
     EnPago("SvcLvl", "<Cd>", [](const tDatos& d) -> std::string_view { return TipoBloque(d).CodigoNivelServicio; }),
     [](const auto& d) {
         return Sepa(d) && Presente(TipoBloque(d).CodigoNivelServicio) && TipoBloque(d).CodigoNivelServicio != "SEPA";
     }},
    {2053,
     {"SvcLvl", "<Cd>", [](const tDatos& d) -> std::string_view { return TipoPropio(d).CodigoNivelServicio; }},
     [](const auto& d) {
         return Sepa(d) && Presente(TipoPropio(d).CodigoNivelServicio) && TipoPropio(d).CodigoNivelServicio != "SEPA";
     }},

    // Local instrument: only SEPA transfers carry one, and only the same-day code.
    {2210, {"LclInstrm", "<Prtry>"}, [](const auto& d) { return FT(d).PrtyBajoInstrumentoLocalAdeudo; }},
    {2054, EnPago("LclInstrm", "<Cd>"),
     [](const auto& d) { return NoSepaOCheque(d) && Presente(TipoBloque(d).CodigoInstrumentoLocal); }},
    {2054, EnPago("LclInstrm", "<Prtry>"),
     [](const auto& d) { return NoSepaOCheque(d) && FP(d).PrtyBajoInstrumentoLocal; }},
    {2054,
     {"LclInstrm", "<Cd>"},
     [](const auto& d) { return NoSepaOCheque(d) && Presente(TipoPropio(d).CodigoInstrumentoLocal); }},
    {2054,
     {"LclInstrm", "<Prtry>"},
     [](const auto& d) { return NoSepaOCheque(d) && FT(d).PrtyBajoInstrumentoLocalAdeudo; }},
    {2055, EnPago("LclInstrm", "<Cd>"),
     [](const auto& d) {
         return Sepa(d) && Presente(TipoBloque(d).CodigoInstrumentoLocal) && FP(d).PrtyBajoInstrumentoLocal;
     }},
    {2207,
     EnPago("LclInstrm", "<Cd>",
            [](const tDatos& d) -> std::string_view { return TipoBloque(d).CodigoInstrumentoLocal; }),
     [](const auto& d) {
         return Sepa(d) && Presente(TipoBloque(d).CodigoInstrumentoLocal) &&
                TipoBloque(d).CodigoInstrumentoLocal != "SDCL";
     }},
    {2209,
     {"LclInstrm", "<Cd>", [](const tDatos& d) -> std::string_view { return TipoPropio(d).CodigoInstrumentoLocal; }},
     [](const auto& d) {
         return Sepa(d) && Presente(TipoPropio(d).CodigoInstrumentoLocal) &&
                TipoPropio(d).CodigoInstrumentoLocal != "SDCL";
     }},
    {2056,
     {"LclInstrm", "<Cd>"},
     [](const auto& d) {
         return Sepa(d) && Presente(TipoPropio(d).CodigoInstrumentoLocal) && FT(d).PrtyBajoInstrumentoLocalAdeudo;
     }},

    // Category purpose: a code of the table, never a proprietary one, and none on a cheque.
    {2026, EnPago("CtgyPurp", "<Prtry>"),
     [](const auto& d) { return ConValor(TipoBloque(d).PrtryTipoDeTransferencia); }},
    {2027, {"CtgyPurp", "<Prtry>"}, [](const auto& d) { return ConValor(TipoPropio(d).PrtryTipoDeTransferencia); }},
    {.cuando =
         [](const auto& d) {
             return Cheque(d) && Presente(TipoBloque(d).CodigoTipoDeTransferencia) &&
                    !d.comprobados.ComprobadoTipoTransEnPago;
         },
     .comprobacion =
         [](const tDatos& d, tRegistroHallazgos& registro) {
             UnaVezPorBloque<&tComprobadosBloque34::ComprobadoTipoTransEnPago>(
                 d, registro, 2058, {"CtgyPurp", "<Cd>", TipoBloque(d).CodigoTipoDeTransferencia});
         }},
    {2058,
     {"CtgyPurp", "<Cd>", [](const tDatos& d) -> std::string_view { return TipoPropio(d).CodigoTipoDeTransferencia; }},
     [](const auto& d) { return Cheque(d) && Presente(TipoPropio(d).CodigoTipoDeTransferencia); }},
    {2062,
     EnPago("CtgyPurp", "<Cd>",
            [](const tDatos& d) -> std::string_view { return TipoBloque(d).CodigoTipoDeTransferencia; }),
     [](const auto& d) {
         const std::string& codigo = TipoBloque(d).CodigoTipoDeTransferencia;
         return !Cheque(d) && ConValor(codigo) && !CategoriaAceptada(d, RecortaBlancos(codigo));
     }},
    {2062,
     {"CtgyPurp", "<Cd>", [](const tDatos& d) -> std::string_view { return TipoPropio(d).CodigoTipoDeTransferencia; }},
     [](const auto& d) {
         const std::string& codigo = TipoPropio(d).CodigoTipoDeTransferencia;
         return ConValor(codigo) && !CategoriaAceptada(d, RecortaBlancos(codigo));
     }},
};

// Amount, cheque instruction and charges, whatever the payment type.
const tRegla kReglasImporteChequeYGastos[] = {
    {2224,
     {"Amt", kImporteEnEuros, Importe},
     [](const auto& d) { return CompruebaCadenaDeImporteErronea(T(d).Importe); }},
    {2019, {"Amt", kImporteEnEuros, Importe}, [](const auto& d) { return !CompruebaImporteAdmitido(T(d).Importe); }},
    {2091, {"Amt", kImporteEnEuros, Importe}, [](const auto& d) { return CompruebaImporteA0(T(d).Importe); }},
    {2091, {"Amt", kImporteEnEuros, Importe}, [](const auto& d) { return MasLargoQue(T(d).Importe, kLargoImporte); }},
    {2113, {"Amt", kImporteEnEuros, Importe}, [](const auto& d) { return T(d).Divisa != "EUR"; }},

    // Only a cheque has a cheque instruction.
    {2024,
     {"CdtTrfTxInf", "<ChqInstr>"},
     [](const auto& d) { return FT(d).VieneInformacionInstruccionDeCheques && !Cheque(d); }},
    {2120,
     {"ChqInstr", "<ChqTp>"},
     [](const auto& d) {
         const std::string& tipo = T(d).InstruccionDeCheque.tipoDeCheque;
         return FT(d).VieneInformacionInstruccionDeCheques && Cheque(d) && ConValor(tipo) && tipo != "BCHQ";
     }},
    {2121,
     {"DlvryMtd", "<Cd>"},
     [](const auto& d) {
         const std::string& forma = T(d).InstruccionDeCheque.FormaDeEntrega;
         return FT(d).VieneInformacionInstruccionDeCheques && Cheque(d) && ConValor(forma) &&
                !EsUnoDe(forma, kFormasDeEntrega);
     }},
    {2122,
     {"ChqInstr", "<PrtLctn>"},
     [](const auto& d) {
         const std::string& lugar = T(d).InstruccionDeCheque.LugarDeImpresion;
         return FT(d).VieneInformacionInstruccionDeCheques && Cheque(d) && ConValor(lugar) && !PrtLctnValido(lugar);
     }},

    // Charges: SLEV for a SEPA transfer, stated only in the block; none on a cheque.
    {2086,
     {"CdtTrfTxInf", "<ChrgBr>"},
     [](const auto& d) { return Presente(T(d).ClausulaDeGastos) && Presente(P(d).clausulaDeGastos); }},
    {.cuando =
         [](const auto& d) {
             return P(d).esBloqueCheques && Presente(P(d).clausulaDeGastos) && !d.comprobados.ComprobadoClausulaGastos;
         },
     .comprobacion =
         [](const tDatos& d, tRegistroHallazgos& registro) {
             UnaVezPorBloque<&tComprobadosBloque34::ComprobadoClausulaGastos>(d, registro, 2020,
                                                                              {"PmtInf", "<ChrgBr>"});
         }},
    {2020,
     {"CdtTrfTxInf", "<ChrgBr>"},
     [](const auto& d) { return P(d).esBloqueCheques && Presente(T(d).ClausulaDeGastos); },
     kSiNo},
    {2021, EnPago("PmtInf", "<ChrgBr>"),
     [](const auto& d) { return Sepa(d) && Presente(P(d).clausulaDeGastos) && P(d).clausulaDeGastos != "SLEV"; },
     kSiNo},
    {2022, {"CdtTrfTxInf", "<ChrgBr>"}, [](const auto& d) { return Sepa(d) && Presente(T(d).ClausulaDeGastos); }},
    {2023,
     {"CdtTrfTxInf", "<ChrgBr>"},
     [](const auto& d) {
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
     {"UltmtDbtr", "<Nm>"},
     [](const auto& d) {
         return NoSepaOCheque(d) && MasLargoQue(T(d).DatosUltimoOrdenante.nombre, kLargoNombreNoSepa);
     }},
    {2109,
     {"UltmtDbtr", "<Nm>"},
     [](const auto& d) { return Sepa(d) && MasLargoQue(T(d).DatosUltimoOrdenante.nombre, kLargoNombreSepa); }},
    {2094,
     {"UltmtDbtr", "<PstlAdr>"},
     [](const auto& d) { return FT(d).DireccionPostalEnUltimoOrdenantePorTransferencia; }},
    {2118,
     {"UltmtDbtr", "<Id>",
      [](const tDatos& d) -> std::string_view { return T(d).DatosUltimoOrdenante.identificacionPersonaFisica; }},
     [](const auto& d) { return NoSepaOCheque(d) && ConValor(T(d).DatosUltimoOrdenante.identificacionPersonaFisica); }},
    {2118,
     {"UltmtDbtr", "<Id>",
      [](const tDatos& d) -> std::string_view { return T(d).DatosUltimoOrdenante.identificacionPersonaJuridica; }},
     [](const auto& d) {
         return NoSepaOCheque(d) && ConValor(T(d).DatosUltimoOrdenante.identificacionPersonaJuridica);
     }},

    // The creditor agent: a BIC, or the other identification "NOTPROVIDED" alone.
    {2237, {"CdtTrfTxInf", "<CdtrAgt>"}, [](const auto& d) { return FT(d).etiquetaFinInstnId; }},
    {2237,
     {"CdtTrfTxInf", "<CdtrAgt>"},
     [](const auto& d) {
         return FT(d).ExisteCdtrAgt && !FT(d).etiquetaFinInstnId && !FT(d).ExisteBICEnCdtrAgt &&
                !FT(d).ExisteOthrEnCdtrAgt;
     }},
    {2236,
     {"CdtTrfTxInf", "<CdtrAgt>"},
     [](const auto& d) {
         return FT(d).ExisteCdtrAgt && !FT(d).etiquetaFinInstnId &&
                (FT(d).ExisteOthrEnCdtrAgt || !FT(d).ExisteBICEnCdtrAgt);
     }},
    {2238,
     {"CdtTrfTxInf", "<CdtrAgt>"},
     [](const auto& d) {
         return FT(d).ExisteCdtrAgt && !FT(d).etiquetaFinInstnId && FT(d).ExisteOthrEnCdtrAgt &&
                T(d).identifBeneficiario != kNoFacilitado;
     }},

    // The creditor agent's BIC: of a SEPA country only on SEPA transfers,
    // and matching the creditor account's country; none for a cheque.
    {2029, {"CdtrAgt", "<BIC>", BicBeneficiario},
     [](const auto& d) { return NoSepa(d) && FT(d).ExisteCdtrAgt && BicNoSepaErroneo(d); }},
    // Without a creditor agent the transaction is pointed at.
    {2029, {"CdtTrfTxInf", "<CdtrAgt>"},
     [](const auto& d) { return NoSepa(d) && !FT(d).ExisteCdtrAgt && BicNoSepaErroneo(d); }},
    {2235,
     {"CdtrAgt", "<BIC>", BicBeneficiario},
     [](const auto& d) { return NoSepa(d) && EsSepa(PaisBicBeneficiario(d)); }},
    {2231,
     {"CdtrAgt", "<BIC>", BicBeneficiario},
     [](const auto& d) { return !Cheque(d) && FT(d).ExisteCdtrAgt && BicBeneficiario(d) == kNoFacilitado; }},
    {2029,
     {"CdtrAgt", "<BIC>", BicBeneficiario},
     [](const auto& d) {
         return Sepa(d) && FT(d).ExisteCdtrAgt && BicFacilitado(d) && !compruebaBICsegunNorma(BicBeneficiario(d));
     }},
    {2181,
     {"CdtrAgt", "<BIC>", BicBeneficiario},
     [](const auto& d) {
         return Sepa(d) && FT(d).ExisteCdtrAgt && BicFacilitado(d) &&
                !CoincideIban_Bic(Trozo(T(d).IBAN, 1, 2), PaisBicBeneficiario(d), d.bloque.dirpub);
     }},
    {2031,
     {"CdtrAgt", "<BIC>", BicBeneficiario},
     [](const auto& d) { return Cheque(d) && Presente(BicBeneficiario(d)); }},

    // The creditor.
    {.cuando = [](const auto& d) { return FT(d).existeBLoqueBeneficiarioInfTrans; },
     .comprobacion = CompruebaBeneficiario},
    {2157, {"Cdtr", "<Nm>"}, [](const auto& d) { return EsBlanco(T(d).DatosBeneficiario.nombre); }},
    {2103,
     {"Cdtr", "<Nm>"},
     [](const auto& d) { return NoSepaOCheque(d) && MasLargoQue(T(d).DatosBeneficiario.nombre, kLargoNombreNoSepa); }},
    {2107,
     {"Cdtr", "<Nm>"},
     [](const auto& d) { return Sepa(d) && MasLargoQue(T(d).DatosBeneficiario.nombre, kLargoNombreSepa); }},
    {2203,
     {"Cdtr", "<PstlAdr>"},
     [](const auto& d) { return ConValor(T(d).DatosBeneficiario.direccion) && EsBlanco(T(d).DatosBeneficiario.pais); }},
    {2088,
     {"Cdtr", "<AdrLine>"},
     [](const auto& d) { return NoSepaOCheque(d) && MasLargoQue(T(d).DatosBeneficiario.direccion, kLargoDireccion); }},
    {2090, {"Cdtr", "<AdrLine>"}, [](const auto& d) { return FT(d).MasDeDosLineasDeDireccionTrans; }},
    {2119,
     {"Cdtr", "<Ctry>", [](const tDatos& d) -> std::string_view { return T(d).DatosBeneficiario.pais; }},
     [](const auto& d) { return Presente(T(d).DatosBeneficiario.pais) && !compruebaIso(T(d).DatosBeneficiario.pais); }},
    {2032,
     {"Cdtr", "<CtryOfRes>", [](const tDatos& d) -> std::string_view { return T(d).PaisDeResidencia; }},
     [](const auto& d) { return Sepa(d) && Presente(T(d).PaisDeResidencia); }},
    {2033,
     {"Cdtr", "<CtryOfRes>", [](const tDatos& d) -> std::string_view { return T(d).PaisDeResidencia; }},
     [](const auto& d) {
         return NoSepaOCheque(d) && Presente(T(d).PaisDeResidencia) && !compruebaIso(T(d).PaisDeResidencia);
     }},

    // The creditor account: an IBAN, and of a SEPA transfer nothing else.
    {2035,
     {"CdtTrfTxInf", "<CdtrAcct>"},
     [](const auto& d) { return NoSepa(d) && Presente(T(d).IBAN) && Presente(T(d).IdentificacionBBAN); }},
    {2039,
     {"CdtrAcct", "<IBAN>", IbanBeneficiario},
     [](const auto& d) { return NoSepa(d) && Presente(T(d).IBAN) && !verificaCodigoIBAN(T(d).IBAN); },
     kSiNo},
    {2183,
     {"CdtrAcct", "<Id>", OtraCuenta},
     [](const auto& d) {
         return NoSepa(d) && Presente(T(d).IdentificacionBBAN) && verificaCodigoIBAN(T(d).IdentificacionBBAN);
     }},
    {2035,
     {"CdtTrfTxInf", "<CdtrAcct>"},
     [](const auto& d) { return Sepa(d) && Presente(T(d).IBAN) && Presente(T(d).IdentificacionBBAN); }},
    {2037,
     {"CdtrAcct", "<Id>", OtraCuenta},
     [](const auto& d) { return Sepa(d) && Presente(T(d).IdentificacionBBAN); }},
    {2038, {"CdtrAcct", "<IBAN>"}, [](const auto& d) { return Sepa(d) && EsBlanco(T(d).IBAN); }},
    {2039,
     {"CdtrAcct", "<IBAN>", IbanBeneficiario},
     [](const auto& d) { return Sepa(d) && !verificaCodigoIBAN(T(d).IBAN); },
     kSiNo},

    // The ultimate creditor.
    {.cuando = [](const auto& d) { return FT(d).existeBloqueUltBeneficiarioInfTrans && Sepa(d); },
     .comprobacion = CompruebaUltimoBeneficiario},
    {2102,
     {"UltmtCdtr", "<Nm>"},
     [](const auto& d) {
         return NoSepaOCheque(d) && MasLargoQue(T(d).DatosUltimoBeneficiario.nombre, kLargoNombreNoSepa);
     }},
    {2110,
     {"UltmtCdtr", "<Nm>"},
     [](const auto& d) { return Sepa(d) && MasLargoQue(T(d).DatosUltimoBeneficiario.nombre, kLargoNombreSepa); }},
    {2093, {"UltmtCdtr", "<PstlAdr>"}, [](const auto& d) { return FT(d).DireccionPostalEnUltimoBeneficiario; }},

    // Purpose, regulatory reporting and remittance information.
    {2028, {"Purp", "<Prtry>"}, [](const auto& d) { return ConValor(T(d).prtryProposito); }},
    {2040,
     {"Purp", "<Cd>", [](const tDatos& d) -> std::string_view { return T(d).codigoProposito; }},
     [](const auto& d) { return NoSepaOCheque(d) && Presente(T(d).codigoProposito); }},
    {2041,
     {"Purp", "<Cd>", [](const tDatos& d) -> std::string_view { return T(d).codigoProposito; }},
     [](const auto& d) {
         return Sepa(d) && Presente(T(d).codigoProposito) &&
                !compruebaTipoPropositoMotivoXML(T(d).codigoProposito, d.bloque.dirpub + kFicheroPropositos);
     }},
    {2201, {"CdtTrfTxInf", "<RgltryRptg>"}, [](const auto& d) { return FT(d).ExisteRegistroBalanza; }},
    // A SEPA transfer's structured reference is a creditor reference ("SCOR").
    {2042,
     {"Strd", "<Cd>", [](const tDatos& d) -> std::string_view { return T(d).codigoConcepto; }},
     [](const auto& d) {
         return Sepa(d) && T(d).concepto.empty() &&
                (Presente(T(d).codigoConcepto) || Presente(T(d).referenciaConcepto)) && T(d).codigoConcepto != "SCOR";
     }},
    {2043,
     {"Strd", "<Ref>"},
     [](const auto& d) {
         return Sepa(d) && T(d).concepto.empty() &&
                (Presente(T(d).codigoConcepto) || Presente(T(d).referenciaConcepto)) &&
                EsBlanco(T(d).referenciaConcepto);
     }},
    {2098,
     {"RmtInf", "<Strd>"},
     [](const auto& d) {
         return NoSepaOCheque(d) && (ConValor(T(d).codigoConcepto) || ConValor(T(d).referenciaConcepto));
     }},
    {2204,
     {"RmtInf", "<Ustrd>"},
     [](const auto& d) { return FT(d).TraeConceptoDesordenado && EsBlanco(T(d).concepto); }},
    {2115,
     {"RmtInf", "<Ustrd>", Concepto},
     [](const auto& d) { return NoSepa(d) && MasLargoQue(T(d).concepto, kLargoConceptoNoSepa); }},
    {2095, {"RmtInf", "<Ustrd>"}, [](const auto& d) { return !Cheque(d) && FT(d).ItemsConceptoDesordenado > 1; }},
    {2096,
     {"RmtInf", "<Ustrd>"},
     [](const auto& d) { return Cheque(d) && FT(d).ItemsConceptoDesordenado > kLineasConceptoCheque; }},
};

// The block's parties are checked with its first transaction, whose kind
// tells whether they are parties of SEPA transfers.
void CompruebaPartesDelBloque(const tDatos& d, tRegistroHallazgos& registro)
{
    if (FP(d).existeBloqueOrdenanteCabPago)
        compruebaInformacionAdicional(kParteOrdenante, P(d).DatosDelOrdenante, d.clase(), d.bloque.NumeroOrdenante,
                                      d.NumeroTransferencia, registro);
    if (FP(d).existeBloqueUltOrdenanteCabPago)
        compruebaInformacionAdicional(kParteUltimoOrdenanteBloque, P(d).DatosDelUltimoOrdenante, d.clase(),
                                      d.bloque.NumeroOrdenante, d.NumeroTransferencia, registro);
}

// A cheque in a transfer block, or a transfer in a cheque block, is reported
// once per block and ends that transaction's checks. False when it ends them.
bool CompruebaClaseDeBloque(const tDatos& d, tRegistroHallazgos& registro)
{
    const tPosicionXml bloque = PosicionBloque(d.bloque.NumeroOrdenante);
    tComprobadosBloque34& c = d.comprobados;
    if (P(d).esBloqueCheques && !Cheque(d) && !c.ComprobadoInfoPagoNocheque &&
        registro.Registra(2087, bloque, {"PmtInf", "<PmtMtd>", P(d).MetodoDePago})) {
        c.ComprobadoInfoPagoNocheque = true;
        return false;
    }
    if (P(d).EsBloqueTransferencias && Cheque(d) && !c.ComprobadoInfopagoNoTransferencia &&
        registro.Registra(2117, bloque, {"PmtInf", "<PmtMtd>", P(d).MetodoDePago})) {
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
    const tPosicionXml transaccion = PosicionTransaccion(d.bloque.NumeroOrdenante, d.NumeroTransferencia);
    bool compruebaTipo = true;
    if (enBloque && enTransferencia) {
        registro.Registra(2052, transaccion, {"CdtTrfTxInf", "<PmtTpInf>"});
        compruebaTipo = false;
    }
    if (enBloque && Cheque(d) && !d.comprobados.ComprobadoPmtTpInfEnPago &&
        registro.Registra(2185, PosicionBloque(d.bloque.NumeroOrdenante), {"PmtInf", "<PmtTpInf>"})) {
        d.comprobados.ComprobadoPmtTpInfEnPago = true;
        compruebaTipo = false;
    }
    if (enTransferencia && Cheque(d) && registro.Registra(2045, transaccion, {"CdtTrfTxInf", "<PmtTpInf>"}))
        compruebaTipo = false;
    return compruebaTipo && !d.comprobados.ComprobadoPmtTpInfEnPago;
}

} // namespace

std::string DevuelveClaseTransferencia(const tBloqueInformacionTransferenciaIndividual& t, bool primera)
{
    if (t.IBAN.empty() && t.IdentificacionBBAN.empty()) return kCheque;
    if (!t.IBAN.empty()) return EsSepa(Trozo(t.IBAN, 1, 2)) ? kTransferenciaSepa : kTransferenciaNoSepa;
    return primera && compruebaCuenta(t.IdentificacionBBAN) ? kTransferenciaSepa : kTransferenciaNoSepa;
}

bool compruebaDatosInformacionTransferencia(const tDatosPago34& bloque,
                                            tBloqueInformacionTransferenciaIndividual& transferencia,
                                            const tIndicadoresTransferencia34& indicadores, int64_t NumeroTransferencia,
                                            tComprobadosBloque34& comprobados, tRegistroHallazgos& registro)
{
    const bool primera = NumeroTransferencia == 0;
    const std::string clase = DevuelveClaseTransferencia(transferencia, primera);
    const bool avanza = primera || clase == transferencia.esSepa;
    if (primera) transferencia.esSepa = clase;

    const tDatos d{bloque, transferencia, indicadores, NumeroTransferencia, primera, comprobados};
    if (primera) CompruebaPartesDelBloque(d, registro);
    if (!avanza) {
        registro.Registra(2044, PosicionBloque(bloque.NumeroOrdenante), {"PmtInf", "<PmtInf>"});
        return false;
    }
    if (!CompruebaClaseDeBloque(d, registro)) return true;

    const tPosicionXml posicion = PosicionTransaccion(bloque.NumeroOrdenante, NumeroTransferencia);
    AplicaReglas(kReglasUltimoOrdenanteEIdentificacion, d, registro, posicion);
    if (CompruebaTipoDePagoPermitido(d, registro)) AplicaReglas(kReglasTipoDePago, d, registro, posicion);
    AplicaReglas(kReglasImporteChequeYGastos, d, registro, posicion);
    AplicaReglas(kReglasPartesYConcepto, d, registro, posicion);
    return true;
}
