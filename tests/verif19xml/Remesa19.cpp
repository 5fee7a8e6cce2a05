/*
 * Builds the verifier's test remittance as a document tree. The constructor fills the header and
 * then each block in turn: the block's creditor data comes from kBloques, and its transactions
 * come from LlenaAdeudo. A counter passed by reference through LlenaBloque hands each transaction
 * the next entry of kDeudores, so the debtors run through the table once, in order.
 * RecalculaTotales runs last, so the declared counts and sums match whatever transactions exist.
 * AnadeAdeudos appends transactions to an existing block, and Escribe serializes the tree line by
 * line.
 */
#include "tests/verif19xml/Remesa19.h"

#include <cstdint>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/support/VerificacionXml.h"

namespace {

// Creditor data for one block, indexed by block number in kBloques.
struct tDatosBloque {
    const char* acreedor;
    const char* iban;
    const char* bic;
    const char* identificador;
};

const tDatosBloque kBloques[tRemesa19::kBloques] = {
    {"ACREEDOR UNO SL", "ES9121000418450200051332", "CAIXESBBXXX", "ES11000B12345674"},
    {"ACREEDOR DOS SA", "ES7620770024003102575766", "BSCHESMMXXX", "ES27000A58585852"},
};

struct tDatosDeudor {
    const char* iban;
    const char* bic;
};

// One debtor per transaction built by the constructor: 3 + 2 transactions use these five entries
// in order. The counter indexes the table directly, so kAdeudosPorBloque must not add up to more
// than its size.
const tDatosDeudor kDeudores[] = {
    {"ES6000491500051234567892", "BSCHESMMXXX"}, {"ES0700120345030000067890", "BBVAESMMXXX"},
    {"ES1720852066623456789011", "CAGLESMMVIG"}, {"ES6621000418401234567891", "CAIXESBBXXX"},
    {"ES8023100001180000012345", "BBVAESMMXXX"},
};

// Amounts in cents: 10.00, 20.50, 30.00, ... so that every sum is unique.
int64_t Centimos(int bloque, int adeudo) { return 1000 * (bloque * 3 + adeudo + 1) + (adeudo % 2) * 50; }

// Block 0, transaction 0 gives "1-1"; every identifier of a transaction is built from it, so no
// two transactions share one.
std::string Numero(int bloque, int adeudo) { return std::to_string(bloque + 1) + "-" + std::to_string(adeudo + 1); }

void IdentificaConOthr(const IXMLOrganisationIdentification4& organizacion, const std::string& id)
{
    organizacion.Get_Othr().Add().Set_Id(id);
}

void LlenaCabecera(const IXMLGroupHeader39& cabecera)
{
    cabecera.Set_MsgId("ZENTORIA-REMESA-0001");
    // The creation time is today's date, so date rules read it as current.
    cabecera.Set_CreDtTm(FechaDentroDe(0) + "T09:30:00");
    const auto iniciadora = cabecera.Get_InitgPty();
    iniciadora.Set_Nm("ZENTORIA PAGOS SL");
    IdentificaConOthr(iniciadora.Get_Id().Get_OrgId(), "ES82000B87654323");
}

void LlenaAdeudo(const IXMLDirectDebitTransactionInformation9& adeudo, int bloque, int j, int deudor)
{
    const std::string n = Numero(bloque, j);
    adeudo.Get_PmtId().Set_InstrId("INSTR-" + n);
    adeudo.Get_PmtId().Set_EndToEndId("E2E-" + n);
    adeudo.Get_InstdAmt().Set_Text(ImporteComoTexto(Centimos(bloque, j)));
    adeudo.Get_InstdAmt().Set_Ccy("EUR");
    const auto mandato = adeudo.Get_DrctDbtTx().Get_MndtRltdInf();
    mandato.Set_MndtId("MANDATO-" + n);
    mandato.Set_DtOfSgntr("2023-05-10");
    mandato.Set_AmdmntInd(false);
    adeudo.Get_DbtrAgt().Get_FinInstnId().Set_BIC(kDeudores[deudor].bic);
    const auto deudorXml = adeudo.Get_Dbtr();
    deudorXml.Set_Nm("DEUDOR " + n);
    deudorXml.Get_PstlAdr().Set_TwnNm("MADRID");
    deudorXml.Get_PstlAdr().Set_Ctry("ES");
    deudorXml.Get_PstlAdr().Get_AdrLine().Add("CALLE DEL PINO " + std::to_string(j + 1));
    adeudo.Get_DbtrAcct().Get_Id().Set_IBAN(kDeudores[deudor].iban);
    adeudo.Get_RmtInf().Get_Ustrd().Add("RECIBO " + n);
}

void LlenaBloque(const IXMLPaymentInstructionInformation4& pago, int bloque, int& deudor)
{
    const tDatosBloque& datos = kBloques[bloque];
    pago.Set_PmtInfId("PAGO-" + std::to_string(bloque + 1));
    pago.Set_PmtMtd("DD");
    pago.Set_BtchBookg(true);
    const auto tipo = pago.Get_PmtTpInf();
    tipo.Get_SvcLvl().Set_Cd("SEPA");
    tipo.Get_LclInstrm().Set_Cd("CORE");
    tipo.Set_SeqTp("RCUR");
    // The collection date is always 30 days ahead; the summary line of each block expects exactly
    // FechaDentroDe(30).
    pago.Set_ReqdColltnDt(FechaDentroDe(30));
    const auto acreedor = pago.Get_Cdtr();
    acreedor.Set_Nm(datos.acreedor);
    acreedor.Get_PstlAdr().Set_TwnNm("BARCELONA");
    acreedor.Get_PstlAdr().Set_Ctry("ES");
    acreedor.Get_PstlAdr().Get_AdrLine().Add("AVENIDA DIAGONAL 1");
    acreedor.Get_PstlAdr().Get_AdrLine().Add("08001 BARCELONA");
    pago.Get_CdtrAcct().Get_Id().Set_IBAN(datos.iban);
    pago.Get_CdtrAgt().Get_FinInstnId().Set_BIC(datos.bic);
    pago.Set_ChrgBr("SLEV");
    const auto otra = pago.Get_CdtrSchmeId().Get_Id().Get_PrvtId().Get_Othr().Add();
    otra.Set_Id(datos.identificador);
    otra.Get_SchmeNm().Set_Prtry("SEPA");
    // The transactions are numbered within the block from 0, while deudor keeps counting across
    // blocks.
    for (int j = 0; j < tRemesa19::kAdeudosPorBloque[bloque]; ++j)
        LlenaAdeudo(pago.Get_DrctDbtTxInf().Add(), bloque, j, deudor++);
}

} // namespace

tRemesa19::tRemesa19() : documento_(NewDocument())
{
    LlenaCabecera(Cabecera());
    int deudor = 0;
    for (int k = 0; k < kBloques; ++k) LlenaBloque(Raiz().Get_PmtInf().Add(), k, deudor);
    // Must come after every block is filled; otherwise NbOfTxs and CtrlSum would not count the
    // transactions just added.
    RecalculaTotales();
}

void tRemesa19::RecalculaTotales() const
{
    RecalculaTotalesXml(
        Raiz(), [](const auto& pago) { return pago.Get_DrctDbtTxInf(); },
        [](const auto& transaccion) { return transaccion.Get_InstdAmt().Get_Text(); });
}

void tRemesa19::AnadeAdeudos(int k, int cuantos) const
{
    const auto adeudos = Bloque(k).Get_DrctDbtTxInf();
    for (int i = 0; i < cuantos; ++i) {
        // The current count becomes the new transaction's number, so numbering continues: block 1,
        // which holds 2, gets "2-3" next. Its debtor cycles as j modulo the five debtors.
        const int j = adeudos.Count();
        LlenaAdeudo(adeudos.Add(), k, j, j % static_cast<int>(std::size(kDeudores)));
    }
    RecalculaTotales();
}

std::string tRemesa19::Escribe(const std::string& ruta) const
{
    // Returns the text written, so callers can edit it with Cambia and verify it through
    // VerificaTexto.
    return EscribePorLineas(documento_, ruta);
}
