/*
 * Reads one pain.008.001.02 group header, payment block or transaction into its record and its
 * indicator struct. As it goes, each value is noted in the indicators' tLugaresXml with the XML
 * line it came from, so later checks can point at it. Fields that may be missing are first noted
 * at the enclosing element's line and then overwritten by Lee when the element is read, so an
 * empty value still has a place. Optional groups are tested with Existe, ExisteConHijos or
 * Presencia before their Get_. The walk calls the block reader once per PmtInf and the transaction
 * reader once per DrctDbtTxInf.
 */
#include "engine/verif19xml/Lectura19Xml.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/checks/Cadenas.h"
#include "engine/xmlcomun/LecturaPartes.h"

using namespace pain00800102;

namespace {

// Where the first Othr of a creditor identifier's private identification is
// read to; each field is noted where it was read, or at the identifier when
// the file lacks it.
struct tIdentificadorAcreedor {
    std::string& id;
    std::string& propietario;
    std::string* codigo; // not kept for an amended mandate's original creditor
    // When not null, this receives how many Othr entries the private identification holds; null
    // skips the count.
    int32_t* otras;
};

void LeeIdentificadorAcreedor(const IXMLPartyIdentification32& esquema, const tIdentificadorAcreedor& destino,
                              tLugaresXml& lugares)
{
    // Every destination is cleared first, so a field the file lacks stays empty rather than
    // keeping an earlier read.
    destino.id.clear();
    destino.propietario.clear();
    if (destino.codigo != nullptr) destino.codigo->clear();
    if (destino.otras != nullptr) *destino.otras = 0;
    // Each destination is noted at the identifier's own line before anything is read, so a missing
    // Id or SchmeNm still points somewhere.
    for (const std::string* campo : {&destino.id, &destino.propietario}) lugares.Anota(*campo, esquema.Linea());
    if (destino.codigo != nullptr) lugares.Anota(*destino.codigo, esquema.Linea());
    if (destino.otras != nullptr) lugares.Anota(*destino.otras, esquema.Linea());
    // Only a private identification (Id/PrvtId) is read. An identifier that has only OrgId, or has
    // no Id at all, leaves every field empty and the count at 0.
    if (!esquema.Existe("Id") || !esquema.Get_Id().Existe("PrvtId")) return;
    const auto otras = esquema.Get_Id().Get_PrvtId().Get_Othr();
    if (destino.otras != nullptr) {
        *destino.otras = otras.Count();
        lugares.Anota(*destino.otras, otras.LineaItem(0));
    }
    // Only the first Othr is read: with two Othr the count becomes 2 and id holds the first one's
    // Id.
    if (otras.Count() == 0) return;
    const auto otra = otras.Get_Item(0);
    lugares.Lee(destino.id, otra.Lee_Id());
    // Without SchmeNm, propietario and codigo stay empty but noted at the identifier.
    if (otra.Existe("SchmeNm")) {
        const auto esquemaNombre = otra.Get_SchmeNm();
        lugares.Lee(destino.propietario, esquemaNombre.Lee_Prtry());
        if (destino.codigo != nullptr) lugares.Lee(*destino.codigo, esquemaNombre.Lee_Cd());
    }
}

// The creditor identifier's Id/OrgId holds an Othr.
bool IdentificadoComoOrganizacion(const IXMLPartyIdentification32& esquema)
{
    // An OrgId without any Othr child gives false, even if it has other content.
    return esquema.Existe("Id") && esquema.Get_Id().Existe("OrgId") &&
           esquema.Get_Id().Get_OrgId().Get_Othr().Count() > 0;
}

// Where that is seen: the identifier's OrgId, or the identifier without one.
uint32_t LineaOrganizacion(const IXMLPartyIdentification32& esquema)
{
    // Falls back to the identifier's own line when there is no Id/OrgId to point at.
    if (esquema.Existe("Id") && esquema.Get_Id().Existe("OrgId")) return esquema.Get_Id().Get_OrgId().Linea();
    return esquema.Linea();
}

// The block's and the transaction's records name the payment type fields alike.
template <class tRegistro>
void LeeTipoDePago(const IXMLPaymentTypeInformation20& tipo, tRegistro& registro, bool& existeCategoria,
                   tLugaresXml& lugares)
{
    // Service level, local instrument and sequence type are read unconditionally; the category
    // purpose is read only when CtgyPurp has children.
    lugares.Lee(registro.CodigoTipopago, tipo.Get_SvcLvl().Lee_Cd());
    lugares.Lee(registro.CodigoLocalTipoPago, tipo.Get_LclInstrm().Lee_Cd());
    lugares.Lee(registro.TipoSecuencia, tipo.Lee_SeqTp());
    // Always assigned, so a false from this element replaces whatever the caller's flag held.
    existeCategoria = tipo.ExisteConHijos("CtgyPurp");
    if (existeCategoria) {
        const auto categoria = tipo.Get_CtgyPurp();
        lugares.Lee(registro.CategoriaProposito, categoria.Lee_Cd());
        lugares.Lee(registro.PropietarioProposito, categoria.Lee_Prtry());
    }
}

// True when any of the six original-mandate fields is not blank. FirmaElectronica is not looked
// at.
bool AlgunoNoBlanco(const tInformacionMandato& m)
{
    for (const std::string* campo :
         {&m.IdentificacionMandatoOriginal, &m.NombreAcreedorOriginal, &m.IdentificadorAcreedorOriginal,
          &m.PropietarioIdentificadorAcreedorOriginal, &m.CuentaDeudorOriginal, &m.EntidadDeudorOriginal})
        if (!EsBlanco(*campo)) return true;
    return false;
}

// The original creditor identifier of an amended mandate is read only when
// it is given with content, and its private identification only when it is
// not identified as an organisation. An amendment that changes only the
// mandate identifier leaves it out, as the EPC rulebook allows; only an
// element given empty is a fault.
void LeeAcreedorOriginal(const IXMLAmendmentInformationDetails6& detalles, bool modificado, tInformacionMandato& m,
                         tIndicadoresAdeudo19& f)
{
    const VistaXml::tPresencia presencia = detalles.Presencia("OrgnlCdtrSchmeId");
    // An empty OrgnlCdtrSchmeId is flagged only for an amended mandate; for an unamended one it is
    // simply ignored.
    f.VieneInfoAcreedorOriginalVacio = modificado && presencia == VistaXml::tPresencia::Vacio;
    f.lugares.Anota(f.VieneInfoAcreedorOriginalVacio, detalles.Linea_OrgnlCdtrSchmeId());
    // When it is absent or empty, the original creditor's name and identifier stay empty.
    if (presencia != VistaXml::tPresencia::ConContenido) return;
    const auto esquema = detalles.Get_OrgnlCdtrSchmeId();
    m.NombreAcreedorOriginal = esquema.Get_Nm();
    // Set only when the mandate is amended. When it is set, the private identification is skipped,
    // and IdentificadorAcreedorOriginal stays empty.
    f.IdentificacionPersonaJuridicaInfoAcreedorOriginal = modificado && IdentificadoComoOrganizacion(esquema);
    f.lugares.Anota(f.IdentificacionPersonaJuridicaInfoAcreedorOriginal, LineaOrganizacion(esquema));
    if (f.IdentificacionPersonaJuridicaInfoAcreedorOriginal) return;
    // With codigo and otras null, neither the scheme code nor the Othr count is kept for the
    // original creditor.
    LeeIdentificadorAcreedor(esquema,
                             {m.IdentificadorAcreedorOriginal, m.PropietarioIdentificadorAcreedorOriginal, nullptr,
                              nullptr},
                             f.lugares);
}

void LeeMandatoOriginal(const IXMLMandateRelatedInformation6& mandato, bool modificado, tInformacionMandato& m,
                        tIndicadoresAdeudo19& f)
{
    tLugaresXml& lugares = f.lugares;
    if (mandato.Existe("AmdmntInfDtls")) {
        const auto detalles = mandato.Get_AmdmntInfDtls();
        // The original mandate id is read whatever the amendment flag says, so an unamended
        // mandate carrying it fills a field.
        m.IdentificacionMandatoOriginal = detalles.Get_OrgnlMndtId();
        LeeAcreedorOriginal(detalles, modificado, m, f);
        if (detalles.Existe("OrgnlDbtrAcct")) {
            const auto cuenta = detalles.Get_OrgnlDbtrAcct().Get_Id();
            lugares.Lee(m.CuentaDeudorOriginal, cuenta.Lee_IBAN());
            // The Othr account id is a fallback only when the IBAN is blank and the mandate is
            // amended.
            if (EsBlanco(m.CuentaDeudorOriginal) && modificado && cuenta.Existe("Othr"))
                lugares.Lee(m.CuentaDeudorOriginal, cuenta.Get_Othr().Lee_Id());
        }
        if (detalles.Existe("OrgnlDbtrAgt")) {
            const auto entidad = detalles.Get_OrgnlDbtrAgt().Get_FinInstnId();
            // For the original debtor agent, the Othr id comes first; the BIC is taken only when
            // that is blank and the mandate is amended.
            if (entidad.Existe("Othr"))
                lugares.Lee(m.EntidadDeudorOriginal, entidad.Get_Othr().Lee_Id());
            if (EsBlanco(m.EntidadDeudorOriginal) && modificado)
                lugares.Lee(m.EntidadDeudorOriginal, entidad.Lee_BIC());
        }
    }
    // A fault is a mismatch between amendment and content. For example, AmdmntInd false with
    // OrgnlMndtId "M1" gives true. AmdmntInd true with no AmdmntInfDtls leaves all six fields
    // empty and also gives true.
    f.ErrorDeContenidoInformacionMandatoOriginal = modificado != AlgunoNoBlanco(m);
    lugares.Anota(f.ErrorDeContenidoInformacionMandatoOriginal, mandato.Linea_AmdmntInd());
}

void LeeMandato(const IXMLDirectDebitTransactionInformation9& t, tDeudores& d, tIndicadoresAdeudo19& f)
{
    tLugaresXml& lugares = f.lugares;
    f.ReferenciaAcreedorEnAdeudo = false;
    // Reset and noted at the transaction's line, so without DrctDbtTx the flag is false and points
    // at the transaction.
    lugares.Anota(f.ReferenciaAcreedorEnAdeudo, t.Linea());
    if (!t.Existe("DrctDbtTx")) return;
    const auto operacion = t.Get_DrctDbtTx();
    if (operacion.Existe("MndtRltdInf")) {
        const auto mandato = operacion.Get_MndtRltdInf();
        lugares.Lee(d.ref_mandato, mandato.Lee_MndtId());
        lugares.Lee(d.fecha_firma, mandato.Lee_DtOfSgntr());
        // An AmdmntInd element with no value counts as not amended.
        f.ExisteBloqueModificacionDeudor = mandato.Existe("AmdmntInd") && mandato.Get_AmdmntInd().value_or(false);
        // Called only when MndtRltdInf exists; otherwise the mandate content fault keeps its
        // default false.
        LeeMandatoOriginal(mandato, f.ExisteBloqueModificacionDeudor, d.InformacionMandatoOriginal, f);
    }
    f.ReferenciaAcreedorEnAdeudo = operacion.ExisteConHijos("CdtrSchmeId");
    // The place moves to CdtrSchmeId only when it has children; otherwise it stays at the
    // transaction's line.
    if (f.ReferenciaAcreedorEnAdeudo) lugares.Anota(f.ReferenciaAcreedorEnAdeudo, operacion.Linea_CdtrSchmeId());
    if (!f.ReferenciaAcreedorEnAdeudo) return;
    const auto esquema = operacion.Get_CdtrSchmeId();
    f.ReferenciaAcreedorEnIdentificacionJuridicaDeAdeudo = IdentificadoComoOrganizacion(esquema);
    lugares.Anota(f.ReferenciaAcreedorEnIdentificacionJuridicaDeAdeudo, LineaOrganizacion(esquema));
}

void LeeDeudor(const IXMLPartyIdentification32& deudor, tDeudores& d, tIndicadoresAdeudo19& f)
{
    tLugaresXml& lugares = f.lugares;
    lugares.Lee(d.nombreDeudor, deudor.Lee_Nm());
    // Default options: no name and no BIC restriction are asked of the shared party reader.
    LeeParte(deudor, {}, d.opcionalesDeudor, lugares);
    if (deudor.Existe("PstlAdr"))
        LeeDireccion(deudor.Get_PstlAdr(),
                     {d.isoPais, d.direccion, d.direccion2, f.MasDeDosLineasDeDireccionAdeudo, d.direccionPostal},
                     lugares);
    if (deudor.Existe("CtctDtls")) {
        const auto contacto = deudor.Get_CtctDtls();
        // These facts depend only on presence, so an empty MobNb or EmailAdr still counts as
        // given.
        f.tieneMovil = contacto.Existe("MobNb");
        f.tieneEmail = contacto.Existe("EmailAdr");
        lugares.Lee(d.movil, contacto.Lee_MobNb());
        lugares.Lee(d.email, contacto.Lee_EmailAdr());
        d.infConceptoAmpliado = contacto.Get_Othr();
    }
}

void LeeConcepto19(const IXMLRemittanceInformation5& concepto, tDeudores& d, tIndicadoresAdeudo19& f)
{
    std::string ultimo; // only a transfer keeps its last line apart
    LeeConcepto(concepto,
                {f.ItemsConceptoDesectructurado, d.conceptoNoEstructurado, ultimo, f.ExisteConceptoEstructurado,
                 d.CodigoConcepto, d.EmisorConcepto, d.ReferenciaConcepto},
                f.lugares);
    // The existence fact comes from the count the shared remittance reader returned, and it is
    // noted at the RmtInf line.
    f.ExisteConceptoNoEstructurado = f.ItemsConceptoDesectructurado > 0;
    f.lugares.Anota(f.ExisteConceptoNoEstructurado, concepto.Linea());
}

} // namespace

void LeeCabecera(const IXMLCustomerDirectDebitInitiationV02& inicio, tPresentador& presentador,
                 tIndicadoresCabecera19& indicadores)
{
    tLugaresXml& lugares = indicadores.lugares;
    // The shared start of the header sets the absence and CtrlSum facts and reads the message id,
    // creation date and declared totals.
    LeeInicioCabecera(inicio,
                      {indicadores.NoExisteGrpHdr, indicadores.ExisteCtrlSumPresentador, presentador.IdentifMensaje,
                       presentador.FechaCreacion, presentador.documentos, presentador.importes},
                      lugares);
    const auto cabecera = inicio.Get_GrpHdr();
    // Case-sensitive prefix test; an empty or absent message id gives false.
    indicadores.es_FSDD = presentador.IdentifMensaje.starts_with("FSDD");
    indicadores.ExisteBloquePresentador = cabecera.ExisteConHijos("InitgPty");
    // The name is noted at GrpHdr first, so a missing InitgPty is reported there.
    lugares.Anota(presentador.nombrePresentador, cabecera.Linea());
    if (indicadores.ExisteBloquePresentador) {
        const auto iniciadora = cabecera.Get_InitgPty();
        lugares.Lee(presentador.nombrePresentador, iniciadora.Lee_Nm());
        LeeParte(iniciadora, {}, presentador.OpcionalesPresentador, lugares);
    }
}

void LeeBloque(const IXMLPaymentInstructionInformation4& pago, tAcreedores& a, tIndicadoresBloque19& f)
{
    tLugaresXml& lugares = f.lugares;
    LeeInicioBloque(pago,
                    {a.Identificador, a.MetodoPago, a.Apunte, a.documentos, a.importes, f.ExisteEtiquetaNbOfTxs,
                     f.ExisteCtrlSumAcreedor},
                    lugares);

    f.existePmtTpInfEnPmtInf = pago.ExisteConHijos("PmtTpInf");
    // Without one here or in the transactions, the block is pointed at.
    for (const tCampoXml campo : {tCampoXml(a.CodigoTipopago), tCampoXml(a.CodigoLocalTipoPago),
                                  tCampoXml(a.TipoSecuencia)})
        lugares.Anota(campo, pago.Linea_PmtTpInf());
    if (f.existePmtTpInfEnPmtInf) {
        // The fact is moved to PmtTpInf's line only when it is true.
        lugares.Anota(f.existePmtTpInfEnPmtInf, pago.Linea_PmtTpInf());
        LeeTipoDePago(pago.Get_PmtTpInf(), a, f.ExisteCategoriaPropositoOrd, lugares);
    }
    lugares.Lee(a.fechaCobro, pago.Lee_ReqdColltnDt());

    // Name, country and account are noted at the block's line first, so a missing Cdtr or CdtrAcct
    // points at the block.
    for (const tCampoXml campo : {tCampoXml(a.Nombre_ordenante), tCampoXml(a.isoPais), tCampoXml(a.cuenta)})
        lugares.Anota(campo, pago.Linea());
    if (pago.Existe("Cdtr")) {
        const auto acreedor = pago.Get_Cdtr();
        lugares.Lee(a.Nombre_ordenante, acreedor.Lee_Nm());
        std::string segundaLinea; // only a debtor's is looked at
        if (acreedor.Existe("PstlAdr"))
            LeeDireccion(acreedor.Get_PstlAdr(),
                         {a.isoPais, a.direccion, segundaLinea, f.MasDeDosLineasDeDireccion, a.direccionPostal},
                         lugares);
    }
    if (pago.Existe("CdtrAcct")) {
        const auto cuenta = pago.Get_CdtrAcct();
        lugares.Lee(a.cuenta, cuenta.Get_Id().Lee_IBAN());
        a.moneda = cuenta.Get_Ccy();
    }
    if (pago.Existe("CdtrAgt"))
        LeeEntidad(pago.Get_CdtrAgt(), a.bic, f.ExisteBicAcreedor, a.identifAcreedor, f.ExisteOthrEnCdtrAgt, lugares);
    f.ExisteBloqueUltimoOrdenanteCabPago = pago.ExisteConHijos("UltmtCdtr");
    lugares.Anota(f.ExisteBloqueUltimoOrdenanteCabPago, pago.Linea_UltmtCdtr());
    if (f.ExisteBloqueUltimoOrdenanteCabPago)
        LeeParte(pago.Get_UltmtCdtr(), {.conNombre = true}, a.OpcionalesUltimoAcreedor, lugares);

    if (pago.Existe("ChrgBr")) lugares.Lee(a.gastos, pago.Lee_ChrgBr());
    // Computed before the fallback below, so this fact reflects only the block's own ChrgBr, even
    // when SLEV is then adopted.
    f.ExisteGastosAcreedor = !EsBlanco(a.gastos);
    if (!f.ExisteGastosAcreedor) {
        // A block may leave the charge bearer to its transactions.
        const auto primera = pago.Get_DrctDbtTxInf().Get_Item(0);
        // Only the value SLEV is adopted from the first transaction; any other value leaves the
        // block's charge bearer blank.
        if (primera.Existe("ChrgBr") && primera.Get_ChrgBr() == "SLEV") a.gastos = "SLEV";
    }

    f.ReferenciaAcreedorEnCabeceraAcreedor = pago.ExisteConHijos("CdtrSchmeId");
    if (f.ReferenciaAcreedorEnCabeceraAcreedor) {
        const auto esquema = pago.Get_CdtrSchmeId();
        // On the block side any child of OrgId counts. The transaction side requires an Othr under
        // OrgId.
        f.ReferenciaAcreedorEnIdentificacionJuridica = esquema.Existe("Id") && esquema.Get_Id().ExisteConHijos("OrgId");
        lugares.Anota(f.ReferenciaAcreedorEnIdentificacionJuridica, LineaOrganizacion(esquema));
        // The private identification is read whether or not OrgId is there, with its scheme code
        // and Othr count.
        LeeIdentificadorAcreedor(esquema,
                                 {a.identifPrivAcreedor, a.identifPrivPropAcreedor, &a.identifPrivPropAcreedorCodigo,
                                  &a.itemsPersonaFisica},
                                 lugares);
    }
}

void LeeAdeudo(const IXMLDirectDebitTransactionInformation9& t, bool primero, tDeudores& d, tIndicadoresAdeudo19& f)
{
    tLugaresXml& lugares = f.lugares;
    f.primerAdeudo = primero;
    // The block may have looked at its first transaction's charge bearer for
    // its own: there an empty one does not count.
    const VistaXml::tPresencia gastos = t.Presencia("ChrgBr");
    // Example: an empty ChrgBr gives false on a block's first transaction and true on any later
    // one. A ChrgBr with a value gives true everywhere.
    f.ExisteGastosAdeudo =
        gastos == VistaXml::tPresencia::ConContenido || (gastos == VistaXml::tPresencia::Vacio && !primero);
    lugares.Anota(f.ExisteGastosAdeudo, t.Linea_ChrgBr());
    // An empty ChrgBr is still read, so its place moves to the element.
    if (gastos != VistaXml::tPresencia::Ausente) lugares.Lee(d.gastos, t.Lee_ChrgBr());

    // These required fields are noted at the transaction's line, so each one that is missing
    // points at the transaction.
    for (const tCampoXml campo :
         {tCampoXml(d.identifExtremoAExtremo), tCampoXml(d.ref_mandato), tCampoXml(d.fecha_firma),
          tCampoXml(d.nombreDeudor), tCampoXml(d.cuenta), tCampoXml(d.importe), tCampoXml(d.divisa)})
        lugares.Anota(campo, t.Linea());
    if (t.Existe("PmtId")) {
        const auto identificacion = t.Get_PmtId();
        lugares.Lee(d.identifInstrucion, identificacion.Lee_InstrId());
        lugares.Lee(d.identifExtremoAExtremo, identificacion.Lee_EndToEndId());
    }
    f.existePmtTpInfEnDrctDbtTxInf = t.ExisteConHijos("PmtTpInf");
    if (f.existePmtTpInfEnDrctDbtTxInf) {
        lugares.Anota(f.existePmtTpInfEnDrctDbtTxInf, t.Linea_PmtTpInf());
        LeeTipoDePago(t.Get_PmtTpInf(), d, f.existeCategoriaPropositoAdeudo, lugares);
    }
    if (t.Existe("InstdAmt")) {
        const auto importe = t.Get_InstdAmt();
        // Amount text and currency attribute are both noted at the InstdAmt line.
        lugares.Lee(d.importe, {importe.Get_Text(), importe.Linea()});
        lugares.Lee(d.divisa, {importe.Get_Ccy(), importe.Linea()});
    }
    LeeMandato(t, d, f);

    f.aExisteBloqueUltimoOrdenanteInfPago = t.ExisteConHijos("UltmtCdtr");
    if (f.aExisteBloqueUltimoOrdenanteInfPago)
        LeeParte(t.Get_UltmtCdtr(), {.conNombre = true}, d.opcionalesUltimoAcreedor, lugares);
    if (t.Existe("DbtrAgt"))
        LeeEntidad(t.Get_DbtrAgt(), d.bic, f.existeBicDeudor, d.identifDeudor, f.existeOthrEnDbtrAgt, lugares);
    f.aExisteBloqueDeudorInfPago = t.ExisteConHijos("Dbtr");
    if (f.aExisteBloqueDeudorInfPago) LeeDeudor(t.Get_Dbtr(), d, f);
    if (t.Existe("DbtrAcct")) {
        const auto cuenta = t.Get_DbtrAcct().Get_Id();
        lugares.Lee(d.cuenta, cuenta.Lee_IBAN());
        // The Othr id stands in for a blank IBAN whether or not the mandate is amended, unlike the
        // original debtor account.
        if (EsBlanco(d.cuenta) && cuenta.Existe("Othr"))
            lugares.Lee(d.cuenta, cuenta.Get_Othr().Lee_Id());
    }
    f.aExisteBloqueUltimoDeudorInfPago = t.ExisteConHijos("UltmtDbtr");
    if (f.aExisteBloqueUltimoDeudorInfPago)
        LeeParte(t.Get_UltmtDbtr(), {.conNombre = true, .bicSinOtras = true}, d.OpcionalesUltimoDeudor, lugares);
    f.ExistePropositoAdeudo = t.ExisteConHijos("Purp");
    if (f.ExistePropositoAdeudo) LeeProposito(t.Get_Purp(), d.proposito, d.propositoPrtry, lugares);
    // RgltryRptg is handed over without a presence test; the shared reader sets
    // ExisteRegistroBalanza itself.
    LeeRegistroBalanza(t.Get_RgltryRptg(), f.ExisteRegistroBalanza, lugares);
    if (t.Existe("RmtInf")) LeeConcepto19(t.Get_RmtInf(), d, f);
}

void TomaIdentificadorDeAdeudo(const IXMLDirectDebitTransactionInformation9& t, tAcreedores& acreedor,
                               tLugaresXml& lugares)
{
    // The block record is reused across its transactions. Clearing it and noting at this
    // transaction's line makes each transaction's identifier replace the previous one.
    acreedor.identifPrivAcreedor.clear();
    acreedor.identifPrivPropAcreedor.clear();
    acreedor.itemsPersonaFisica = 0;
    for (const tCampoXml campo : {tCampoXml(acreedor.identifPrivAcreedor), tCampoXml(acreedor.identifPrivPropAcreedor),
                                  tCampoXml(acreedor.itemsPersonaFisica)})
        lugares.Anota(campo, t.Linea());
    // Here a CdtrSchmeId that is merely present is enough; the scheme code is never read, so
    // identifPrivPropAcreedorCodigo is not touched.
    if (t.Existe("DrctDbtTx") && t.Get_DrctDbtTx().Existe("CdtrSchmeId"))
        LeeIdentificadorAcreedor(
            t.Get_DrctDbtTx().Get_CdtrSchmeId(),
            {acreedor.identifPrivAcreedor, acreedor.identifPrivPropAcreedor, nullptr, &acreedor.itemsPersonaFisica},
            lugares);
}
