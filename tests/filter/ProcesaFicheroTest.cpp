/*
 * Checks the entry point that processes one remittance file in place. The file is filtered
 * according to the norm it is given. The "(Filtrado)" and "(Ajuste)" reports are left beside it,
 * and its "_Copia" working copy does not remain. The fixture runs ProcesaFichero on a file in the
 * temporary folder, and each test then reads the rewritten file and its reports. The remaining
 * tests cover the derived report names and how the partition size and document count are read from
 * text and compared with a file's length.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/entry/DatosLlamada.h"
#include "engine/entry/Zentoria_DLL.h"
#include "shared/NombresInformes.h"
#include "tests/support/Ficheros.h"

namespace {

class ProcesaFicheroTest : public ConCarpetaTemporal {
protected:
    // The input is passed twice: as its path inside the temporary folder and as its bare name. The
    // same folder receives the results, and the last two arguments are the same for every test.
    bool Procesa(const std::string& nombre, const std::string& norma)
    {
        return ProcesaFichero(Ruta(nombre), nombre, norma, kCarpetaPub, Carpeta(), "0", "1000");
    }
};

// The input has a BOM, a lower-case "utf-8", indented lines, the two-byte "Ñ" and a comment.
const std::string kXmlSangrado = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                 "<Document>\r\n"
                                 "  <Nm>MU\xC3\x91OZ</Nm>\r\n"
                                 "  <!-- revisado -->\r\n"
                                 "</Document>\r\n";

// The expected result: the BOM is dropped, the encoding is upper-cased, the indentation and the
// comment are gone, "Ñ" becomes "N", and each element stands on its own line.
const std::string kXmlFiltrado = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "<Document>\r\n"
                                 "<Nm>MUNOZ</Nm>\r\n"
                                 "</Document>\r\n";

TEST_F(ProcesaFicheroTest, UnXmlQuedaFiltradoYUnaEtiquetaPorLineaConSusInformesAlLado)
{
    for (const std::string norma : {"U19", "U34"}) {
        EscribeFichero(Ruta("remesa.xml"), kXmlSangrado);
        Procesa("remesa.xml", norma);
        EXPECT_EQ(LeeFichero(Ruta("remesa.xml")), kXmlFiltrado) << norma;
        // The filtered-characters report must carry the entry for the first byte of the "Ñ".
        EXPECT_NE(LeeFichero(Ruta("remesa.xml(Filtrado).txt")).find("00000063  0000003F  C3"), std::string::npos);
        EXPECT_EQ(LeeFichero(Ruta("remesa.xml(Ajuste).txt")).substr(0, 4), "- SE");
        EXPECT_FALSE(std::filesystem::exists(Ruta("remesa.xml_Copia")));
        // CreaFicheroErroresDeAjuste appends to an existing report, so the report is removed to
        // let the next norm start without the previous lines.
        std::filesystem::remove(Ruta("remesa.xml(Ajuste).txt"));
    }
}

TEST_F(ProcesaFicheroTest, UnaNormaDesconocidaSeTrataComoXmlYPasa)
{
    EscribeFichero(Ruta("remesa.xml"), kXmlSangrado);
    // "DESC" is not a known norm. The file is still handled as XML, and the call returns true.
    EXPECT_TRUE(Procesa("remesa.xml", "DESC"));
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml")), kXmlFiltrado);
}

TEST_F(ProcesaFicheroTest, UnFicheroPlanoSeFiltraComoPlanoSinCambiarDeLongitud)
{
    // A fixed-length record with a ";" in it. On this flat path the ";" is replaced by "?" so the
    // record keeps its length, where the XML path removes it.
    const std::string registro = "0119143001ES12000B12345678 EMPRESA; S.L.";
    for (const std::string norma : {"E19S", "E34S"}) {
        EscribeFichero(Ruta("remesa.txt"), registro + "\r\n" + registro + "\r\n");
        Procesa("remesa.txt", norma);
        const std::string filtrado = "0119143001ES12000B12345678 EMPRESA? S.L.";
        EXPECT_EQ(LeeFichero(Ruta("remesa.txt")), filtrado + "\r\n" + filtrado + "\r\n") << norma;
        EXPECT_TRUE(std::filesystem::exists(Ruta("remesa.txt(Filtrado).txt")));
        // There are two records with one ";" each, so the report counts 2 replacements.
        EXPECT_EQ(LeeFichero(Ruta("remesa.txt(Ajuste).txt")), "- SE HA SUSTITUIDO \";\" (U+003B) POR \"?\" 2 VECES\r\n");
        std::filesystem::remove(Ruta("remesa.txt(Ajuste).txt"));
        EXPECT_FALSE(std::filesystem::exists(Ruta("remesa.txt_Copia")));
    }
}

TEST_F(ProcesaFicheroTest, UnFicheroQueNoExisteDaFalsoSinEscribirNada)
{
    // The missing input is tried under a flat norm, an XML norm and an unknown norm. Each returns
    // false, and the empty folder shows that neither reports nor a copy were written.
    for (const std::string norma : {"E19S", "U19", "DESC"}) EXPECT_FALSE(Procesa("no-existe.xml", norma)) << norma;
    EXPECT_TRUE(std::filesystem::is_empty(carpeta_));
}

TEST(NombresDerivados, AnadenUnSufijoAlNombreCompleto)
{
    // Each suffix goes after the whole name, extension included. The log name only adds ".txt".
    const tNombresDerivados nombres = DevuelveNombresDerivados("/tmp/remesa.xml");
    EXPECT_EQ(nombres.FicheroDat, "/tmp/remesa.xml(Dat).txt");
    EXPECT_EQ(nombres.FicheroLog, "/tmp/remesa.xml.txt");
    EXPECT_EQ(nombres.FicheroErroresAjuste, "/tmp/remesa.xml(Ajuste).txt");
    EXPECT_EQ(nombres.FicheroFiltrado, "/tmp/remesa.xml(Filtrado).txt");
}

struct tCasoParticion {
    std::string tamano;
    std::string documentos;
    std::int32_t tamanoEsperado;
    std::int32_t documentosEsperados;
};

// Lets gtest name a failing case by its two input texts.
void PrintTo(const tCasoParticion& caso, std::ostream* os)
{
    *os << '"' << caso.tamano << "\", \"" << caso.documentos << '"';
}

class ParametrosParticion : public ::testing::TestWithParam<tCasoParticion> {};

TEST_P(ParametrosParticion, SeLeenConSusValoresPorDefecto)
{
    const tParametrosParticion p = DevuelveParametrosParticion(GetParam().tamano, GetParam().documentos);
    EXPECT_EQ(p.tamanoPartix, GetParam().tamanoEsperado);
    EXPECT_EQ(p.documentosPartix, GetParam().documentosEsperados);
}

// For the size, text that is not a number, is negative or is too large for int32_t (such as
// "99999999999") gives 0, while "0" stays 0. For the document count, text that is not a number or
// is below 1 ("0", "-5", "7x", "") gives 1000.
INSTANTIATE_TEST_SUITE_P(Textos, ParametrosParticion,
                         ::testing::Values(tCasoParticion{"20", "500", 20, 500}, tCasoParticion{"0", "abc", 0, 1000},
                                           tCasoParticion{"abc", "", 0, 1000}, tCasoParticion{"-3", "7x", 0, 1000},
                                           tCasoParticion{"99999999999", "1000", 0, 1000},
                                           tCasoParticion{"20", "0", 20, 1000}, tCasoParticion{"20", "-5", 20, 1000}));

TEST(ParticionDeFicheros, SoloPorEncimaDelUmbral)
{
    // The threshold is in MiB and is exclusive. With 20, a file of exactly 20 × 1048576 bytes is
    // not split, and one byte more is.
    const tParametrosParticion veinteMB{20, 1000};
    EXPECT_FALSE(EsFicheroADividir(20ull * 1048576, veinteMB));
    EXPECT_TRUE(EsFicheroADividir(20ull * 1048576 + 1, veinteMB));
    // A size of 0 turns splitting off, even for a 1 TiB file.
    EXPECT_FALSE(EsFicheroADividir(1ull << 40, tParametrosParticion{0, 1000}));
}

} // namespace
