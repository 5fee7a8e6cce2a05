/*
 * Reads a pain.001.001.03 message into the records and presence facts of Datos34Xml. LeeCabecera34
 * fills the group header, LeePago34 fills one payment-information block, and LeeTransferencia34
 * with LeeTipoDePago34 fills one transaction. IbanPrimeraTransferencia gives the creditor IBAN of
 * a block's first transaction. Before a value is read, tLugaresXml::Anota points each field or
 * fact at the line of its enclosing element, so a value that turns out missing still has a place
 * to report. Lee then takes the text together with the line it came from.
 */
#include "engine/verif34xml/Lectura34Xml.h"

#include <utility>

#include "engine/checks/Cadenas.h"
#include "engine/xmlcomun/LecturaPartes.h"

using namespace pain00100103;

namespace {

// The party rule of this message: name and identification, read only when
// the party element has child elements (otherwise the record stays empty,
// its name pointing at the element).
bool LeeParte34(const IXMLPartyIdentification32& elemento, tInformacionOrdyBenef& parte, tLugaresXml& lugares)
{
    // The name is pointed at the party element first, so an empty party's findings still carry its
    // line.
    lugares.Anota(parte.nombre, elemento.Linea());
    // Callers store this result as their existeBloque facts.
    if (!elemento.TieneHijos()) return false;
    LeeParte(elemento, {.conNombre = true}, parte, lugares);
    return true;
}

// The originator and the creditor also give their address: its first line
// and its country.
void LeeDireccionDeParte(const IXMLPartyIdentification32& elemento, tInformacionOrdyBenef& parte,
                         bool& masDeDosLineas, tLugaresXml& lugares)
{
    // Without PstlAdr, country, address and the more-than-two-lines flag are left untouched.
    if (!elemento.Existe("PstlAdr")) return;
    // The address reader also fills a second line, which is dropped here.
    std::string segundaLinea; // not looked at in a transfer
    LeeDireccion(elemento.Get_PstlAdr(),
                 {parte.pais, parte.direccion, segundaLinea, masDeDosLineas, parte.direccionPostal}, lugares);
}

// An ultimate party's address is only looked at for being there.
void LeeTieneDireccion(const IXMLPartyIdentification32& elemento, bool& tiene, tLugaresXml& lugares)
{
    // Only presence with child elements is kept. Its line is noted in either case.
    tiene = elemento.ExisteConHijos("PstlAdr");
    lugares.Anota(tiene, elemento.Linea_PstlAdr());
}

// Where payment type information that is not there is missing.
void AnotaTipoDePago(const tTipoDePago34& r, uint32_t linea, tLugaresXml& lugares)
{
    // Points each payment type field at the given line, so a value that is never read still
    // reports there.
    for (const tCampoXml campo :
         {tCampoXml(r.PrioridadDeLaInstruccion), tCampoXml(r.CodigoNivelServicio), tCampoXml(r.CodigoInstrumentoLocal),
          tCampoXml(r.CodigoTipoDeTransferencia), tCampoXml(r.PrtryTipoDeTransferencia)})
        lugares.Anota(campo, linea);
}

// Reads the payment type information; conPropietario when its local instrument carries a Prtry.
void LeeTipoDePago(const IXMLPaymentTypeInformation19& tipo, tTipoDePago34& r, bool& conPropietario,
                   tLugaresXml& lugares)
{
    // Repoints the fields at PmtTpInf itself, so a missing sub-element reports at PmtTpInf.
    AnotaTipoDePago(r, tipo.Linea(), lugares);
    lugares.Lee(r.PrioridadDeLaInstruccion, tipo.Lee_InstrPrty());
    if (tipo.Existe("SvcLvl"))
        lugares.Lee(r.CodigoNivelServicio, tipo.Get_SvcLvl().Lee_Cd());
    // Reset so that a PmtTpInf without LclInstrm reports no Prtry.
    conPropietario = false;
    if (tipo.Existe("LclInstrm")) {
        const auto instrumento = tipo.Get_LclInstrm();
        conPropietario = instrumento.Existe("Prtry");
        lugares.Anota(conPropietario, instrumento.Linea_Prtry());
        lugares.Lee(r.CodigoInstrumentoLocal, instrumento.Lee_Cd());
        lugares.Lee(r.PropietarioInstrumentoLocal, instrumento.Lee_Prtry());
    }
    if (tipo.Existe("CtgyPurp")) {
        const auto categoria = tipo.Get_CtgyPurp();
        lugares.Lee(r.CodigoTipoDeTransferencia, categoria.Lee_Cd());
        lugares.Lee(r.PrtryTipoDeTransferencia, categoria.Lee_Prtry());
    }
}

// A creditor or originator account: its IBAN and its other identification.
void LeeCuenta(const IXMLCashAccount16& cuenta, std::string& iban, std::string& otra, bool& otraConHijos,
               tLugaresXml& lugares)
{
    // All three account values point at the account element first. If Id is missing, they stay
    // empty there.
    for (const tCampoXml campo : {tCampoXml(iban), tCampoXml(otra), tCampoXml(otraConHijos)})
        lugares.Anota(campo, cuenta.Linea());
    if (!cuenta.Existe("Id")) return;
    const auto id = cuenta.Get_Id();
    // The IBAN is repointed at Id, so a missing IBAN under a present Id reports at Id.
    lugares.Anota(iban, id.Linea());
    if (id.Existe("IBAN")) lugares.Lee(iban, id.Lee_IBAN());
    otraConHijos = id.ExisteConHijos("Othr");
    if (otraConHijos) {
        lugares.Anota(otraConHijos, id.Linea_Othr());
        lugares.Lee(otra, id.Get_Othr().Lee_Id());
    }
}

void LeeCheque(const IXMLCheque6& cheque, tInstruccionDeCheque& r, tLugaresXml& lugares)
{
    lugares.Lee(r.tipoDeCheque, cheque.Lee_ChqTp());
    // The delivery method's line is noted first, since its code sits one level deeper.
    lugares.Anota(r.FormaDeEntrega, cheque.Linea_DlvryMtd());
    if (cheque.Existe("DlvryMtd"))
        lugares.Lee(r.FormaDeEntrega, cheque.Get_DlvryMtd().Lee_Cd());
    // InstrPrty is taken as plain text, with no line noted.
    r.PrioridadInstruccion = cheque.Get_InstrPrty();
    lugares.Lee(r.LugarDeImpresion, cheque.Lee_PrtLctn());
}

} // namespace

// Example for soloCabecera: a root holding only GrpHdr has 1 child, and 1 <= 1 is true. With
// GrpHdr and one PmtInf there are 2 children, so it is false. With no GrpHdr and no children, 0 <=
// 0 is true.
void LeeCabecera34(const IXMLCustomerCreditTransferInitiationV03& inicio, tBloqueCabeceraRemesa& c,
                   tIndicadoresCabecera34& f)
{
    // The root holds nothing but, at most, its group header: asked before reading creates one.
    const bool soloCabecera = inicio.NumeroHijos() <= (inicio.Existe("GrpHdr") ? 1 : 0);
    LeeInicioCabecera(inicio,
                      {f.NoExisteGrpHdr, f.ExisteCtrlSumCabeceraRem, c.identificacionMensaje, c.fechaHoraCreacion,
                       c.NumeroOperaciones, c.ControlSuma},
                      f.lugares);
    // The root counts as missing only when the header is missing and nothing else is there. A
    // missing header beside blocks sets only NoExisteGrpHdr.
    f.NoExisteCstmrCdtTrfInitn = f.NoExisteGrpHdr && soloCabecera;
    const auto cabecera = inicio.Get_GrpHdr();
    // True only when InitgPty exists and has child elements. Otherwise the party record stays
    // empty.
    f.existeBloqueIniciadora =
        cabecera.Existe("InitgPty") && LeeParte34(cabecera.Get_InitgPty(), c.parteIniciadora, f.lugares);
}

void LeePago34(const IXMLPaymentInstructionInformation3& pago, tBloqueCabeceraInformacionDelPago& p,
               tIndicadoresPago34& f)
{
    tLugaresXml& lugares = f.lugares;
    LeeInicioBloque(pago,
                    {p.identificacionInformacionPago, p.MetodoDePago, p.ApunteEnCuenta, p.NumeroOperaciones,
                     p.ControlSuma, f.ExisteEtiquetaNbOfTxs, f.ExisteCtrlSumOrdenante},
                    lugares);
    // The block's kind is a fact of the whole block.
    lugares.Anota(f.MetodoPago, pago.Linea());
    // Presence of PmtTpInf means it has child elements. Its fields are pointed at its line even
    // when it is absent or empty, then read only when it has content.
    f.ExistePmtTpInfEnCabeceraDepago = pago.ExisteConHijos("PmtTpInf");
    lugares.Anota(f.ExistePmtTpInfEnCabeceraDepago, pago.Linea_PmtTpInf());
    AnotaTipoDePago(p.TipoDePago, pago.Linea_PmtTpInf(), lugares);
    if (f.ExistePmtTpInfEnCabeceraDepago)
        LeeTipoDePago(pago.Get_PmtTpInf(), p.TipoDePago, f.PrtyBajoInstrumentoLocal, lugares);
    lugares.Lee(p.FechaDeEjecucion, pago.Lee_ReqdExctnDt());

    // The debtor's fact and name are reset and pointed at the Dbtr line, so a missing debtor
    // reports there.
    f.existeBloqueOrdenanteCabPago = false;
    lugares.Anota(f.existeBloqueOrdenanteCabPago, pago.Linea_Dbtr());
    lugares.Anota(p.DatosDelOrdenante.nombre, pago.Linea_Dbtr());
    if (pago.Existe("Dbtr")) {
        const auto ordenante = pago.Get_Dbtr();
        f.existeBloqueOrdenanteCabPago = LeeParte34(ordenante, p.DatosDelOrdenante, lugares);
        // The address is read only for a debtor that has child elements.
        if (f.existeBloqueOrdenanteCabPago)
            LeeDireccionDeParte(ordenante, p.DatosDelOrdenante, f.MasDeDosLineasDeDireccionOrd, lugares);
    }
    if (pago.Existe("DbtrAcct")) {
        LeeCuenta(pago.Get_DbtrAcct(), p.Iban, p.IdentificacionBBAN, f.ExisteEspacioBBANOrdenante, lugares);
        // The currency is taken from the Ccy attribute as plain text, with no line noted.
        p.Divisa = pago.Get_DbtrAcct().Get_Ccy();
    }
    if (pago.Existe("DbtrAgt")) {
        // existeBic is discarded, because the block keeps no fact for a BIC in its debtor agent.
        bool existeBic = false;
        LeeEntidad(pago.Get_DbtrAgt(), p.BICEntidadOrdenante, existeBic, f.OthrDentroDeDbrtAgt, f.ExisteOthrEnDbtrAgt,
                   lugares);
    }
    if (pago.Existe("ChrgBr")) lugares.Lee(p.clausulaDeGastos, pago.Lee_ChrgBr());
    lugares.Anota(f.existeBloqueUltOrdenanteCabPago, pago.Linea_UltmtDbtr());
    if (pago.Existe("UltmtDbtr")) {
        const auto ultimo = pago.Get_UltmtDbtr();
        f.existeBloqueUltOrdenanteCabPago = LeeParte34(ultimo, p.DatosDelUltimoOrdenante, lugares);
        LeeTieneDireccion(ultimo, f.DireccionPostalEnUltimoOrdenante, lugares);
    }
}

// The creditor IBAN of the block's first transaction, from which the block's SEPA scope is taken.
// It is empty when that transaction has no CdtrAcct.
std::string IbanPrimeraTransferencia(const IXMLPaymentInstructionInformation3& pago)
{
    const auto primera = pago.Get_CdtTrfTxInf().Get_Item(0);
    if (!primera.Existe("CdtrAcct")) return {};
    std::string iban, otra;
    bool otraConHijos = false;
    // A throwaway location table: only the IBAN's text is returned.
    tLugaresXml lugares; // only the IBAN's text is wanted
    LeeCuenta(primera.Get_CdtrAcct(), iban, otra, otraConHijos, lugares);
    return iban;
}

// Same pattern as the block's payment type, but stored in the transaction's own facts.
void LeeTipoDePago34(const IXMLCreditTransferTransactionInformation10& t, tBloqueInformacionTransferenciaIndividual& r,
                     tIndicadoresTransferencia34& f)
{
    f.ExistePmtTpInfEnInfoTransferencia = t.ExisteConHijos("PmtTpInf");
    f.lugares.Anota(f.ExistePmtTpInfEnInfoTransferencia, t.Linea_PmtTpInf());
    AnotaTipoDePago(r.TipoDePago, t.Linea_PmtTpInf(), f.lugares);
    if (f.ExistePmtTpInfEnInfoTransferencia)
        LeeTipoDePago(t.Get_PmtTpInf(), r.TipoDePago, f.PrtyBajoInstrumentoLocalAdeudo, f.lugares);
}

void LeeTransferencia34(const IXMLCreditTransferTransactionInformation10& t,
                        tBloqueInformacionTransferenciaIndividual& r, tIndicadoresTransferencia34& f)
{
    tLugaresXml& lugares = f.lugares;
    // Every scalar field points at the transaction's line first, so a missing PmtId, Amt, Purp or
    // creditor detail reports there.
    for (const tCampoXml campo :
         {tCampoXml(r.identificacionDeLaInstruccion), tCampoXml(r.IdentificacionExtremoAExtremo),
          tCampoXml(r.Importe), tCampoXml(r.Divisa), tCampoXml(r.ClausulaDeGastos), tCampoXml(r.PaisDeResidencia),
          tCampoXml(r.codigoProposito), tCampoXml(r.prtryProposito)})
        lugares.Anota(campo, t.Linea());
    if (t.Existe("PmtId")) {
        const auto identificacion = t.Get_PmtId();
        lugares.Lee(r.identificacionDeLaInstruccion, identificacion.Lee_InstrId());
        lugares.Lee(r.IdentificacionExtremoAExtremo,
                    identificacion.Lee_EndToEndId());
    }
    // Amount and currency come from InstdAmt's text and its Ccy attribute, both at the amount's
    // line.
    if (t.Existe("Amt") && t.Get_Amt().Existe("InstdAmt")) {
        const auto importe = t.Get_Amt().Get_InstdAmt();
        lugares.Lee(r.Importe, {importe.Get_Text(), importe.Linea()});
        lugares.Lee(r.Divisa, {importe.Get_Ccy(), importe.Linea()});
    }
    if (t.Existe("ChrgBr")) lugares.Lee(r.ClausulaDeGastos, t.Lee_ChrgBr());
    // The cheque instruction is read only when ChqInstr has child elements.
    f.VieneInformacionInstruccionDeCheques = t.ExisteConHijos("ChqInstr");
    lugares.Anota(f.VieneInformacionInstruccionDeCheques, t.Linea_ChqInstr());
    if (f.VieneInformacionInstruccionDeCheques) LeeCheque(t.Get_ChqInstr(), r.InstruccionDeCheque, lugares);
    lugares.Anota(f.existeBloqueUltOrdenanteInfTrans, t.Linea_UltmtDbtr());
    if (t.Existe("UltmtDbtr")) {
        const auto ultimo = t.Get_UltmtDbtr();
        f.existeBloqueUltOrdenanteInfTrans = LeeParte34(ultimo, r.DatosUltimoOrdenante, lugares);
        LeeTieneDireccion(ultimo, f.DireccionPostalEnUltimoOrdenantePorTransferencia, lugares);
    }
    // ExisteCdtrAgt counts an empty CdtrAgt too. etiquetaFinInstnId is true when FinInstnId is
    // missing or has no child elements.
    f.ExisteCdtrAgt = t.Existe("CdtrAgt");
    lugares.Anota(f.ExisteCdtrAgt, t.Linea_CdtrAgt());
    if (f.ExisteCdtrAgt) {
        const auto agente = t.Get_CdtrAgt();
        f.etiquetaFinInstnId = !agente.ExisteConHijos("FinInstnId");
        LeeEntidad(agente, r.BICEntidadBeneficiario, f.ExisteBICEnCdtrAgt, r.identifBeneficiario,
                   f.ExisteOthrEnCdtrAgt, lugares);
    }
    // The creditor's name is pointed at the Cdtr line before the presence test.
    lugares.Anota(r.DatosBeneficiario.nombre, t.Linea_Cdtr());
    if (t.Existe("Cdtr")) {
        const auto beneficiario = t.Get_Cdtr();
        f.existeBLoqueBeneficiarioInfTrans = LeeParte34(beneficiario, r.DatosBeneficiario, lugares);
        if (f.existeBLoqueBeneficiarioInfTrans) {
            LeeDireccionDeParte(beneficiario, r.DatosBeneficiario, f.MasDeDosLineasDeDireccionTrans, lugares);
            // Country of residence is read only for a creditor with child elements.
            if (beneficiario.Existe("CtryOfRes"))
                lugares.Lee(r.PaisDeResidencia, beneficiario.Lee_CtryOfRes());
        }
    }
    f.ExisteCdtrAcct = t.Existe("CdtrAcct");
    lugares.Anota(f.ExisteCdtrAcct, t.Linea_CdtrAcct());
    // IBAN and BBAN point at the CdtrAcct line, which is where they report when the account is
    // absent.
    for (const tCampoXml campo : {tCampoXml(r.IBAN), tCampoXml(r.IdentificacionBBAN)})
        lugares.Anota(campo, t.Linea_CdtrAcct());
    if (f.ExisteCdtrAcct) {
        // The Othr fact of the creditor account is discarded, because the transaction keeps none.
        bool otraConHijos = false;
        LeeCuenta(t.Get_CdtrAcct(), r.IBAN, r.IdentificacionBBAN, otraConHijos, lugares);
    }
    lugares.Anota(f.existeBloqueUltBeneficiarioInfTrans, t.Linea_UltmtCdtr());
    if (t.Existe("UltmtCdtr")) {
        const auto ultimo = t.Get_UltmtCdtr();
        f.existeBloqueUltBeneficiarioInfTrans = LeeParte34(ultimo, r.DatosUltimoBeneficiario, lugares);
        LeeTieneDireccion(ultimo, f.DireccionPostalEnUltimoBeneficiario, lugares);
    }
    if (t.Existe("Purp")) LeeProposito(t.Get_Purp(), r.codigoProposito, r.prtryProposito, lugares);
    LeeRegistroBalanza(t.Get_RgltryRptg(), f.ExisteRegistroBalanza, lugares);
    if (t.Existe("RmtInf")) {
        // All lines gathered into todas are dropped. r.concepto keeps only the last Ustrd.
        std::string todas; // a transfer keeps its last line only
        LeeConcepto(t.Get_RmtInf(),
                    {f.ItemsConceptoDesordenado, todas, r.concepto, f.TraeConceptoEstructurado, r.codigoConcepto,
                     r.EmisorConcepto, r.referenciaConcepto},
                    lugares);
        // Example: two Ustrd lines give a count of 2, so the flag is true and concepto holds the
        // second line.
        f.TraeConceptoDesordenado = f.ItemsConceptoDesordenado > 0;
    }
}
