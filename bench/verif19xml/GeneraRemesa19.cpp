/*
 * Writes a pain.008.001.02 direct-debit remittance of two payment blocks through tEscritor, whose
 * calls chain and open, fill and close elements. EscribeRemesa19 writes the declaration and root
 * straight to the stream, then the group header, then each block through EscribeBloque, which
 * writes its debits through EscribeAdeudo. Counts and control sums in the header and blocks are
 * derived from the same per-debit amount. The collection date comes from the clock, once per file,
 * so the file's content depends on the day it is generated.
 */
#include "bench/verif19xml/GeneraRemesa19.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "bench/xmlcomun/EscritorXml.h"

namespace {

// The text amount and the cents must agree: each debit writes "12.34" while every CtrlSum is
// computed from 1234 cents, so changing one alone breaks the sums.
constexpr const char* kImporte = "12.34";
constexpr int64_t kCentimos = 1234;

// IBANs and BICs are picked by the same i % 5, so each debtor account keeps the same agent.
const char* const kIbanes[] = {"ES6000491500051234567892", "ES0700120345030000067890", "ES1720852066623456789011",
                               "ES6621000418401234567891", "ES8023100001180000012345"};
const char* const kBics[] = {"BSCHESMMXXX", "BBVAESMMXXX", "CAGLESMMVIG", "CAIXESBBXXX", "BBVAESMMXXX"};

// The local date 30 days from now as YYYY-MM-DD; the 10 characters and the terminator fit in the
// 16-byte buffer.
std::string FechaDeCobro()
{
    const std::time_t dentroDe30Dias = std::time(nullptr) + 30 * 24 * 3600;
    std::tm local{};
    localtime_r(&dentroDe30Dias, &local);
    char texto[16];
    std::strftime(texto, sizeof texto, "%Y-%m-%d", &local);
    return texto;
}

void EscribeAdeudo(tEscritor& x, const std::string& n, int i, bool conHallazgo)
{
    x.Abre("DrctDbtTxInf").Abre("PmtId").Hoja("InstrId", "INSTR-" + n).Hoja("EndToEndId", "E2E-" + n).Cierra("PmtId");
    x.Importe("InstdAmt", kImporte);
    x.Abre("DrctDbtTx").Abre("MndtRltdInf").Hoja("MndtId", "MANDATO-" + n).Hoja("DtOfSgntr", "2023-05-10");
    x.Hoja("AmdmntInd", "false").Cierra("MndtRltdInf").Cierra("DrctDbtTx");
    x.Abre("DbtrAgt").Abre("FinInstnId").Hoja("BIC", kBics[i % 5]).Cierra("FinInstnId").Cierra("DbtrAgt");
    x.Abre("Dbtr").Hoja("Nm", "DEUDOR " + n).Abre("PstlAdr").Hoja("Ctry", "ES");
    x.Hoja("AdrLine", "CALLE DEL PINO " + std::to_string(i % 100 + 1)).Cierra("PstlAdr");
    // The debtor then carries both a BIC and another identification, which is the one finding per
    // debit.
    if (conHallazgo) {
        x.Abre("Id").Abre("OrgId").Hoja("BICOrBEI", "CAIXESBBXXX").Abre("Othr").Hoja("Id", "B12345674");
        x.Cierra("Othr").Cierra("OrgId").Cierra("Id");
    }
    x.Cierra("Dbtr");
    x.Abre("DbtrAcct").Abre("Id").Hoja("IBAN", kIbanes[i % 5]).Cierra("Id").Cierra("DbtrAcct");
    x.Abre("RmtInf").Hoja("Ustrd", "RECIBO " + n).Cierra("RmtInf").Cierra("DrctDbtTxInf");
}

void EscribeBloque(tEscritor& x, int bloque, int adeudos, const std::string& fechaCobro, bool conHallazgos)
{
    const std::string b = std::to_string(bloque + 1);
    x.Abre("PmtInf").Hoja("PmtInfId", "PAGO-" + b).Hoja("PmtMtd", "DD").Hoja("BtchBookg", "true");
    // Block sums are count times cents; 3 debits give 3 * 1234 = 3702 cents, handed to
    // ImporteBench for the text.
    x.Hoja("NbOfTxs", adeudos).Hoja("CtrlSum", ImporteBench(kCentimos * adeudos));
    x.Abre("PmtTpInf").Abre("SvcLvl").Hoja("Cd", "SEPA").Cierra("SvcLvl").Abre("LclInstrm").Hoja("Cd", "CORE");
    x.Cierra("LclInstrm").Hoja("SeqTp", "RCUR").Cierra("PmtTpInf").Hoja("ReqdColltnDt", fechaCobro);
    x.Abre("Cdtr").Hoja("Nm", "ACREEDOR " + b).Abre("PstlAdr").Hoja("Ctry", "ES");
    x.Hoja("AdrLine", "AVENIDA DIAGONAL 1").Cierra("PstlAdr").Cierra("Cdtr");
    x.Abre("CdtrAcct").Abre("Id").Hoja("IBAN", "ES9121000418450200051332").Cierra("Id").Cierra("CdtrAcct");
    x.Abre("CdtrAgt").Abre("FinInstnId").Hoja("BIC", "CAIXESBBXXX").Cierra("FinInstnId").Cierra("CdtrAgt");
    x.Hoja("ChrgBr", "SLEV").Abre("CdtrSchmeId").Abre("Id").Abre("PrvtId").Abre("Othr");
    x.Hoja("Id", "ES11000B12345674").Abre("SchmeNm").Hoja("Prtry", "SEPA").Cierra("SchmeNm");
    x.Cierra("Othr").Cierra("PrvtId").Cierra("Id").Cierra("CdtrSchmeId");
    // Debit references are block-debit, such as "2-7" for the seventh debit of the second block; j
    // restarts at 0 in each block, so the IBAN and BIC cycle does too.
    for (int j = 0; j < adeudos; ++j) EscribeAdeudo(x, b + "-" + std::to_string(j + 1), j, conHallazgos);
    x.Cierra("PmtInf");
}

} // namespace

void EscribeRemesa19(std::ostream& salida, int64_t transacciones, bool conHallazgos)
{
    constexpr int bloques = 2;
    // Integer halving drops an odd transaction: 6251 gives 3125 per block, and the header below
    // counts the 6250 actually written.
    const int adeudosPorBloque = static_cast<int>(transacciones / bloques);
    tEscritor x(salida);
    const int64_t adeudos = static_cast<int64_t>(bloques) * adeudosPorBloque;
    // The declaration and the root with its namespace go straight to the stream; the writer
    // produces the elements after them.
    salida << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           << "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\r\n";
    x.Abre("CstmrDrctDbtInitn").Abre("GrpHdr").Hoja("MsgId", "ZENTORIA-BENCH-0001");
    x.Hoja("CreDtTm", "2025-01-10T09:30:00").Hoja("NbOfTxs", adeudos).Hoja("CtrlSum", ImporteBench(kCentimos * adeudos));
    x.Abre("InitgPty").Hoja("Nm", "ZENTORIA PAGOS SL").Abre("Id").Abre("OrgId").Abre("Othr");
    x.Hoja("Id", "ES82000B87654323").Cierra("Othr").Cierra("OrgId").Cierra("Id").Cierra("InitgPty").Cierra("GrpHdr");
    // Taken once so both blocks share the same collection date.
    const std::string fechaCobro = FechaDeCobro();
    for (int k = 0; k < bloques; ++k) EscribeBloque(x, k, adeudosPorBloque, fechaCobro, conHallazgos);
    x.Cierra("CstmrDrctDbtInitn").Cierra("Document");
}
