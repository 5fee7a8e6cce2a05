// The checks of one transaction, first half: its kind against its block's,
// ultimate debtor placement and identification, payment type, amount,
// cheque instruction and charges. Each case changes the valid remittance
// once and expects every finding the file then gets, the first one at its
// line with its block marker.
#include <string>

#include <gtest/gtest.h>

#include "tests/verif34xml/Verifica34.h"

namespace {

// Short aliases so each table row names the kind of block it changes, not a bare index.
constexpr int kSepa = tRemesa34::kBloqueSepa;
constexpr int kNoSepa = tRemesa34::kBloqueNoSepa;
constexpr int kCheques = tRemesa34::kBloqueCheques;

// The transaction's own payment type, after the block's is taken away.
IXMLPaymentTypeInformation19 TipoPropio(const tRemesa34& r, int k, int j)
{
    // Removes the block's payment type, if it has one, so the transaction's own is the only one.
    // With both present the file gets 2052 (as in TipoDePagoEnBloqueYTransferencia), and the
    // detailed checks the case wants are hidden. In the base remittance only the SEPA block has
    // one; the Existe test keeps Quita from being called on the others.
    if (r.Bloque(k).Existe("PmtTpInf")) Quita(r.Bloque(k).Get_PmtTpInf());
    // Returns the transaction's view. The caller's Set_ then creates the element at its place.
    return r.Transferencia(k, j).Get_PmtTpInf();
}

void Importe(const tRemesa34& r, const char* importe)
{
    // Always the SEPA block's second transfer, 200.50 in the base file (Centimos(0, 1) = 20050).
    r.Transferencia(kSepa, 1).Get_Amt().Get_InstdAmt().Set_Text(importe);
    // Recomputed so that only the amount rule speaks. Without it, "0.00" would leave the SEPA
    // block's CtrlSum at 600.50 against a real 400.00, and raise 2082 and 2084 as well.
    r.RecalculaTotales();
}

IXMLCheque6 Cheque(const tRemesa34& r)
{
    // The cheque block's second transaction. Its base instruction (BCHQ, MLDB, 102) raises
    // nothing, so each row changes one field of it.
    return r.Transferencia(kCheques, 1).Get_ChqInstr();
}

// Each row gives a name, one change, the codes expected in order, the expected place of the first
// finding and its block marker. The marker is the block index plus one: "1" for SEPA, "2" for
// non-SEPA, "3" for cheques. A row with {} expects a clean file. For amounts, "123456789.00"
// (twelve characters) gives 2091 like zero, "1000000000" gives 2019, "0200.50" gives 2224, and
// "200.500" passes.
const tCasoRegla34 kCasos[] = {
    // A block's payment method against its transactions: once per block.
    {"ChequesEnUnBloqueDeTransferencias", [](auto& r) { r.Bloque(kCheques).Set_PmtMtd("TRF"); }, {"2117"},
     EnBloque(kCheques, nullptr, "<PmtMtd>TRF</PmtMtd>"), "3"},
    {"TransferenciasEnUnBloqueDeCheques", [](auto& r) { r.Bloque(kNoSepa).Set_PmtMtd("CHK"); }, {"2087"},
     EnBloque(kNoSepa, nullptr, "<PmtMtd>CHK</PmtMtd>"), "2"},

    // Ultimate debtor placement and the payment identification.
    {"UltimoOrdenanteEnBloqueYTransferencia",
     [](auto& r) {
         // With an ultimate debtor in both the block and a transfer, the single 2106 points at the
         // transfer's <UltmtDbtr>, not the block's.
         r.Bloque(kSepa).Get_UltmtDbtr().Set_Nm("ULTIMO DEL BLOQUE");
         // Only the second transfer gets one. The SEPA block's other transfers stay without it.
         r.Transferencia(kSepa, 1).Get_UltmtDbtr().Set_Nm("ULTIMO DE LA TRANSFERENCIA");
     },
     {"2106"}, EnTransferencia(kSepa, 1, nullptr, "<UltmtDbtr>"), "1"},
    {"UltimoOrdenanteDeBloqueNoSepa", [](auto& r) { r.Bloque(kNoSepa).Get_UltmtDbtr().Set_Nm("ULTIMO"); }, {"2114"},
     EnBloque(kNoSepa, nullptr, "<UltmtDbtr>"), "2"},
    {"UltimoBeneficiarioDeCheque", [](auto& r) { r.Transferencia(kCheques, 0).Get_UltmtCdtr().Set_Nm("ULTIMO"); },
     {"2116"}, EnTransferencia(kCheques, 0, nullptr, "<UltmtCdtr>"), "3"},
    {"ChequeSinIdentificacionDeInstruccion", [](auto& r) { Quita(r.Transferencia(kCheques, 1).Get_PmtId(), "InstrId"); },
     {"2016"}, EnTransferencia(kCheques, 1, nullptr, "<PmtId>"), "3"},
    {"TransferenciaSinIdentificacionDeInstruccion",
     [](auto& r) { Quita(r.Transferencia(kSepa, 1).Get_PmtId(), "InstrId"); }, {}},
    {"SinIdentificacionDeExtremoAExtremo", [](auto& r) { r.Transferencia(kNoSepa, 0).Get_PmtId().Set_EndToEndId(""); },
     {"2017", "3000"}, EnTransferencia(kNoSepa, 0, nullptr, "<EndToEndId"), "2"},

    // A payment type where it does not belong hides the detailed checks.
    {"TipoDePagoEnBloqueYTransferencia",
     [](auto& r) { r.Transferencia(kSepa, 0).Get_PmtTpInf().Get_LclInstrm().Set_Cd("INST"); }, {"2052"},
     EnTransferencia(kSepa, 0, nullptr, "<PmtTpInf>"), "1"},
    {"TipoDePagoEnBloqueDeCheques", [](auto& r) { r.Bloque(kCheques).Get_PmtTpInf().Set_InstrPrty("HIGH"); },
     {"2185"}, EnBloque(kCheques, nullptr, "<PmtTpInf>"), "3"},
    {"TipoDePagoEnUnCheque", [](auto& r) { r.Transferencia(kCheques, 1).Get_PmtTpInf().Set_InstrPrty("HIGH"); },
     {"2045"}, EnTransferencia(kCheques, 1, nullptr, "<PmtTpInf>"), "3"},

    // Instruction priority and service level.
    {"PrioridadPropiaDeTransferenciaSepa", [](auto& r) { TipoPropio(r, kSepa, 2).Set_InstrPrty("HIGH"); }, {"2047"},
     EnTransferencia(kSepa, 2, "<PmtTpInf>", "<InstrPrty>"), "1"},
    {"PrioridadDelBloqueSepa", [](auto& r) { r.Bloque(kSepa).Get_PmtTpInf().Set_InstrPrty("NORM"); }, {}},
    {"NivelDeServicioNoSepaDelBloque", [](auto& r) { r.Bloque(kNoSepa).Get_PmtTpInf().Get_SvcLvl().Set_Cd("SEPA"); },
     {"2050"}, EnBloque(kNoSepa, "<SvcLvl>", "<Cd>SEPA</Cd>"), "2"},
    {"NivelDeServicioNoSepaDeLaTransferencia",
     [](auto& r) { TipoPropio(r, kNoSepa, 1).Get_SvcLvl().Set_Cd("SEPA"); }, {"2050"},
     EnTransferencia(kNoSepa, 1, "<SvcLvl>", "<Cd>SEPA</Cd>"), "2"},
    {"NivelDeServicioSepaDistintoDelBloque",
     [](auto& r) { r.Bloque(kSepa).Get_PmtTpInf().Get_SvcLvl().Set_Cd("NURG"); }, {"2051"},
     EnBloque(kSepa, "<SvcLvl>", "<Cd>NURG</Cd>"), "1"},
    {"NivelDeServicioSepaDistintoDeLaTransferencia",
     [](auto& r) { TipoPropio(r, kSepa, 0).Get_SvcLvl().Set_Cd("NURG"); }, {"2053"},
     EnTransferencia(kSepa, 0, "<SvcLvl>", "<Cd>NURG</Cd>"), "1"},

    // Local instrument.
    {"InstrumentoLocalDeTransferenciaNoSepa",
     [](auto& r) { TipoPropio(r, kNoSepa, 0).Get_LclInstrm().Set_Cd("INST"); }, {"2054"},
     EnTransferencia(kNoSepa, 0, "<LclInstrm>", "<Cd>INST</Cd>"), "2"},
    {"InstrumentoLocalDelBloqueSepaNoMismoDia",
     [](auto& r) { r.Bloque(kSepa).Get_PmtTpInf().Get_LclInstrm().Set_Cd("INST"); }, {"2207"},
     EnBloque(kSepa, "<LclInstrm>", "<Cd>INST</Cd>"), "1"},
    {"InstrumentoLocalPropietarioDeTransferencia",
     [](auto& r) { TipoPropio(r, kSepa, 1).Get_LclInstrm().Set_Prtry("URGENTE"); }, {"2210"},
     EnTransferencia(kSepa, 1, "<LclInstrm>", "<Prtry>"), "1"},

    // Category purpose.
    {"CategoriaPropietariaDelBloque", [](auto& r) { r.Bloque(kSepa).Get_PmtTpInf().Get_CtgyPurp().Set_Prtry("X"); },
     {"2026"}, EnBloque(kSepa, "<CtgyPurp>", "<Prtry>"), "1"},
    {"CategoriaDesconocidaDelBloque",
     [](auto& r) { r.Bloque(kSepa).Get_PmtTpInf().Get_CtgyPurp().Set_Cd("ZZZZ"); }, {"2062"},
     EnBloque(kSepa, "<CtgyPurp>", "<Cd>ZZZZ</Cd>"), "1"},
    {"CategoriaConocidaDelBloque", [](auto& r) { r.Bloque(kSepa).Get_PmtTpInf().Get_CtgyPurp().Set_Cd("SUPP"); },
     {}},
    {"CategoriaDesconocidaDeTransferenciaNoSepa",
     [](auto& r) { TipoPropio(r, kNoSepa, 1).Get_CtgyPurp().Set_Cd("ZZZZ"); }, {"2062"},
     EnTransferencia(kNoSepa, 1, "<CtgyPurp>", "<Cd>ZZZZ</Cd>"), "2"},

    // Amount.
    {"ImporteCero", [](auto& r) { Importe(r, "0.00"); }, {"2091"},
     EnTransferencia(kSepa, 1, nullptr, "<InstdAmt Ccy=\"EUR\">0.00<"), "1"},
    {"ImporteDe12Caracteres", [](auto& r) { Importe(r, "123456789.00"); }, {"2091"},
     EnTransferencia(kSepa, 1, nullptr, "<InstdAmt Ccy=\"EUR\">123456789.00<"), "1"},
    {"ImporteSobreElMaximoDeLosEsquemas", [](auto& r) { Importe(r, "1000000000"); }, {"2019"},
     EnTransferencia(kSepa, 1, nullptr, "<InstdAmt Ccy=\"EUR\">1000000000<"), "1"},
    {"ImporteConCerosFinales", [](auto& r) { Importe(r, "200.500"); }, {}},
    {"ImporteConCeroDelante", [](auto& r) { Importe(r, "0200.50"); }, {"2224"},
     EnTransferencia(kSepa, 1, nullptr, "<InstdAmt Ccy=\"EUR\">0200.50<"), "1"},
    {"ImporteEnDolares", [](auto& r) { r.Transferencia(kSepa, 1).Get_Amt().Get_InstdAmt().Set_Ccy("USD"); },
     {"2113"}, EnTransferencia(kSepa, 1, nullptr, "<InstdAmt"), "1"},

    // Cheque instruction.
    {"InstruccionDeChequeEnUnaTransferencia",
     [](auto& r) { r.Transferencia(kNoSepa, 1).Get_ChqInstr().Set_ChqTp("BCHQ"); }, {"2024"},
     EnTransferencia(kNoSepa, 1, nullptr, "<ChqInstr>"), "2"},
    {"TipoDeChequeNoBancario", [](auto& r) { Cheque(r).Set_ChqTp("CCHQ"); }, {"2120"},
     EnTransferencia(kCheques, 1, "<ChqInstr>", "<ChqTp>CCHQ</ChqTp>"), "3"},
    {"FormaDeEntregaNoAdmitida", [](auto& r) { Cheque(r).Get_DlvryMtd().Set_Cd("MLFA"); }, {"2121"},
     EnTransferencia(kCheques, 1, "<DlvryMtd>", "<Cd>MLFA</Cd>"), "3"},
    {"LugarDeImpresionQueEmpiezaPorTres", [](auto& r) { Cheque(r).Set_PrtLctn("302"); }, {"2122"},
     EnTransferencia(kCheques, 1, "<ChqInstr>", "<PrtLctn>302</PrtLctn>"), "3"},
    {"LugarDeImpresionDeDosCaracteres", [](auto& r) { Cheque(r).Set_PrtLctn("10"); }, {"2122"},
     EnTransferencia(kCheques, 1, "<ChqInstr>", "<PrtLctn>10</PrtLctn>"), "3"},
    {"LugarDeImpresionValido", [](auto& r) { Cheque(r).Set_PrtLctn("221"); }, {}},

    // Charges.
    {"GastosEnBloqueYTransferenciaSepa", [](auto& r) { r.Transferencia(kSepa, 2).Set_ChrgBr("SLEV"); },
     {"2086", "2022"}, EnTransferencia(kSepa, 2, nullptr, "<ChrgBr>SLEV</ChrgBr>"), "1"},
    {"GastosDelBloqueSepaCompartidos", [](auto& r) { r.Bloque(kSepa).Set_ChrgBr("SHAR"); }, {"2021"},
     EnBloque(kSepa, nullptr, "<ChrgBr>SHAR</ChrgBr>"), "1"},
    {"GastosEnBloqueDeCheques", [](auto& r) { r.Bloque(kCheques).Set_ChrgBr("DEBT"); }, {"2020"},
     EnBloque(kCheques, nullptr, "<ChrgBr>DEBT</ChrgBr>"), "3"},
    {"GastosEnUnCheque", [](auto& r) { r.Transferencia(kCheques, 1).Set_ChrgBr("DEBT"); }, {"2020"},
     EnTransferencia(kCheques, 1, nullptr, "<ChrgBr>DEBT</ChrgBr>"), "3"},
    {"GastosDeTransferenciaNoSepa", [](auto& r) { r.Transferencia(kNoSepa, 0).Set_ChrgBr("SHAR"); }, {}},
};

// The fixture each row of kCasos runs on.
class Transferencia34Xml : public ConCasosReglas34 {};

TEST_P(Transferencia34Xml, CadaReglaDaSuCodigoEnSuLinea)
{
    // The row's change, codes, place and marker all come from GetParam through the shared support.
    CompruebaCaso();
}

// ValuesIn makes one test per row, so adding a case needs only a new row in kCasos.
INSTANTIATE_TEST_SUITE_P(Casos, Transferencia34Xml, ::testing::ValuesIn(kCasos), NombreDelCaso);

} // namespace
