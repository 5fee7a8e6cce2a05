// Reading the message into records and presence facts: the facts the checks
// rely on, the values that come from elsewhere than their own element, and
// that reading never adds absent groups to the document.
#include <string>

#include <gtest/gtest.h>

#include "engine/verif19xml/Lectura19Xml.h"
#include "tests/verif19xml/Remesa19.h"

namespace {

// What LeeAdeudo fills for one transaction: the debtor record and its presence facts, built fresh
// on every read.
struct tAdeudoLeido {
    tDeudores deudor;
    tIndicadoresAdeudo19 indicadores;
};

// The j == 0 argument tells the reader whether this is the block's first transaction, which the
// charge-bearer test below shows changes the result.
tAdeudoLeido Lee(const tRemesa19& remesa, int k, int j)
{
    tAdeudoLeido leido;
    LeeAdeudo(remesa.Adeudo(k, j), j == 0, leido.deudor, leido.indicadores);
    return leido;
}

// What LeeBloque fills for one block: the creditor record and the block's presence facts.
struct tBloqueLeido {
    tAcreedores acreedor;
    tIndicadoresBloque19 indicadores;
};

tBloqueLeido LeeDelBloque(const tRemesa19& remesa, int k)
{
    tBloqueLeido leido;
    LeeBloque(remesa.Bloque(k), leido.acreedor, leido.indicadores);
    return leido;
}

// An empty ChrgBr is ignored only in the block's first transaction (j == 0); in a later one it
// counts as given. Block 1's first transaction is untouched and also reads as having no charges of
// its own.
TEST(Lectura19Xml, UnGastoVacioSoloCuentaFueraDelPrimerAdeudoDelBloque)
{
    tRemesa19 remesa;
    remesa.Adeudo(0, 0).Set_ChrgBr("");
    remesa.Adeudo(0, 1).Set_ChrgBr("");
    remesa.Adeudo(0, 2).Set_ChrgBr("SHAR");
    EXPECT_FALSE(Lee(remesa, 0, 0).indicadores.ExisteGastosAdeudo);
    EXPECT_TRUE(Lee(remesa, 0, 1).indicadores.ExisteGastosAdeudo);
    EXPECT_TRUE(Lee(remesa, 0, 2).indicadores.ExisteGastosAdeudo);
    EXPECT_EQ(Lee(remesa, 0, 2).deudor.gastos, "SHAR");
    EXPECT_FALSE(Lee(remesa, 1, 0).indicadores.ExisteGastosAdeudo);
}

// With no ChrgBr in the block, an SLEV in the first transaction becomes the creditor's charges
// while ExisteGastosAcreedor stays false.
TEST(Lectura19Xml, UnBloqueSinGastosTomaSlevDeSuPrimerAdeudoSinDarlosPorInformados)
{
    tRemesa19 remesa;
    Quita(remesa.Bloque(0), "ChrgBr");
    remesa.Adeudo(0, 0).Set_ChrgBr("SLEV");
    const tBloqueLeido bloque = LeeDelBloque(remesa, 0);
    EXPECT_EQ(bloque.acreedor.gastos, "SLEV");
    EXPECT_FALSE(bloque.indicadores.ExisteGastosAcreedor);

    // Any other value, here SHAR, is not taken over, so the block's charges read as empty.
    remesa.Adeudo(0, 0).Set_ChrgBr("SHAR");
    EXPECT_EQ(LeeDelBloque(remesa, 0).acreedor.gastos, "");
}

// Two Othr entries under OrgId: the count is 2, but the identifier and the scheme proprietor come
// from the second (last) one.
TEST(Lectura19Xml, UnaParteConVariasIdentificacionesSeIdentificaPorLaUltima)
{
    tRemesa19 remesa;
    const auto otras = remesa.Adeudo(0, 0).Get_UltmtDbtr().Get_Id().Get_OrgId().Get_Othr();
    otras.Add().Set_Id("B12345674");
    otras.Add().Set_Id("A58585852");
    otras.Get_Item(1).Get_SchmeNm().Set_Prtry("SEPA");
    const tInformacionOrdyBenef parte = Lee(remesa, 0, 0).deudor.OpcionalesUltimoDeudor;
    EXPECT_TRUE(parte.esPersonaJuridica);
    EXPECT_EQ(parte.itemsPersonaJuridica, 2);
    EXPECT_EQ(parte.identificacionPersonaJuridica, "A58585852");
    EXPECT_TRUE(parte.existeNombreEsquema);
    EXPECT_EQ(parte.propietarioPersonaJuridica, "SEPA");
    // Only Othr entries were added, so no BIC is recorded.
    EXPECT_FALSE(parte.existeBic);
}

// A single-blank BICOrBEI is expected to count as a BIC for the ultimate debtor but not for the
// debtor.
TEST(Lectura19Xml, ElUltimoDeudorSinOtraIdentificacionCuentaComoIdentificadoPorBic)
{
    tRemesa19 remesa;
    remesa.Adeudo(0, 0).Get_UltmtDbtr().Get_Id().Get_OrgId().Set_BICOrBEI(" ");
    remesa.Adeudo(0, 0).Get_Dbtr().Get_Id().Get_OrgId().Set_BICOrBEI(" ");
    const tAdeudoLeido leido = Lee(remesa, 0, 0);
    EXPECT_TRUE(leido.deudor.OpcionalesUltimoDeudor.existeBic);
    EXPECT_FALSE(leido.deudor.opcionalesDeudor.existeBic);
}

// With the block's CdtrSchmeId removed, each transaction's own identifier is copied into the
// block's creditor record, one call per transaction.
TEST(Lectura19Xml, UnBloqueSinIdentificadorDeAcreedorTomaElDeCadaAdeudo)
{
    tRemesa19 remesa;
    Quita(remesa.Bloque(0).Get_CdtrSchmeId());
    const auto otras = remesa.Adeudo(0, 1).Get_DrctDbtTx().Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr();
    otras.Add().Set_Id("ES11000B12345674");
    otras.Get_Item(0).Get_SchmeNm().Set_Prtry("SEPA");
    otras.Add().Set_Id("ES27000A58585852");

    tBloqueLeido bloque = LeeDelBloque(remesa, 0);
    // The block itself no longer carries the creditor reference.
    EXPECT_FALSE(bloque.indicadores.ReferenciaAcreedorEnCabeceraAcreedor);
    tLugaresXml lugares;
    TomaIdentificadorDeAdeudo(remesa.Adeudo(0, 1), bloque.acreedor, lugares);
    // Here the first Othr entry supplies the identifier and scheme, unlike the last-one rule for
    // parties, while the count still covers both entries.
    EXPECT_EQ(bloque.acreedor.identifPrivAcreedor, "ES11000B12345674");
    EXPECT_EQ(bloque.acreedor.identifPrivPropAcreedor, "SEPA");
    EXPECT_EQ(bloque.acreedor.itemsPersonaFisica, 2);
    EXPECT_TRUE(Lee(remesa, 0, 1).indicadores.ReferenciaAcreedorEnAdeudo);

    // Transaction 2 has no identifier, so the same record is overwritten with empty values and a
    // zero count rather than kept from transaction 1.
    TomaIdentificadorDeAdeudo(remesa.Adeudo(0, 2), bloque.acreedor, lugares);
    EXPECT_EQ(bloque.acreedor.identifPrivAcreedor, "");
    EXPECT_EQ(bloque.acreedor.itemsPersonaFisica, 0);
}

// Payment type information set in transaction 1 is read from there only; transaction 0 has none,
// and the block keeps its own.
TEST(Lectura19Xml, ElTipoDePagoDelAdeudoSeLeeSoloSiTieneContenido)
{
    tRemesa19 remesa;
    const auto tipo = remesa.Adeudo(0, 1).Get_PmtTpInf();
    tipo.Get_LclInstrm().Set_Cd("B2B");
    tipo.Get_CtgyPurp().Set_Cd("SUPP");
    const tAdeudoLeido leido = Lee(remesa, 0, 1);
    EXPECT_TRUE(leido.indicadores.existePmtTpInfEnDrctDbtTxInf);
    EXPECT_TRUE(leido.indicadores.existeCategoriaPropositoAdeudo);
    EXPECT_EQ(leido.deudor.CodigoLocalTipoPago, "B2B");
    EXPECT_EQ(leido.deudor.CategoriaProposito, "SUPP");
    EXPECT_FALSE(Lee(remesa, 0, 0).indicadores.existePmtTpInfEnDrctDbtTxInf);
    EXPECT_TRUE(LeeDelBloque(remesa, 0).indicadores.existePmtTpInfEnPmtInf);
}

// Each step changes the same mandate and reads again, so the expected facts depend on all earlier
// steps.
TEST(Lectura19Xml, LosDatosDelMandatoOriginalSegunSiSeModifica)
{
    tRemesa19 remesa;
    const auto mandato = remesa.Adeudo(0, 0).Get_DrctDbtTx().Get_MndtRltdInf();

    // Not amended, but with original data.
    mandato.Get_AmdmntInfDtls().Set_OrgnlMndtId("MANDATO-VIEJO");
    tAdeudoLeido leido = Lee(remesa, 0, 0);
    EXPECT_FALSE(leido.indicadores.ExisteBloqueModificacionDeudor);
    // Original data without the amendment indicator is a content error.
    EXPECT_TRUE(leido.indicadores.ErrorDeContenidoInformacionMandatoOriginal);

    // Amended: with original data it is right.
    mandato.Set_AmdmntInd(true);
    leido = Lee(remesa, 0, 0);
    EXPECT_TRUE(leido.indicadores.ExisteBloqueModificacionDeudor);
    EXPECT_FALSE(leido.indicadores.ErrorDeContenidoInformacionMandatoOriginal);
    EXPECT_EQ(leido.deudor.InformacionMandatoOriginal.IdentificacionMandatoOriginal, "MANDATO-VIEJO");

    // An original creditor given empty is told apart from one not given.
    const auto detalles = mandato.Get_AmdmntInfDtls();
    // Getting the group without setting anything leaves it present but empty, which the next read
    // reports.
    detalles.Get_OrgnlCdtrSchmeId();
    EXPECT_TRUE(Lee(remesa, 0, 0).indicadores.VieneInfoAcreedorOriginalVacio);
    detalles.Get_OrgnlCdtrSchmeId().Set_Nm("ACREEDOR ANTERIOR");
    // An Othr identifier under OrgId marks the original creditor as identified as a legal person.
    detalles.Get_OrgnlCdtrSchmeId().Get_Id().Get_OrgId().Get_Othr().Add().Set_Id("ES11000B12345674");
    leido = Lee(remesa, 0, 0);
    EXPECT_FALSE(leido.indicadores.VieneInfoAcreedorOriginalVacio);
    EXPECT_TRUE(leido.indicadores.IdentificacionPersonaJuridicaInfoAcreedorOriginal);
    EXPECT_EQ(leido.deudor.InformacionMandatoOriginal.NombreAcreedorOriginal, "ACREEDOR ANTERIOR");

    // The original agent's BIC stands in for its other identification when amended.
    detalles.Get_OrgnlDbtrAgt().Get_FinInstnId().Set_BIC("BBVAESMMXXX");
    // With the amendment indicator still set, the original agent's BIC is expected to stand for
    // the original debtor entity.
    EXPECT_EQ(Lee(remesa, 0, 0).deudor.InformacionMandatoOriginal.EntidadDeudorOriginal, "BBVAESMMXXX");

    // Amended without any original data.
    Quita(detalles);
    // The indicator stays true after the details are removed, so the amendment has no original
    // data.
    EXPECT_TRUE(Lee(remesa, 0, 0).indicadores.ErrorDeContenidoInformacionMandatoOriginal);
}

// Block 1's first transaction already holds one Ustrd; the added line is appended with no
// separator, and the two Strd entries leave the last one's reference and code.
TEST(Lectura19Xml, ElConceptoNoEstructuradoSeUneYElEstructuradoEsElUltimo)
{
    tRemesa19 remesa;
    const auto concepto = remesa.Adeudo(1, 0).Get_RmtInf();
    concepto.Get_Ustrd().Add("SEGUNDA LINEA");
    concepto.Get_Strd().Add().Get_CdtrRefInf().Set_Ref("RF0001");
    const auto ultimo = concepto.Get_Strd().Add().Get_CdtrRefInf();
    ultimo.Get_Tp().Get_CdOrPrtry().Set_Cd("SCOR");
    ultimo.Set_Ref("RF0002");
    const tAdeudoLeido leido = Lee(remesa, 1, 0);
    EXPECT_EQ(leido.deudor.conceptoNoEstructurado, "RECIBO 2-1SEGUNDA LINEA");
    EXPECT_EQ(leido.indicadores.ItemsConceptoDesectructurado, 2);
    EXPECT_TRUE(leido.indicadores.ExisteConceptoEstructurado);
    EXPECT_EQ(leido.deudor.ReferenciaConcepto, "RF0002");
    EXPECT_EQ(leido.deudor.CodigoConcepto, "SCOR");
}

// Contact details are read from Dbtr only: a mobile under UltmtDbtr is ignored, and an empty
// e-mail under Dbtr still counts as given.
TEST(Lectura19Xml, ElContactoEsElDelDeudor)
{
    tRemesa19 remesa;
    remesa.Adeudo(0, 0).Get_UltmtDbtr().Get_CtctDtls().Set_MobNb("+34-600000000");
    EXPECT_FALSE(Lee(remesa, 0, 0).indicadores.tieneMovil);
    remesa.Adeudo(0, 0).Get_Dbtr().Get_CtctDtls().Set_EmailAdr("");
    const tAdeudoLeido leido = Lee(remesa, 0, 0);
    EXPECT_TRUE(leido.indicadores.tieneEmail);
    EXPECT_FALSE(leido.indicadores.tieneMovil);
}

// Child counts are taken before reading; if a reader reached absent groups through creating
// getters, these counts would grow.
TEST(Lectura19Xml, LeerNoAnadeAlDocumentoLosGruposQueNoTiene)
{
    tRemesa19 remesa;
    const auto adeudo = remesa.Adeudo(0, 0);
    const int hijos = adeudo.NumeroHijos();
    const int hijosDelDeudor = adeudo.Get_Dbtr().NumeroHijos();
    const int hijosDelBloque = remesa.Bloque(0).NumeroHijos();
    Lee(remesa, 0, 0);
    LeeDelBloque(remesa, 0);
    EXPECT_EQ(adeudo.NumeroHijos(), hijos);
    EXPECT_EQ(adeudo.Get_Dbtr().NumeroHijos(), hijosDelDeudor);
    EXPECT_EQ(remesa.Bloque(0).NumeroHijos(), hijosDelBloque);
}

// The same indicators object is reused, so each LeeCabecera call is expected to set every fact
// again rather than only raise it.
TEST(Lectura19Xml, LaCabeceraVaciaCuentaComoAusente)
{
    tRemesa19 remesa;
    tPresentador presentador;
    tIndicadoresCabecera19 indicadores;
    LeeCabecera(remesa.Raiz(), presentador, indicadores);
    EXPECT_FALSE(indicadores.NoExisteGrpHdr);
    EXPECT_TRUE(indicadores.ExisteCtrlSumPresentador);

    Quita(remesa.Cabecera(), "CtrlSum");
    LeeCabecera(remesa.Raiz(), presentador, indicadores);
    EXPECT_FALSE(indicadores.ExisteCtrlSumPresentador);

    // The header is rebuilt with only empty MsgId and NbOfTxs, which still counts as no header.
    Quita(remesa.Cabecera());
    remesa.Cabecera().Set_MsgId("");
    remesa.Cabecera().Set_NbOfTxs("");
    LeeCabecera(remesa.Raiz(), presentador, indicadores);
    EXPECT_TRUE(indicadores.NoExisteGrpHdr);

    // An empty InitgPty is enough for the header to count as present, though the initiating party
    // block itself is not.
    remesa.Cabecera().Get_InitgPty();
    LeeCabecera(remesa.Raiz(), presentador, indicadores);
    EXPECT_FALSE(indicadores.NoExisteGrpHdr);
    EXPECT_FALSE(indicadores.ExisteBloquePresentador);
}

} // namespace
