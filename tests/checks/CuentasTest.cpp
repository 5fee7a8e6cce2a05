#include <gtest/gtest.h>

#include <string>

#include "engine/checks/Cuentas.h"

namespace {

struct CasoDigitos {
    const char* ccc;
    const char* digitos;
};

TEST(DevuelveDigitosDeControl, PesosDeEntidadOficinaYCuenta)
{
    const CasoDigitos casos[] = {
        {"21000418450200051332", "45"},
        {"21000813610123456789", "61"},
        {"20770024003102575766", "00"},
        {"00491500051234567892", "05"},
        {"21060418150200051332", "15"}, // 11 - 1 = 10 is written "1"
        {"21000418XX0200051332", "45"}, // positions 9-10 take no part
        {"21X00418450200051332", "??"},
        {"2100041845020005133Z", "??"},
        {"2100041845", "??"}, // short: missing positions are not digits
        {"", "??"},
    };
    for (const auto& caso : casos) EXPECT_EQ(DevuelveDigitosDeControl(caso.ccc), caso.digitos) << caso.ccc;
}

TEST(compruebaCuenta, DigitosEscritosIgualesALosCalculados)
{
    EXPECT_TRUE(compruebaCuenta("21000418450200051332"));
    EXPECT_FALSE(compruebaCuenta("21000418450200051333"));
    EXPECT_FALSE(compruebaCuenta("00000000000000000000"));
    EXPECT_FALSE(compruebaCuenta("                    "));
    // Uncomputable digits must not match "??" written in the account.
    EXPECT_FALSE(compruebaCuenta("2100041X??0200051332"));
}

TEST(CorrectaCCC, AsteriscosSoloCuandoSeAceptanYElRestoEsNumerico)
{
    struct Caso {
        const char* ccc;
        bool aceptaAsterisco;
        bool correcta;
    } casos[] = {
        {"21000418450200051332", false, true},
        {"21000418460200051332", true, false},
        {"21000418**0200051332", true, true},
        {"21000418**0200051332", false, false},
        {"2100041X**0200051332", true, false},
        {"2100041X??0200051332", false, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CorrectaCCC(caso.ccc, caso.aceptaAsterisco), caso.correcta) << caso.ccc << " " << caso.aceptaAsterisco;
}

struct CasoIban {
    const char* iban;
    int32_t resto;
    bool valido;
};

TEST(Iban, RestoModulo97YComprobacionCompleta)
{
    const CasoIban casos[] = {
        {"ES9121000418450200051332", 1, true},
        {"ES7620770024003102575766", 1, true},
        {"es9121000418450200051332", 1, true}, // the remainder upper-cases; "es" is not "ES"
        {"DE89370400440532013000", 1, true},   // no CCC test outside Spain
        {"GB82WEST12345698765432", 1, true},
        {"FR1420041010050500013M02606", 1, true},
        {"ES9121000418450200051333", 28, false},
        // Right modulo 97, wrong embedded CCC.
        {"ES4121000418990200051332", 1, false},
        // "IBAN" is removed for the remainder, but characters 3-4 are then letters.
        {"IBANES9121000418450200051332", 1, false},
        {"ES91 2100 0418 4502 0005 1332", 0, false},
        {"ES91-2100", 0, false},
        // Every country's check digits and length: right modulo 97, one character too many.
        {"ES48210004184502000513321", 1, false},
        {"DE543704004405320130001", 1, false},
        {"DE5137040044053201300", 1, false},
        {"LT121000011101001000", 1, true},
        {"LT007180000000000000", 66, false},
        // A country the registry does not list: any length from 15 to 34.
        {"XX831234567890123456", 1, true},
        {"XX89123456789012", 1, true},
        {"", 0, false},
        // Fewer than four characters all move to the end: the text stays as it is.
        {"123", 26, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.iban);
        EXPECT_EQ(CalculaDigitos(caso.iban), caso.resto);
        EXPECT_EQ(verificaCodigoIBAN(caso.iban), caso.valido);
    }
}

TEST(DigitosDeControlDelAcreedor, Mod97_10SobreDigitos)
{
    EXPECT_EQ(cambiaLetrasPorNumeros("B12345674ES00"), "1112345674142800");
    EXPECT_EQ(cambiaLetrasPorNumeros("AZ-es"), "1035-es");

    struct Caso {
        const char* digitosAcreedor;
        const char* control;
    } casos[] = {
        {"1112345674142800", "11"},          // ES11ZZZB12345674
        {"0999999999913140000", "98"},       // DE98ZZZ09999999999
        {"1000000612142800", "03"},          // leading zero
        {"142800", "82"},                    // nine digits or fewer: one step
        {"1112345678142800", "97"},
    };
    for (const auto& caso : casos) {
        std::string digitos = "sin calcular";
        CalculaDigitosControl(caso.digitosAcreedor, digitos);
        EXPECT_EQ(digitos, caso.control) << caso.digitosAcreedor;
    }
    for (const char* noNumerico : {"B12345674142800", "", "12 34"}) {
        std::string digitos = "xx";
        CalculaDigitosControl(noNumerico, digitos);
        EXPECT_EQ(digitos, "xx") << noNumerico;
    }
}

TEST(EsNumerico, NoVacioYSoloCifras)
{
    EXPECT_TRUE(EsNumerico("0123456789"));
    for (const char* texto : {"", " 1", "1 ", "1.0", "-1", "١"}) EXPECT_FALSE(EsNumerico(texto)) << texto;
}

TEST(CompruebaFormatoCuentasDat, CuentasNormalizadasParaElResumen)
{
    struct Caso {
        const char* cadena;
        int longitud;
        bool iban;
        const char* resultado;
    } casos[] = {
        {"21000418450200051332", 20, false, "21000418450200051332"},
        {"2100041845020005133X", 20, false, "00000000000000000000"},
        {"2100041845", 20, false, "00000000000000000000"},
        {"ES9121000418450200051332", 22, true, "ES9121000418450200051332"},
        {"ES91210004184502000513X2", 22, true, "ES0000000000000000000000"},
        {"DE89370400440532013000", 22, true, "DE0000000000000000000000"}, // fewer than 22 digits
        {"es9121000418450200051332", 22, true, "ES9121000418450200051332"},
        {"1291210004184502000513322", 22, true, "ES9121000418450200051332"},
        {"                        ", 22, true, "                        "},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CompruebaFormatoCuentasDat(caso.cadena, caso.longitud, caso.iban), caso.resultado) << caso.cadena;
}

} // namespace
