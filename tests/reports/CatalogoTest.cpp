/*
 * Checks how a code's catalogue value splits into description and severity, which severities make
 * a code report, and what an absent code, file or section gives. It also checks when a whole
 * catalogue is judged unfit, and how UTF-8 text becomes a single-byte code page. The fixture
 * resets the context before writing its two catalogues, so no test sees a catalogue cached by
 * another.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reports/Errores.h"
#include "shared/Llamada.h"
#include "tests/support/Ficheros.h"

namespace {

class CatalogoTest : public ConCarpetaTemporal {
protected:
    void SetUp() override
    {
        ConCarpetaTemporal::SetUp();
        ReiniciaContexto();
        // Each value is a description, a semicolon and a severity letter. Blanks round the letter
        // are ignored, so 1002 gives AVISO. An empty or missing letter counts as an error. Of the
        // two 1008 entries the first one wins, and the broken byte in 1009 cuts its description
        // short.
        EscribeFichero(Ruta("EncuestaZentoria.ini"),
                       "[ERRORES]\r\n"
                       "1001=Mensaje erróneo;E\r\n"
                       "1002=Fecha inválida; A \r\n"
                       "1003=Desactivado;N\r\n"
                       "1004=Sin punto y coma\r\n"
                       "1005=\r\n"
                       "1006=Nombre con Ñ y Ó;A\r\n"
                       "1007=Primera;E;segunda\r\n"
                       "1008=Primera entrada;E\r\n"
                       "1008=Segunda entrada;A\r\n"
                       "1009=Corta \xC3;E\r\n"
                       "1010=Minúscula;e\r\n"
                       "1011=Desconocida;X\r\n");
        // Code 10 stands under another section and must not be found; code 11 is found although
        // its section name is in lower case.
        EscribeFichero(Ruta("N19.ini"), "[OTRA]\n10=Fuera de sección;E\n[errores]\n11=Dentro;A\n");
    }
};

struct CasoSeveridad {
    const char* codigo;
    bool informa;
    const char* tipo;
    const char* descripcion;
};

TEST_F(CatalogoTest, SeveridadYDescripcionSalenDelValor)
{
    const CasoSeveridad casos[] = {
        {"1001", true, "ERROR", "Mensaje erróneo"},
        {"1002", true, "AVISO", "Fecha inválida"},
        {"1003", false, "NO INFORMA", "Desactivado"},
        // A severity that cannot be read, or is not E, A or N, counts as an error.
        {"1004", true, "ERROR", "Sin punto y coma"},
        {"1005", true, "ERROR", ""},
        {"1006", true, "AVISO", "Nombre con Ñ y Ó"},
        {"1007", true, "ERROR", "Primera"},
        {"1008", true, "ERROR", "Primera entrada"},
        {"1009", true, "ERROR", "Corta "},
        {"1010", true, "ERROR", "Minúscula"},
        {"1011", true, "ERROR", "Desconocida"},
        {"9999", false, "NO INFORMA", "SIN DESCRIPCION"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        // Preset to a value no case expects, so every lookup, the unknown 9999 included, must
        // overwrite it.
        std::string tipo = "sin tocar";
        EXPECT_EQ(CompruebaErrorEnEncuesta(Carpeta(), caso.codigo, tipo), caso.informa);
        EXPECT_EQ(tipo, caso.tipo);
        // The description lookup takes the code as a number and answers SIN DESCRIPCION, with no
        // accent, for a code with no entry.
        EXPECT_EQ(Errores::devuelveError(Carpeta(), std::stoi(caso.codigo)), caso.descripcion);
    }
}

TEST_F(CatalogoTest, ValorDeUnaSolaLetraEsDescripcionYSeveridad)
{
    EscribeFichero(Ruta("Letra.ini"), "[ERRORES]\n7=E\n");
    std::string tipo;
    // With a one-letter value the letter is read as the severity, yet the whole value is also the
    // description.
    EXPECT_TRUE(CompruebaErrorEnEncuesta19y34S(Ruta("Letra.ini"), 7, tipo));
    EXPECT_EQ(tipo, "ERROR");
    EXPECT_EQ(Errores19SEPA::devuelveError(Ruta("Letra.ini"), 7), "E");
}

TEST_F(CatalogoTest, CatalogosPlanosSoloLeenLaSeccionErrores)
{
    std::string tipo;
    EXPECT_FALSE(CompruebaErrorEnEncuesta19y34S(Ruta("N19.ini"), 10, tipo));
    EXPECT_EQ(Errores19SEPA::devuelveError(Ruta("N19.ini"), 10), "SIN DESCRIPCIÓN");
    EXPECT_TRUE(CompruebaErrorEnEncuesta19y34S(Ruta("N19.ini"), 11, tipo));
    EXPECT_EQ(tipo, "AVISO");
    EXPECT_EQ(Errores34SEPA::devuelveError(Ruta("N19.ini"), 11), "Dentro");
}

struct tCasoFallo {
    const char* caso;
    const char* catalogo;
    std::vector<int32_t> exigidos;
    const char* fallo; // empty: the catalogue is fit
};

TEST_F(CatalogoTest, UnaGravedadDesconocidaOUnCodigoQueFaltaHacenInservibleElCatalogo)
{
    const tCasoFallo casos[] = {
        {"completo", "[ERRORES]\n1=Uno;E\n2=Dos; A \n3=Tres;N\n", {1, 2, 3}, ""},
        // Cut short inside a value: that code counts as an error, the file is not at fault.
        {"sin gravedad legible", "[ERRORES]\n1=Uno;E\n2=Dos;\n3=Tres sin punto y coma\n", {1, 2, 3}, ""},
        {"letra desconocida", "[ERRORES]\n1=Uno;E\n; comentario\n2=Dos;X\n3=Tres;e\n", {1},
         "la línea 4 da una gravedad que no es E, A ni N"},
        {"minúscula", "[ERRORES]\n1=Uno;E\n2=Dos;a\n", {}, "la línea 3 da una gravedad que no es E, A ni N"},
        {"dos gravedades", "[ERRORES]\n1=Uno;E;A\n", {}, "la línea 2 da una gravedad que no es E, A ni N"},
        {"falta uno", "[ERRORES]\n1=Uno;E\n", {1, 2}, "le falta el código 2"},
        {"cortado", "[ERRORES]\n1=Uno;E\n2=Do", {1, 2, 3, 4, 5, 6}, "le faltan los códigos 3, 4, 5 y 1 más"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EscribeFichero(Ruta("c.ini"), caso.catalogo);
        EXPECT_EQ(DevuelveFalloCatalogo(LeeCatalogo(Ruta("c.ini")), caso.exigidos), caso.fallo);
    }
}

TEST_F(CatalogoTest, FicheroAusenteNoInformaNada)
{
    std::string tipo;
    EXPECT_FALSE(CompruebaErrorEnEncuesta(Carpeta() + "no-existe/", "1001", tipo));
    EXPECT_EQ(tipo, "NO INFORMA");
    EXPECT_EQ(Errores::devuelveError(Carpeta() + "no-existe/", 1001), "SIN DESCRIPCION");
    EXPECT_EQ(Errores34SEPA::devuelveError(Ruta("no-existe.ini"), 1), "SIN DESCRIPCIÓN");
}

TEST_F(CatalogoTest, SeLeeUnaVezPorVerificacion)
{
    std::string tipo;
    EXPECT_TRUE(CompruebaErrorEnEncuesta(Carpeta(), "1001", tipo));
    EscribeFichero(Ruta("EncuestaZentoria.ini"), "[ERRORES]\n1001=Cambiado;N\n");
    // The catalogue now marks 1001 as N, but this check still answers true from the catalogue read
    // by the first one; only after ReiniciaContexto is the new value seen.
    EXPECT_TRUE(CompruebaErrorEnEncuesta(Carpeta(), "1001", tipo));
    ReiniciaContexto();
    EXPECT_FALSE(CompruebaErrorEnEncuesta(Carpeta(), "1001", tipo));
    EXPECT_EQ(Errores::devuelveError(Carpeta(), 1001), "Cambiado");
}

TEST(ConvertirUtf8Ansi, DecodificaYCortaEnSecuenciasRotas)
{
    // Each complete multi-byte sequence becomes one character. Where a sequence is cut short or
    // broken, the result stops before it and drops everything after, even the plain C of the third
    // case.
    EXPECT_EQ(convertir_utf8_ansi("ESPA\xC3\x91" "A \xE2\x82\xAC"), "ESPAÑA €");
    EXPECT_EQ(convertir_utf8_ansi("AB\xC3"), "AB");
    EXPECT_EQ(convertir_utf8_ansi("AB\xC3" "C"), "AB");
    EXPECT_EQ(convertir_utf8_ansi("AB\xE2\x82"), "AB");
}

} // namespace
