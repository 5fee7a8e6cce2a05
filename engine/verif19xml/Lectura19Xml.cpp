#include "engine/verif19xml/Lectura19Xml.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/checks/Cadenas.h"
#include "engine/xmlcomun/LecturaPartes.h"

using namespace pain00800102;

namespace {

// The first Othr of a creditor identifier's private identification.
struct tIdentificadorAcreedor {
    std::string id;
    std::string propietario;
    std::string codigo;
    int32_t otras = 0;
};

tIdentificadorAcreedor LeeIdentificadorAcreedor(const IXMLPartyIdentification32& esquema)
{
    tIdentificadorAcreedor identificador;
    if (!esquema.Existe("Id") || !esquema.Get_Id().Existe("PrvtId")) return identificador;
    const auto otras = esquema.Get_Id().Get_PrvtId().Get_Othr();
    identificador.otras = otras.Count();
    if (identificador.otras == 0) return identificador;
    const auto otra = otras.Get_Item(0);
    identificador.id = otra.Get_Id();
    if (otra.Existe("SchmeNm")) {
        identificador.propietario = otra.Get_SchmeNm().Get_Prtry();
        identificador.codigo = otra.Get_SchmeNm().Get_Cd();
    }
    return identificador;
}

// The creditor identifier's Id/OrgId holds an Othr.
bool IdentificadoComoOrganizacion(const IXMLPartyIdentification32& esquema)
{
    return esquema.Existe("Id") && esquema.Get_Id().Existe("OrgId") &&
           esquema.Get_Id().Get_OrgId().Get_Othr().Count() > 0;
}

// The block's and the transaction's records name the payment type fields alike.
template <class tRegistro>
void LeeTipoDePago(const IXMLPaymentTypeInformation20& tipo, tRegistro& registro, bool& existeCategoria)
{
    registro.CodigoTipopago = tipo.Get_SvcLvl().Get_Cd();
    registro.CodigoLocalTipoPago = tipo.Get_LclInstrm().Get_Cd();
    registro.TipoSecuencia = tipo.Get_SeqTp();
    existeCategoria = tipo.ExisteConHijos("CtgyPurp");
    if (existeCategoria) {
        registro.CategoriaProposito = tipo.Get_CtgyPurp().Get_Cd();
        registro.PropietarioProposito = tipo.Get_CtgyPurp().Get_Prtry();
    }
}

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
    f.VieneInfoAcreedorOriginalVacio = modificado && presencia == VistaXml::tPresencia::Vacio;
    if (presencia != VistaXml::tPresencia::ConContenido) return;
    const auto esquema = detalles.Get_OrgnlCdtrSchmeId();
    m.NombreAcreedorOriginal = esquema.Get_Nm();
    f.IdentificacionPersonaJuridicaInfoAcreedorOriginal = modificado && IdentificadoComoOrganizacion(esquema);
    if (f.IdentificacionPersonaJuridicaInfoAcreedorOriginal) return;
    const tIdentificadorAcreedor identificador = LeeIdentificadorAcreedor(esquema);
    m.IdentificadorAcreedorOriginal = identificador.id;
    m.PropietarioIdentificadorAcreedorOriginal = identificador.propietario;
}

void LeeMandatoOriginal(const IXMLMandateRelatedInformation6& mandato, bool modificado, tInformacionMandato& m,
                        tIndicadoresAdeudo19& f)
{
    if (mandato.Existe("AmdmntInfDtls")) {
        const auto detalles = mandato.Get_AmdmntInfDtls();
        m.IdentificacionMandatoOriginal = detalles.Get_OrgnlMndtId();
        LeeAcreedorOriginal(detalles, modificado, m, f);
        if (detalles.Existe("OrgnlDbtrAcct")) {
            const auto cuenta = detalles.Get_OrgnlDbtrAcct().Get_Id();
            m.CuentaDeudorOriginal = cuenta.Get_IBAN();
            if (EsBlanco(m.CuentaDeudorOriginal) && modificado && cuenta.Existe("Othr"))
                m.CuentaDeudorOriginal = cuenta.Get_Othr().Get_Id();
        }
        if (detalles.Existe("OrgnlDbtrAgt")) {
            const auto entidad = detalles.Get_OrgnlDbtrAgt().Get_FinInstnId();
            if (entidad.Existe("Othr")) m.EntidadDeudorOriginal = entidad.Get_Othr().Get_Id();
            if (EsBlanco(m.EntidadDeudorOriginal) && modificado) m.EntidadDeudorOriginal = entidad.Get_BIC();
        }
    }
    f.ErrorDeContenidoInformacionMandatoOriginal = modificado != AlgunoNoBlanco(m);
}

void LeeMandato(const IXMLDirectDebitTransactionInformation9& t, tDeudores& d, tIndicadoresAdeudo19& f)
{
    if (!t.Existe("DrctDbtTx")) return;
    const auto operacion = t.Get_DrctDbtTx();
    if (operacion.Existe("MndtRltdInf")) {
        const auto mandato = operacion.Get_MndtRltdInf();
        d.ref_mandato = mandato.Get_MndtId();
        d.fecha_firma = mandato.Get_DtOfSgntr();
        f.ExisteBloqueModificacionDeudor = mandato.Existe("AmdmntInd") && mandato.Get_AmdmntInd().value_or(false);
        LeeMandatoOriginal(mandato, f.ExisteBloqueModificacionDeudor, d.InformacionMandatoOriginal, f);
    }
    f.ReferenciaAcreedorEnAdeudo = operacion.ExisteConHijos("CdtrSchmeId");
    f.ReferenciaAcreedorEnIdentificacionJuridicaDeAdeudo =
        f.ReferenciaAcreedorEnAdeudo && IdentificadoComoOrganizacion(operacion.Get_CdtrSchmeId());
}

void LeeDeudor(const IXMLPartyIdentification32& deudor, tDeudores& d, tIndicadoresAdeudo19& f)
{
    d.nombreDeudor = deudor.Get_Nm();
    d.opcionalesDeudor = LeeParte(deudor, {});
    if (deudor.Existe("PstlAdr")) {
        tDireccionLeida direccion = LeeDireccion(deudor.Get_PstlAdr());
        d.isoPais = std::move(direccion.pais);
        d.direccion = std::move(direccion.primeraLinea);
        d.direccion2 = std::move(direccion.segundaLinea);
        f.MasDeDosLineasDeDireccionAdeudo = direccion.masDeDosLineas;
    }
    if (deudor.Existe("CtctDtls")) {
        const auto contacto = deudor.Get_CtctDtls();
        f.tieneMovil = contacto.Existe("MobNb");
        f.tieneEmail = contacto.Existe("EmailAdr");
        d.movil = contacto.Get_MobNb();
        d.email = contacto.Get_EmailAdr();
        d.infConceptoAmpliado = contacto.Get_Othr();
    }
}

void LeeConcepto19(const IXMLRemittanceInformation5& concepto, tDeudores& d, tIndicadoresAdeudo19& f)
{
    tConceptoLeido leido = LeeConcepto(concepto);
    f.ItemsConceptoDesectructurado = leido.lineas;
    f.ExisteConceptoNoEstructurado = leido.lineas > 0;
    d.conceptoNoEstructurado = std::move(leido.todas);
    f.ExisteConceptoEstructurado = leido.estructurado;
    d.ReferenciaConcepto = std::move(leido.referencia);
    d.CodigoConcepto = std::move(leido.codigo);
    d.EmisorConcepto = std::move(leido.emisor);
}

} // namespace

void LeeCabecera(const IXMLCustomerDirectDebitInitiationV02& inicio, tPresentador& presentador,
                 tIndicadoresCabecera19& indicadores)
{
    LeeInicioCabecera(inicio, {indicadores.NoExisteGrpHdr, indicadores.ExisteCtrlSumPresentador,
                               presentador.IdentifMensaje, presentador.FechaCreacion, presentador.documentos,
                               presentador.importes});
    const auto cabecera = inicio.Get_GrpHdr();
    indicadores.es_FSDD = presentador.IdentifMensaje.starts_with("FSDD");
    indicadores.ExisteBloquePresentador = cabecera.ExisteConHijos("InitgPty");
    if (indicadores.ExisteBloquePresentador) {
        presentador.nombrePresentador = cabecera.Get_InitgPty().Get_Nm();
        presentador.OpcionalesPresentador = LeeParte(cabecera.Get_InitgPty(), {});
    }
}

void LeeBloque(const IXMLPaymentInstructionInformation4& pago, tAcreedores& a, tIndicadoresBloque19& f)
{
    LeeInicioBloque(pago, {a.Identificador, a.MetodoPago, a.Apunte, a.documentos, a.importes, f.ExisteEtiquetaNbOfTxs,
                           f.ExisteCtrlSumAcreedor});

    f.existePmtTpInfEnPmtInf = pago.ExisteConHijos("PmtTpInf");
    if (f.existePmtTpInfEnPmtInf) LeeTipoDePago(pago.Get_PmtTpInf(), a, f.ExisteCategoriaPropositoOrd);
    a.fechaCobro = pago.Get_ReqdColltnDt();

    if (pago.Existe("Cdtr")) {
        const auto acreedor = pago.Get_Cdtr();
        a.Nombre_ordenante = acreedor.Get_Nm();
        if (acreedor.Existe("PstlAdr")) {
            tDireccionLeida direccion = LeeDireccion(acreedor.Get_PstlAdr());
            a.isoPais = std::move(direccion.pais);
            a.direccion = std::move(direccion.primeraLinea);
            f.MasDeDosLineasDeDireccion = direccion.masDeDosLineas;
        }
    }
    if (pago.Existe("CdtrAcct")) {
        a.cuenta = pago.Get_CdtrAcct().Get_Id().Get_IBAN();
        a.moneda = pago.Get_CdtrAcct().Get_Ccy();
    }
    if (pago.Existe("CdtrAgt"))
        LeeEntidad(pago.Get_CdtrAgt(), a.bic, f.ExisteBicAcreedor, a.identifAcreedor, f.ExisteOthrEnCdtrAgt);
    f.ExisteBloqueUltimoOrdenanteCabPago = pago.ExisteConHijos("UltmtCdtr");
    if (f.ExisteBloqueUltimoOrdenanteCabPago)
        a.OpcionalesUltimoAcreedor = LeeParte(pago.Get_UltmtCdtr(), {.conNombre = true});

    if (pago.Existe("ChrgBr")) a.gastos = pago.Get_ChrgBr();
    f.ExisteGastosAcreedor = !EsBlanco(a.gastos);
    if (!f.ExisteGastosAcreedor) {
        // A block may leave the charge bearer to its transactions.
        const auto primera = pago.Get_DrctDbtTxInf().Get_Item(0);
        if (primera.Existe("ChrgBr") && primera.Get_ChrgBr() == "SLEV") a.gastos = "SLEV";
    }

    f.ReferenciaAcreedorEnCabeceraAcreedor = pago.ExisteConHijos("CdtrSchmeId");
    if (f.ReferenciaAcreedorEnCabeceraAcreedor) {
        const auto esquema = pago.Get_CdtrSchmeId();
        f.ReferenciaAcreedorEnIdentificacionJuridica = esquema.Existe("Id") && esquema.Get_Id().ExisteConHijos("OrgId");
        const tIdentificadorAcreedor identificador = LeeIdentificadorAcreedor(esquema);
        a.identifPrivAcreedor = identificador.id;
        a.identifPrivPropAcreedor = identificador.propietario;
        a.identifPrivPropAcreedorCodigo = identificador.codigo;
        a.itemsPersonaFisica = identificador.otras;
    }
}

void LeeAdeudo(const IXMLDirectDebitTransactionInformation9& t, bool primero, tDeudores& d, tIndicadoresAdeudo19& f)
{
    f.primerAdeudo = primero;
    // The block may have looked at its first transaction's charge bearer for
    // its own: there an empty one does not count.
    const VistaXml::tPresencia gastos = t.Presencia("ChrgBr");
    f.ExisteGastosAdeudo =
        gastos == VistaXml::tPresencia::ConContenido || (gastos == VistaXml::tPresencia::Vacio && !primero);
    if (gastos != VistaXml::tPresencia::Ausente) d.gastos = t.Get_ChrgBr();

    if (t.Existe("PmtId")) {
        d.identifInstrucion = t.Get_PmtId().Get_InstrId();
        d.identifExtremoAExtremo = t.Get_PmtId().Get_EndToEndId();
    }
    f.existePmtTpInfEnDrctDbtTxInf = t.ExisteConHijos("PmtTpInf");
    if (f.existePmtTpInfEnDrctDbtTxInf) LeeTipoDePago(t.Get_PmtTpInf(), d, f.existeCategoriaPropositoAdeudo);
    if (t.Existe("InstdAmt")) {
        d.importe = t.Get_InstdAmt().Get_Text();
        d.divisa = t.Get_InstdAmt().Get_Ccy();
    }
    LeeMandato(t, d, f);

    f.aExisteBloqueUltimoOrdenanteInfPago = t.ExisteConHijos("UltmtCdtr");
    if (f.aExisteBloqueUltimoOrdenanteInfPago)
        d.opcionalesUltimoAcreedor = LeeParte(t.Get_UltmtCdtr(), {.conNombre = true});
    if (t.Existe("DbtrAgt"))
        LeeEntidad(t.Get_DbtrAgt(), d.bic, f.existeBicDeudor, d.identifDeudor, f.existeOthrEnDbtrAgt);
    f.aExisteBloqueDeudorInfPago = t.ExisteConHijos("Dbtr");
    if (f.aExisteBloqueDeudorInfPago) LeeDeudor(t.Get_Dbtr(), d, f);
    if (t.Existe("DbtrAcct")) {
        const auto cuenta = t.Get_DbtrAcct().Get_Id();
        d.cuenta = cuenta.Get_IBAN();
        if (EsBlanco(d.cuenta) && cuenta.Existe("Othr")) d.cuenta = cuenta.Get_Othr().Get_Id();
    }
    f.aExisteBloqueUltimoDeudorInfPago = t.ExisteConHijos("UltmtDbtr");
    if (f.aExisteBloqueUltimoDeudorInfPago)
        d.OpcionalesUltimoDeudor = LeeParte(t.Get_UltmtDbtr(), {.conNombre = true, .bicSinOtras = true});
    f.ExistePropositoAdeudo = t.ExisteConHijos("Purp");
    if (f.ExistePropositoAdeudo) {
        d.proposito = t.Get_Purp().Get_Cd();
        d.propositoPrtry = t.Get_Purp().Get_Prtry();
    }
    f.ExisteRegistroBalanza = t.Get_RgltryRptg().Get_Item(0).TieneHijos();
    if (t.Existe("RmtInf")) LeeConcepto19(t.Get_RmtInf(), d, f);
}

void TomaIdentificadorDeAdeudo(const IXMLDirectDebitTransactionInformation9& t, tAcreedores& acreedor)
{
    tIdentificadorAcreedor identificador;
    if (t.Existe("DrctDbtTx") && t.Get_DrctDbtTx().Existe("CdtrSchmeId"))
        identificador = LeeIdentificadorAcreedor(t.Get_DrctDbtTx().Get_CdtrSchmeId());
    acreedor.identifPrivAcreedor = identificador.id;
    acreedor.identifPrivPropAcreedor = identificador.propietario;
    acreedor.itemsPersonaFisica = identificador.otras;
}
