/*
 * Builds the one valid remittance every verifier test starts from. The constructor fills the
 * header, then appends the three blocks in index order, then sets the totals from the amounts.
 * Each block takes its method, originator and debtor account from kBloques. Its transactions take
 * creditor accounts from kSepa or kNoSepa by position, or a cheque instruction in the cheque
 * block. Amounts and identifiers are derived from the block and transaction indices, so every
 * value can be predicted by the tests. EnTransferencia turns a block and transaction index into
 * the expected place of a finding.
 */
#include "tests/verif34xml/Verifica34.h"

#include <cstdint>


namespace {

// An IBAN and the BIC of the agent that holds it. Used both for a block's debtor account and for a
// transfer's creditor account.
struct tCuenta {
    const char* iban;
    const char* bic;
};

// metodo goes into PmtMtd as is: "TRF" for the two transfer blocks and "CHK" for the cheque block.
struct tDatosBloque {
    const char* metodo;
    const char* ordenante;
    tCuenta cuenta;
};

// Indexed by block number, so its order must match kBloqueSepa, kBloqueNoSepa and kBloqueCheques.
const tDatosBloque kBloques[tRemesa34::kBloques] = {
    {"TRF", "ZENTORIA PAGOS SL", {"ES9121000418450200051332", "CAIXESBBXXX"}},
    {"TRF", "ZENTORIA EXPORT SL", {"ES7620770024003102575766", "BSCHESMMXXX"}},
    {"CHK", "ZENTORIA CHEQUES SL", {"ES0700120345030000067890", "BBVAESMMXXX"}},
};

// Creditor accounts of the transfers: SEPA ones in the first block, others in the second.
const tCuenta kSepa[] = {{"ES6000491500051234567892", "BSCHESMMXXX"},
                         {"DE89370400440532013000", "COBADEFFXXX"},
                         {"FR1420041010050500013M02606", "PSSTFRPPXXX"}};
// Indexed by transaction position j. kSepa has 3 entries and kNoSepa 2, matching
// kTransferenciasPorBloque {3, 2, 2}. A block given more transactions would read past the end.
const tCuenta kNoSepa[] = {{"TR330006100519786457841326", "TCZBTR2AXXX"}, {"AE070331234567890123456", "NBADAEAAXXX"}};

// A valid CIF and a three-character suffix, as the originator's and the
// initiating party's identification are given.
constexpr char kIdentificacion[] = "B12345674000";

// Amounts in cents: 100.00, 200.50, 300.00, ... so that every sum is unique.
int64_t Centimos(int bloque, int j) { return 10000 * (bloque * 3 + j + 1) + (j % 2) * 50; }

// Numero(1, 0) gives "2-1", which makes InstrId "INSTR-2-1", EndToEndId "E2E-2-1" and the creditor
// "BENEFICIARIO 2-1".
std::string Numero(int bloque, int j) { return std::to_string(bloque + 1) + "-" + std::to_string(j + 1); }

void IdentificaComoOrganizacion(const IXMLPartyIdentification32& parte)
{
    // Add() appends one Othr entry carrying kIdentificacion. The same identification is given to
    // the initiating party and to each block's originator.
    parte.Get_Id().Get_OrgId().Get_Othr().Add().Set_Id(kIdentificacion);
}

void LlenaCabecera(const IXMLGroupHeader32& cabecera)
{
    cabecera.Set_MsgId("ZENTORIA-TRANSF-0001");
    // The creation timestamp is FechaDentroDe(0) with a fixed time of day.
    cabecera.Set_CreDtTm(FechaDentroDe(0) + "T09:30:00");
    const auto iniciadora = cabecera.Get_InitgPty();
    iniciadora.Set_Nm("ZENTORIA PAGOS SL");
    IdentificaComoOrganizacion(iniciadora);
}

void LlenaTransferencia(const IXMLCreditTransferTransactionInformation10& t, int bloque, int j)
{
    const std::string n = Numero(bloque, j);
    t.Get_PmtId().Set_InstrId("INSTR-" + n);
    t.Get_PmtId().Set_EndToEndId("E2E-" + n);
    const auto importe = t.Get_Amt().Get_InstdAmt();
    // Centimos(1, 1) = 10000 * (3 + 1 + 1) + 50 = 50050, written as 500.50. Block sums come out
    // 60050, 90050 and 150050, for a file total of 300150.
    importe.Set_Text(ImporteComoTexto(Centimos(bloque, j)));
    importe.Set_Ccy("EUR");
    // A cheque gets a cheque instruction and no creditor account or agent. Both transfer blocks
    // get an IBAN and a BIC from their table instead.
    if (bloque == tRemesa34::kBloqueCheques) {
        const auto cheque = t.Get_ChqInstr();
        cheque.Set_ChqTp("BCHQ");
        cheque.Get_DlvryMtd().Set_Cd("MLDB");
        // A three-character print location that does not start with 3. The rule tests change it to
        // "302" or "10" to raise 2122.
        cheque.Set_PrtLctn("102");
    } else {
        const tCuenta& cuenta = bloque == tRemesa34::kBloqueSepa ? kSepa[j] : kNoSepa[j];
        CuentaBeneficiario(t, cuenta.iban, cuenta.bic);
    }
    const auto beneficiario = t.Get_Cdtr();
    beneficiario.Set_Nm("BENEFICIARIO " + n);
    // Creditors of the non-SEPA block live in TR; all others live in ES.
    beneficiario.Get_PstlAdr().Set_TwnNm(bloque == tRemesa34::kBloqueNoSepa ? "ESTAMBUL" : "MADRID");
    beneficiario.Get_PstlAdr().Set_Ctry(bloque == tRemesa34::kBloqueNoSepa ? "TR" : "ES");
    beneficiario.Get_PstlAdr().Get_AdrLine().Add("CALLE DEL OLMO " + std::to_string(j + 1));
    t.Get_RmtInf().Get_Ustrd().Add("FACTURA " + n);
}

void LlenaBloque(const IXMLPaymentInstructionInformation3& pago, int bloque)
{
    const tDatosBloque& datos = kBloques[bloque];
    pago.Set_PmtInfId("PAGO-" + std::to_string(bloque + 1));
    pago.Set_PmtMtd(datos.metodo);
    pago.Set_BtchBookg(true);
    // Only the SEPA block gets a block-level payment type. The other blocks have none, which the
    // tests rely on when they add one there.
    if (bloque == tRemesa34::kBloqueSepa) pago.Get_PmtTpInf().Get_SvcLvl().Set_Cd("SEPA");
    // The requested execution date, FechaDentroDe(3), is the date that appears in each block's
    // summary line.
    pago.Set_ReqdExctnDt(FechaDentroDe(3));
    const auto ordenante = pago.Get_Dbtr();
    ordenante.Set_Nm(datos.ordenante);
    ordenante.Get_PstlAdr().Set_TwnNm("BARCELONA");
    ordenante.Get_PstlAdr().Set_Ctry("ES");
    ordenante.Get_PstlAdr().Get_AdrLine().Add("AVENIDA DIAGONAL 1");
    ordenante.Get_PstlAdr().Get_AdrLine().Add("08001 BARCELONA");
    IdentificaComoOrganizacion(ordenante);
    pago.Get_DbtrAcct().Get_Id().Set_IBAN(datos.cuenta.iban);
    pago.Get_DbtrAgt().Get_FinInstnId().Set_BIC(datos.cuenta.bic);
    // SLEV charges only on the SEPA block. The other blocks carry no charge bearer.
    if (bloque == tRemesa34::kBloqueSepa) pago.Set_ChrgBr("SLEV");
    // Each transaction is appended and then filled, so Transferencia(k, j) finds the j-th one.
    for (int j = 0; j < tRemesa34::kTransferenciasPorBloque[bloque]; ++j)
        LlenaTransferencia(pago.Get_CdtTrfTxInf().Add(), bloque, j);
}

} // namespace

// documento_ exists before the body runs. Blocks are added in order 0 to 2, so Bloque(k) is block
// k. Totals come last because they are computed from the amounts.
tRemesa34::tRemesa34() : documento_(NewDocument())
{
    LlenaCabecera(Cabecera());
    for (int k = 0; k < kBloques; ++k) LlenaBloque(Raiz().Get_PmtInf().Add(), k);
    RecalculaTotales();
}

void tRemesa34::RecalculaTotales() const
{
    // The shared helper is told how to reach a block's transactions and a transaction's amount
    // text. It counts and sums from those.
    RecalculaTotalesXml(
        Raiz(), [](const auto& pago) { return pago.Get_CdtTrfTxInf(); },
        [](const auto& transaccion) { return transaccion.Get_Amt().Get_InstdAmt().Get_Text(); });
}

void CuentaBeneficiario(const IXMLCreditTransferTransactionInformation10& t, const char* iban, const char* bic)
{
    // The agent is set before the account. Elements created through the view land in schema order
    // anyway.
    t.Get_CdtrAgt().Get_FinInstnId().Set_BIC(bic);
    t.Get_CdtrAcct().Get_Id().Set_IBAN(iban);
}

tLineaEsperada EnTransferencia(int k, int j, const char* contenedor, const char* linea)
{
    // Counts the transactions of every earlier block, giving an ordinal from 1 across the whole
    // file. For k = 1, j = 0 that is 3 + 0 + 1 = 4, since block 0 holds three.
    int anteriores = 0;
    for (int bloque = 0; bloque < k; ++bloque) anteriores += tRemesa34::kTransferenciasPorBloque[bloque];
    return {"<CdtTrfTxInf>", anteriores + j + 1, contenedor, linea};
}
