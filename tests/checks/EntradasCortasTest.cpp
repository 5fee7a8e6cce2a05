// Fields shorter than the positions a check reads: every proper prefix of a
// valid value is rejected, and nothing is read past its end (the sanitizer
// build catches that).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/checks/UtilesGlobales.h"

namespace {

// Wrapping each check in a predicate lets checks with different signatures and output parameters
// share one loop; valido is the value the check must accept.
struct CasoCorto {
    const char* nombre;
    const char* valido;
    std::function<bool(const std::string&)> acepta;
};

TEST(EntradasCortas, CadaPrefijoPropioSeRechaza)
{
    const CasoCorto casos[] = {
        {"DevuelveDigitosDeControl", "21000418450200051332",
         [](const std::string& s) { return DevuelveDigitosDeControl(s) != "??"; }},
        {"compruebaCuenta", "21000418450200051332", [](const std::string& s) { return compruebaCuenta(s); }},
        {"CorrectaCCC", "21000418**0200051332", [](const std::string& s) { return CorrectaCCC(s, true); }},
        {"verificaCodigoIBAN", "ES9121000418450200051332", [](const std::string& s) { return verificaCodigoIBAN(s); }},
        {"Verificar_CIF_NIF", "X1234567L", [](const std::string& s) { return Verificar_CIF_NIF(s); }},
        {"ValidaCIF", "Q2826000H", [](const std::string& s) { return ValidaCIF(s); }},
        {"RefPlano", "ES11ZZZB12345674",
         [](const std::string& s) {
             int32_t codigo = 0;
             return CompruebaRefPresentadorAcreedorPlano(s, false, codigo);
         }},
        {"BIC", "CAIXESBB", [](const std::string& s) { return compruebaBICsegunNorma(s); }},
        {"IdentificadorFichero", "PRE2024010512345612345R",
         [](const std::string& s) {
             int32_t codigo = 0;
             bool esError = false;
             return CompruebaIdentificadorFichero(s, codigo, esError);
         }},
        {"FormatoFechaSepa", "20240105", [](const std::string& s) { return FormatoFechaSepa(s); }},
        {"EsFechayHoraValida", "2024-01-05",
         [](const std::string& s) { return EsFechayHoraValida(s, "10:00:00", true); }},
        {"CompararFechas", "050124", [](const std::string& s) { return CompararFechas("010124", s, 10) == 0; }},
        {"CompruebaEmail", "juan@banco.es", [](const std::string& s) { return CompruebaEmail(s); }},
        {"compruebaMovil", "+34-6", [](const std::string& s) { return compruebaMovil(s); }},
    };
    for (const auto& caso : casos) {
        // The full value must pass first, so the rejections that follow come from the shortening
        // and not from a bad fixture. Lengths run from 0, the empty text, to one short of the
        // whole.
        const std::string valido = caso.valido;
        EXPECT_TRUE(caso.acepta(valido)) << caso.nombre;
        for (std::size_t longitud = 0; longitud < valido.size(); ++longitud)
            EXPECT_FALSE(caso.acepta(valido.substr(0, longitud))) << caso.nombre << " " << longitud;
    }
}

TEST(EntradasCortas, FormatoDeCuentasYRellenoSinLeerDeMas)
{
    // Padding fills with zeros to the requested length: an empty text gives 22 zeros, and with the
    // flag set a lone "E" comes back as "ES" followed by 22 zeros.
    EXPECT_EQ(CompruebaFormatoCuentasDat("", 22, false), "0000000000000000000000");
    EXPECT_EQ(CompruebaFormatoCuentasDat("E", 22, true), "ES0000000000000000000000");
    std::string corta = "12";
    // Both the length of 20 and the overwrite of up to 5 from position 1 go beyond this
    // two-character text, yet it must come back unchanged.
    SustituyeCaracteresNoNumericos(corta, 20);
    EXPECT_EQ(corta, "12");
    SobreEscribeCadena(corta, "", 1, 5);
    EXPECT_EQ(corta, "12");
}

} // namespace
