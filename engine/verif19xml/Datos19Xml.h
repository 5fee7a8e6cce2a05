// What the walk of a pain.008.001.02 message hands to its checks: the records
// it read and the facts about which optional elements the
// file carries. A read of an absent element gives empty text, so every
// presence-dependent rule asks these facts, never the text alone.
#pragma once

#include <cstdint>
#include <string>

#include "engine/xmlcomun/LugaresXml.h"
#include "engine/xmlcomun/DatosParte.h"

// Group header of a direct-debit XML message (GrpHdr).
struct tPresentador {
    std::string nombrePresentador;
    std::string IdentifMensaje;
    std::string FechaCreacion;
    std::string documentos;
    std::string importes;
    tInformacionOrdyBenef OpcionalesPresentador;
};

// One payment-information block of a direct-debit XML message (PmtInf).
struct tAcreedores {
    std::string Identificador;
    std::string MetodoPago;
    std::string CodigoTipopago;
    std::string CodigoLocalTipoPago;
    std::string TipoSecuencia;
    std::string CategoriaProposito;
    std::string PropietarioProposito;
    std::string fechaCobro;
    std::string Nombre_ordenante;
    std::string isoPais;
    std::string direccion;
    tDireccionParte direccionPostal;
    std::string cuenta;
    std::string moneda;
    std::string bic;
    std::string identifAcreedor;
    std::string gastos;
    // The creditor identifier; taken from each transaction when the block has none.
    std::string identifPrivAcreedor;
    std::string identifPrivPropAcreedor;
    std::string identifPrivPropAcreedorCodigo;
    std::string documentos;
    std::string importes;
    bool Apunte = false;
    int32_t itemsPersonaFisica = 0;
    tInformacionOrdyBenef OpcionalesUltimoAcreedor;
};

// The mandate as it was before an amendment (AmdmntInfDtls).
struct tInformacionMandato {
    std::string IdentificacionMandatoOriginal;
    std::string NombreAcreedorOriginal;
    std::string IdentificadorAcreedorOriginal;
    std::string PropietarioIdentificadorAcreedorOriginal;
    std::string CuentaDeudorOriginal;
    std::string EntidadDeudorOriginal;
    std::string FirmaElectronica;
};

// One direct-debit transaction (DrctDbtTxInf).
struct tDeudores {
    std::string identifInstrucion;
    std::string identifExtremoAExtremo;
    std::string CodigoTipopago;
    std::string CodigoLocalTipoPago;
    std::string TipoSecuencia;
    std::string CategoriaProposito;
    std::string PropietarioProposito;
    std::string gastos;
    std::string importe;
    std::string ref_mandato;
    std::string bic;
    std::string identifDeudor;
    std::string nombreDeudor;
    std::string fecha_firma;
    std::string isoPais;
    std::string direccion;
    std::string direccion2;
    tDireccionParte direccionPostal;
    std::string cuenta;
    std::string divisa;
    std::string conceptoNoEstructurado;
    std::string CodigoConcepto;
    std::string ReferenciaConcepto;
    std::string EmisorConcepto;
    std::string identifPrivAcreedor;
    std::string identifPrivPropAcreedor;
    std::string proposito;
    std::string propositoPrtry;
    std::string movil;
    std::string email;
    std::string infConceptoAmpliado;
    tInformacionMandato InformacionMandatoOriginal;
    tInformacionOrdyBenef opcionalesUltimoAcreedor;
    tInformacionOrdyBenef opcionalesDeudor;
    tInformacionOrdyBenef OpcionalesUltimoDeudor;
};

// Facts of the group header.
struct tIndicadoresCabecera19 {
    // GrpHdr is absent, or holds nothing but empty MsgId, CreDtTm, NbOfTxs and CtrlSum.
    bool NoExisteGrpHdr = false;
    // GrpHdr/CtrlSum carries a value (also true when there is no group header).
    bool ExisteCtrlSumPresentador = true;
    // The message identification starts with "FSDD".
    bool es_FSDD = false;
    // GrpHdr/InitgPty has child elements.
    bool ExisteBloquePresentador = false;
    // Where the header's values were read.
    tLugaresXml lugares;
};

// Facts of one payment-information block (PmtInf).
struct tIndicadoresBloque19 {
    bool ExisteEtiquetaNbOfTxs = false;                      // PmtInf/NbOfTxs is there, even empty
    bool ExisteCtrlSumAcreedor = false;                      // PmtInf/CtrlSum is there, even empty
    bool existePmtTpInfEnPmtInf = false;                     // PmtTpInf has child elements
    bool ExisteCategoriaPropositoOrd = false;                // PmtTpInf/CtgyPurp has child elements
    bool MasDeDosLineasDeDireccion = false;                  // Cdtr/PstlAdr has more than 2 AdrLine
    bool ExisteBicAcreedor = false;                          // CdtrAgt/FinInstnId/BIC is not blank
    bool ExisteOthrEnCdtrAgt = false;                        // CdtrAgt/FinInstnId/Othr has child elements
    bool ExisteBloqueUltimoOrdenanteCabPago = false;         // UltmtCdtr has child elements
    bool ExisteGastosAcreedor = false;                       // ChrgBr is not blank
    bool ReferenciaAcreedorEnCabeceraAcreedor = false;       // CdtrSchmeId has child elements
    bool ReferenciaAcreedorEnIdentificacionJuridica = false; // ... and its Id/OrgId has child elements
    // Where the block's values were read.
    tLugaresXml lugares;
};

// Facts of one transaction (DrctDbtTxInf).
struct tIndicadoresAdeudo19 {
    bool primerAdeudo = false; // the first transaction of its block
    // ChrgBr is there; for the first transaction of a block, with a value.
    bool ExisteGastosAdeudo = false;
    bool tieneMovil = false; // Dbtr/CtctDtls/MobNb is there
    bool tieneEmail = false; // Dbtr/CtctDtls/EmailAdr is there
    bool existePmtTpInfEnDrctDbtTxInf = false;
    bool existeCategoriaPropositoAdeudo = false;
    // MndtRltdInf/AmdmntInd reads true.
    bool ExisteBloqueModificacionDeudor = false;
    // Amended, and OrgnlCdtrSchmeId is there without content.
    bool VieneInfoAcreedorOriginalVacio = false;
    // Amended, OrgnlCdtrSchmeId has content and its Id/OrgId holds an Othr.
    bool IdentificacionPersonaJuridicaInfoAcreedorOriginal = false;
    // Amended with no original mandate data at all, or not amended with some.
    bool ErrorDeContenidoInformacionMandatoOriginal = false;
    bool ReferenciaAcreedorEnAdeudo = false;                         // DrctDbtTx/CdtrSchmeId has child elements
    bool ReferenciaAcreedorEnIdentificacionJuridicaDeAdeudo = false; // ... and its Id/OrgId holds an Othr
    bool aExisteBloqueUltimoOrdenanteInfPago = false;                // UltmtCdtr has child elements
    bool aExisteBloqueDeudorInfPago = false;                         // Dbtr has child elements
    bool aExisteBloqueUltimoDeudorInfPago = false;                   // UltmtDbtr has child elements
    bool MasDeDosLineasDeDireccionAdeudo = false;                    // Dbtr/PstlAdr has more than 2 AdrLine
    bool existeBicDeudor = false;                                    // DbtrAgt/FinInstnId/BIC is not blank
    bool existeOthrEnDbtrAgt = false;                                // DbtrAgt/FinInstnId/Othr has child elements
    bool ExistePropositoAdeudo = false;                              // Purp has child elements
    bool ExisteRegistroBalanza = false;                              // the first RgltryRptg has child elements
    bool ExisteConceptoNoEstructurado = false;                       // at least one RmtInf/Ustrd
    int32_t ItemsConceptoDesectructurado = 0;                        // how many RmtInf/Ustrd
    bool ExisteConceptoEstructurado = false;                         // at least one RmtInf/Strd
    // Where the transaction's values were read (and the block's identifier
    // when the block has none).
    tLugaresXml lugares;
};

// What the checks of the group header see.
struct tDatosCabecera19 {
    const tPresentador& presentador;
    const tIndicadoresCabecera19& indicadores;
};

// What the checks of one payment-information block see.
struct tDatosBloque19 {
    const tAcreedores& acreedor;
    const tIndicadoresBloque19& indicadores;
    int64_t NumeroAcreedor = 0; // from 0
    // Local instrument of the file's first block (its own, or the latest own
    // one of its transactions walked so far): every block must share it.
    const std::string& PrimerCodigoLocal;
    bool es_FSDD = false;
};

// What the checks of one transaction see, with its block.
struct tDatosAdeudo19 {
    const tDatosBloque19& bloque;
    const tDeudores& adeudo;
    const tIndicadoresAdeudo19& indicadores;
    int64_t NumeroAdeudo = 0; // from 0
};
