/*
 * Tests the flat-file mode of the character filter (plano = true), through FiltroTest::Filtra or a
 * direct call to AplicaFiltroCaracteresPlano. Each disallowed byte, or each UTF-8 character,
 * becomes exactly one output byte, so file length and record positions are kept. The report lists
 * each change by offset in decimal and hexadecimal, up to a line limit, under a fixed header. The
 * report and adjustment files appear only when something was changed, and the "_Copia" file is
 * gone once a run succeeds.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/filter/AyudasFiltro.h"

namespace {

// The flat report header, exactly as written: 8-bit bytes and CR LF line ends. The listed lines
// follow its dashed rule.
const std::string kCabeceraInformePlano =
    "                           **************************\r\n"
    "                           * FILTRADO DE CARACTERES *\r\n"
    "                           **************************\r\n"
    "\r\n"
    "Se convierten a ?,los caracteres no admitidos por la AEB para\r\n"
    "ficheros SEPA. Sigue la posici\xF3" "n (DEC-HEX) en el fichero y valor\r\n"
    "(HEX) de los caracteres eliminados (50 M\xC1" "XIMO))\r\n"
    "\r\n"
    "Pos.(Dec) Pos.(HEX) CARACTER (HEX)\r\n"
    "--------- --------- --\r\n";

using FiltroPlano = FiltroTest;

TEST_F(FiltroPlano, SustituyeByteAByteYListaLoSustituido)
{
    // "Ñ" at offset 123, then a ";" and an apostrophe.
    const std::string registro = "01" + std::string(121, 'A');
    // The first record is 2 + 121 = 123 characters, so the byte after it is at offset 123 (0x7B)
    // and the ";" at 124 (0x7C).
    const auto r = Filtra(registro + "\xD1;'" + "\r\n" + "02 OK\r\n", true);

    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.salida, registro + "N??" + "\r\n" + "02 OK\r\n");
    // The apostrophe is replaced but not listed.
    EXPECT_EQ(r.informe, kCabeceraInformePlano + "00000123  0000007B  D1\r\n00000124  0000007C  3B\r\n");
    // The adjustment report says what became of each character, once per kind.
    EXPECT_EQ(r.ajuste, "- SE HA SUSTITUIDO \";\" (U+003B) POR \"?\" 1 VEZ\r\n"
                        "- SE HA SUSTITUIDO \"\xC3\x91\" (U+00D1) POR \"N\" 1 VEZ\r\n");
    // After a successful run the "_Copia" file is not left in the folder.
    EXPECT_FALSE(std::filesystem::exists(Ruta("remesa_Copia")));
}

TEST_F(FiltroPlano, TransliteraAmbasPaginasDeCodigosYSustituyeElResto)
{
    const auto r = Filtra("\xC7\x80\xE7\x87\xF1\xA4\xD1\xA5\xC1\xC9\xCD\xD3\xDA\xE1\xE9\xED\xF3\xFA"
                          "\t<>&\"\x01\xFF\r\n",
                          true);
    // "ÿ" (0xFF) has no entry in the table: its base letter.
    EXPECT_EQ(r.salida, "CCccnnNNAEIOUaeiou??????y\r\n");
    // The input has 25 bytes before CR LF and the output 25 characters; all 25 are listed, well
    // under the limit of 50.
    EXPECT_EQ(LineasAnotadas(r.informe).size(), 25u);
}

TEST_F(FiltroPlano, UnFicheroLimpioQuedaIgualYSinInforme)
{
    const std::string limpio = "0119143001ESB12345678 EMPRESA, S.A. (MADRID) +-./:?\r\n";
    const auto r = Filtra(limpio, true);
    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.salida, limpio);
    // Nothing was changed, so neither the report nor the adjustment file is created.
    EXPECT_FALSE(std::filesystem::exists(Ruta("filtrado.txt")));
    EXPECT_FALSE(std::filesystem::exists(Ruta("ajuste.txt")));
}

TEST_F(FiltroPlano, ListaComoMaximoElLimitePeroCuentaTodos)
{
    EscribeFichero(Ruta("remesa"), std::string(60, '\xD1'));
    // The return value counts all 60 replacements while the report stops at 50. Offsets start at
    // zero, so the 50th listed is 49 (0x31).
    EXPECT_EQ(AplicaFiltroCaracteresPlano(Ruta("remesa"), Ruta("salida"), Ruta("filtrado.txt"), 50), 60u);
    const std::vector<std::string> lineas = LineasAnotadas(LeeFichero(Ruta("filtrado.txt")));
    ASSERT_EQ(lineas.size(), 50u);
    EXPECT_EQ(lineas.back(), "00000049  00000031  D1");
    EXPECT_EQ(LeeFichero(Ruta("salida")), std::string(60, 'N'));
}

TEST_F(FiltroPlano, ConservaLaLongitudAunConBytesAlAzarYEntreBloques)
{
    // Longer than one block of 250,000 bytes, every byte value present.
    std::string basura(600000, '\0');
    // A linear congruential generator with a fixed seed keeps the 600,000 bytes the same on every
    // run. That length spans three 250,000-byte blocks.
    unsigned estado = 12345;
    for (char& c : basura) {
        estado = estado * 1103515245u + 12345u;
        c = static_cast<char>(estado >> 16);
    }
    const auto r = Filtra(basura, true);
    ASSERT_TRUE(r.correcto);
    // Length is preserved across block boundaries, whatever the bytes.
    ASSERT_EQ(r.salida.size(), basura.size());
    const std::string admitidos =
        "\n\r '()+,-./:?0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(r.salida.find_first_not_of(admitidos), std::string::npos);
    EXPECT_EQ(LineasAnotadas(r.informe).size(), 50u);
}

// A flat file in UTF-8 is read a character at a time, each becoming one byte,
// so its records keep their positions; each is listed at its first byte.
TEST_F(FiltroPlano, UnFicheroUtf8SeLeePorCaracteres)
{
    // The listed offsets are the first bytes of the multibyte characters. E.g. the four-byte one
    // starts at 19 (0x13), takes 19 to 22, and is followed by a space at 23 and the last one at 24
    // (0x18).
    const auto r = Filtra("01G\xC3\x9C" "ELL O\xE2\x80\x99N \xE2\x80\x93 \xF0\x9F\x98\x80 \xC3\xB1\r\n", true);
    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.salida, "01GUELL O?N - ? n\r\n");
    EXPECT_EQ(LineasAnotadas(r.informe),
              (std::vector<std::string>{"00000003  00000003  C3", "00000010  0000000A  E2", "00000015  0000000F  E2",
                                        "00000019  00000013  F0", "00000024  00000018  C3"}));
}

TEST_F(FiltroPlano, UnaMarcaDeOrdenDeBytesSeQuitaYEsUnAjuste)
{
    const std::string registro = "0119143001ES12000B12345678 EMPRESA SL\r\n";
    // The three bytes before the record are dropped without a listed line, so no report is
    // written, only an adjustment line.
    const auto r = Filtra("\xEF\xBB\xBF" + registro, true);
    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.salida, registro);
    EXPECT_EQ(r.informe, "");
    EXPECT_EQ(r.ajuste, "- SE HAN ELIMINADO CARACTERES SUPERFLUOS DEL INICIO\r\n");
}

// Only the e-mail of a Norma 19.14 contact record (data 007, positions 511 to
// 560) keeps its "@".
TEST_F(FiltroPlano, LaArrobaSeQuedaSoloEnElCorreoDelRegistroDeContacto)
{
    // Builds a 600-character record: code, "19143", the 3-character data code and 590 spaces. An
    // 8-character text is placed at the given 1-based position, with its "@" at 0-based offset
    // posicion.
    const auto Linea = [](std::string_view codigo, std::string_view dato, std::size_t posicion) {
        std::string linea = std::string(codigo) + "19143" + std::string(dato) + std::string(600 - 10, ' ');
        linea.replace(posicion - 1, 8, "a@b.es.x");
        return linea + "\r\n";
    };
    const std::string contacto = Linea("03", "007", 511);
    // Record code 33 with data 007 puts the text at 553 to 560, inside the contact range, so its
    // "@" stays as well.
    const std::string anulacion = Linea("33", "007", 553);
    const auto r = Filtra(contacto + anulacion + Linea("03", "007", 400) + Linea("03", "003", 511), true);
    ASSERT_TRUE(r.correcto);
    // Each record is 602 bytes with its CR LF, so the first two come through unchanged.
    EXPECT_EQ(r.salida.substr(0, 2 * 602), contacto + anulacion);
    const std::vector<std::string> anotados = LineasAnotadas(r.informe);
    ASSERT_EQ(anotados.size(), 2u);
    // The "@" of the third record stands at offset 2 * 602 + 400, that of the fourth at 3 * 602 + 511.
    EXPECT_EQ(anotados[0].substr(0, 8), "00001604");
    // 2317 = 3 * 602 + 511: the fourth record has the right position but data 003, so its "@" is
    // replaced.
    EXPECT_EQ(anotados[1].substr(0, 8), "00002317");
}

TEST_F(FiltroPlano, UnFicheroVacioSigueVacio)
{
    // An empty file is written back empty and produces no report.
    const auto r = Filtra("", true);
    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.salida, "");
    EXPECT_FALSE(std::filesystem::exists(Ruta("filtrado.txt")));
}

} // namespace
