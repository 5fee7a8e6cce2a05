// The checks of one direct-debit transaction: each case changes the valid
// remittance once and expects every finding the file then gets, the first
// one at its line with its block marker.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/verif19xml/CasosReglas19.h"

namespace {

// A valid creditor identifier other than the blocks' own.
constexpr const char* kOtroIdentificador = "ES82000B87654323";

// The mandate-related information of transaction j in block k. Edits on the handle change the
// remittance in place.
IXMLMandateRelatedInformation6 Mandato(const tRemesa19& r, int k, int j)
{
    return r.Adeudo(k, j).Get_DrctDbtTx().Get_MndtRltdInf();
}

IXMLGenericPersonIdentification1 IdentificadorPrivado(const IXMLPartyIdentification32& parte, const char* id,
                                                      const char* esquema)
{
    // Add appends a new Othr on every call. Calling this on a party that already has an identifier
    // leaves it with two, which is how DosIdentificadoresEnUnAdeudo gets "1194".
    const auto otra = parte.Get_Id().Get_PrvtId().Get_Othr().Add();
    otra.Set_Id(id);
    otra.Get_SchmeNm().Set_Prtry(esquema);
    return otra;
}

// The mandate becomes amended; its details, still empty, are returned for the case to fill.
IXMLAmendmentInformationDetails6 DetallesDeModificacion(const tRemesa19& r, int k, int j)
{
    // The indicator is set true before the details are fetched. A true indicator with no details
    // is its own finding ("1100"), and details under a false indicator give "1099".
    Mandato(r, k, j).Set_AmdmntInd(true);
    return Mandato(r, k, j).Get_AmdmntInfDtls();
}

// An amended mandate whose details name a valid original creditor, as every
// amendment must; the case fills in what else it was before.
IXMLAmendmentInformationDetails6 Modificacion(const tRemesa19& r, int k, int j)
{
    const auto detalles = DetallesDeModificacion(r, k, j);
    // An amendment built here always names a valid original creditor with scheme "SEPA". Cases
    // that need it empty, absent, non-SEPA or wrong start from DetallesDeModificacion instead.
    IdentificadorPrivado(detalles.Get_OrgnlCdtrSchmeId(), kOtroIdentificador, "SEPA");
    return detalles;
}

// The debtor's account as "NOTPROVIDED": a debtor without account.
void SinCuenta(const tRemesa19& r, int k, int j)
{
    const auto cuenta = r.Adeudo(k, j).Get_DbtrAcct().Get_Id();
    // The IBAN goes first so that the account holds only the Othr identification. If both
    // remained, the case would test a different shape.
    Quita(cuenta, "IBAN");
    cuenta.Get_Othr().Set_Id("NOTPROVIDED");
}

void Cuenta(const tRemesa19& r, int k, int j, const char* iban, const char* bic)
{
    // The IBAN and the BIC are set together, so each case states the pair it means and the check
    // between the BIC's country and the IBAN's sees only those two values.
    r.Adeudo(k, j).Get_DbtrAcct().Get_Id().Set_IBAN(iban);
    r.Adeudo(k, j).Get_DbtrAgt().Get_FinInstnId().Set_BIC(bic);
}

void Instrumento(const tRemesa19& r, const char* codigo)
{
    // Every block gets the same instrument. Changing only one block would add the mixed-instrument
    // code "1097" that the block tests expect for a B2B block after a CORE one.
    for (int k = 0; k < tRemesa19::kBloques; ++k) r.Bloque(k).Get_PmtTpInf().Get_LclInstrm().Set_Cd(codigo);
}

// The unstructured remittance information becomes that many lines of that length.
void Conceptos(const tRemesa19& r, int k, int j, int lineas, std::size_t largo)
{
    const auto informacion = r.Adeudo(k, j).Get_RmtInf();
    // Ustrd is cleared first so exactly `lineas` lines of `largo` characters remain. Worked cases:
    // 3×20 gives "1112" under CORE but "1229" under B2B, 5×128=640 gives only "1112", and
    // 5×129=645 or 6×20 also give "1230".
    Quita(informacion, "Ustrd");
    for (int n = 0; n < lineas; ++n) informacion.Get_Ustrd().Add(std::string(largo, 'C'));
}

// The block's creditor identifier moves to each of its transactions.
void IdentificadorEnLosAdeudos(const tRemesa19& r, int k)
{
    const auto otra = r.Bloque(k).Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Get_Item(0);
    // The identifier is copied into a std::string before the block's CdtrSchmeId is removed on the
    // next line. Read afterwards, the node it came from would already be gone.
    const std::string identificador = otra.Get_Id();
    Quita(r.Bloque(k).Get_CdtrSchmeId());
    // Every transaction of block k gets the same identifier with scheme "SEPA", so the block-level
    // value is moved down unchanged and the IdentificadorEnCadaAdeudo row expects nothing.
    for (int j = 0; j < tRemesa19::kAdeudosPorBloque[k]; ++j)
        IdentificadorPrivado(r.Adeudo(k, j).Get_DrctDbtTx().Get_CdtrSchmeId(), identificador.c_str(), "SEPA");
}

IXMLParty6Choice IdentificadorDelAdeudo(const tRemesa19& r, int k, int j)
{
    // The transaction-level identification. It only holds the moved identifier after
    // IdentificadorEnLosAdeudos has run for that block.
    return r.Adeudo(k, j).Get_DrctDbtTx().Get_CdtrSchmeId().Get_Id();
}

// Structured remittance information instead of the unstructured one.
void ReferenciaEstructurada(const tRemesa19& r, int k, int j, const char* codigo, const char* referencia)
{
    const auto informacion = r.Adeudo(k, j).Get_RmtInf();
    // Ustrd is removed so that the structured reference is the only remittance information.
    // Keeping both is the ConceptoEstructuradoYNoEstructurado case, which expects "1113".
    Quita(informacion, "Ustrd");
    const auto acreedor = informacion.Get_Strd().Add().Get_CdtrRefInf();
    acreedor.Get_Tp().Get_CdOrPrtry().Set_Cd(codigo);
    acreedor.Set_Ref(referencia);
}

void Importe(const tRemesa19& r, int k, int j, const char* importe)
{
    r.Adeudo(k, j).Get_InstdAmt().Set_Text(importe);
    // The totals are recomputed after each amount change. That is why the amount rows expect only
    // the amount's own codes, such as "1093" alone for "0.00".
    r.RecalculaTotales();
}

// The amount rows bracket the limits. "999999999.990" expects nothing, while "1000000000.00" and
// "20.505" both give "1039", so a third decimal is accepted only as zero. InstrId likewise passes
// at 35 characters and gives "1192" at 36.
const tCasoRegla19 kCasosAdeudo[] = {
    {"InstrIdDe36Caracteres", [](auto& r) { r.Adeudo(0, 1).Get_PmtId().Set_InstrId(std::string(36, 'I')); },
     {"1192", "3000"}, EnAdeudo(0, 1, "<PmtId>", "<InstrId>"), "1"},
    {"InstrIdDe35Caracteres", [](auto& r) { r.Adeudo(0, 1).Get_PmtId().Set_InstrId(std::string(35, 'I')); }, {}},
    {"EndToEndIdVacio", [](auto& r) { r.Adeudo(1, 1).Get_PmtId().Set_EndToEndId(""); }, {"1038", "3000"},
     EnAdeudo(1, 1, "<PmtId>", "<EndToEndId"), "2"},
    {"ImporteCero", [](auto& r) { Importe(r, 0, 1, "0.00"); }, {"1093"},
     EnAdeudo(0, 1, nullptr, "<InstdAmt Ccy=\"EUR\">0.00</InstdAmt>"), "1"},
    {"ImporteConCeroALaIzquierda", [](auto& r) { Importe(r, 0, 1, "020.50"); }, {"1215"},
     EnAdeudo(0, 1, nullptr, "<InstdAmt Ccy=\"EUR\">020.50</InstdAmt>"), "1"},
    {"ImporteConBlancoDelante", [](auto& r) { Importe(r, 0, 1, " 20.50"); }, {"1215"},
     EnAdeudo(0, 1, nullptr, "<InstdAmt Ccy=\"EUR\"> 20.50</InstdAmt>"), "1"},
    {"ImporteConComaDecimal", [](auto& r) { Importe(r, 0, 1, "20,50"); }, {"1039", "3000"},
     EnAdeudo(0, 1, nullptr, "<InstdAmt Ccy=\"EUR\">20,50</InstdAmt>"), "1"},
    {"ImporteSobreElMaximoDeLosEsquemas", [](auto& r) { Importe(r, 0, 1, "1000000000.00"); }, {"1039"},
     EnAdeudo(0, 1, nullptr, "<InstdAmt Ccy=\"EUR\">1000000000.00</InstdAmt>"), "1"},
    {"ImporteConFraccionDeCentimo", [](auto& r) { Importe(r, 0, 1, "20.505"); }, {"1039"},
     EnAdeudo(0, 1, nullptr, "<InstdAmt Ccy=\"EUR\">20.505</InstdAmt>"), "1"},
    {"ImporteMaximoDeLosEsquemas", [](auto& r) { Importe(r, 0, 1, "999999999.990"); }, {}},
    {"DivisaNoEuro", [](auto& r) { r.Adeudo(0, 1).Get_InstdAmt().Set_Ccy("USD"); }, {"1098"},
     EnAdeudo(0, 1, nullptr, "<InstdAmt Ccy=\"USD\">"), "1"},
    {"GastosEnElBloqueYElAdeudo", [](auto& r) { r.Adeudo(0, 1).Set_ChrgBr("SLEV"); }, {"1207"},
     EnAdeudo(0, 1, nullptr, "<ChrgBr>"), "1"},
    {"GastosDelAdeudoNoCompartidos",
     [](auto& r) {
         // The block's ChrgBr is removed so that the transaction carries the only charge bearer.
         // With both present, the row above expects "1207" instead of the checked "1035".
         Quita(r.Bloque(0), "ChrgBr");
         r.Adeudo(0, 1).Set_ChrgBr("DEBT");
     },
     {"1035"}, EnAdeudo(0, 1, nullptr, "<ChrgBr>DEBT</ChrgBr>"), "1"},

    // The mandate.
    {"MandatoSinReferencia", [](auto& r) { Mandato(r, 0, 1).Set_MndtId(""); }, {"1040", "3000"},
     EnAdeudo(0, 1, "<MndtRltdInf>", "<MndtId"), "1"},
    {"FirmaFutura", [](auto& r) { Mandato(r, 0, 1).Set_DtOfSgntr(FechaDentroDe(1)); }, {"1041"},
     EnAdeudo(0, 1, "<MndtRltdInf>", "<DtOfSgntr>"), "1"},
    {"FirmaPosteriorAlCobro",
     [](auto& r) {
         r.Bloque(0).Set_ReqdColltnDt("2024-01-10");
         // The signature date is set later than the block's requested collection date, and the
         // case expects "1206" at DtOfSgntr.
         Mandato(r, 0, 1).Set_DtOfSgntr("2024-02-01");
     },
     {"1206"}, EnAdeudo(0, 1, "<MndtRltdInf>", "<DtOfSgntr>"), "1"},
    {"B2BFirmadoAntesDeNoviembreDe2010",
     [](auto& r) {
         // The same signature date expects "1220" only under B2B. The next row keeps CORE and
         // expects nothing.
         Instrumento(r, "B2B");
         Mandato(r, 0, 1).Set_DtOfSgntr("2010-10-31");
     },
     {"1220"}, EnAdeudo(0, 1, "<MndtRltdInf>", "<DtOfSgntr>"), "1"},
    {"CoreFirmadoAntesDeNoviembreDe2010", [](auto& r) { Mandato(r, 0, 1).Set_DtOfSgntr("2010-10-31"); }, {}},
    {"NoModificadoConDatosOriginales", [](auto& r) { Mandato(r, 0, 1).Get_AmdmntInfDtls().Set_OrgnlMndtId("ANTIGUO"); },
     {"1099"}, EnAdeudo(0, 1, "<MndtRltdInf>", "<AmdmntInd>false</AmdmntInd>"), "1"},
    {"ModificadoSinDatosOriginales", [](auto& r) { Mandato(r, 0, 1).Set_AmdmntInd(true); }, {"1100"},
     EnAdeudo(0, 1, "<MndtRltdInf>", "<AmdmntInd>true</AmdmntInd>"), "1"},

    // An amended mandate: what it was before.
    {"ModificadoConOtroMandato", [](auto& r) { Modificacion(r, 0, 1).Set_OrgnlMndtId("ANTIGUO"); }, {}},
    {"CuentaOriginalSMNDAConEntidadOriginal",
     [](auto& r) {
         const auto detalles = Modificacion(r, 0, 1);
         detalles.Get_OrgnlDbtrAcct().Get_Id().Get_Othr().Set_Id("SMNDA");
         // A "SMNDA" original account combined with a BIC for the original agent expects "1236",
         // located at that BIC.
         detalles.Get_OrgnlDbtrAgt().Get_FinInstnId().Set_BIC("BBVAESMMXXX");
     },
     {"1236"}, EnAdeudo(0, 1, "<OrgnlDbtrAgt>", "<BIC>"), "1"},
    {"CuentaYEntidadOriginalesSMNDA",
     [](auto& r) {
         // The first-collection sequence is set here. With both the original account and the
         // original agent as "SMNDA", "1235" and "1236" are expected, the first at the account's
         // Id.
         r.Bloque(0).Get_PmtTpInf().Set_SeqTp("FRST");
         const auto detalles = Modificacion(r, 0, 1);
         detalles.Get_OrgnlDbtrAcct().Get_Id().Get_Othr().Set_Id("SMNDA");
         detalles.Get_OrgnlDbtrAgt().Get_FinInstnId().Get_Othr().Set_Id("SMNDA");
     },
     {"1235", "1236"}, EnAdeudo(0, 1, "<OrgnlDbtrAcct>", "<Id>SMNDA"), "1"},
    {"EntidadOriginalSMNDAEnCobroRecurrente",
     [](auto& r) { Modificacion(r, 0, 1).Get_OrgnlDbtrAgt().Get_FinInstnId().Get_Othr().Set_Id("SMNDA"); },
     {"1088"}, EnAdeudo(0, 1, "<OrgnlDbtrAgt>", "<Id>SMNDA"), "1"},
    {"EntidadOriginalSMNDAEnPrimerCobro",
     [](auto& r) {
         // This is the only difference from the row above, which expects "1088". With FRST, a
         // "SMNDA" original agent raises nothing.
         r.Bloque(0).Get_PmtTpInf().Set_SeqTp("FRST");
         Modificacion(r, 0, 1).Get_OrgnlDbtrAgt().Get_FinInstnId().Get_Othr().Set_Id("SMNDA");
     },
     {}},
    {"CuentaOriginalConDigitosErroneos",
     [](auto& r) { Modificacion(r, 0, 1).Get_OrgnlDbtrAcct().Get_Id().Set_IBAN("ES0700120345030000067891"); },
     {"1089"}, EnAdeudo(0, 1, "<OrgnlDbtrAcct>", "<IBAN>"), "1"},
    {"CuentaOriginalDeOtraEntidad",
     [](auto& r) { Modificacion(r, 0, 1).Get_OrgnlDbtrAcct().Get_Id().Set_IBAN("ES9121000418450200051332"); },
     {"1106"}, EnAdeudo(0, 1, "<OrgnlDbtrAcct>", "<IBAN>"), "1"},
    {"EntidadOriginalQueNoEsUnBic",
     [](auto& r) { Modificacion(r, 0, 1).Get_OrgnlDbtrAgt().Get_FinInstnId().Get_Othr().Set_Id("00490001"); },
     {"1108"}, EnAdeudo(0, 1, "<OrgnlDbtrAgt>", "<Id>00490001"), "1"},
    {"AcreedorOriginalVacio",
     [](auto& r) {
         const auto detalles = DetallesDeModificacion(r, 0, 1);
         detalles.Set_OrgnlMndtId("ANTIGUO");
         // The result is discarded. The call only makes an empty OrgnlCdtrSchmeId exist, which is
         // where "1109" must point. Without it the next row shows that a missing original creditor
         // is accepted.
         detalles.Get_OrgnlCdtrSchmeId();
     },
     {"1109"}, EnAdeudo(0, 1, "<MndtRltdInf>", "<OrgnlCdtrSchmeId"), "1"},
    // Only the mandate identifier changed: valid under the EPC rulebook.
    {"AcreedorOriginalAusente", [](auto& r) { DetallesDeModificacion(r, 0, 1).Set_OrgnlMndtId("ANTIGUO"); }, {}},
    {"AcreedorOriginalComoOrganizacion",
     [](auto& r) {
         const auto detalles = DetallesDeModificacion(r, 0, 1);
         detalles.Set_OrgnlMndtId("ANTIGUO");
         // The original creditor is given as an organisation and expects "1193", while the same
         // identifier under the private form with "SEPA" raises nothing.
         detalles.Get_OrgnlCdtrSchmeId().Get_Id().Get_OrgId().Get_Othr().Add().Set_Id(kOtroIdentificador);
     },
     {"1193"}, EnAdeudo(0, 1, "<OrgnlCdtrSchmeId>", "<OrgId>"), "1"},
    {"AcreedorOriginalConEsquemaNoSepa",
     [](auto& r) { IdentificadorPrivado(DetallesDeModificacion(r, 0, 1).Get_OrgnlCdtrSchmeId(), kOtroIdentificador, "OTRO"); },
     {"1101"}, EnAdeudo(0, 1, "<OrgnlCdtrSchmeId>", "<Prtry>"), "1"},
    {"AcreedorOriginalConIdentificadorErroneo",
     [](auto& r) { IdentificadorPrivado(DetallesDeModificacion(r, 0, 1).Get_OrgnlCdtrSchmeId(), "ES99000B87654323", "SEPA"); },
     {"1090"}, EnAdeudo(0, 1, "<Othr>", "<Id>"), "1"},

    // The creditor identifier: in the block or in every transaction, never in both.
    {"IdentificadorDelAcreedorTambienEnElAdeudo",
     [](auto& r) {
         // The block keeps its own identifier while transaction 1 gets one too. Having it at both
         // levels gives "1095" at the transaction's CdtrSchmeId.
         IdentificadorPrivado(r.Adeudo(0, 1).Get_DrctDbtTx().Get_CdtrSchmeId(), kOtroIdentificador, "SEPA");
     },
     {"1095"}, EnAdeudo(0, 1, nullptr, "<CdtrSchmeId>"), "1"},
    {"SinIdentificadorDelAcreedor", [](auto& r) { Quita(r.Bloque(1).Get_CdtrSchmeId()); }, {"1094", "1094"},
     EnAdeudo(1, 0, nullptr, "<DrctDbtTxInf>"), "2"},
    {"IdentificadorEnCadaAdeudo", [](auto& r) { IdentificadorEnLosAdeudos(r, 1); }, {}},
    {"DosIdentificadoresEnUnAdeudo",
     [](auto& r) {
         IdentificadorEnLosAdeudos(r, 1);
         // After the move, transaction 0 already has one identifier, so this call appends a second
         // one and the case expects "1194".
         IdentificadorPrivado(r.Adeudo(1, 0).Get_DrctDbtTx().Get_CdtrSchmeId(), kOtroIdentificador, "SEPA");
     },
     {"1194"}, EnAdeudo(1, 0, "<CdtrSchmeId>", "<Othr>"), "2"},
    {"IdentificadorDelAdeudoComoOrganizacion",
     [](auto& r) {
         IdentificadorEnLosAdeudos(r, 1);
         // The private identification is removed before the organisation form is added, so the
         // transaction carries only OrgId. This gives the same "1133" as the block-level row.
         Quita(IdentificadorDelAdeudo(r, 1, 1).Get_PrvtId());
         IdentificadorDelAdeudo(r, 1, 1).Get_OrgId().Get_Othr().Add().Set_Id(kOtroIdentificador);
     },
     {"1133"}, EnAdeudo(1, 1, "<CdtrSchmeId>", "<OrgId>"), "2"},
    {"IdentificadorDelAdeudoErroneo",
     [](auto& r) {
         IdentificadorEnLosAdeudos(r, 1);
         // After IdentificadorEnLosAdeudos, item 0 is the transaction's only identifier, so this
         // replaces it rather than adding one.
         IdentificadorDelAdeudo(r, 1, 0).Get_PrvtId().Get_Othr().Get_Item(0).Set_Id("ES99000A58585852");
     },
     {"1016"}, EnAdeudo(1, 0, "<CdtrSchmeId>", "<Id>ES99000A58585852</Id>"), "2"},
    {"IdentificadorDelAdeudoConEsquemaNoSepa",
     [](auto& r) {
         IdentificadorEnLosAdeudos(r, 1);
         IdentificadorDelAdeudo(r, 1, 1).Get_PrvtId().Get_Othr().Get_Item(0).Get_SchmeNm().Set_Prtry("OTRO");
     },
     {"1036"}, EnAdeudo(1, 1, "<CdtrSchmeId>", "<Prtry>"), "2"},

    // The ultimate creditor of the transaction.
    {"NombreDelUltimoAcreedorDe71Caracteres",
     [](auto& r) { r.Adeudo(0, 1).Get_UltmtCdtr().Set_Nm(std::string(71, 'U')); }, {"1110"},
     EnAdeudo(0, 1, "<UltmtCdtr>", "<Nm>"), "1"},
    {"UltimoAcreedorEnElBloqueYElAdeudo",
     [](auto& r) {
         r.Bloque(0).Get_UltmtCdtr().Set_Nm("FINAL DEL BLOQUE");
         // When both levels name an ultimate creditor, the single "1065" points at the block's
         // UltmtCdtr, not at the transaction's.
         r.Adeudo(0, 1).Get_UltmtCdtr().Set_Nm("FINAL DEL ADEUDO");
     },
     {"1065"}, EnBloque(0, nullptr, "<UltmtCdtr>"), "1"},

    // The debtor's agent and account.
    {"EntidadDelDeudorConBicYOtraIdentificacion",
     [](auto& r) { r.Adeudo(0, 1).Get_DbtrAgt().Get_FinInstnId().Get_Othr().Set_Id("00120345"); }, {"1208", "1209"},
     EnAdeudo(0, 1, "<DbtrAgt>", "<FinInstnId>"), "1"},
    {"EntidadDelDeudorOtraNoFacilitada",
     [](auto& r) {
         const auto entidad = r.Adeudo(0, 1).Get_DbtrAgt().Get_FinInstnId();
         // This is the shape for which the creditor-agent row expects "1214". For the debtor's
         // agent no finding is expected.
         Quita(entidad, "BIC");
         entidad.Get_Othr().Set_Id("NOTPROVIDED");
     },
     {}},
    {"SinCuentaConBicExtranjero",
     [](auto& r) {
         SinCuenta(r, 0, 1);
         // With no account and a non-Spanish BIC, "1224" and "1219" are expected. No postal line
         // is added here.
         r.Adeudo(0, 1).Get_DbtrAgt().Get_FinInstnId().Set_BIC("BNPAFRPPXXX");
     },
     {"1224", "1219"}, EnAdeudo(0, 1, "<FinInstnId>", "<BIC>BNPAFRPPXXX</BIC>"), "1"},
    {"SinCuentaConDireccionPostal",
     [](auto& r) {
         SinCuenta(r, 0, 1);
         // Adding this address line leaves only "1218", located at the account's "NOTPROVIDED" Id.
         // The last test shows what happens when that rule is off.
         r.Adeudo(0, 1).Get_Dbtr().Get_PstlAdr().Get_AdrLine().Add("28001 MADRID");
     },
     {"1218"}, EnAdeudo(0, 1, "<DbtrAcct>", "<Id>NOTPROVIDED"), "1"},
    {"SinCuentaNiCodigoPostal",
     [](auto& r) {
         SinCuenta(r, 0, 1);
         // The same line with the postal code placed last gives "1219" instead, pointing at this
         // line.
         r.Adeudo(0, 1).Get_Dbtr().Get_PstlAdr().Get_AdrLine().Add("MADRID 28001");
     },
     // The second address line, which lacks the postal code.
     {"1219"}, EnAdeudo(0, 1, "<Dbtr>", "<AdrLine>MADRID 28001"), "1"},
    {"CuentaNoSepa", [](auto& r) { Cuenta(r, 0, 1, "TR330006100519786457841326", "TCZBTR2AXXX"); }, {"1225"},
     EnAdeudo(0, 1, "<FinInstnId>", "<BIC>TCZBTR2AXXX</BIC>"), "1"},
    // Croatia is in the SEPA area today.
    {"CuentaCroataEsSepa", [](auto& r) { Cuenta(r, 0, 1, "HR1210010051863000160", "PBZGHR2XXXX"); }, {}},
    {"BicDelDeudorMalFormado", [](auto& r) { Cuenta(r, 0, 1, "ES0700120345030000067890", "BBVAESM"); },
     {"1042", "3000"}, EnAdeudo(0, 1, "<FinInstnId>", "<BIC>BBVAESM</BIC>"), "1"},
    {"BicDelDeudorDeOtroPaisQueSuIban", [](auto& r) { Cuenta(r, 0, 1, "ES0700120345030000067890", "BNPAFRPPXXX"); },
     {"1226"}, EnAdeudo(0, 1, "<FinInstnId>", "<BIC>BNPAFRPPXXX</BIC>"), "1"},
    {"BicDelDeudorNoFacilitado", [](auto& r) { Cuenta(r, 0, 1, "ES0700120345030000067890", "NOTPROVIDED"); },
     {"1044"}, EnAdeudo(0, 1, "<FinInstnId>", "<BIC>NOTPROVIDED</BIC>"), "1"},
    {"IbanFrancesConBicEspanol", [](auto& r) { Cuenta(r, 0, 1, "FR1420041010050500013M02606", "BBVAESMMXXX"); },
     {"1226", "1205"}, EnAdeudo(0, 1, "<FinInstnId>", "<BIC>BBVAESMMXXX</BIC>"), "1"},
    {"IbanDelDeudorErroneo", [](auto& r) { Cuenta(r, 1, 0, "ES0700120345030000067891", "BBVAESMMXXX"); }, {"1043"},
     EnAdeudo(1, 0, "<DbtrAcct>", "<IBAN>"), "2"},
    // Right modulo 97 and in its CCC, one character longer than a Spanish IBAN.
    {"IbanDelDeudorDemasiadoLargo", [](auto& r) { Cuenta(r, 1, 0, "ES48210004184502000513321", "BBVAESMMXXX"); },
     {"1043"}, EnAdeudo(1, 0, "<DbtrAcct>", "<IBAN>"), "2"},

    // The debtor.
    {"NombreDelDeudorVacio", [](auto& r) { r.Adeudo(0, 1).Get_Dbtr().Set_Nm(""); }, {"1086", "3000"},
     EnAdeudo(0, 1, "<Dbtr>", "<Nm"), "1"},
    {"NombreDelDeudorDe71Caracteres", [](auto& r) { r.Adeudo(0, 1).Get_Dbtr().Set_Nm(std::string(71, 'D')); },
     {"1104"}, EnAdeudo(0, 1, "<Dbtr>", "<Nm>"), "1"},
    {"MovilSinPrefijo", [](auto& r) { r.Adeudo(0, 1).Get_Dbtr().Get_CtctDtls().Set_MobNb("612345678"); },
     {"1232", "3000"}, EnAdeudo(0, 1, "<Dbtr>", "<MobNb>"), "1"},
    {"MovilValido", [](auto& r) { r.Adeudo(0, 1).Get_Dbtr().Get_CtctDtls().Set_MobNb("+34-612345678"); }, {}},
    {"CorreoErroneo", [](auto& r) { r.Adeudo(0, 1).Get_Dbtr().Get_CtctDtls().Set_EmailAdr("ana@correo"); },
     {"1231"}, EnAdeudo(0, 1, "<Dbtr>", "<EmailAdr>"), "1"},
    {"DireccionDelDeudorSinPais", [](auto& r) { SoloLineasSinPais(r.Adeudo(0, 1).Get_Dbtr().Get_PstlAdr()); }, {"1200"},
     EnAdeudo(0, 1, "<Dbtr>", "<PstlAdr>"), "1"},
    {"PaisDelDeudorInexistente", [](auto& r) { r.Adeudo(0, 1).Get_Dbtr().Get_PstlAdr().Set_Ctry("XX"); }, {"1067"},
     EnAdeudo(0, 1, "<PstlAdr>", "<Ctry>XX</Ctry>"), "1"},
    {"TresLineasDeDireccionDelDeudor",
     [](auto& r) {
         const auto lineas = r.Adeudo(0, 1).Get_Dbtr().Get_PstlAdr().Get_AdrLine();
         // The two appended lines join whatever lines the valid debtor address already has. The
         // case expects "1107".
         lineas.Add("28001 MADRID");
         lineas.Add("ESPAÑA");
     },
     {"1107"}, EnAdeudo(0, 1, "<PstlAdr>", "<AdrLine>"), "1"},

    {"NombreDelUltimoDeudorDe71Caracteres",
     [](auto& r) { r.Adeudo(0, 1).Get_UltmtDbtr().Set_Nm(std::string(71, 'F')); }, {"1111"},
     EnAdeudo(0, 1, "<UltmtDbtr>", "<Nm>"), "1"},
    {"PropositoPropietario", [](auto& r) { r.Adeudo(0, 1).Get_Purp().Set_Prtry("CUOTA"); }, {"1195"},
     EnAdeudo(0, 1, "<Purp>", "<Prtry>"), "1"},
    {"PropositoDesconocido", [](auto& r) { r.Adeudo(0, 1).Get_Purp().Set_Cd("ZZZZ"); }, {"1087"},
     EnAdeudo(0, 1, "<Purp>", "<Cd>"), "1"},
    {"PropositoDeLaTabla", [](auto& r) { r.Adeudo(0, 1).Get_Purp().Set_Cd("ACCT"); }, {}},
    {"InformacionRegulatoria", [](auto& r) { r.Adeudo(0, 1).Get_RgltryRptg().Add().Set_DbtCdtRptgInd("DEBT"); },
     {"1197"}, EnAdeudo(0, 1, nullptr, "<RgltryRptg>"), "1"},

    // Remittance information: structured (an "RF" creditor reference) or unstructured.
    {"ConceptoEstructuradoYNoEstructurado",
     [](auto& r) {
         // Ustrd is not removed here, so structured and unstructured information coexist and the
         // case expects "1113" at RmtInf.
         const auto acreedor = r.Adeudo(0, 1).Get_RmtInf().Get_Strd().Add().Get_CdtrRefInf();
         acreedor.Get_Tp().Get_CdOrPrtry().Set_Cd("SCOR");
         acreedor.Set_Ref("RF18539007547034");
     },
     {"1113"}, EnAdeudo(0, 1, nullptr, "<RmtInf>"), "1"},
    {"ReferenciaRFValida", [](auto& r) { ReferenciaEstructurada(r, 0, 1, "SCOR", "RF18539007547034"); }, {}},
    {"ReferenciaDeOtroTipo", [](auto& r) { ReferenciaEstructurada(r, 0, 1, "DISP", "RF18539007547034"); }, {"1055"},
     EnAdeudo(0, 1, "<RmtInf>", "<Cd>"), "1"},
    {"ReferenciaSinRF", [](auto& r) { ReferenciaEstructurada(r, 0, 1, "SCOR", "AB18539007547034"); }, {"1114"},
     EnAdeudo(0, 1, "<RmtInf>", "<Ref>"), "1"},
    {"ReferenciaVacia", [](auto& r) { ReferenciaEstructurada(r, 0, 1, "SCOR", ""); }, {"1046", "3000"},
     EnAdeudo(0, 1, "<RmtInf>", "<Ref"), "1"},
    {"ReferenciaRFDe26Caracteres",
     [](auto& r) { ReferenciaEstructurada(r, 0, 1, "SCOR", "RF185390075470345390075470"); }, {"1115"},
     EnAdeudo(0, 1, "<RmtInf>", "<Ref>"), "1"},
    {"ConceptoVacio", [](auto& r) { Conceptos(r, 0, 1, 1, 0); }, {"1046", "3000"},
     EnAdeudo(0, 1, "<RmtInf>", "<Ustrd"), "1"},
    {"TresLineasDeConceptoEnCore", [](auto& r) { Conceptos(r, 0, 1, 3, 20); }, {"1112"},
     EnAdeudo(0, 1, "<RmtInf>", "<Ustrd>"), "1"},
    {"TresLineasDeConceptoEnB2B",
     [](auto& r) {
         // The instrument changes on both blocks before the lines are added. The same three lines
         // under CORE give "1112" instead of "1229".
         Instrumento(r, "B2B");
         Conceptos(r, 0, 1, 3, 20);
     },
     {"1229"}, EnAdeudo(0, 1, "<RmtInf>", "<Ustrd>"), "1"},
    {"SeisLineasDeConcepto", [](auto& r) { Conceptos(r, 0, 1, 6, 20); }, {"1112", "1230"},
     EnAdeudo(0, 1, "<RmtInf>", "<Ustrd>"), "1"},
    {"CincoLineasDe640Caracteres", [](auto& r) { Conceptos(r, 0, 1, 5, 128); }, {"1112"},
     EnAdeudo(0, 1, "<RmtInf>", "<Ustrd>"), "1"},
    {"CincoLineasDe645Caracteres", [](auto& r) { Conceptos(r, 0, 1, 5, 129); }, {"1112", "1230"},
     EnAdeudo(0, 1, "<RmtInf>", "<Ustrd>"), "1"},
};

// An empty subclass of ConCasosReglas19 that groups the transaction rows and the test below under
// their own name.
class ReglasDeAdeudo : public ConCasosReglas19 {};

TEST_P(ReglasDeAdeudo, CadaReglaDaSuCodigoEnSuLinea)
{
    // Applies the current kCasosAdeudo row and checks its codes, first line and block marker.
    CompruebaCaso();
}

INSTANTIATE_TEST_SUITE_P(Adeudo, ReglasDeAdeudo, ::testing::ValuesIn(kCasosAdeudo), NombreDelCaso);

// A deployment that does not report debtors without account does not admit
// them: their account is judged as an IBAN.
TEST_F(ReglasDeAdeudo, SinCuentaSeRechazaCuandoNoSeAdmitenIndomiciliados)
{
    // Severity "N" is set for rule 1218 before the remittance is verified, so Verifica runs with
    // that rule reported differently.
    CambiaSeveridad(1218, "N");
    tRemesa19 remesa;
    // This builds the same remittance as SinCuentaConDireccionPostal, which expects "1218".
    SinCuenta(remesa, 0, 1);
    remesa.Adeudo(0, 1).Get_Dbtr().Get_PstlAdr().Get_AdrLine().Add("28001 MADRID");
    const tVerificacion19 v = Verifica(remesa);
    // With 1218 set to "N", "1218" no longer appears. The "NOTPROVIDED" account is judged as an
    // IBAN and gives "1043" and "1205" instead.
    ASSERT_EQ(v.Codigos(), (std::vector<std::string>{"1043", "1205"})) << ComoTexto(v.avisos);
    // The IBAN finding points at the same "NOTPROVIDED" Id line that "1218" pointed at.
    EXPECT_EQ(v.avisos[0][2], LineaEsperada(v.texto, EnAdeudo(0, 1, "<DbtrAcct>", "<Id>NOTPROVIDED")));
    // The transaction is in block 0, so the marker is "1".
    EXPECT_EQ(v.avisos[0][4], "1");
}

} // namespace
