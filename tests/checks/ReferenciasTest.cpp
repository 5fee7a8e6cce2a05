/*
 * Tests lookups in the reference tables: the country table, which pairs IBAN and BIC countries and
 * gives a payment class, and the flat code tables, checked in plain and in XML form. The fixture
 * writes small tables into a temporary folder. Tables are read once and kept until
 * ReiniciaContexto, as the last test shows, so the fixture resets that context before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/checks/Codigos.h"
#include "engine/checks/Cuentas.h"
#include "shared/Llamada.h"
#include "tests/support/Ficheros.h"

namespace {

// Small reference tables in Windows-1252 with CRLF line ends, as delivered.
class Referencias : public ConCarpetaTemporal {
protected:
    void SetUp() override
    {
        ConCarpetaTemporal::SetUp();
        // Drops tables cached by earlier tests so each test sees the files written here.
        ReiniciaContexto();
        // Rows have seven comma fields. The second row pads its fields with blanks, the fifth
        // repeats DE with a 0 flag, the sixth has only four fields, and the file ends with an
        // empty line.
        EscribeFichero(Ruta("paises.csv"), "1,ESPA\xD1" "A,SPAIN,ES,1,ES,ES\r\n"
                                           "2, ALEMANIA , GERMANY , DE , 1 , DE , DE \r\n"
                                           "3,ESTADOS UNIDOS,UNITED STATES,US,0,US,US\r\n"
                                           "4,GUAYANA FRANCESA,FRENCH GUIANA,GF,1,FR,GF\r\n"
                                           "5,REPETIDO,REPEATED,DE,0,XX,YY\r\n"
                                           "6,CORTA,SHORT,JP\r\n"
                                           "\r\n");
        // Codes are followed by a space or a semicolon; one line is two characters long, one is
        // empty and one starts with a byte above ASCII.
        EscribeFichero(Ruta("Tipos.Csv"), "CASH Cash management\r\nSALA;Salary\r\nAB\r\n\r\n\xC1" "BCD raro\r\n");
        EscribeFichero(Ruta("MotivoRechazo.Csv"), "AC01 Incorrect account number\r\n");
    }
};

// The pair comes from the last two columns: FR/GF matches through the French Guiana row while
// GF/GF matches none, and XX/YY matches only through the fifth row. The comparison is
// case-sensitive, and a missing table gives false.
TEST_F(Referencias, CoincideIban_BicBuscaLaParejaEnCualquierLinea)
{
    struct Caso {
        const char* paisIban;
        const char* paisBic;
        bool coincide;
    } casos[] = {
        {"ES", "ES", true}, {"DE", "DE", true}, {"FR", "GF", true}, {"XX", "YY", true},
        {"GF", "GF", false}, {"ES", "DE", false}, {"es", "ES", false}, {"", "", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CoincideIban_Bic(caso.paisIban, caso.paisBic, Carpeta()), caso.coincide)
            << caso.paisIban << "/" << caso.paisBic;
    EXPECT_FALSE(CoincideIban_Bic("ES", "ES", Carpeta() + "no-existe/"));
}

// The class depends on the method and on the SEPA flag of the first row for the IBAN's country. DE
// takes the second row, flag 1; a row with no flag counts as non-SEPA; an unlisted country or an
// empty IBAN gives SIN DEFINIR. Without the table, TRF gives an empty string while CHK still gives
// CHEQUES.
TEST_F(Referencias, ExtraeMetodoPagoPorLaPrimeraLineaDelPais)
{
    struct Caso {
        const char* metodo;
        const char* iban;
        const char* clase;
    } casos[] = {
        {"TRF", "ES9121000418450200051332", "TRANSFERENCIAS SEPA"},
        {"TRF", "DE89370400440532013000", "TRANSFERENCIAS SEPA"}, // not the later "0" line
        {"TRF", "US12345", "TRANSFERENCIAS NO SEPA"},
        {"TRF", "JP12345", "TRANSFERENCIAS NO SEPA"}, // a line without a SEPA flag
        {"TRF", "CN12345", "SIN DEFINIR"},
        {"TRF", "", "SIN DEFINIR"},
        {"CHK", "ES9121000418450200051332", "CHEQUES"},
        {"TRA", "ES9121000418450200051332", "SIN DEFINIR"},
        {"trf", "ES9121000418450200051332", "SIN DEFINIR"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ExtraeMetodoPago(caso.metodo, caso.iban, Carpeta()), caso.clase) << caso.metodo << " " << caso.iban;

    const std::string sinTabla = Carpeta() + "no-existe/";
    EXPECT_EQ(ExtraeMetodoPago("TRF", "ES9121000418450200051332", sinTabla), "");
    EXPECT_EQ(ExtraeMetodoPago("CHK", "", sinTabla), "CHEQUES");
}

// Matching is exact and case-sensitive. An empty or blank code is accepted in Tipos.Csv but
// rejected in MotivoRechazo.Csv.
TEST_F(Referencias, CodigosDeLasTablasPlanas)
{
    struct Caso {
        const char* fichero;
        const char* codigo;
        bool admitido;
    } casos[] = {
        {"Tipos.Csv", "CASH", true},
        {"Tipos.Csv", "SALA", true},
        {"Tipos.Csv", "AB", true},
        {"Tipos.Csv", "ÁBCD", true}, // the table is Windows-1252, the code UTF-8
        {"Tipos.Csv", "CAS", false},
        {"Tipos.Csv", "CASHX", false},
        {"Tipos.Csv", "cash", false},
        {"Tipos.Csv", "", true},
        {"Tipos.Csv", "    ", true},
        {"MotivoRechazo.Csv", "AC01", true},
        {"MotivoRechazo.Csv", "AC02", false},
        {"MotivoRechazo.Csv", "", false},
        {"MotivoRechazo.Csv", "    ", false},
        // A table that cannot be read accepts every code.
        {"Propositos.Csv", "ZZZZ", true},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CompruebaTipoPropositoMotivoPlano(Carpeta(), caso.codigo, caso.fichero), caso.admitido)
            << caso.fichero << " '" << caso.codigo << "'";
}

// Unlike the plain check, the XML check rejects an empty code and a missing table.
TEST_F(Referencias, CodigosDeLasTablasXml)
{
    EXPECT_TRUE(compruebaTipoPropositoMotivoXML("CASH", Ruta("Tipos.Csv")));
    EXPECT_FALSE(compruebaTipoPropositoMotivoXML("CAS", Ruta("Tipos.Csv")));
    EXPECT_FALSE(compruebaTipoPropositoMotivoXML("", Ruta("Tipos.Csv")));
    EXPECT_FALSE(compruebaTipoPropositoMotivoXML("CASH", Ruta("Propositos.Csv")));
}

// After the first read both tables stay cached, so rewriting them has no effect until
// ReiniciaContexto. After the reset NUEV is found, and the empty country table matches nothing.
TEST_F(Referencias, CadaTablaSeLeeUnaVezPorVerificacion)
{
    EXPECT_FALSE(CompruebaTipoPropositoMotivoPlano(Carpeta(), "NUEV", "Tipos.Csv"));
    EXPECT_TRUE(CoincideIban_Bic("ES", "ES", Carpeta()));
    EscribeFichero(Ruta("Tipos.Csv"), "NUEV\r\n");
    EscribeFichero(Ruta("paises.csv"), "");
    EXPECT_FALSE(CompruebaTipoPropositoMotivoPlano(Carpeta(), "NUEV", "Tipos.Csv"));
    EXPECT_TRUE(CoincideIban_Bic("ES", "ES", Carpeta()));

    ReiniciaContexto();
    EXPECT_TRUE(CompruebaTipoPropositoMotivoPlano(Carpeta(), "NUEV", "Tipos.Csv"));
    EXPECT_FALSE(CoincideIban_Bic("ES", "ES", Carpeta()));
}

} // namespace
