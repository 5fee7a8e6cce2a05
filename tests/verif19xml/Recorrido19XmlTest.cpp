// The walk: the summary, the totals codes and what a part of a split file
// leaves out, and files that cannot be loaded.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/verif19xml/Recorrido19Xml.h"
#include "shared/Llamada.h"
#include "tests/verif19xml/CasosReglas19.h"

namespace {

// The declaration as the driver reads it from a well-formed file.
constexpr tDeclaracionXml kDeclaracionCorrecta{.legible = true, .correcta = true};

using Recorrido19Xml = ConVerificador19;

// The summary holds a header line with the initiating party, its identifier, the file's count and
// cents, then one line per block. Block 0 sums 1000 + 2050 + 3000 = 6050 over 3 transactions,
// block 1 sums 4000 + 5050 = 9050 over 2, and the file sums 15100 over 5.
TEST_F(Recorrido19Xml, UnaRemesaValidaPasaSinHallazgosYDejaSuResumen)
{
    const tVerificacion19 v = Verifica(tRemesa19());
    EXPECT_TRUE(v.resultado) << ComoTexto(v.avisos);
    EXPECT_TRUE(v.avisos.empty()) << ComoTexto(v.avisos);
    EXPECT_EQ(v.resumen, "ZENTORIA PAGOS SL;ES82000B87654323;5;15100\r\n"
                         "ACREEDOR UNO SL;ES9121000418450200051332;" +
                             FechaDentroDe(30) +
                             ";3;6050\r\n"
                             "ACREEDOR DOS SA;ES7620770024003102575766;" +
                             FechaDentroDe(30) + ";2;9050\r\n");
    // The last block's: a part of a split file holds one block.
    EXPECT_EQ(v.documentos, 2);
    // 9050 is block 1's sum, not the file's 15100.
    EXPECT_EQ(v.centimos, 9050);
    // VerificaFichero deletes any earlier findings file, so its absence shows that a run with no
    // findings writes none.
    EXPECT_FALSE(std::filesystem::exists(Ruta("remesa.xml.txt")));
}

// Each case holds a name, a change to the valid remittance, the expected codes, where the first
// finding must point, and its last column. That column is 1 or 2 for the blocks and 0 for the
// header. Codes 1082 and 1083 are the block's sum and count, and 1084 and 1085 are the file's.
const tCasoRegla19 kCasosTotales[] = {
    {"SumaDeControlDelBloque",
     [](auto& r) { r.Bloque(0).Set_CtrlSum("60.00"); },
     {"1082"},
     EnBloque(0, nullptr, "<CtrlSum>60.00</CtrlSum>"),
     "1"},
    {"NumeroDeAdeudosDelBloque",
     [](auto& r) { r.Bloque(0).Set_NbOfTxs("4"); },
     {"1083"},
     EnBloque(0, nullptr, "<NbOfTxs>4</NbOfTxs>"),
     "1"},
    {"ImporteDeUnAdeudoDelSegundoBloque",
     [](auto& r) { r.Adeudo(1, 0).Get_InstdAmt().Set_Text("40.01"); },
     {"1082", "1084"},
     EnBloque(1, nullptr, "<CtrlSum>90.50</CtrlSum>"),
     "2"},
    {"SumaDeControlDelFichero",
     [](auto& r) { r.Cabecera().Set_CtrlSum("151.01"); },
     {"1084"},
     EnCabecera("<CtrlSum>151.01</CtrlSum>"),
     "0"},
    {"NumeroDeAdeudosDelFichero",
     [](auto& r) { r.Cabecera().Set_NbOfTxs("6"); },
     {"1085"},
     EnCabecera("<NbOfTxs>6</NbOfTxs>"),
     "0"},
    {"UnAdeudoDeMenosEnElBloque",
     [](auto& r) { Quita(r.Adeudo(0, 2)); },
     {"1082", "1083", "1084", "1085"},
     EnBloque(0, nullptr, "<CtrlSum>60.50</CtrlSum>"),
     "1"},
    // Both totals are optional in a block; the file's control sum too.
    {"BloqueSinTotales",
     [](auto& r) {
         // This amount would break every sum, but those sums are removed. Only the file's NbOfTxs
         // stays, and it still matches at 5, so nothing is reported.
         r.Adeudo(0, 0).Get_InstdAmt().Set_Text("10.01");
         Quita(r.Bloque(0), "CtrlSum");
         Quita(r.Bloque(0), "NbOfTxs");
         Quita(r.Cabecera(), "CtrlSum");
     },
     {}},
};

class TotalesRecorrido19Xml : public ConCasosReglas19 {};

TEST_P(TotalesRecorrido19Xml, CadaTotalQueNoCuadraDaSuCodigo) { CompruebaCaso(); }

INSTANTIATE_TEST_SUITE_P(Casos, TotalesRecorrido19Xml, ::testing::ValuesIn(kCasosTotales), NombreDelCaso);

// With omitirErroresDeTotales set, the same four mismatches that fail a whole file give no
// findings, and the part passes.
TEST_F(Recorrido19Xml, UnaParteDeUnFicheroPartidoDejaLosTotalesAlPuntoDeEntrada)
{
    tRemesa19 remesa;
    remesa.Bloque(0).Set_CtrlSum("60.00");
    remesa.Bloque(1).Set_NbOfTxs("4");
    remesa.Cabecera().Set_CtrlSum("151.01");
    remesa.Cabecera().Set_NbOfTxs("6");
    ASSERT_EQ(Verifica(remesa).avisos.size(), 4u);
    const tVerificacion19 parte = Verifica(remesa, true);
    EXPECT_TRUE(parte.avisos.empty()) << ComoTexto(parte.avisos);
    EXPECT_TRUE(parte.resultado);
}

TEST_F(Recorrido19Xml, TotalesDeclaradosQueNoSonNumerosCuentanComoCero)
{
    tRemesa19 remesa;
    // The letter O and a word cannot be parsed, so both totals count as 0. That mismatches the
    // real 90.50 and 2, giving exactly one 1082 and one 1083.
    remesa.Bloque(1).Set_CtrlSum("9O.50");
    remesa.Bloque(1).Set_NbOfTxs("dos");
    const tVerificacion19 v = Verifica(remesa);
    EXPECT_EQ(v.Con("1082").size(), 1u);
    EXPECT_EQ(v.Con("1083").size(), 1u);
}

TEST_F(Recorrido19Xml, UnFicheroQueNoSeCargaDa4000YLaFaltaDeCabecera)
{
    const std::string fichero = Ruta("remesa.xml");
    // The document is cut off inside the header, so it cannot be loaded.
    EscribeFichero(fichero, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document><GrpHdr>\n");
    ReiniciaContexto();
    tListaAvisos avisos;
    // Starting at -1 shows that the call writes 0 into both fields, instead of leaving them
    // untouched.
    tRespuestaVerificacion respuesta{.documentos = -1, .importe = -1};
    EXPECT_EQ(CompruebaValoresXsd19({.Fichero = fichero, .rutaPub = dirpub_, .ListaDeAvisos = avisos},
                                    fichero + "(Dat).txt", kDeclaracionCorrecta, respuesta),
              1);
    ASSERT_EQ(avisos.ContadorErroneos(), 2u) << ComoTexto(avisos.Filas());
    EXPECT_EQ(avisos[0][0], "ERROR");
    EXPECT_EQ(avisos[0][1], "4000");
    EXPECT_EQ(avisos[0][2], "0");
    EXPECT_FALSE(avisos[0][3].empty());
    EXPECT_EQ(avisos[0][4], "0");
    EXPECT_EQ(avisos[1][1], "1116");
    // A summary is still written: an empty header line with zero count and cents.
    EXPECT_EQ(LeeFichero(fichero + "(Dat).txt"), ";;0;0\r\n");
    EXPECT_EQ(respuesta.documentos, 0);
    EXPECT_EQ(respuesta.importe, 0);
    EXPECT_FALSE(respuesta.esDocumento);
}

TEST_F(Recorrido19Xml, LosHallazgosDeOtraVerificacionNoSeArrastran)
{
    tRemesa19 conHallazgo;
    conHallazgo.Cabecera().Set_NbOfTxs("05");
    ASSERT_FALSE(Verifica(conHallazgo).resultado);

    const std::string fichero = Ruta("remesa.xml");
    tRemesa19().Escribe(fichero);
    ReiniciaContexto();
    tListaAvisos avisos;
    // A row left in the list before the call: after a valid file is checked, the error count must
    // be 0, so this row is not counted.
    avisos.Anade({"ERROR", "1210", "3", "de antes", "0"});
    tRespuestaVerificacion respuesta;
    EXPECT_EQ(CompruebaValoresXsd19({.Fichero = fichero, .rutaPub = dirpub_, .ListaDeAvisos = avisos},
                                    fichero + "(Dat).txt", kDeclaracionCorrecta, respuesta),
              0);
    EXPECT_TRUE(respuesta.esDocumento);
    EXPECT_EQ(avisos.ContadorErroneos(), 0u);
}

// A finding points where its element stands, whatever stands before it:
// the same transaction moved ahead of its neighbour, or the whole file on
// one line, keeps the finding on the faulty BIC's own line.
TEST_F(Recorrido19Xml, ElHallazgoSigueASuElementoAllaDondeEste)
{
    tRemesa19 remesa;
    // A seven-character BIC in the second transaction of block 0 raises 1042.
    remesa.Adeudo(0, 1).Get_DbtrAgt().Get_FinInstnId().Set_BIC("BBVAESM");
    const tVerificacion19 antes = Verifica(remesa);
    ASSERT_EQ(antes.Con("1042").size(), 1u) << ComoTexto(antes.avisos);
    const std::string lineaAntes = antes.Con("1042")[0][2];
    EXPECT_EQ(lineaAntes, LineaEsperada(antes.texto, EnAdeudo(0, 1, "<FinInstnId>", "<BIC>BBVAESM")));

    // Moves transaction (0,1) in front of (0,0), so the faulty BIC now sits in transaction 0 and
    // on an earlier line, but still in block 1.
    xmlAddPrevSibling(remesa.Adeudo(0, 0).NodoLibxml(), remesa.Adeudo(0, 1).NodoLibxml());
    const tVerificacion19 despues = Verifica(remesa);
    ASSERT_EQ(despues.Con("1042").size(), 1u) << ComoTexto(despues.avisos);
    EXPECT_EQ(despues.Con("1042")[0][2], LineaEsperada(despues.texto, EnAdeudo(0, 0, "<FinInstnId>", "<BIC>BBVAESM")));
    EXPECT_NE(despues.Con("1042")[0][2], lineaAntes);
    EXPECT_EQ(despues.Con("1042")[0][4], "1");

    std::string enUnaLinea = antes.texto;
    std::erase(enUnaLinea, '\r');
    std::replace(enUnaLinea.begin(), enUnaLinea.end(), '\n', ' ');
    const tVerificacion19 unaLinea = VerificaTexto(enUnaLinea);
    ASSERT_EQ(unaLinea.Con("1042").size(), 1u) << ComoTexto(unaLinea.avisos);
    EXPECT_EQ(unaLinea.Con("1042")[0][2], "1");
}

} // namespace
