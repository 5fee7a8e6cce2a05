// The walk: the summary, the totals codes and what a part of a split file
// leaves out, the same-day rules, and a block whose transactions change kind.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/verif34xml/Verifica34.h"

namespace {

using Recorrido34Xml = ConVerificador34;

TEST_F(Recorrido34Xml, UnaRemesaValidaPasaSinHallazgosYDejaSuResumen)
{
    const tVerificacionXml v = Verifica(tRemesa34());
    EXPECT_TRUE(v.resultado) << ComoTexto(v.avisos);
    EXPECT_TRUE(v.avisos.empty()) << ComoTexto(v.avisos);
    const std::string fecha = FechaDentroDe(3);
    EXPECT_EQ(v.resumen, "ZENTORIA PAGOS SL;B12345674000;7;300150\r\n"
                         "ZENTORIA PAGOS SL;ES9121000418450200051332;" + fecha + ";3;60050\r\n"
                         "ZENTORIA EXPORT SL;ES7620770024003102575766;" + fecha + ";2;90050\r\n"
                         "ZENTORIA CHEQUES SL;ES0700120345030000067890;" + fecha + ";2;150050\r\n");
    // The last block's: a part of a split file holds one block.
    EXPECT_EQ(v.documentos, 2);
    EXPECT_EQ(v.centimos, 150050);
    EXPECT_FALSE(std::filesystem::exists(Ruta("remesa.xml.txt")));
}

// Every transaction of the SEPA block, and the blocks, carry their own local instrument.
void InstrumentoLocal(const tRemesa34& r, int k, const char* codigo)
{
    r.Bloque(k).Get_PmtTpInf().Get_LclInstrm().Set_Cd(codigo);
}

const tCasoRegla34 kCasosTotales[] = {
    {"SumaDeControlDelBloque", [](auto& r) { r.Bloque(0).Set_CtrlSum("600.00"); }, {"2082"},
     EnBloque(0, nullptr, "<CtrlSum>600.00</CtrlSum>"), "1"},
    {"NumeroDeTransferenciasDelBloque", [](auto& r) { r.Bloque(1).Set_NbOfTxs("3"); }, {"2083"},
     EnBloque(1, nullptr, "<NbOfTxs>3</NbOfTxs>"), "2"},
    // The block's count and sum are optional: a missing one is not compared.
    {"BloqueSinNumeroDeTransferencias", [](auto& r) { Quita(r.Bloque(2), "NbOfTxs"); }, {}},
    {"BloqueSinSumaDeControl", [](auto& r) { Quita(r.Bloque(2), "CtrlSum"); }, {}},
    {"ImporteDeUnaTransferenciaDelSegundoBloque",
     [](auto& r) { r.Transferencia(1, 0).Get_Amt().Get_InstdAmt().Set_Text("400.01"); }, {"2082", "2084"},
     EnBloque(1, nullptr, "<CtrlSum>900.50</CtrlSum>"), "2"},
    {"SumaDeControlDelFichero", [](auto& r) { r.Cabecera().Set_CtrlSum("3001.51"); }, {"2084"},
     EnCabecera("<CtrlSum>3001.51</CtrlSum>"), "0"},
    {"FicheroSinSumaDeControl", [](auto& r) { Quita(r.Cabecera(), "CtrlSum"); }, {}},
    {"NumeroDeTransferenciasDelFichero", [](auto& r) { r.Cabecera().Set_NbOfTxs("8"); }, {"2085"},
     EnCabecera("<NbOfTxs>8</NbOfTxs>"), "0"},

    // Same-day transfers ("SDCL") cannot travel with ordinary ones.
    // Once per block, though tested at each transaction; the cheque block
    // has no local instrument to point at.
    {"BloquesMismoDiaYOrdinario",
     [](auto& r) {
         InstrumentoLocal(r, 0, "SDCL");
         InstrumentoLocal(r, 1, "NORM");
     },
     {"3001", "2054", "3001", "2227"}, EnBloque(1, "<LclInstrm>", "<Cd>NORM</Cd>"), "2"},
    {"TransferenciaMismoDiaTrasOtraOrdinaria",
     [](auto& r) {
         Quita(r.Bloque(0), "PmtTpInf");
         for (int j = 0; j < 3; ++j) r.Transferencia(0, j).Get_PmtTpInf().Get_LclInstrm().Set_Cd(j == 2 ? "SDCL" : "INST");
     },
     {"2209", "2209", "3001"}, EnTransferencia(0, 0, "<LclInstrm>", "<Cd>INST</Cd>"), "1"},
    {"MismoDiaEnBloqueYEnTransferencia",
     [](auto& r) {
         InstrumentoLocal(r, 0, "SDCL");
         r.Transferencia(0, 0).Get_PmtTpInf().Get_LclInstrm().Set_Cd("SDCL");
     },
     {"2052", "3001", "3001", "3002", "2227"}, EnTransferencia(0, 0, nullptr, "<PmtTpInf>"), "1"},
};

class TotalesRecorrido34Xml : public ConCasosReglas34 {};

TEST_P(TotalesRecorrido34Xml, CadaTotalDaSuCodigoEnSuLinea)
{
    CompruebaCaso();
}

INSTANTIATE_TEST_SUITE_P(Casos, TotalesRecorrido34Xml, ::testing::ValuesIn(kCasosTotales), NombreDelCaso);

// A same-day remittance carries SEPA transfers only: cheques or non-SEPA
// transfers beside them are a finding about the file as a whole.
TEST_F(Recorrido34Xml, MismoDiaConChequesOTransferenciasNoSepaDa2227)
{
    tRemesa34 remesa;
    InstrumentoLocal(remesa, tRemesa34::kBloqueSepa, "SDCL");
    tVerificacionXml v = Verifica(remesa);
    // The other blocks do not carry the same-day code either.
    ASSERT_EQ(v.Codigos(), (std::vector<std::string>{"3001", "3001", "2227"})) << ComoTexto(v.avisos);
    EXPECT_EQ(v.avisos[2][2], "0");
    EXPECT_EQ(v.avisos[2][4], "3");

    Quita(remesa.Bloque(tRemesa34::kBloqueCheques));
    Quita(remesa.Bloque(tRemesa34::kBloqueNoSepa));
    remesa.RecalculaTotales();
    v = Verifica(remesa);
    EXPECT_TRUE(v.avisos.empty()) << ComoTexto(v.avisos);
}

TEST_F(Recorrido34Xml, UnaParteDeUnFicheroDivididoNoComparaTotales)
{
    tRemesa34 remesa;
    remesa.Bloque(0).Set_CtrlSum("1.00");
    remesa.Bloque(1).Set_NbOfTxs("9");
    remesa.Cabecera().Set_NbOfTxs("1");
    remesa.Cabecera().Set_CtrlSum("1.00");
    const tVerificacionXml v = Verifica(remesa, true);
    EXPECT_TRUE(v.resultado) << ComoTexto(v.avisos);
    EXPECT_TRUE(v.avisos.empty()) << ComoTexto(v.avisos);
}

// The first transaction of a block decides its kind: a later one of another
// kind ends the block's walk, and is still counted.
TEST_F(Recorrido34Xml, UnaTransferenciaDeOtraClaseTerminaElBloque)
{
    tRemesa34 remesa;
    CuentaBeneficiario(remesa.Transferencia(0, 1), "TR330006100519786457841326", "TCZBTR2AXXX");
    remesa.Transferencia(0, 2).Get_PmtId().Set_EndToEndId("");
    const tVerificacionXml v = Verifica(remesa);
    EXPECT_FALSE(v.resultado);
    // The third transaction's empty identification goes unseen; the block counts two.
    EXPECT_EQ(v.Codigos(), (std::vector<std::string>{"2044", "2082", "2083", "2084", "2085", "3000"}))
        << ComoTexto(v.avisos);
    EXPECT_EQ(v.avisos[0][2], LineaEsperada(v.texto, EnBloque(0, nullptr, "<PmtInf>")));
    EXPECT_EQ(v.avisos[0][4], "1");
    EXPECT_NE(v.resumen.find("ES9121000418450200051332;" + FechaDentroDe(3) + ";2;30050"), std::string::npos)
        << v.resumen;
}

TEST_F(Recorrido34Xml, UnaCuentaEspanolaSinIbanHaceSepaAlBloqueSoloEnSuPrimeraTransferencia)
{
    tRemesa34 remesa;
    for (int j : {0, 1}) {
        const auto cuenta = remesa.Transferencia(0, j).Get_CdtrAcct().Get_Id();
        Quita(cuenta, "IBAN");
        cuenta.Get_Othr().Set_Id("00491500051234567892");
    }
    const tVerificacionXml v = Verifica(remesa);
    // The first is a SEPA transfer without IBAN, whose agent's BIC then matches no account.
    EXPECT_EQ(v.Codigos(), (std::vector<std::string>{"2181", "2037", "2038", "2044", "2082", "2083", "2084", "2085"}))
        << ComoTexto(v.avisos);
}

} // namespace
