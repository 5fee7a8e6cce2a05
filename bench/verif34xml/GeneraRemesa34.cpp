/*
 * Writes a pain.001.001.03 credit-transfer remittance of two payment blocks through tEscritor, in
 * the same shape as the direct-debit one. EscribeRemesa34 writes the declaration, root and group
 * header, then each block through EscribeBloque, which writes the ordering party's data and its
 * transfers through EscribeTransferencia. Creditor accounts cycle through five IBAN and BIC pairs,
 * Spanish, German and French, and the execution date is fixed, so the same arguments always give
 * the same file.
 */
#include "bench/verif34xml/GeneraRemesa34.h"

#include <string>

#include "bench/xmlcomun/EscritorXml.h"

namespace {

// As with the debits, each transfer writes "12.34" while every CtrlSum is computed from 1234
// cents; the two must change together.
constexpr const char* kImporte = "12.34";
constexpr int64_t kCentimos = 1234;

// Picked by the same i % 5 as the BICs, so each foreign IBAN keeps the agent listed at the same
// position.
const char* const kIbanes[] = {"ES6000491500051234567892", "DE89370400440532013000", "FR1420041010050500013M02606",
                               "ES6621000418401234567891", "ES8023100001180000012345"};
const char* const kBics[] = {"BSCHESMMXXX", "COBADEFFXXX", "PSSTFRPPXXX", "CAIXESBBXXX", "BBVAESMMXXX"};

void EscribeTransferencia(tEscritor& x, const std::string& n, int i, bool conHallazgo)
{
    x.Abre("CdtTrfTxInf").Abre("PmtId").Hoja("InstrId", "INSTR-" + n).Hoja("EndToEndId", "E2E-" + n).Cierra("PmtId");
    x.Abre("Amt").Importe("InstdAmt", kImporte).Cierra("Amt");
    x.Abre("CdtrAgt").Abre("FinInstnId").Hoja("BIC", kBics[i % 5]).Cierra("FinInstnId").Cierra("CdtrAgt");
    // A SEPA transfer's creditor name has at most 70 characters.
    x.Abre("Cdtr").Hoja("Nm", (conHallazgo ? std::string(60, 'B') + " " : "") + "BENEFICIARIO " + n);
    x.Abre("PstlAdr").Hoja("Ctry", "ES").Hoja("AdrLine", "CALLE DEL OLMO " + std::to_string(i % 100 + 1));
    x.Cierra("PstlAdr").Cierra("Cdtr");
    x.Abre("CdtrAcct").Abre("Id").Hoja("IBAN", kIbanes[i % 5]).Cierra("Id").Cierra("CdtrAcct");
    x.Abre("RmtInf").Hoja("Ustrd", "FACTURA " + n).Cierra("RmtInf").Cierra("CdtTrfTxInf");
}

void EscribeBloque(tEscritor& x, int bloque, int transferencias, bool conHallazgos)
{
    const std::string b = std::to_string(bloque + 1);
    x.Abre("PmtInf").Hoja("PmtInfId", "PAGO-" + b).Hoja("PmtMtd", "TRF").Hoja("BtchBookg", "true");
    // Block sums are count times cents, such as 3 transfers for 3702 cents.
    x.Hoja("NbOfTxs", transferencias).Hoja("CtrlSum", ImporteBench(kCentimos * transferencias));
    x.Abre("PmtTpInf").Abre("SvcLvl").Hoja("Cd", "SEPA").Cierra("SvcLvl").Cierra("PmtTpInf");
    x.Hoja("ReqdExctnDt", "2025-01-15");
    x.Abre("Dbtr").Hoja("Nm", "ORDENANTE " + b).Abre("PstlAdr").Hoja("Ctry", "ES");
    x.Hoja("AdrLine", "AVENIDA DIAGONAL 1").Cierra("PstlAdr");
    x.Abre("Id").Abre("OrgId").Abre("Othr").Hoja("Id", "B12345674000").Cierra("Othr").Cierra("OrgId").Cierra("Id");
    x.Cierra("Dbtr");
    x.Abre("DbtrAcct").Abre("Id").Hoja("IBAN", "ES9121000418450200051332").Cierra("Id").Cierra("DbtrAcct");
    x.Abre("DbtrAgt").Abre("FinInstnId").Hoja("BIC", "CAIXESBBXXX").Cierra("FinInstnId").Cierra("DbtrAgt");
    x.Hoja("ChrgBr", "SLEV");
    // References are block-transfer, such as "1-3"; j restarts in each block, so the creditor
    // cycle does too.
    for (int j = 0; j < transferencias; ++j)
        EscribeTransferencia(x, b + "-" + std::to_string(j + 1), j, conHallazgos);
    x.Cierra("PmtInf");
}

} // namespace

void EscribeRemesa34(std::ostream& salida, int64_t transacciones, bool conHallazgos)
{
    constexpr int bloques = 2;
    // Integer halving: an odd count loses one transfer, and the header's total is the count
    // actually written.
    const int porBloque = static_cast<int>(transacciones / bloques);
    const int64_t total = static_cast<int64_t>(bloques) * porBloque;
    tEscritor x(salida);
    salida << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           << "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">\r\n";
    x.Abre("CstmrCdtTrfInitn").Abre("GrpHdr").Hoja("MsgId", "ZENTORIA-BENCH-0001");
    x.Hoja("CreDtTm", "2025-01-10T09:30:00").Hoja("NbOfTxs", total).Hoja("CtrlSum", ImporteBench(kCentimos * total));
    x.Abre("InitgPty").Hoja("Nm", "ZENTORIA PAGOS SL").Abre("Id").Abre("OrgId").Abre("Othr");
    x.Hoja("Id", "B12345674000").Cierra("Othr").Cierra("OrgId").Cierra("Id").Cierra("InitgPty").Cierra("GrpHdr");
    for (int k = 0; k < bloques; ++k) EscribeBloque(x, k, porBloque, conHallazgos);
    x.Cierra("CstmrCdtTrfInitn").Cierra("Document");
}
