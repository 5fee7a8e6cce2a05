/*
 * Writes made-up SEPA direct-debit (pain.008) and credit-transfer (pain.001) messages as text, one
 * element per line, to a stream or to a string. Each public writer emits the header, then blocks
 * 1..bloques, each holding its transactions 1..n, then the closing tags. The header's NbOfTxs and
 * CtrlSum use the same Centimos and SumaBloque arithmetic as the blocks and transactions, so the
 * totals at every level agree. Identifiers, names and remittance texts carry the
 * "block-transaction" number, which makes each one unique within a file.
 */
#include "tests/xml/ConstructorPain.h"

#include <sstream>

namespace {

// Joins block and operation with a hyphen, so Numero(2, 3) gives "2-3". The numbers are 1-based,
// as the loops pass them.
std::string Numero(int bloque, int operacion)
{
    return std::to_string(bloque) + "-" + std::to_string(operacion);
}

// Amount of an operation in cents: 10.00 plus one cent per operation number.
long long Centimos(int operacion)
{
    return 1000 + operacion;
}

// Formats cents as euros with two decimals. A single-digit remainder is padded with one zero, so
// 1003 gives "10.03", 1025 gives "10.25" and 0 gives "0.00".
std::string Importe(long long centimos)
{
    std::string decimales = std::to_string(centimos % 100);
    return std::to_string(centimos / 100) + "." + (decimales.size() == 1 ? "0" : "") + decimales;
}

// Total cents of a block whose operations are numbered 1..n, which equals 1000·n + n(n+1)/2. For n
// = 3 it is 1001 + 1002 + 1003 = 3006, written "30.06"; zero operations give 0.
long long SumaBloque(int operaciones)
{
    long long suma = 0;
    for (int j = 1; j <= operaciones; ++j) suma += Centimos(j);
    return suma;
}

// Leaves the message element open for the block writers, so EscribeCierre must later be called
// with the same mensaje. Every block has the same count, so the totals are bloques times one
// block: 2 blocks of 3 give NbOfTxs 6 and CtrlSum 2 × 3006 = 6012, written "60.12".
void EscribeCabecera(std::ostream& salida, const char* espacio, const char* mensaje, int bloques, int operaciones)
{
    salida << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           << "<Document xmlns=\"" << espacio << "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           << "<" << mensaje << ">\n"
           << "<GrpHdr>\n<MsgId>MSG-0001</MsgId>\n<CreDtTm>2024-03-01T10:00:00</CreDtTm>\n"
           << "<NbOfTxs>" << bloques * operaciones << "</NbOfTxs>\n"
           << "<CtrlSum>" << Importe(bloques * SumaBloque(operaciones)) << "</CtrlSum>\n"
           << "<InitgPty>\n<Nm>PRESENTADOR SA</Nm>\n<Id>\n<OrgId>\n<Othr>\n<Id>ES12000B12345678</Id>\n"
           << "</Othr>\n</OrgId>\n</Id>\n</InitgPty>\n</GrpHdr>\n";
}

// Closes, in reverse order, the two elements EscribeCabecera left open.
void EscribeCierre(std::ostream& salida, const char* mensaje)
{
    salida << "</" << mensaje << ">\n</Document>\n";
}

// The amount comes from Centimos of the transaction number, so a block's transactions add up to
// its SumaBloque.
void EscribeAdeudo(std::ostream& salida, int bloque, int adeudo)
{
    const std::string n = Numero(bloque, adeudo);
    salida << "<DrctDbtTxInf>\n<PmtId>\n<EndToEndId>E2E-" << n << "</EndToEndId>\n</PmtId>\n"
           << "<InstdAmt Ccy=\"EUR\">" << Importe(Centimos(adeudo)) << "</InstdAmt>\n"
           << "<DrctDbtTx>\n<MndtRltdInf>\n<MndtId>MND-" << n << "</MndtId>\n"
           << "<DtOfSgntr>2023-01-15</DtOfSgntr>\n</MndtRltdInf>\n</DrctDbtTx>\n"
           << "<DbtrAgt>\n<FinInstnId>\n<BIC>BSCHESMMXXX</BIC>\n</FinInstnId>\n</DbtrAgt>\n"
           << "<Dbtr>\n<Nm>DEUDOR " << n << "</Nm>\n</Dbtr>\n"
           << "<DbtrAcct>\n<Id>\n<IBAN>ES7620770024003102575766</IBAN>\n</Id>\n</DbtrAcct>\n"
           << "<RmtInf>\n<Ustrd>RECIBO " << n << "</Ustrd>\n</RmtInf>\n</DrctDbtTxInf>\n";
}

// Writes the block header, whose NbOfTxs and CtrlSum match the transactions written below it, then
// transactions 1..adeudos and the closing tag. With zero adeudos the block has no transactions and
// a CtrlSum of "0.00".
void EscribeBloqueAdeudos(std::ostream& salida, int bloque, int adeudos)
{
    salida << "<PmtInf>\n<PmtInfId>PMT-" << bloque << "</PmtInfId>\n<PmtMtd>DD</PmtMtd>\n"
           << "<BtchBookg>true</BtchBookg>\n<NbOfTxs>" << adeudos << "</NbOfTxs>\n"
           << "<CtrlSum>" << Importe(SumaBloque(adeudos)) << "</CtrlSum>\n"
           << "<PmtTpInf>\n<SvcLvl>\n<Cd>SEPA</Cd>\n</SvcLvl>\n<LclInstrm>\n<Cd>CORE</Cd>\n</LclInstrm>\n"
           << "<SeqTp>RCUR</SeqTp>\n</PmtTpInf>\n<ReqdColltnDt>2024-03-10</ReqdColltnDt>\n"
           << "<Cdtr>\n<Nm>ACREEDOR " << bloque << "</Nm>\n<PstlAdr>\n<Ctry>ES</Ctry>\n"
           << "<AdrLine>CALLE MAYOR 1</AdrLine>\n</PstlAdr>\n</Cdtr>\n"
           << "<CdtrAcct>\n<Id>\n<IBAN>ES9121000418450200051332</IBAN>\n</Id>\n</CdtrAcct>\n"
           << "<CdtrAgt>\n<FinInstnId>\n<BIC>CAIXESBBXXX</BIC>\n</FinInstnId>\n</CdtrAgt>\n"
           << "<CdtrSchmeId>\n<Id>\n<PrvtId>\n<Othr>\n<Id>ES12000B12345678</Id>\n<SchmeNm>\n<Prtry>SEPA</Prtry>\n"
           << "</SchmeNm>\n</Othr>\n</PrvtId>\n</Id>\n</CdtrSchmeId>\n";
    // Numbering restarts at 1 in each block; the block number inside Numero keeps identifiers
    // distinct across blocks.
    for (int j = 1; j <= adeudos; ++j) EscribeAdeudo(salida, bloque, j);
    salida << "</PmtInf>\n";
}

// Uses the same numbering and amount rule as EscribeAdeudo, but the amount sits inside Amt.
void EscribeTransferencia(std::ostream& salida, int bloque, int transferencia)
{
    const std::string n = Numero(bloque, transferencia);
    salida << "<CdtTrfTxInf>\n<PmtId>\n<EndToEndId>E2E-" << n << "</EndToEndId>\n</PmtId>\n"
           << "<Amt>\n<InstdAmt Ccy=\"EUR\">" << Importe(Centimos(transferencia)) << "</InstdAmt>\n</Amt>\n"
           << "<CdtrAgt>\n<FinInstnId>\n<BIC>BSCHESMMXXX</BIC>\n</FinInstnId>\n</CdtrAgt>\n"
           << "<Cdtr>\n<Nm>BENEFICIARIO " << n << "</Nm>\n</Cdtr>\n"
           << "<CdtrAcct>\n<Id>\n<IBAN>ES7620770024003102575766</IBAN>\n</Id>\n</CdtrAcct>\n"
           << "<RmtInf>\n<Ustrd>FACTURA " << n << "</Ustrd>\n</RmtInf>\n</CdtTrfTxInf>\n";
}

// Works like EscribeBloqueAdeudos but with payment method TRF, no batch booking and an execution
// date; ChrgBr is the last header element before the transactions.
void EscribeBloqueTransferencias(std::ostream& salida, int bloque, int transferencias)
{
    salida << "<PmtInf>\n<PmtInfId>PMT-" << bloque << "</PmtInfId>\n<PmtMtd>TRF</PmtMtd>\n"
           << "<BtchBookg>false</BtchBookg>\n<NbOfTxs>" << transferencias << "</NbOfTxs>\n"
           << "<CtrlSum>" << Importe(SumaBloque(transferencias)) << "</CtrlSum>\n"
           << "<PmtTpInf>\n<SvcLvl>\n<Cd>SEPA</Cd>\n</SvcLvl>\n</PmtTpInf>\n<ReqdExctnDt>2024-03-10</ReqdExctnDt>\n"
           << "<Dbtr>\n<Nm>ORDENANTE " << bloque << "</Nm>\n</Dbtr>\n"
           << "<DbtrAcct>\n<Id>\n<IBAN>ES9121000418450200051332</IBAN>\n</Id>\n</DbtrAcct>\n"
           << "<DbtrAgt>\n<FinInstnId>\n<BIC>CAIXESBBXXX</BIC>\n</FinInstnId>\n</DbtrAgt>\n"
           << "<ChrgBr>SLEV</ChrgBr>\n";
    for (int j = 1; j <= transferencias; ++j) EscribeTransferencia(salida, bloque, j);
    salida << "</PmtInf>\n";
}

} // namespace

// Writes the header, then blocks 1..bloques, then the closing, in that order because each writer
// appends to the stream. The same kMensaje opens and closes the message element.
void EscribePain008(std::ostream& salida, int bloques, int adeudosPorBloque)
{
    constexpr const char* kMensaje = "CstmrDrctDbtInitn";
    EscribeCabecera(salida, "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02", kMensaje, bloques, adeudosPorBloque);
    for (int i = 1; i <= bloques; ++i) EscribeBloqueAdeudos(salida, i, adeudosPorBloque);
    EscribeCierre(salida, kMensaje);
}

// Follows the same sequence for credit transfers, under the pain.001.001.03 namespace.
void EscribePain001(std::ostream& salida, int bloques, int transferenciasPorBloque)
{
    constexpr const char* kMensaje = "CstmrCdtTrfInitn";
    EscribeCabecera(salida, "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03", kMensaje, bloques,
                    transferenciasPorBloque);
    for (int i = 1; i <= bloques; ++i) EscribeBloqueTransferencias(salida, i, transferenciasPorBloque);
    EscribeCierre(salida, kMensaje);
}

// Collects EscribePain008's output in memory and returns it; Pain001 does the same for transfers.
std::string Pain008(int bloques, int adeudosPorBloque)
{
    std::ostringstream salida;
    EscribePain008(salida, bloques, adeudosPorBloque);
    return salida.str();
}

std::string Pain001(int bloques, int transferenciasPorBloque)
{
    std::ostringstream salida;
    EscribePain001(salida, bloques, transferenciasPorBloque);
    return salida.str();
}
