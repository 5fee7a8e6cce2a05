/*
 * Tests the line reader by writing text into a file in a temporary folder, reading it back line by
 * line until Siguiente stops returning a line, and comparing the text, length and blankness of
 * each line. The cases cover CR, LF and CR LF endings, a last line with no end, control and NUL
 * bytes, lines longer than the kept prefix, a CR LF split across two reads, and files that cannot
 * be read.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/flat/LectorLineas.h"
#include "tests/support/Ficheros.h"

namespace {

// One line as the reader returned it, compared field by field with the defaulted ==.
struct tLeida {
    std::string texto;
    std::size_t longitud;
    bool blanca;
    friend bool operator==(const tLeida&, const tLeida&) = default;
};

// Prints only the first 20 bytes of the text, so a failure on a 200000-byte line stays readable.
std::ostream& operator<<(std::ostream& salida, const tLeida& l)
{
    return salida << "'" << l.texto.substr(0, 20) << "' (" << l.longitud << (l.blanca ? ", blanca)" : ")");
}

class LectorLineas : public ConCarpetaTemporal {
protected:
    // Writes contenido to file "f" and gathers every line the reader returns. Texto is copied into
    // an owned string before the next Siguiente.
    std::vector<tLeida> Lee(const std::string& contenido)
    {
        EscribeFichero(Ruta("f"), contenido);
        tLectorLineas lector(Ruta("f"));
        EXPECT_TRUE(lector.Abierto());
        std::vector<tLeida> lineas;
        while (lector.Siguiente() == tLectorLineas::tLectura::Linea)
            lineas.push_back({std::string(lector.Texto()), lector.Longitud(), lector.EsBlanca()});
        return lineas;
    }
};

TEST_F(LectorLineas, FinesDeLinea)
{
    struct tCaso {
        std::string contenido;
        std::vector<tLeida> lineas;
    };
    // A lone CR ends a line, so "a\r\r\nb" gives "a", then an empty line ended by CR LF, then "b".
    // A tab and the byte 0x01 count as blank, and a NUL byte stays inside the line.
    const tCaso casos[] = {
        {"", {}},
        {"a", {{"a", 1, false}}},
        {"a\r\nb\r\n", {{"a", 1, false}, {"b", 1, false}}},
        {"a\nb", {{"a", 1, false}, {"b", 1, false}}},
        {"a\rb\r", {{"a", 1, false}, {"b", 1, false}}},
        {"\r\n\r\n", {{"", 0, true}, {"", 0, true}}},
        {"a\r\r\nb", {{"a", 1, false}, {"", 0, true}, {"b", 1, false}}},
        // Every kind of line end in one file, each found where it lies.
        {"a\nbb\rc\r\nd\ne", {{"a", 1, false}, {"bb", 2, false}, {"c", 1, false}, {"d", 1, false}, {"e", 1, false}}},
        {" \t\x01 \nx", {{" \t\x01 ", 4, true}, {"x", 1, false}}},
        {std::string("a\0b\n", 4), {{std::string("a\0b", 3), 3, false}}},
    };
    for (const auto& caso : casos) EXPECT_EQ(Lee(caso.contenido), caso.lineas) << caso.contenido;
}

// Only the first bytes of a line are kept; its length and blankness count all.
TEST_F(LectorLineas, UnaLineaLargaSeMideEntera)
{
    // The first line is 200001 bytes. Only n blanks are kept, but the length is the full 200001,
    // and the x past the kept part still makes the line not blank.
    const std::size_t n = tLectorLineas::kBytesGuardados;
    const std::string larga = std::string(200000, ' ') + "x";
    const auto lineas = Lee(larga + "\r\n" + std::string(100000, ' ') + "\r\nfin");
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0], (tLeida{std::string(n, ' '), larga.size(), false}));
    EXPECT_EQ(lineas[1], (tLeida{std::string(n, ' '), 100000, true}));
    EXPECT_EQ(lineas[2].texto, "fin");
}

// A CR LF pair split between two reads is one line end.
TEST_F(LectorLineas, UnCrLfPartidoEntreDosLecturas)
{
    // The test expects one line of length 65535 and then "b", with no empty line from the CR and
    // LF being seen apart.
    const std::string primera(65535, 'a');
    const auto lineas = Lee(primera + "\r\nb");
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].longitud, 65535u);
    EXPECT_EQ(lineas[1].texto, "b");
}

TEST_F(LectorLineas, FallosDeApertura)
{
    // A missing file is not open. For a folder, the test requires only that Siguiente report
    // Fallo.
    EXPECT_FALSE(tLectorLineas(Ruta("no-existe")).Abierto());
    std::filesystem::create_directory(Ruta("carpeta"));
    tLectorLineas lector(Ruta("carpeta"));
    EXPECT_EQ(lector.Siguiente(), tLectorLineas::tLectura::Fallo);
}

} // namespace
