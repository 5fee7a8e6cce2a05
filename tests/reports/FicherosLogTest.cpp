/*
 * Tests the report text files: the warning list written as lines, single engine lines appended to
 * a log, part logs merged into the general log, the per-block data summaries, the amount format,
 * the error block for each figure, and file removal. The two line-level helpers, ParaCadaLinea and
 * CuentaByte, are checked against a plain reference over lengths chosen to fall on their block
 * boundaries.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reports/FicherosLog.h"
#include "engine/reports/FicherosTexto.h"
#include "engine/reports/ListadoAvisos.h"
#include "shared/Llamada.h"
#include "tests/support/Ficheros.h"

namespace {

class FicherosLogTest : public ConCarpetaTemporal {
protected:
    void SetUp() override
    {
        ConCarpetaTemporal::SetUp();
        ReiniciaContexto();
    }
};

TEST_F(FicherosLogTest, FicheroDeAvisosUnaLineaPorFilaEnUtf8SinBomYSoloConLoQueCabeEn1252)
{
    tListaAvisos lista;
    // The CR and LF inside the description are dropped, not replaced, which joins the two words.
    GuardaErrorEnListadoAvisos(lista, "1210", "Número de\r\noperaciones\n", "12", "0", "ERROR");
    // Characters the single-byte code page can hold, such as the euro sign, survive; the others
    // become question marks.
    GuardaErrorEnListadoAvisos(lista, "3000", "Importe € con Ω y 漢", "40", "XSD", "AVISO");
    // Fields come out as type, code, line, description and the fourth argument, in that order.
    // Writing the list a second time appends to the file rather than replacing it.
    const std::string lineas = "ERROR;1210;12;Número deoperaciones;0\r\n"
                               "AVISO;3000;40;Importe € con ? y ?;XSD\r\n";

    ASSERT_TRUE(EscribeFicheroAvisos(lista, Ruta("remesa.xml.txt")));
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml.txt")), lineas);
    ASSERT_TRUE(EscribeFicheroAvisos(lista, Ruta("remesa.xml.txt")));
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml.txt")), lineas + lineas);
}

TEST_F(FicherosLogTest, ListaVaciaNoCreaElFicheroDeAvisos)
{
    tListaAvisos lista;
    // An empty list succeeds without creating the file; a list with a row fails when the folder
    // does not exist.
    EXPECT_TRUE(EscribeFicheroAvisos(lista, Ruta("remesa.xml.txt")));
    EXPECT_FALSE(std::filesystem::exists(Ruta("remesa.xml.txt")));
    GuardaErrorEnListadoAvisos(lista, "1", "a", "0", "0", "ERROR");
    EXPECT_FALSE(EscribeFicheroAvisos(lista, Carpeta() + "no-existe/remesa.xml.txt"));
}

TEST_F(FicherosLogTest, LineaDeMotorConLineaCeroEnUtf8)
{
    EscribeFichero(Ruta("remesa.xml.txt"), "AVISO;1300;0;previa;1\r\n");
    // The engine line carries 0 in its line field and is appended after the existing content.
    ASSERT_TRUE(escribeErrorEnLog(Ruta("remesa.xml.txt"), "ERROR", "1083", "Número de adeudos erróneo", "1"));
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml.txt")), "AVISO;1300;0;previa;1\r\n"
                                                  "ERROR;1083;0;Número de adeudos erróneo;1\r\n");
}

TEST_F(FicherosLogTest, MezclaDePartesCadaAvisoUnaVezConLineaCero)
{
    const std::string general = Ruta("remesa.xml.txt");
    ASSERT_TRUE(escribeErrorEnLog(general, "ERROR", "1083", "Total", "1"));
    EscribeFichero(Ruta("parte1.txt"), "ERROR;1210;12;Cabecera;0\r\n"
                                       "AVISO;1300;40;Bloque;1\r\n"
                                       "ERROR;1400;50;Bloque tres;3\r\n"
                                       "\r\n");
    EscribeFichero(Ruta("parte2.txt"), "ERROR;1210;14;Cabecera;0\r\n"
                                       "ERROR;1083;0;Total;1\r\n"
                                       "ERROR;1500;9;Texto; con punto y coma;3\r\n"
                                       "ERROR;3000;7;Mensaje; con punto y coma;XSD");

    std::optional<std::unordered_set<std::string>> escritas;
    // escritas starts unset and is passed to both calls, which lets the second call drop lines
    // already written by the first or present before.
    ASSERT_TRUE(mueveInformacionAFicheroLogGeneral(Ruta("parte1.txt"), general, escritas));
    ASSERT_TRUE(mueveInformacionAFicheroLogGeneral(Ruta("parte2.txt"), general, escritas));
    EXPECT_EQ(LeeFichero(general), "ERROR;1083;0;Total;1\r\n"
                                   "ERROR;1210;0;Cabecera;0\r\n"
                                   "AVISO;1300;0;Bloque;1\r\n"
                                   "ERROR;3000;0;Mensaje; con punto y coma;XSD\r\n");
    EXPECT_FALSE(mueveInformacionAFicheroLogGeneral(Ruta("no-existe.txt"), general, escritas));
}

TEST_F(FicherosLogTest, ResumenDeBloqueConLosTotalesDeSusPartes)
{
    std::filesystem::create_directories(Ruta("bloque1"));
    std::filesystem::create_directories(Ruta("bloque2"));
    EscribeFichero(Ruta("bloque1/000001.xml(Dat).txt"), "EMPRESA ESPA\xD1OLA;B12345678;2;1550\r\n"
                                                        "ACREEDOR;ES7620770024003102575766;2024-05-01;2;1550\r\n");
    EscribeFichero(Ruta("bloque2/000001.xml(Dat).txt"), "EMPRESA ESPA\xD1OLA;B12345678;1;5\r\n"
                                                        "OTRO;ES9121000418450200051332;2024-05-02;1;5\r\n");
    std::vector<std::string> lista;
    std::string fija;

    // The first line of the block's data file gives the fixed text, its first two fields,
    // converted as the expected fija shows. The second line goes into the list with its last two
    // fields replaced by the count given and the cents as an amount: 2500 and 123456 give
    // 2500;1234.56, and 1 and 5 give 1;0.05. The folder may end with a separator or not.
    ASSERT_TRUE(UnificaFicherosDat(lista, Ruta("bloque1"), 2500, 123456, fija));
    ASSERT_TRUE(UnificaFicherosDat(lista, Ruta("bloque2") + "/", 1, 5, fija));
    EXPECT_EQ(fija, "EMPRESA ESPAÑOLA;B12345678;");
    EXPECT_EQ(lista, (std::vector<std::string>{"ACREEDOR;ES7620770024003102575766;2024-05-01;2500;1234.56",
                                               "OTRO;ES9121000418450200051332;2024-05-02;1;0.05"}));

    EXPECT_FALSE(UnificaFicherosDat(lista, Ruta("sin-bloque"), 1, 1, fija));
    // A missing block folder fails and leaves the list as it was.
    EXPECT_EQ(lista.size(), 2u);

    EscribeFichero(Ruta("remesa.xml(Dat).txt"), "contenido anterior que se sustituye\r\n");
    // The header adds up the blocks by hand: 2500 + 1 documents, and 1234.56 + 0.05 = 1234.61.
    lista.insert(lista.begin(), fija + "2501;1234.61");
    // The file is replaced with one CR LF line per entry, and the fixed text goes back to the same
    // single-byte form the block files use.
    vuelcaInformacionDeDat(Ruta("remesa.xml(Dat).txt"), lista);
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml(Dat).txt")),
              "EMPRESA ESPA\xD1OLA;B12345678;2501;1234.61\r\n"
              "ACREEDOR;ES7620770024003102575766;2024-05-01;2500;1234.56\r\n"
              "OTRO;ES9121000418450200051332;2024-05-02;1;0.05\r\n");
}

TEST(DevuelveImporteConPunto, DosDecimalesSiempre)
{
    const std::pair<int64_t, const char*> casos[] = {
        {0, "0.00"}, {5, "0.05"}, {150, "1.50"}, {123456, "1234.56"}, {-5, "-0.05"}};
    // The sign is kept when the whole part is zero: -5 cents give -0.05.
    for (const auto& [centimos, texto] : casos) EXPECT_EQ(DevuelveImporteConPunto(centimos), texto) << centimos;
}

struct CasoFigura {
    int32_t figura;
    const char* bloque;
};

TEST_F(FicherosLogTest, BloqueDeErrorPorFiguraEnWindows1252)
{
    const CasoFigura casos[] = {
        {kFiguraInformeBeneficiario, "        AVISO: 1120 L\xCDNEA : 57\r\n"
                              "        IBAN NO V\xC1LIDO\r\n"
                              "         - NOMBRE DE BENEFICIARIO  : JUAN P\xC9REZ\r\n"
                              "         - IDENTIFICADOR           : REF-1\r\n"
                              "\r\n"},
        {kFiguraInformeDeudor, "        AVISO: 1120 L\xCDNEA : 57\r\n"
                        "        IBAN NO V\xC1LIDO\r\n"
                        "         - NUMERO DE DEUDOR  : 3\r\n"
                        "         - NOMBRE DE DEUDOR  : JUAN P\xC9REZ\r\n"
                        "         - REF.MANDATO       : REF-1\r\n"
                        "\r\n"},
        {kFiguraInformeResumenFichero, "        RESUMEN DE FICHERO: \r\n"
                                "         AVISO: 1120 L\xCDNEA : 57\r\n"
                                "         IBAN NO V\xC1LIDO\r\n"
                                "\r\n"},
        {3, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.figura);
        ReiniciaContexto();
        const std::string fichero = Ruta("figura" + std::to_string(caso.figura) + ".txt");
        EscribeFichero(fichero, "previo\r\n");
        // The arguments are, in order, description, line, type, name, reference, code 1120, number
        // 3 and figure. The beneficiary block leaves the number out, and the debtor block shows it
        // as the debtor number. The file summary shows only type, code, line and description.
        // Figure 3 writes nothing yet still succeeds.
        ASSERT_TRUE(escribeError(fichero, "IBAN NO VÁLIDO", "57", "AVISO", "JUAN PÉREZ", "REF-1", 1120, 3, caso.figura));
        EXPECT_EQ(LeeFichero(fichero), std::string("previo\r\n") + caso.bloque);
    }
}

TEST_F(FicherosLogTest, EliminaFicheroBorraSoloFicheros)
{
    EscribeFichero(Ruta("a.txt"), "x");
    std::filesystem::create_directories(Ruta("carpeta"));
    eliminaFichero(Ruta("a.txt"));
    eliminaFichero(Ruta("no-existe.txt"));
    // A missing file and a folder are both passed over without stopping the test, and the folder
    // is left in place.
    eliminaFichero(Ruta("carpeta"));
    EXPECT_FALSE(std::filesystem::exists(Ruta("a.txt")));
    EXPECT_TRUE(std::filesystem::exists(Ruta("carpeta")));
}

} // namespace

namespace {

// The plain definition of the lines of a text: each ends at LF, CR or CR LF.
std::vector<std::string> LineasUnaAUna(std::string_view texto)
{
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = inicio;
        while (fin < texto.size() && texto[fin] != '\r' && texto[fin] != '\n') ++fin;
        lineas.emplace_back(texto.substr(inicio, fin - inicio));
        // A CR LF pair ends one line, so the LF is skipped here, while a lone CR or LF ends a line
        // of its own. This gives two empty lines for \r\r\n and no empty line after a final
        // terminator.
        if (fin + 1 < texto.size() && texto[fin] == '\r' && texto[fin + 1] == '\n') ++fin;
        inicio = fin + 1;
    }
    return lineas;
}

// The splitting 64 bytes at a time gives the lines the definition gives,
// also where a CR LF, a CR CR or an empty line straddles two blocks.
TEST(ParaCadaLinea, PartePorLfCrYCrLf)
{
    std::vector<std::string> textos = {"", "a", "a\n", "a\r\nb", "\r\r\n", "x\ry\n\n", std::string(200, 'z')};
    // Placing 60 to 67 bytes before the terminator puts it on every side of the 64-byte boundary.
    // With 63 bytes and CR LF, the CR is the last byte of the first block and the LF the first
    // byte of the next.
    for (const std::string_view fin : {"\r\n", "\r\r", "\n\n", "\r", "\n"})
        for (std::size_t antes = 60; antes < 68; ++antes) {
            std::string texto = std::string(antes, 'x') + std::string(fin) + "siguiente";
            textos.push_back(texto);
            textos.push_back(texto + "\r\n" + std::string(130, 'y') + std::string(fin));
        }
    for (const std::string& texto : textos) {
        std::vector<std::string> lineas;
        ParaCadaLinea(texto, [&](std::string_view linea) { lineas.emplace_back(linea); });
        EXPECT_EQ(lineas, LineasUnaAUna(texto)) << texto.size();
    }
}

// The sixteen-byte count answers what std::count answers, also where every
// byte is the one counted (each counter full) and past the blocks of 4,080
// bytes after which the counters are added up.
TEST(CuentaByte, CuentaComoStdCount)
{
    // 4,080 is 255 × 16, so 4079 to 4081 and 4096 fall just before, on and after the point where
    // the counters are added up, and 15 to 17 fall around a single block.
    for (const std::size_t largo : {0u, 1u, 15u, 16u, 17u, 4079u, 4080u, 4081u, 4096u, 9000u}) {
        const std::string todos(largo, '\n');
        EXPECT_EQ(CuentaByte(todos, '\n'), largo);
        std::string mezcla(largo, 'x');
        for (std::size_t i = 0; i < largo; i += 3) mezcla[i] = '\n';
        EXPECT_EQ(CuentaByte(mezcla, '\n'), static_cast<std::size_t>(std::count(mezcla.begin(), mezcla.end(), '\n')))
            << largo;
        EXPECT_EQ(CuentaByte(mezcla, '\r'), 0u);
    }
}

} // namespace
