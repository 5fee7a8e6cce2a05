#include "engine/verif34xml/Lectura34Xml.h"

#include <utility>

#include "engine/checks/Cadenas.h"
#include "engine/xmlcomun/LecturaPartes.h"

using namespace pain00100103;

namespace {

// The party rule of this message: name and identification, read only when
// the party element has child elements (otherwise the record stays empty).
bool LeeParte34(const IXMLPartyIdentification32& elemento, tInformacionOrdyBenef& parte)
{
    if (!elemento.TieneHijos()) return false;
    parte = LeeParte(elemento, {.conNombre = true});
    return true;
}

// The originator and the creditor also give their address: its first line
// and its country.
void LeeDireccionDeParte(const IXMLPartyIdentification32& elemento, tInformacionOrdyBenef& parte,
                         bool& masDeDosLineas)
{
    if (!elemento.Existe("PstlAdr")) return;
    tDireccionLeida direccion = LeeDireccion(elemento.Get_PstlAdr());
    parte.pais = std::move(direccion.pais);
    parte.direccion = std::move(direccion.primeraLinea);
    masDeDosLineas = direccion.masDeDosLineas;
}

// An ultimate party's address is only looked at for being there.
bool TieneDireccion(const IXMLPartyIdentification32& elemento)
{
    return elemento.ExisteConHijos("PstlAdr");
}

// Reads the payment type information; true when its local instrument carries a Prtry.
bool LeeTipoDePago(const IXMLPaymentTypeInformation19& tipo, tTipoDePago34& r)
{
    r.PrioridadDeLaInstruccion = tipo.Get_InstrPrty();
    if (tipo.Existe("SvcLvl")) r.CodigoNivelServicio = tipo.Get_SvcLvl().Get_Cd();
    bool conPropietario = false;
    if (tipo.Existe("LclInstrm")) {
        const auto instrumento = tipo.Get_LclInstrm();
        conPropietario = instrumento.Existe("Prtry");
        r.CodigoInstrumentoLocal = instrumento.Get_Cd();
        r.PropietarioInstrumentoLocal = instrumento.Get_Prtry();
    }
    if (tipo.Existe("CtgyPurp")) {
        r.CodigoTipoDeTransferencia = tipo.Get_CtgyPurp().Get_Cd();
        r.PrtryTipoDeTransferencia = tipo.Get_CtgyPurp().Get_Prtry();
    }
    return conPropietario;
}

// A creditor or originator account: its IBAN and its other identification.
void LeeCuenta(const IXMLCashAccount16& cuenta, std::string& iban, std::string& otra, bool& otraConHijos)
{
    if (!cuenta.Existe("Id")) return;
    const auto id = cuenta.Get_Id();
    if (id.Existe("IBAN")) iban = id.Get_IBAN();
    otraConHijos = id.ExisteConHijos("Othr");
    if (otraConHijos) otra = id.Get_Othr().Get_Id();
}

void LeeCheque(const IXMLCheque6& cheque, tInstruccionDeCheque& r)
{
    r.tipoDeCheque = cheque.Get_ChqTp();
    if (cheque.Existe("DlvryMtd")) r.FormaDeEntrega = cheque.Get_DlvryMtd().Get_Cd();
    r.PrioridadInstruccion = cheque.Get_InstrPrty();
    r.LugarDeImpresion = cheque.Get_PrtLctn();
}

} // namespace

void LeeCabecera34(const IXMLCustomerCreditTransferInitiationV03& inicio, tBloqueCabeceraRemesa& c,
                   tIndicadoresCabecera34& f)
{
    // The root holds nothing but, at most, its group header: asked before reading creates one.
    const bool soloCabecera = inicio.NumeroHijos() <= (inicio.Existe("GrpHdr") ? 1 : 0);
    LeeInicioCabecera(inicio, {f.NoExisteGrpHdr, f.ExisteCtrlSumCabeceraRem, c.identificacionMensaje,
                               c.fechaHoraCreacion, c.NumeroOperaciones, c.ControlSuma});
    f.NoExisteCstmrCdtTrfInitn = f.NoExisteGrpHdr && soloCabecera;
    const auto cabecera = inicio.Get_GrpHdr();
    f.existeBloqueIniciadora = cabecera.Existe("InitgPty") && LeeParte34(cabecera.Get_InitgPty(), c.parteIniciadora);
}

void LeePago34(const IXMLPaymentInstructionInformation3& pago, tBloqueCabeceraInformacionDelPago& p,
               tIndicadoresPago34& f)
{
    LeeInicioBloque(pago, {p.identificacionInformacionPago, p.MetodoDePago, p.ApunteEnCuenta, p.NumeroOperaciones,
                           p.ControlSuma, f.ExisteEtiquetaNbOfTxs, f.ExisteCtrlSumOrdenante});
    f.ExistePmtTpInfEnCabeceraDepago = pago.ExisteConHijos("PmtTpInf");
    if (f.ExistePmtTpInfEnCabeceraDepago) f.PrtyBajoInstrumentoLocal = LeeTipoDePago(pago.Get_PmtTpInf(), p.TipoDePago);
    p.FechaDeEjecucion = pago.Get_ReqdExctnDt();

    if (pago.Existe("Dbtr")) {
        const auto ordenante = pago.Get_Dbtr();
        f.existeBloqueOrdenanteCabPago = LeeParte34(ordenante, p.DatosDelOrdenante);
        if (f.existeBloqueOrdenanteCabPago)
            LeeDireccionDeParte(ordenante, p.DatosDelOrdenante, f.MasDeDosLineasDeDireccionOrd);
    }
    if (pago.Existe("DbtrAcct")) {
        LeeCuenta(pago.Get_DbtrAcct(), p.Iban, p.IdentificacionBBAN, f.ExisteEspacioBBANOrdenante);
        p.Divisa = pago.Get_DbtrAcct().Get_Ccy();
    }
    if (pago.Existe("DbtrAgt")) {
        bool existeBic = false;
        LeeEntidad(pago.Get_DbtrAgt(), p.BICEntidadOrdenante, existeBic, f.OthrDentroDeDbrtAgt, f.ExisteOthrEnDbtrAgt);
    }
    if (pago.Existe("ChrgBr")) p.clausulaDeGastos = pago.Get_ChrgBr();
    if (pago.Existe("UltmtDbtr")) {
        const auto ultimo = pago.Get_UltmtDbtr();
        f.existeBloqueUltOrdenanteCabPago = LeeParte34(ultimo, p.DatosDelUltimoOrdenante);
        f.DireccionPostalEnUltimoOrdenante = TieneDireccion(ultimo);
    }
}

std::string IbanPrimeraTransferencia(const IXMLPaymentInstructionInformation3& pago)
{
    const auto primera = pago.Get_CdtTrfTxInf().Get_Item(0);
    if (!primera.Existe("CdtrAcct")) return {};
    std::string iban, otra;
    bool otraConHijos = false;
    LeeCuenta(primera.Get_CdtrAcct(), iban, otra, otraConHijos);
    return iban;
}

void LeeTipoDePago34(const IXMLCreditTransferTransactionInformation10& t, tBloqueInformacionTransferenciaIndividual& r,
                     tIndicadoresTransferencia34& f)
{
    f.ExistePmtTpInfEnInfoTransferencia = t.ExisteConHijos("PmtTpInf");
    if (f.ExistePmtTpInfEnInfoTransferencia)
        f.PrtyBajoInstrumentoLocalAdeudo = LeeTipoDePago(t.Get_PmtTpInf(), r.TipoDePago);
}

void LeeTransferencia34(const IXMLCreditTransferTransactionInformation10& t,
                        tBloqueInformacionTransferenciaIndividual& r, tIndicadoresTransferencia34& f)
{
    if (t.Existe("PmtId")) {
        r.identificacionDeLaInstruccion = t.Get_PmtId().Get_InstrId();
        r.IdentificacionExtremoAExtremo = t.Get_PmtId().Get_EndToEndId();
    }
    if (t.Existe("Amt") && t.Get_Amt().Existe("InstdAmt")) {
        const auto importe = t.Get_Amt().Get_InstdAmt();
        r.Importe = importe.Get_Text();
        r.Divisa = importe.Get_Ccy();
    }
    if (t.Existe("ChrgBr")) r.ClausulaDeGastos = t.Get_ChrgBr();
    f.VieneInformacionInstruccionDeCheques = t.ExisteConHijos("ChqInstr");
    if (f.VieneInformacionInstruccionDeCheques) LeeCheque(t.Get_ChqInstr(), r.InstruccionDeCheque);
    if (t.Existe("UltmtDbtr")) {
        const auto ultimo = t.Get_UltmtDbtr();
        f.existeBloqueUltOrdenanteInfTrans = LeeParte34(ultimo, r.DatosUltimoOrdenante);
        f.DireccionPostalEnUltimoOrdenantePorTransferencia = TieneDireccion(ultimo);
    }
    f.ExisteCdtrAgt = t.Existe("CdtrAgt");
    if (f.ExisteCdtrAgt) {
        const auto agente = t.Get_CdtrAgt();
        f.etiquetaFinInstnId = !agente.ExisteConHijos("FinInstnId");
        LeeEntidad(agente, r.BICEntidadBeneficiario, f.ExisteBICEnCdtrAgt, r.identifBeneficiario,
                   f.ExisteOthrEnCdtrAgt);
    }
    if (t.Existe("Cdtr")) {
        const auto beneficiario = t.Get_Cdtr();
        f.existeBLoqueBeneficiarioInfTrans = LeeParte34(beneficiario, r.DatosBeneficiario);
        if (f.existeBLoqueBeneficiarioInfTrans) {
            LeeDireccionDeParte(beneficiario, r.DatosBeneficiario, f.MasDeDosLineasDeDireccionTrans);
            if (beneficiario.Existe("CtryOfRes")) r.PaisDeResidencia = beneficiario.Get_CtryOfRes();
        }
    }
    if (t.Existe("CdtrAcct")) {
        bool otraConHijos = false;
        LeeCuenta(t.Get_CdtrAcct(), r.IBAN, r.IdentificacionBBAN, otraConHijos);
    }
    if (t.Existe("UltmtCdtr")) {
        const auto ultimo = t.Get_UltmtCdtr();
        f.existeBloqueUltBeneficiarioInfTrans = LeeParte34(ultimo, r.DatosUltimoBeneficiario);
        f.DireccionPostalEnUltimoBeneficiario = TieneDireccion(ultimo);
    }
    if (t.Existe("Purp")) {
        r.codigoProposito = t.Get_Purp().Get_Cd();
        r.prtryProposito = t.Get_Purp().Get_Prtry();
    }
    f.ExisteRegistroBalanza = t.Get_RgltryRptg().Get_Item(0).TieneHijos();
    if (t.Existe("RmtInf")) {
        tConceptoLeido concepto = LeeConcepto(t.Get_RmtInf());
        f.ItemsConceptoDesordenado = concepto.lineas;
        f.TraeConceptoDesordenado = concepto.lineas > 0;
        r.concepto = std::move(concepto.ultima);
        r.codigoConcepto = std::move(concepto.codigo);
        r.EmisorConcepto = std::move(concepto.emisor);
        r.referenciaConcepto = std::move(concepto.referencia);
    }
}
