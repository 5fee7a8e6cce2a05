/*
 * Tests amount parsing and shape checks, the 64-bit digit-field reader, type codes, e-mail and
 * mobile checks, and the fixed-width padding, substitution and overwrite helpers. Several tables
 * run more than one check on each text, so a row shows where the checks agree and where they part.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/checks/Codigos.h"
#include "engine/checks/Contacto.h"
#include "engine/checks/Importes.h"
#include "engine/checks/Relleno.h"

namespace {

TEST(Importes, TextoACentimos)
{
    struct Caso {
        const char* texto;
        // -1: no amount in cents.
        int64_t centimos;
    } casos[] = {
        {"12.5", 1250},
        {"12", 1200},
        {"12.50", 1250},
        {"0.01", 1},
        {"12.", 1200},
        {".5", 50},
        {"45.900", 4590},
        {"45.9000000", 4590},
        {"12.345", -1},
        {"12.001", -1},
        {"-3.5", -350},
        {"92233720368547758.07", std::numeric_limits<int64_t>::max()},
        {"92233720368547758.070", std::numeric_limits<int64_t>::max()},
        {"92233720368547758.08", -1},
        {"123456789012345678", -1},
        {"12a", -1},
        {"1 2", -1},
        {"1.2.3", -1},
        {"", -1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // Cents exist only for digits with at most one point and an optional leading minus.
        // Decimals past the second must be zeros, so "45.900" gives 4590 and "12.001" gives none,
        // and the result must fit in int64. devuelveImporteNumerico agrees but gives 0 for none,
        // so its 0 cannot tell a zero amount from a rejected text.
        const std::optional<int64_t> centimos = DevuelveCentimos(caso.texto);
        EXPECT_EQ(centimos.value_or(-1), caso.centimos);
        EXPECT_EQ(devuelveImporteNumerico(caso.texto), centimos.value_or(0));
    }
}

TEST(Importes, ElMaximoDeLosEsquemas)
{
    // The ceiling is 999999999.99: extra zero decimals still pass, while one unit more or a
    // nonzero third decimal fails.
    for (const char* admitido : {"999999999.99", "999999999.990", "0.01", "1"})
        EXPECT_TRUE(CompruebaImporteAdmitido(admitido)) << admitido;
    for (const char* rechazado : {"1000000000", "1000000000.00", "999999999.991", "12.345", "abc", ""})
        EXPECT_FALSE(CompruebaImporteAdmitido(rechazado)) << rechazado;
}

TEST(Importes, FormaDelTexto)
{
    struct Caso {
        const char* texto;
        bool cero, valido, erroneo, cerosOBlancos;
    } casos[] = {
        {"0.50", false, true, false, true},
        {"5.00", false, true, false, false},
        {"05.00", false, true, true, true},
        {" 5.00", false, false, true, true},
        {"0.00", true, true, false, true},
        {"0,00", true, false, true, true},
        {"000000", true, true, true, true},
        {"100", false, true, false, false},
        {".5", false, true, false, false},
        {"12,50", false, false, false, false},
        {"1.2.3", false, false, false, false},
        {".", true, false, false, false},
        {"abc", false, false, false, false},
        {"", true, false, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // An empty text or a lone point counts as zero yet is not a valid amount. "05.00" and
        // "000000" are valid but erroneous, and "0,00" is erroneous while "12,50" is not. The last
        // check is true exactly in the rows that start with a zero or a blank.
        EXPECT_EQ(CompruebaImporteA0(caso.texto), caso.cero);
        EXPECT_EQ(importeValido(caso.texto), caso.valido);
        EXPECT_EQ(CompruebaCadenaDeImporteErronea(caso.texto), caso.erroneo);
        EXPECT_EQ(cadenaConCerosOBlancosPorLaIzquierda(caso.texto), caso.cerosOBlancos);
    }
}

TEST(CampoNumerico, CifrasQueCabenEn64Bits)
{
    struct Caso {
        const char* texto;
        bool numerico;
        int64_t valor;
    } casos[] = {
        {"00042", true, 42},
        {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", false, 0},
        {"00000000000", true, 0},
        {"12 3", false, 0},
        {"-1", false, 0},
        {"+1", false, 0},
        {"", false, 0},
    };
    for (const auto& caso : casos) {
        // Starting from -7 shows that the output is written on every call, with 0 for any rejected
        // text, including one just past the 64-bit maximum.
        int64_t valor = -7;
        EXPECT_EQ(CampoNumerico(caso.texto, valor), caso.numerico) << caso.texto;
        EXPECT_EQ(valor, caso.valor) << caso.texto;
    }
}

TEST(Codigos, TipoDeIdentificacionYDeAdeudo)
{
    // The identification type may be empty, blank, 0, 1 or 2 with blanks around it. The debit type
    // must be one of four upper-case codes with nothing trailing.
    for (const char* tipo : {"", " ", "0", "1", " 2 "}) EXPECT_TRUE(compruebaTipo(tipo)) << tipo;
    for (const char* tipo : {"3", "A", "12"}) EXPECT_FALSE(compruebaTipo(tipo)) << tipo;
    for (const char* tipo : {"FNAL", "FRST", "OOFF", "RCUR"}) EXPECT_TRUE(CompruebaTipoAdeudo(tipo)) << tipo;
    for (const char* tipo : {"frst", "RCUR ", "", "FRS"}) EXPECT_FALSE(CompruebaTipoAdeudo(tipo)) << tipo;
}

TEST(CompruebaEmail, FormaDeLaDireccion)
{
    struct Caso {
        const char* email;
        bool valido;
    } casos[] = {
        {"juan@banco.es", true},
        {"juan_p+1.x-y@banco-x.com.es", true},
        {"juan@b.es", true},
        {"ana@banco.es", false},  // 3 characters before the at-sign
        {"juan@b.e", false},      // 3 after it
        {"juan@banco.e", false},  // "." last-but-one
        {"juan@banco.", false},
        {"juan@.banco.es", false},
        {"juan@bancoes", false},
        {"ju..an@banco.es", false},
        {"juan@@banco.es", false},
        {"juan perez@banco.es", false},
        {"juañ@banco.es", false},
        {"juan.banco.es", false},
        {"", false},
    };
    // At least four characters must come before the at-sign and after it. The domain needs a point
    // that is neither its first character nor among its last two. Two points in a row, blanks, a
    // second at-sign or ñ all fail.
    for (const auto& caso : casos) EXPECT_EQ(CompruebaEmail(caso.email), caso.valido) << caso.email;
}

TEST(compruebaMovil, PrefijoGuionYCifras)
{
    // A valid number is a plus sign, two digits, a hyphen and one or more further digits, with
    // nothing else.
    struct Caso {
        const char* movil;
        bool valido;
    } casos[] = {
        {"+34-600123456", true},  {"+34-6", true},          {"0034-600123456", false}, {"+34-", false},
        {"+3a-600123456", false}, {"+34 600123456", false}, {"+34-60012345X", false},  {"+34", false},
        {"", false},
    };
    for (const auto& caso : casos) EXPECT_EQ(compruebaMovil(caso.movil), caso.valido) << caso.movil;
}

TEST(Relleno, CamposDeAnchoFijo)
{
    // NormalizaLongInt zero-pads on the left and never truncates. NormalizaNum64 groups thousands
    // with points and pads with blanks on the left, even for the most negative int64.
    EXPECT_EQ(NormalizaLongInt(42, 5), "00042");
    EXPECT_EQ(NormalizaLongInt(123456, 3), "123456");
    EXPECT_EQ(NormalizaNum64(1234567, 12), "   1.234.567");
    EXPECT_EQ(NormalizaNum64(999, 4), " 999");
    EXPECT_EQ(NormalizaNum64(-1234, 0), "-1.234");
    EXPECT_EQ(NormalizaNum64(std::numeric_limits<int64_t>::min(), 0), "-9.223.372.036.854.775.808");
    EXPECT_EQ(NormalizaCaracter("7", '0', 3, false), "007");
    EXPECT_EQ(NormalizaCaracter("AB", '*', 4, true), "AB**");
    // Widths count characters, not bytes: "ÑU" gains one blank and "ÑANDÚ" cut to three keeps
    // "ÑAN". The last flag of NormalizaCaracter puts the padding on the right.
    EXPECT_EQ(NormalizaCaracter("ÑU", ' ', 3, true), "ÑU ");
    EXPECT_EQ(NormalizaCadena("AB", 4), "AB  ");
    EXPECT_EQ(NormalizaCadena("ÑANDÚ", 3), "ÑAN");
    EXPECT_EQ(NormalizaCadena("ÑANDÚ", 5), "ÑANDÚ");
    EXPECT_EQ(NormalizaCadena("ABC", 0), "");
}

TEST(Relleno, SustituyeYSobreescribePorCaracteres)
{
    struct CasoSustituye {
        const char* antes;
        int longitud;
        const char* despues;
    } sustituciones[] = {
        {"12A4-6", 4, "1204-6"},
        {"1Ñ3", 3, "103"},
        {"AB", 5, "00"},
        {"AB", 0, "AB"},
    };
    // Each non-digit among the first longitud characters becomes one '0', "Ñ" included; later
    // characters stay as they are and the text never grows.
    for (const auto& caso : sustituciones) {
        std::string texto = caso.antes;
        SustituyeCaracteresNoNumericos(texto, caso.longitud);
        EXPECT_EQ(texto, caso.despues) << caso.antes;
    }

    struct CasoSobreescribe {
        const char* cadena;
        const char* subcadena;
        int inicio, lon;
        const char* resultado;
    } sobreescrituras[] = {
        {"ABCDEF", "xyz", 2, 2, "AxyDEF"},
        {"ABC", "xyz", 3, 3, "ABx"},   // never past the end of the text
        {"ABCDEF", "x", 2, 3, "AxCDEF"}, // nor of the new text
        {"ÑAB", "éx", 1, 2, "éxB"},
        {"ABC", "x", 4, 1, "ABC"},
        {"ABC", "x", 0, 1, "ABC"},
    };
    // inicio counts from 1, so "xyz" at 2 for a length of 2 turns "ABCDEF" into "AxyDEF". A start
    // of 0 or one past the end changes nothing.
    for (const auto& caso : sobreescrituras) {
        std::string texto = caso.cadena;
        SobreEscribeCadena(texto, caso.subcadena, caso.inicio, caso.lon);
        EXPECT_EQ(texto, caso.resultado) << caso.cadena << " " << caso.inicio;
    }
}

} // namespace
