/*
 * Tests the two report writers. InformeDetalladoCSV writes one CSV line per finding of each node,
 * taking descriptions from a catalogue file. DatosFicheroBase writes the fixed-width summary, one
 * 385-byte line per originator. SetUp writes a small catalogue and initialises the node list. Nodo
 * appends named nodes, EscribeResumen writes the summary and splits it with Lineas. The tests
 * check exact bytes, appending, empty lists, the overflow marker, truncation, code page conversion
 * and failure on an unwritable path.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/checks/Fechas.h"
#include "engine/flat/Cedentes.h"
#include "engine/flat/Informes19SEPA.h"
#include "shared/Llamada.h"
#include "tests/support/Ficheros.h"

namespace {

using Informes19SEPA::DatosFicheroBase;
using Informes19SEPA::InformeDetalladoCSV;

std::string Blancos(std::size_t n) { return std::string(n, ' '); }

class Informes19SEPATest : public ConCarpetaTemporal {
protected:
    void SetUp() override
    {
        ConCarpetaTemporal::SetUp();
        ReiniciaContexto();
        // A catalogue with a few codes. Codes the report uses that are missing from it, such as
        // 777, get a stock description.
        EscribeFichero(Catalogo(), "[ERRORES]\r\n"
                                   "0=Demasiados errores;E\r\n"
                                   "1=Demasiados avisos;A\r\n"
                                   "66=Registro fuera de orden;E\r\n"
                                   "115=Falta el nombre del acreedor; E\r\n"
                                   "541=D\xC3\xAD" "a inh\xC3\xA1" "bil: s\xC3\xA1" "bado o domingo;A\r\n"
                                   "1234=C\xC3\xB3" "digo largo;E\r\n");
        InicializarOrdenante(lista);
    }

    std::string Catalogo() const { return Ruta("EncuestaZentoria19S.ini"); }
    std::string Detalle() const { return Ruta("remesa.c19.txt"); }
    std::string Resumen() const { return Ruta("remesa.c19(Dat).txt"); }

    // Appends a node, names it and returns a reference for further fields. The reference points
    // into the list that later Nodo calls keep appending to.
    tRegCedentes& Nodo(const std::string& nombre, const std::string& nif)
    {
        InsertarOrdenante(lista, actual);
        actual->Nombre = nombre;
        actual->Nif = nif;
        return *actual;
    }

    // Splits on CRLF and drops the separators. "a\r\nb" gives {"a", "b"}, and a trailing CRLF adds
    // no empty line.
    std::vector<std::string> Lineas(const std::string& texto) const
    {
        std::vector<std::string> lineas;
        for (std::size_t inicio = 0; inicio < texto.size();) {
            const std::size_t fin = texto.find("\r\n", inicio);
            lineas.push_back(texto.substr(inicio, fin - inicio));
            inicio = fin == std::string::npos ? texto.size() : fin + 2;
        }
        return lineas;
    }

    // Uses EXPECT_TRUE because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    std::vector<std::string> EscribeResumen(const std::string& norma = "19SP", int32_t codigo = 0,
                                            const std::string& nombreFichero = "remesa.c19")
    {
        EXPECT_TRUE(DatosFicheroBase(Resumen(), nombreFichero, lista, norma, codigo, "REM00001.C19", true));
        return Lineas(LeeFichero(Resumen()));
    }

    tListaCedentes lista;
    tRegCedentes* actual = nullptr;
};

// The description is padded to 200 characters, not bytes. "Día inhábil: sábado o domingo" has 29
// characters, so it takes 171 blanks. The code shows at least three digits (066), while 1234 is
// kept whole. Registers get dot separators in 10 places, columns take 4 places, and the NIF takes
// 16 places but is not cut when longer. The catalogue text stays UTF-8, while the name's Ł becomes
// "?". Within each node the warnings come before the errors.
TEST_F(Informes19SEPATest, DetalleAvisosAntesQueErroresPorNodo)
{
    tRegCedentes& presentador = Nodo("PRESENTADOR", "A58818501000");
    InsertarError(66, 1234, &presentador, 0);
    InsertarAviso(541, 2, &presentador, 46);
    tRegCedentes& acreedor = Nodo("ACREEDOR", "B12345674000XXXXXY");
    InsertarError(1234, 1234567, &acreedor, 601);
    InsertarError(777, 3, &acreedor, 11);
    InsertarAvisoCCC(115, 4, &acreedor, 54, "NOMBRE \xC5\x81UKASZ", "ES9121000418450200051332", "REF 1");

    ASSERT_TRUE(InformeDetalladoCSV(Detalle(), lista, Catalogo()));
    const std::string esperado =
        "A;541;D\xC3\xAD" "a inh\xC3\xA1" "bil: s\xC3\xA1" "bado o domingo" + Blancos(200 - 29) +
        ";2         ;46  ;A58818501000    ;;;\r\n"
        "E;066;Registro fuera de orden" + Blancos(200 - 23) + ";1.234     ;0   ;A58818501000    ;;;\r\n"
        "A;115;Falta el nombre del acreedor" + Blancos(200 - 28) +
        ";4         ;54  ;B12345674000XXXXXY;ES9121000418450200051332;NOMBRE ?UKASZ;REF 1\r\n"
        "E;1234;C\xC3\xB3" "digo largo" + Blancos(200 - 12) + ";1.234.567 ;601 ;B12345674000XXXXXY;;;\r\n"
        "E;777;SIN DESCRIPCI\xC3\x93N" + Blancos(200 - 15) + ";3         ;11  ;B12345674000XXXXXY;;;\r\n";
    EXPECT_EQ(LeeFichero(Detalle()), esperado);

    // Appends to what the file already holds.
    ASSERT_TRUE(InformeDetalladoCSV(Detalle(), lista, Catalogo()));
    // A second call appends to the file rather than replacing it.
    EXPECT_EQ(LeeFichero(Detalle()), esperado + esperado);
}

TEST_F(Informes19SEPATest, DetalleDeUnaListaVaciaNoCreaElFichero)
{
    // An empty list still counts as success, but no file is written.
    EXPECT_TRUE(InformeDetalladoCSV(Detalle(), lista, Catalogo()));
    EXPECT_FALSE(std::filesystem::exists(Detalle()));
}

TEST_F(Informes19SEPATest, LaMarcaDeDesbordamientoSeEscribeComoUnaLineaMas)
{
    tRegCedentes& nodo = Nodo("P", "X");
    // 3005 errors store 3001 lines plus the marker, giving 3002 lines. The marker prints as code
    // 000 with catalogue entry 0's text.
    for (int i = 0; i < 3005; ++i) InsertarError(66, i, &nodo, 0);
    ASSERT_TRUE(InformeDetalladoCSV(Detalle(), lista, Catalogo()));
    const auto lineas = Lineas(LeeFichero(Detalle()));
    ASSERT_EQ(lineas.size(), 3002u);
    EXPECT_EQ(lineas.back().substr(0, 25), "E;000;Demasiados errores ");
    // Offset 206 is the width of "E;000;" plus the 200-place description, so the marker shows
    // register 0 and column 0.
    EXPECT_EQ(lineas.back().substr(206, 17), ";0         ;0   ;");
}

TEST_F(Informes19SEPATest, ResumenDelPresentadorSoloByteAByte)
{
    // The semicolon in the name becomes a blank so the CSV fields don't shift, and the name is
    // padded to 40 places. In the office, "04X8" comes out as "0408". A single node fills both the
    // head part and the originator part, so its figures appear twice.
    tRegCedentes& p = Nodo("PRESENTADORA; S.A.", "A58818501000");
    p.tipo = 'P';
    p.Identificador = "ES50000A58818501";
    p.oficina = "04X8";
    p.OrigenZedoziv = "ORIGEN";
    p.Importe = 1250;
    p.recib = 1;
    p.reg = 6;
    p.CCC = "21000418450200051332";
    p.FechaSop = "020124";
    p.FechaCargo = "20240105";
    p.Iban = "ES9121000418450200051332";

    const auto lineas = EscribeResumen("19SP", 155);
    ASSERT_EQ(lineas.size(), 1u);
    const std::string esperado = "00000001;" + DevuelveFechaProcesoHoy() +
                                 ";ORIGEN      ;REM00001;PRESENTADORA  S.A." + Blancos(22) +
                                 ";A58818501000   ;0408;000000001250;00000001;0000000006;19SP;155;N;" +
                                 "PRESENTADORA  S.A." + Blancos(22) + ";A58818501000   ;" +
                                 "000000001250;00000001;0000000006;21000418450200051332;020124;202401;" +
                                 "remesa.c19" + Blancos(40) + ";ES50000A58818501;ES50000A58818501;" +
                                 "ES9121000418450200051332;1 ";
    EXPECT_EQ(lineas[0], esperado);
}

TEST_F(Informes19SEPATest, UnaLineaPorOriginanteConLaCabeceraRepetida)
{
    tRegCedentes& p = Nodo("PRESENTADOR", "A58818501000");
    p.Importe = 0;
    tRegCedentes& a1 = Nodo("ACREEDOR 1", "B12345674000");
    a1.Importe = 500;
    a1.recib = 2;
    a1.reg = 4;
    a1.CCC = "";
    a1.Iban = "es91210004184502000513X2";
    tRegCedentes& a2 = Nodo("ACREEDOR 2", "B87654323000");
    a2.Iban = "";

    const auto lineas = EscribeResumen();
    ASSERT_EQ(lineas.size(), 2u);
    // Every line has kLongitudResumen bytes, whatever each node holds.
    for (const std::string& linea : lineas) EXPECT_EQ(linea.size(), Informes19SEPA::kLongitudResumen);
    EXPECT_EQ(lineas[0].substr(0, 148), lineas[1].substr(0, 148));
    // The head's first 148 bytes and the file name and identifier fields repeat on every
    // originator's line.
    EXPECT_EQ(lineas[0].substr(273, 67), lineas[1].substr(273, 67));
    // A head without amount leaves its figures blank.
    EXPECT_EQ(lineas[0].substr(104, 32), Blancos(12) + ";" + Blancos(8) + ";" + Blancos(10));
    EXPECT_EQ(lineas[0].substr(148, 10), "ACREEDOR 1");
    EXPECT_EQ(lineas[0].substr(205, 32), "000000000500;00000002;0000000004");
    // An empty CCC prints as 20 zeros. Meanwhile the lowercase IBAN containing "X" prints as "ES"
    // and 22 zeros.
    EXPECT_EQ(lineas[0].substr(238, 20), std::string(20, '0'));
    EXPECT_EQ(lineas[0].substr(358, 24), "ES" + std::string(22, '0'));
    // The second originator has no amount: its figures are blank, not the first one's.
    EXPECT_EQ(lineas[1].substr(148, 10), "ACREEDOR 2");
    EXPECT_EQ(lineas[1].substr(205, 32), Blancos(12) + ";" + Blancos(8) + ";" + Blancos(10));
    EXPECT_EQ(lineas[1].substr(358, 24), Blancos(24));
}

TEST_F(Informes19SEPATest, ListaVaciaDaLaLineaDeConstantes)
{
    // With no nodes, one line is still written. The positions below are 1-based, hence pos - 1.
    const auto lineas = EscribeResumen("", 66);
    ASSERT_EQ(lineas.size(), 1u);
    std::string esperado(385, ' ');
    for (std::size_t pos : {9, 20, 33, 42, 83, 99, 104, 117, 126, 137, 142, 146, 148, 189, 205, 218, 227, 238, 259,
                            266, 273, 324, 341, 358, 383})
        esperado[pos - 1] = ';';
    esperado.replace(0, 8, "00000001");
    esperado.replace(9, 10, DevuelveFechaProcesoHoy());
    // The code passed in (66) goes at offset 142 as three digits.
    esperado.replace(142, 3, "066");
    esperado.replace(273, 10, "remesa.c19");
    EXPECT_EQ(lineas[0], esperado);
}

TEST_F(Informes19SEPATest, LaTransferenciaNoNombraAlPresentadorEnLaCabecera)
{
    // Under norm "3414" the head's name, NIF and identifier are left blank, and only the
    // originator's fields are filled.
    tRegCedentes& o = Nodo("ORDENANTE", "B12345674000");
    o.Identificador = "ES50000B12345674";
    const auto lineas = EscribeResumen("3414");
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].substr(42, 40), Blancos(40));
    EXPECT_EQ(lineas[0].substr(83, 15), Blancos(15));
    EXPECT_EQ(lineas[0].substr(324, 16), Blancos(16));
    EXPECT_EQ(lineas[0].substr(137, 4), "3414");
    EXPECT_EQ(lineas[0].substr(148, 9), "ORDENANTE");
    EXPECT_EQ(lineas[0].substr(341, 16), "ES50000B12345674");
}

// What does not fit its field: a long file name is cut at its 50 places, a
// figure wider than its field shows the largest value it holds, and a
// character the code page lacks becomes "?"; every line stays 385 bytes.
TEST_F(Informes19SEPATest, LoQueNoCabeNoMueveLosCampos)
{
    // Ñ and € each become a single byte of the output code page, and Ł becomes "?". The name is
    // therefore 16 bytes long.
    tRegCedentes& p = Nodo("ACREEDOR \xC3\x91OR \xE2\x82\xAC \xC5\x81", "B12345674000");
    p.Importe = 1234567890123;
    p.recib = 123456789;
    p.reg = 5;
    const std::string nombreLargo(70, 'N');
    const auto lineas = EscribeResumen("19SP", 0, nombreLargo);
    ASSERT_EQ(lineas.size(), 1u);
    const std::string& linea = lineas[0];
    ASSERT_EQ(linea.size(), 385u);
    EXPECT_EQ(linea.substr(273, 51), std::string(50, 'N') + ";");
    // 1234567890123 has 13 digits against 12 places and prints as 999999999999. 123456789 against
    // 8 places prints as 99999999.
    EXPECT_EQ(linea.substr(205, 32), "999999999999;99999999;0000000005");
    EXPECT_EQ(linea.substr(148, 16), "ACREEDOR \xD1OR \x80 ?");
}

TEST_F(Informes19SEPATest, UnFicheroQueNoSePuedeEscribirSeDice)
{
    Nodo("P", "X");
    // Both writers return false when the target folder does not exist.
    EXPECT_FALSE(DatosFicheroBase(Ruta("no/existe.txt"), "x", lista, "19SP", 0, "x", false));
    EXPECT_FALSE(InformeDetalladoCSV(Ruta("no/existe.txt"), lista, Catalogo()));
}

} // namespace
