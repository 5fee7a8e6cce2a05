/*
 * Tests the NIF, NIE and CIF checks, the presenter and creditor reference checks in flat and XML
 * form, country codes, BIC shape, the file identifier, and the per-party code and issuer checks.
 * Flat checks report one code through an output argument, which the tables preset so an unwritten
 * value would show; the XML check returns every failing code as a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/checks/Identificadores.h"
#include "engine/checks/NIF.h"
#include "tests/support/Ficheros.h"

namespace {

TEST(Verificar_CIF_NIF, NifNieYCifPorLaPrimeraLetra)
{
    // Letter case is ignored, and K, L and M take the same control letter as X for the same
    // digits.
    struct Caso {
        const char* codigo;
        bool valido;
    } casos[] = {
        // NIF and NIE: letter of the number modulo 23.
        {"12345678Z", true},
        {"12345678z", true},
        {"12345678A", false},
        {"00000000T", true},
        {"X1234567L", true},
        {"x1234567l", true},
        {"Y1234567X", true},
        {"Z1234567R", true},
        {"K1234567L", true},
        {"L1234567L", true},
        {"M1234567L", true},
        {"X1234567X", false},
        // CIF: letter control for N P Q R S W, digit control for the others.
        {"A58818501", true},
        {"A28017895", true},
        {"B12345674", true},
        {"B12345675", false},
        {"B1234567D", false},
        {"N1234567D", true},
        {"N12345674", false},
        {"W1234567D", true},
        {"Q2826000H", true},
        {"S2833002E", true},
        {"P2807900B", true},
        {"U12345674", true},
        // Control value 10 folds onto 0: digit "0", letter "J".
        {"B00000000", true},
        {"P0000000J", true},
        {"P0000000A", false},
        // Characters 2-8 must be digits; no class for other first letters.
        {"B1234X674", false},
        {"I1234567D", false},
        {"T12345678", false},
        {"-12345678", false},
        // Short texts read no further than their end.
        {"12345678", false},
        {"B1234567", false},
        {"", false},
    };
    for (const auto& caso : casos) EXPECT_EQ(Verificar_CIF_NIF(caso.codigo), caso.valido) << caso.codigo;
    EXPECT_TRUE(Verificar_CIF_NIF("B12345674", "NO"));
}

TEST(ValidaCIFYComprobarNIF, SeUsanTambienSueltas)
{
    // ValidaCIF rejects a NIE. ComprobarNIF takes a NIE but not a letter in the eighth place or a
    // short text.
    EXPECT_TRUE(ValidaCIF("Q2826000H"));
    EXPECT_FALSE(ValidaCIF("X1234567L"));
    EXPECT_FALSE(ValidaCIF("Q28"));
    EXPECT_TRUE(ComprobarNIF("X1234567L"));
    EXPECT_FALSE(ComprobarNIF("1234567AZ"));
    EXPECT_FALSE(ComprobarNIF("1234"));
}

struct CasoRefPlano {
    const char* referencia;
    int32_t presentador;
    int32_t acreedor;
};

TEST(CompruebaRefPresentadorAcreedorPlano, PrimerFalloEnOrden)
{
    // Each row pairs the presenter and creditor codes of one fault. Trailing blanks, a 000 suffix
    // and a NIF in place of the CIF all pass. An empty or blank text, a foreign country, non-digit
    // check digits, a suffix such as Z-Z, wrong check digits and a suffix such as ABC each get
    // their own pair.
    const CasoRefPlano casos[] = {
        {"ES11ZZZB12345674", 0, 0},
        {"ES11000B12345674      ", 0, 0},
        {"ES58ZZZ12345678Z", 0, 0},
        {"", 244, 416},
        {"    ", 244, 416},
        {"DE98ZZZ09999999999", 241, 413},
        // Wrong CIF control and wrong check digits: the CIF is reported first.
        {"ES12ZZZB12345678", 242, 414},
        {"ES", 242, 414},
        {"ESXXZZZB12345674", 411, 417},
        {"ES11Z-ZB12345674", 551, 552},
        {"ES12ZZZB12345674", 243, 415},
        {"ES11ABCB12345674", 422, 423},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.referencia);
        int32_t codigo = -1;
        // codigo starts at -1 and is reused by both calls, so each call must overwrite it, with 0
        // on success.
        EXPECT_EQ(CompruebaRefPresentadorAcreedorPlano(caso.referencia, true, codigo), caso.presentador == 0);
        EXPECT_EQ(codigo, caso.presentador);
        EXPECT_EQ(CompruebaRefPresentadorAcreedorPlano(caso.referencia, false, codigo), caso.acreedor == 0);
        EXPECT_EQ(codigo, caso.acreedor);
    }
}

TEST(DescomponeRefAcreedor, PartesYBaseDeLosDigitos)
{
    std::string digitos, nif, iso, sufijo;
    // The reference splits into country, check digits, a three-character suffix and the national
    // identifier without trailing blanks. The returned base is identifier, country and "00", so a
    // three-character text yields only the country and "00".
    EXPECT_EQ(DescomponeRefAcreedor("ES11ZZZB12345674  ", digitos, nif, iso, sufijo), "B12345674ES00");
    EXPECT_EQ(iso, "ES");
    EXPECT_EQ(digitos, "11");
    EXPECT_EQ(sufijo, "ZZZ");
    EXPECT_EQ(nif, "B12345674");
    EXPECT_EQ(DescomponeRefAcreedor("ES1", digitos, nif, iso, sufijo), "ES00");
    EXPECT_EQ(digitos, "1");
    EXPECT_EQ(sufijo, "");
}

std::vector<int32_t> Codigos(const char* referencia, bool esPresentador = false)
{
    return DevuelveErroresRefAcreedorXML(referencia, esPresentador);
}

TEST(RefAcreedorXml, CadaFalloIndependiente)
{
    using Lista = std::vector<int32_t>;
    // Unlike the flat check, each failing test adds its own code: a bad CIF control with wrong
    // check digits yields two codes, and presenter and creditor faults carry different codes.
    EXPECT_EQ(Codigos("ES11ZZZB12345674"), Lista{});
    EXPECT_EQ(Codigos("ES12ZZZB12345678"), (Lista{1010, 1016}));
    EXPECT_EQ(Codigos("ES12ZZZB12345678", true), (Lista{1009, 1015}));
    EXPECT_EQ(Codigos("  "), Lista{1018});
    EXPECT_EQ(Codigos("", true), Lista{1017});
    // A foreign SEPA country: no tax-identifier test, only the arithmetic.
    EXPECT_EQ(Codigos("DE98ZZZ09999999999"), Lista{});
    EXPECT_EQ(Codigos("DE97ZZZ09999999999"), Lista{1016});
    // US and TR fail on the country alone, while HR passes with correct check digits.
    EXPECT_EQ(Codigos("US97ZZZ09999999999"), Lista{1006});
    EXPECT_EQ(Codigos("TR12ZZZ09999999999", true), Lista{1005});
    EXPECT_EQ(Codigos("HR23ZZZ09999999999", true), Lista{});
    EXPECT_EQ(Codigos("ES11Z-ZB12345674"), (Lista{1203, 1014}));
    EXPECT_EQ(Codigos("ES11ABCB12345674"), Lista{1014});
    // No check digits can be computed from a national identifier with a "-".
    EXPECT_EQ(Codigos("DE98ZZZ0999-999999"), Lista{1016});
}

TEST(compruebaIso, TablaDe2008A2010ConAland)
{
    // AN is accepted while BQ, CW, SX, SS and XK are not. Lower case, or any length but two,
    // fails; compruebaIsoEspanol is case-sensitive too.
    for (const char* iso : {"AX", "FI", "ES", "AN", "BL", "ME", "RS", "PS", "TL", "EH", "UM", "ZW", "AF"})
        EXPECT_TRUE(compruebaIso(iso)) << iso;
    for (const char* iso : {"BQ", "CW", "SX", "SS", "es", "", "E", "ESP", "XK"}) EXPECT_FALSE(compruebaIso(iso)) << iso;
    EXPECT_TRUE(compruebaIsoEspanol("ES"));
    EXPECT_FALSE(compruebaIsoEspanol("es"));
}

TEST(esAlfaNumerico, LetrasYCifrasSinBlancos)
{
    // Ñ, blanks, punctuation and an empty text fail.
    for (const char* texto : {"ZZZ", "a1B", "000"}) EXPECT_TRUE(esAlfaNumerico(texto)) << texto;
    for (const char* texto : {"", "   ", "A B", "A-1", "Ñ"}) EXPECT_FALSE(esAlfaNumerico(texto)) << texto;
}

TEST(compruebaBICsegunNorma, FormaDeOchoOOnceCaracteres)
{
    // A valid code is four upper-case letters, two for the country, then a location pair whose
    // first character may not be 0 or 1 and whose second may not be the letter O. An optional
    // branch of three upper-case letters or digits may follow, and trailing blanks are ignored.
    struct Caso {
        const char* bic;
        bool valido;
    } casos[] = {
        {"CAIXESBB", true},
        {"CAIXESBBXXX", true},
        {"CAIXESBB123", true},
        {"CAIXES2A", true},
        {"CAIXESB0", true},
        {"CAIXESBB   ", true}, // trailing spaces do not count
        {"CAIXESBO", false},
        {"CAIXES1A", false},
        {"CAIXES0A", false},
        {" CAIXESBB", false}, // leading spaces do
        {"CAIXESB", false},
        {"CAIXESBBXX", false},
        {"CAIXESBBxxx", false},
        {"CAIXESBB-XX", false},
        {"caixesbb", false},
        {"CA1XESBB", false},
        {"", false},
    };
    for (const auto& caso : casos) EXPECT_EQ(compruebaBICsegunNorma(caso.bic), caso.valido) << "'" << caso.bic << "'";
}

// A valid file identifier, then one change per case.
std::string IdentificadorFichero(std::string prefijo = "PRE", std::string fecha = "20240105",
                                 std::string hora = "123456", std::string secuencia = "12345",
                                 std::string referencia = "REMESA01")
{
    // The default parts take 3, 8, 6, 5 and 8 characters, so the time ends at 17, the sequence at
    // 22, and the reference starts at 23.
    return prefijo + fecha + hora + secuencia + referencia;
}

TEST(CompruebaIdentificadorFichero, CodigosEnOrden)
{
    // A cut text fails at the part it breaks: 22 characters lack the reference, 20 a whole
    // sequence, and 9 a whole date. Time and sequence faults share a code. Each time pair may
    // reach 60, so 606060 passes but a final 61 fails, and the prefix may not hold blanks.
    struct Caso {
        std::string identificador;
        int32_t codigo;
    } casos[] = {
        {IdentificadorFichero(), 0},
        {IdentificadorFichero("SOL"), 0},
        {IdentificadorFichero("PR "), 388},
        {IdentificadorFichero(" PR"), 388},
        {IdentificadorFichero("PRE", "20240230"), 389},
        {IdentificadorFichero("PRE", "2024010A"), 389},
        {IdentificadorFichero("PRE", "20240105", "256061"), 390},
        {IdentificadorFichero("PRE", "20240105", "606060"), 0},
        {IdentificadorFichero("PRE", "20240105", "12 456"), 390},
        {IdentificadorFichero("PRE", "20240105", "123456", "1234A"), 390},
        {IdentificadorFichero("PRE", "20240105", "123456", "12345", "   "), 391},
        {IdentificadorFichero().substr(0, 22), 391},
        {IdentificadorFichero().substr(0, 20), 390},
        {IdentificadorFichero().substr(0, 9), 389},
        {"", 388},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.identificador);
        int32_t codigo = -1;
        // esError starts as the opposite of the expected result, so the check must set it both
        // ways.
        bool esError = !caso.codigo;
        EXPECT_EQ(CompruebaIdentificadorFichero(caso.identificador, codigo, esError), caso.codigo == 0);
        EXPECT_EQ(codigo, caso.codigo);
        EXPECT_EQ(esError, caso.codigo != 0);
    }
}

TEST(compruebaCodigo, CodigosPorTipoYParte)
{
    struct Caso {
        const char* codigo;
        const char* tipo;
        int32_t deudor, ultimoAcreedor, titular;
    } casos[] = {
        {"ACAIXESBBXXX", "1", 0, 0, 0},
        {"A CAIXESBB  ", "1", 0, 0, 0},
        {"I12345", "1", 0, 0, 0},
        {"", "1", 0, 0, 0},
        {"ACAIXESB", "1", 569, 555, 557},
        {"X12345", "1", 254, 264, 268},
        {"J12345678Z", "2", 0, 0, 0},
        {"JX1234567L", "2", 0, 0, 0},
        {"", "2", 0, 0, 0},
        {"J12345678A", "2", 554, 556, 558},
        {"J1234", "2", 554, 556, 558},
        {"X12345678Z", "2", 554, 556, 558},
        // Both type-2 tests fail: the second code stands.
        {"A12345678Z", "2", 554, 556, 558},
        {"X", "0", 0, 0, 0},
        {"X", " ", 0, 0, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.tipo) + ":" + caso.codigo);
        const int32_t esperados[] = {caso.deudor, caso.ultimoAcreedor, caso.titular};
        for (int32_t parte = 1; parte <= 3; ++parte) {
            int32_t codigo = -1;
            EXPECT_EQ(compruebaCodigo(parte, caso.codigo, caso.tipo, codigo), esperados[parte - 1] == 0);
            EXPECT_EQ(codigo, esperados[parte - 1]) << "parte " << parte;
        }
    }
}

TEST(compruebaEmisor, SoloConCodigoIDeOrganizacionOJDePersona)
{
    struct Caso {
        const char* emisor;
        const char* codigo;
        const char* tipo;
        bool admitido;
    } casos[] = {
        {"", "A123", "1", true},    {"   ", "X", "0", true},  {"AEAT", "I123", "1", true},
        {"AEAT", "J123", "2", true}, {"AEAT", "A123", "1", false}, {"AEAT", "I123", "2", false},
        {"AEAT", "J123", "1", false}, {"AEAT", "", "2", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(compruebaEmisor(caso.emisor, caso.codigo, caso.tipo), caso.admitido)
            << caso.emisor << "/" << caso.codigo << "/" << caso.tipo;
}

} // namespace
