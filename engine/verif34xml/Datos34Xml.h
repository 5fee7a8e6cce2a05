// What the walk of a pain.001.001.03 message hands to its checks: the three
// records it reads (group header, payment-information block, transaction)
// and the facts about which optional elements the file carries. A read of an
// absent element gives empty text, so a rule that depends on presence asks
// these facts or a value's emptiness, never the view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/xmlcomun/LugaresXml.h"
#include "engine/xmlcomun/DatosParte.h"

// Lengths, in characters, the parties' names and first address line may
// have: a SEPA transfer's names 70; a non-SEPA transfer's or a cheque's
// names 35 and address 50.
inline constexpr std::size_t kLargoNombreSepa = 70;
inline constexpr std::size_t kLargoNombreNoSepa = 35;
inline constexpr std::size_t kLargoDireccion = 50;

// Group header (GrpHdr).
struct tBloqueCabeceraRemesa {
    std::string identificacionMensaje;
    std::string fechaHoraCreacion;
    std::string NumeroOperaciones;
    std::string ControlSuma;
    tInformacionOrdyBenef parteIniciadora;
};

struct tIndicadoresCabecera34 {
    // The root holds nothing but, at most, an empty group header.
    bool NoExisteCstmrCdtTrfInitn = false;
    // GrpHdr is absent, or holds nothing but empty MsgId, CreDtTm, NbOfTxs and CtrlSum.
    bool NoExisteGrpHdr = false;
    // GrpHdr/CtrlSum carries a value (also true when there is no group header).
    bool ExisteCtrlSumCabeceraRem = true;
    bool existeBloqueIniciadora = false; // InitgPty has child elements
    // Where the header's values were read.
    tLugaresXml lugares;
};

// The payment type information (PmtTpInf) of a block or of a transaction.
struct tTipoDePago34 {
    std::string PrioridadDeLaInstruccion;      // InstrPrty
    std::string CodigoNivelServicio;           // SvcLvl/Cd
    std::string CodigoInstrumentoLocal;        // LclInstrm/Cd
    std::string PropietarioInstrumentoLocal;   // LclInstrm/Prtry
    std::string CodigoTipoDeTransferencia;     // CtgyPurp/Cd
    std::string PrtryTipoDeTransferencia;      // CtgyPurp/Prtry
};

// One payment-information block (PmtInf).
struct tBloqueCabeceraInformacionDelPago {
    std::string identificacionInformacionPago;
    std::string MetodoDePago;
    bool ApunteEnCuenta = false;
    std::string NumeroOperaciones;
    std::string ControlSuma;
    tTipoDePago34 TipoDePago;
    std::string FechaDeEjecucion;
    tInformacionOrdyBenef DatosDelOrdenante;
    std::string Iban;
    std::string IdentificacionBBAN;
    std::string Divisa;
    std::string BICEntidadOrdenante;
    std::string clausulaDeGastos;
    tInformacionOrdyBenef DatosDelUltimoOrdenante;
    // Set by the block's checks from its payment method.
    bool esBloqueCheques = false;
    bool EsBloqueTransferencias = false;
};

struct tIndicadoresPago34 {
    bool ExisteEtiquetaNbOfTxs = false;            // NbOfTxs is there, even empty
    bool ExisteCtrlSumOrdenante = false;           // CtrlSum is there, even empty
    bool ExistePmtTpInfEnCabeceraDepago = false;   // PmtTpInf has child elements
    bool PrtyBajoInstrumentoLocal = false;         // PmtTpInf/LclInstrm has a Prtry
    bool ExisteEspacioBBANOrdenante = false;       // DbtrAcct/Id/Othr has child elements
    bool ExisteOthrEnDbtrAgt = false;              // DbtrAgt/FinInstnId/Othr has child elements
    bool existeBloqueOrdenanteCabPago = false;     // Dbtr has child elements
    bool existeBloqueUltOrdenanteCabPago = false;  // UltmtDbtr has child elements
    bool MasDeDosLineasDeDireccionOrd = false;     // Dbtr/PstlAdr has more than 2 AdrLine
    bool DireccionPostalEnUltimoOrdenante = false; // UltmtDbtr/PstlAdr has child elements
    // "TRANSFERENCIAS SEPA", "TRANSFERENCIAS NO SEPA", "CHEQUES" or "SIN
    // DEFINIR": the payment method, the SEPA scope taken from the block's
    // first creditor account.
    std::string MetodoPago;
    std::string OthrDentroDeDbrtAgt; // DbtrAgt/FinInstnId/Othr/Id
    // Where the block's values were read.
    tLugaresXml lugares;
};

// A cheque's instruction (ChqInstr).
struct tInstruccionDeCheque {
    std::string tipoDeCheque;
    std::string FormaDeEntrega;
    std::string PrioridadInstruccion;
    std::string LugarDeImpresion;
};

// Transaction kinds, as the transaction record keeps them.
inline constexpr char kTransferenciaSepa[] = "1";
inline constexpr char kTransferenciaNoSepa[] = "0";
inline constexpr char kCheque[] = "2";

// One credit transfer or cheque (CdtTrfTxInf).
struct tBloqueInformacionTransferenciaIndividual {
    std::string identificacionDeLaInstruccion;
    std::string IdentificacionExtremoAExtremo;
    tTipoDePago34 TipoDePago;
    std::string Importe;
    std::string Divisa;
    std::string ClausulaDeGastos;
    tInformacionOrdyBenef DatosUltimoOrdenante;
    std::string BICEntidadBeneficiario;
    std::string identifBeneficiario;
    tInformacionOrdyBenef DatosBeneficiario;
    std::string PaisDeResidencia;
    std::string IBAN;
    std::string IdentificacionBBAN;
    tInformacionOrdyBenef DatosUltimoBeneficiario;
    std::string codigoProposito;
    std::string prtryProposito;
    std::string concepto; // the last RmtInf/Ustrd
    std::string codigoConcepto;
    std::string EmisorConcepto;
    std::string referenciaConcepto;
    // The kind of the block's first transaction, which every later one of
    // the block must share.
    std::string esSepa = kTransferenciaSepa;
    tInstruccionDeCheque InstruccionDeCheque;
};

struct tIndicadoresTransferencia34 {
    bool existeBloqueUltOrdenanteInfTrans = false;                 // UltmtDbtr has child elements
    bool DireccionPostalEnUltimoOrdenantePorTransferencia = false; // UltmtDbtr/PstlAdr has child elements
    bool existeBLoqueBeneficiarioInfTrans = false;                 // Cdtr has child elements
    bool MasDeDosLineasDeDireccionTrans = false;                   // Cdtr/PstlAdr has more than 2 AdrLine
    bool existeBloqueUltBeneficiarioInfTrans = false;              // UltmtCdtr has child elements
    bool DireccionPostalEnUltimoBeneficiario = false;              // UltmtCdtr/PstlAdr has child elements
    bool VieneInformacionInstruccionDeCheques = false;             // ChqInstr has child elements
    bool ExistePmtTpInfEnInfoTransferencia = false;                // PmtTpInf has child elements
    bool PrtyBajoInstrumentoLocalAdeudo = false;                   // PmtTpInf/LclInstrm has a Prtry
    bool ExisteCdtrAgt = false;                                    // CdtrAgt is there
    bool etiquetaFinInstnId = false;     // CdtrAgt is there and its FinInstnId has no child elements
    bool ExisteBICEnCdtrAgt = false;     // CdtrAgt is there with a BIC
    bool ExisteOthrEnCdtrAgt = false;    // CdtrAgt is there and FinInstnId/Othr has child elements
    bool ExisteCdtrAcct = false;         // CdtrAcct is there
    bool ExisteRegistroBalanza = false;  // the first RgltryRptg has child elements
    bool TraeConceptoDesordenado = false; // at least one RmtInf/Ustrd
    bool TraeConceptoEstructurado = false; // at least one RmtInf/Strd
    int32_t ItemsConceptoDesordenado = 0;
    // Where the transaction's values were read.
    tLugaresXml lugares;
};

// Block-level conditions that the transactions' checks report once per
// block: each is set when its finding is recorded.
struct tComprobadosBloque34 {
    bool ComprobadoTipoTransEnPago = false;
    bool ComprobadoClausulaGastos = false;
    bool ComprobadoInfoPagoNocheque = false;
    bool ComprobadoInfopagoNoTransferencia = false;
    bool ComprobadoPrioridadInstruccionEnPago = false;
    bool ComprobadoPmtTpInfEnPago = false;
    bool ComprobadoCodigoNivelServicioEnPago = false;
};

// What the checks of the group header see.
struct tDatosCabecera34 {
    const tBloqueCabeceraRemesa& cabecera;
    const tIndicadoresCabecera34& indicadores;
};

// What the checks of one block see.
struct tDatosPago34 {
    const tBloqueCabeceraInformacionDelPago& pago;
    const tIndicadoresPago34& indicadores;
    int64_t NumeroOrdenante = 0; // from 0
    const std::string& dirpub;
};

// What the checks of one transaction see, with its block.
struct tDatosTransferencia34 {
    const tDatosPago34& bloque;
    const tBloqueInformacionTransferenciaIndividual& transferencia;
    const tIndicadoresTransferencia34& indicadores;
    int64_t NumeroTransferencia = 0; // from 0
    // The block's first transaction.
    bool primera = false;
    tComprobadosBloque34& comprobados;

    const tBloqueCabeceraInformacionDelPago& pago() const { return bloque.pago; }
    const std::string& clase() const { return transferencia.esSepa; }
};
