// A pain.008 file verified in parts: findings merged once each with line 0,
// the declared totals compared across the parts, one combined summary, and
// nothing left behind.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/entry/VerificacionPorPartes.h"
#include "engine/reports/Errores.h"
#include "engine/verif19xml/Verificacion19Xml.h"
#include "shared/Llamada.h"
#include "tests/verif19xml/Verifica19.h"

namespace fs = std::filesystem;

namespace {

// Result of one split verification: the verdict and the text of both reports.
struct tEnPartes {
    bool resultado = false;
    // The general findings file, "" when none was written.
    std::string hallazgos;
    // The combined summary, read from the "(Dat).txt" file beside the remittance.
    std::string resumen;
};

// Fixture that writes the remittance into a work folder and runs the split verification there.
class PartesU19 : public ConVerificador19 {
protected:
    // The file sits one folder down, so whatever a part could write beside
    // or above its folder is still inside the test's folder and seen.
    std::string Fichero() const { return Ruta("trabajo/remesa.xml"); }

    // The remittance is written under "trabajo" first; by default each part holds 2 documents.
    tEnPartes VerificaEnPartes(const tRemesa19& remesa, int32_t documentosPartix = 2)
    {
        fs::create_directories(Ruta("trabajo"));
        remesa.Escribe(Fichero());
        return VerificaEnPartes(documentosPartix);
    }

    tEnPartes VerificaEnPartes(int32_t documentosPartix)
    {
        const tAmbitoLlamada llamada;
        // Snapshot of the whole test folder, so anything the run leaves behind can be found
        // afterwards.
        const auto antes = Entradas();
        tListaAvisos avisos;
        tEnPartes enPartes;
        // Verify19SepaXML is passed as the verifier each part runs, under the U19 norm.
        enPartes.resultado = VerificaPorPartes({.Fichero = Fichero(), .rutaPub = dirpub_, .ListaDeAvisos = avisos},
                                               tNorma::U19, documentosPartix, Verifica19SepaXML);
        // The findings file exists only when something was written, otherwise hallazgos stays "".
        if (fs::exists(Fichero() + ".txt")) enPartes.hallazgos = LeeFichero(Fichero() + ".txt");
        enPartes.resumen = LeeFichero(Fichero() + "(Dat).txt");

        // Only the two reports are new; no part folder is left behind.
        auto despues = Entradas();
        for (const auto& entrada : antes) despues.erase(entrada);
        // The two report names are removed from the difference, as they are the only files allowed
        // to appear.
        despues.erase("trabajo/remesa.xml.txt");
        despues.erase("trabajo/remesa.xml(Dat).txt");
        // The message is built only when the check fails, so begin() is never taken on an empty
        // set.
        EXPECT_TRUE(despues.empty()) << *despues.begin();
        return enPartes;
    }

    // Every path under the test's folder, relative to it.
    std::set<std::string> Entradas() const
    {
        std::set<std::string> entradas;
        // The iteration lists folders as well as files, so an emptied part folder left behind
        // would still show up.
        for (const auto& entrada : fs::recursive_directory_iterator(carpeta_))
            entradas.insert(fs::relative(entrada.path(), carpeta_).string());
        return entradas;
    }

    std::string LineaTotales(const char* severidad, int codigo, const char* bloque) const
    {
        return std::string(severidad) + ";" + std::to_string(codigo) + ";0;" + Errores::devuelveError(dirpub_, codigo) +
               ";" + bloque + "\r\n";
    }
};

// The summary has the initiating party with 5 transactions and 151.00 (60.50 + 90.50), then one
// line per block with its creditor, account, collection date 30 days ahead, count and sum.
TEST_F(PartesU19, UnaRemesaLimpiaPasaConElResumenCombinado)
{
    const tEnPartes enPartes = VerificaEnPartes(tRemesa19());
    EXPECT_TRUE(enPartes.resultado);
    EXPECT_EQ(enPartes.hallazgos, "");
    EXPECT_EQ(enPartes.resumen, "ZENTORIA PAGOS SL;ES82000B87654323;5;151.00\r\n"
                                "ACREEDOR UNO SL;ES9121000418450200051332;" + FechaDentroDe(30) + ";3;60.50\r\n"
                                "ACREEDOR DOS SA;ES7620770024003102575766;" + FechaDentroDe(30) + ";2;90.50\r\n");
}

// Each distinct finding once, with line 0, in the order the parts meet it:
// the header's finding is in every part, the transaction finding in two
// blocks. A block's findings carry block "1", as every part has one block.
TEST_F(PartesU19, LosHallazgosDeLasPartesSeUnenUnaVezConLinea0)
{
    tRemesa19 remesa;
    remesa.Cabecera().Set_NbOfTxs("05");
    // The same too-long InstrId in two different blocks must yield one schema finding, not two.
    remesa.Adeudo(0, 2).Get_PmtId().Set_InstrId(std::string(36, 'X'));
    remesa.Adeudo(1, 0).Get_PmtId().Set_InstrId(std::string(36, 'X'));
    // A 71-character debtor name gives the warning 1104 in block 1.
    remesa.Adeudo(1, 1).Get_Dbtr().Set_Nm(std::string(71, 'D'));

    const tEnPartes enPartes = VerificaEnPartes(remesa, 2);
    EXPECT_FALSE(enPartes.resultado);
    const std::string esquema = "El valor de 'InstrId' tiene 36 caracteres; se admiten como máximo 35.";
    EXPECT_EQ(enPartes.hallazgos, "ERROR;1210;0;" + Errores::devuelveError(dirpub_, 1210) + ";0\r\n"
                                  "ERROR;1192;0;" + Errores::devuelveError(dirpub_, 1192) + ";1\r\n"
                                  "ERROR;3000;0;" + esquema + ";XSD\r\n"
                                  "AVISO;1104;0;" + Errores::devuelveError(dirpub_, 1104) + ";1\r\n");
}

// One totals case: the change made to the valid remittance and the single finding it must produce.
struct tCasoTotales {
    const char* caso;
    // A plain function pointer, so each case is written as a captureless lambda.
    void (*cambia)(const tRemesa19&);
    // 0: no totals finding.
    int codigo;
    const char* bloque;
};

// Lets gtest print a case by its name.
void PrintTo(const tCasoTotales& caso, std::ostream* os) { *os << caso.caso; }

class TotalesEntrePartes : public PartesU19, public ::testing::WithParamInterface<tCasoTotales> {};

TEST_P(TotalesEntrePartes, SeComparanConLoDeclarado)
{
    tRemesa19 remesa;
    GetParam().cambia(remesa);
    const tEnPartes enPartes = VerificaEnPartes(remesa, 2);
    // Code 0 means the remittance must pass with no findings file written.
    if (GetParam().codigo == 0) {
        EXPECT_TRUE(enPartes.resultado);
        EXPECT_EQ(enPartes.hallazgos, "");
        return;
    }
    EXPECT_FALSE(enPartes.resultado);
    EXPECT_EQ(enPartes.hallazgos, LineaTotales("ERROR", GetParam().codigo, GetParam().bloque));
}

// Findings of a block always carry "1", even for the second block, as each part has one block;
// header totals carry "0".
INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesEntrePartes,
    ::testing::Values(
        tCasoTotales{"SumaDeBloque", [](const tRemesa19& r) { r.Bloque(0).Set_CtrlSum("60.51"); }, 1082, "1"},
        tCasoTotales{"SumaDelSegundoBloque", [](const tRemesa19& r) { r.Bloque(1).Set_CtrlSum("90.49"); }, 1082, "1"},
        tCasoTotales{"NumeroDeBloque", [](const tRemesa19& r) { r.Bloque(0).Set_NbOfTxs("4"); }, 1083, "1"},
        tCasoTotales{"SumaDeCabecera", [](const tRemesa19& r) { r.Cabecera().Set_CtrlSum("151.01"); }, 1084, "0"},
        tCasoTotales{"NumeroDeCabecera", [](const tRemesa19& r) { r.Cabecera().Set_NbOfTxs("6"); }, 1085, "0"},
        tCasoTotales{"SumaDeBloqueSinDecimales",
[](const tRemesa19& r) { r.Bloque(0).Set_CtrlSum("60.5"); }, 0, ""},
        tCasoTotales{"BloqueSinSumaDeclarada", [](const tRemesa19& r) { Quita(r.Bloque(0), "CtrlSum"); }, 0, ""},
        tCasoTotales{"CabeceraSinSumaDeclarada", [](const tRemesa19& r) { Quita(r.Cabecera(), "CtrlSum"); }, 0, ""}),
    [](const auto& caso) { return std::string(caso.param.caso); });

TEST_F(PartesU19, UnCodigoDeTotalesSeEscribeConSuGravedad)
{
    tRemesa19 remesa;
    // Block 1 declares 3 transactions but holds 2.
    remesa.Bloque(1).Set_NbOfTxs("3");

    // Severity "A" writes the finding as AVISO, and the run still fails.
    CambiaSeveridad(1083, "A");
    tEnPartes enPartes = VerificaEnPartes(remesa, 2);
    EXPECT_FALSE(enPartes.resultado) << "a warning still fails the remittance";
    EXPECT_EQ(enPartes.hallazgos, LineaTotales("AVISO", 1083, "1"));

    // Without removing the report, the next run would read the previous run's findings.
    fs::remove(Fichero() + ".txt");
    // Severity "N" writes nothing and lets the remittance pass.
    CambiaSeveridad(1083, "N");
    enPartes = VerificaEnPartes(remesa, 2);
    EXPECT_TRUE(enPartes.resultado);
    EXPECT_EQ(enPartes.hallazgos, "");
}

// Whatever a block's identifier holds, the parts stay inside their own folder
// and the block's declared totals still reach the comparison.
class IdentificadorDeBloque : public PartesU19, public ::testing::WithParamInterface<std::string> {};

// Each identifier is used by both blocks and could form unusual paths; the leftover check in
// VerificaEnPartes still applies, and block 1's off sum must still give 1082.
TEST_P(IdentificadorDeBloque, NoDejaNadaFueraNiDetras)
{
    tRemesa19 remesa;
    remesa.Bloque(0).Set_PmtInfId(GetParam());
    remesa.Bloque(1).Set_PmtInfId(GetParam());
    remesa.Bloque(1).Set_CtrlSum("90.49");
    const tEnPartes enPartes = VerificaEnPartes(remesa, 2);
    EXPECT_FALSE(enPartes.resultado);
    EXPECT_NE(enPartes.hallazgos.find(LineaTotales("ERROR", 1082, "1")), std::string::npos) << enPartes.hallazgos;
}

// Cases are named by index, as the identifiers are not valid test names.
INSTANTIATE_TEST_SUITE_P(Identificadores, IdentificadorDeBloque,
                         ::testing::Values("..", "/", "\\", "../../x", std::string(300, 'P'), "", "PAGO_1_2_3"),
                         [](const auto& caso) { return std::to_string(caso.index); });

// A folder and files already in the work folder must keep their content after the run.
TEST_F(PartesU19, LasCarpetasQueYaHabiaNoSeTocan)
{
    const std::string otra = Ruta("trabajo/000001_PAGO-1_3_6050/");
    fs::create_directories(otra);
    EscribeFichero(otra + "000001.xml", "del usuario");
    EscribeFichero(otra + "nota.txt", "del usuario");
    EXPECT_TRUE(VerificaEnPartes(tRemesa19()).resultado);
    EXPECT_EQ(LeeFichero(otra + "000001.xml"), "del usuario");
    EXPECT_EQ(LeeFichero(otra + "nota.txt"), "del usuario");
}

TEST_F(PartesU19, UnBloqueSinTransaccionesSeVerificaYCuenta)
{
    tRemesa19 remesa;
    // Transaction 1 is removed before transaction 0 so that both indexes still point at existing
    // transactions.
    Quita(remesa.Adeudo(1, 1));
    Quita(remesa.Adeudo(1, 0));
    const tEnPartes enPartes = VerificaEnPartes(remesa, 2);
    EXPECT_FALSE(enPartes.resultado);
    // A block left with no transactions gives a schema finding and a count mismatch against its
    // declared 2.
    EXPECT_NE(enPartes.hallazgos.find(";XSD\r\n"), std::string::npos) << enPartes.hallazgos;
    EXPECT_NE(enPartes.hallazgos.find(LineaTotales("ERROR", 1083, "1")), std::string::npos) << enPartes.hallazgos;
}

TEST_F(PartesU19, UnFicheroSinBloquesSeVerificaEntero)
{
    tRemesa19 remesa;
    // Block 1 goes before block 0 so both indexes stay valid.
    Quita(remesa.Bloque(1));
    Quita(remesa.Bloque(0));
    const tEnPartes enPartes = VerificaEnPartes(remesa, 2);
    EXPECT_FALSE(enPartes.resultado);
    // The schema finding points at a real line: the file was not cut.
    EXPECT_EQ(enPartes.hallazgos.find(";0;"), std::string::npos) << enPartes.hallazgos;
    EXPECT_NE(enPartes.hallazgos.find(";XSD\r\n"), std::string::npos) << enPartes.hallazgos;
}

TEST_F(PartesU19, UnFicheroTruncadoNoPasa)
{
    fs::create_directories(Ruta("trabajo"));
    const std::string texto = tRemesa19().Escribe(Fichero());
    // The text is cut just before the last closing </DrctDbtTxInf>, leaving the document
    // unfinished.
    EscribeFichero(Fichero(), texto.substr(0, texto.rfind("</DrctDbtTxInf>")));
    EXPECT_FALSE(VerificaEnPartes(2).resultado);
}

} // namespace
