// A pain.008 file through the engine's entry point: filtered, normalised,
// verified, and its reports left beside it.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/entry/Zentoria_DLL.h"
#include "tests/verif19xml/Remesa19.h"
#include "tests/support/Ficheros.h"

namespace {

class ProcesaU19 : public ConCarpetaTemporal {
protected:
    bool Procesa(const tRemesa19& remesa)
    {
        // As a user's file: on one line, normalised by the engine itself.
        remesa.Escribe(Ruta("remesa.xml"));
        std::string texto = LeeFichero(Ruta("remesa.xml"));
        std::erase(texto, '\r');
        std::erase(texto, '\n');
        EscribeFichero(Ruta("remesa.xml"), texto);
        return ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U19", kCarpetaPub, Carpeta(), "0", "1000");
    }
};

TEST_F(ProcesaU19, UnaRemesaValidaPasaYDejaSuResumen)
{
    EXPECT_TRUE(Procesa(tRemesa19()));
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml(Dat).txt")).substr(0, 44), "ZENTORIA PAGOS SL;ES82000B87654323;5;15100\r\n");
    EXPECT_FALSE(std::filesystem::exists(Ruta("remesa.xml.txt")));
}

// A CDATA section is read as the text it holds, so the file stays valid.
TEST_F(ProcesaU19, UnIdentificadorEnUnaSeccionCdataPasa)
{
    tRemesa19 remesa;
    remesa.Cabecera().Set_MsgId("<![CDATA[ZENTORIA-REMESA-0001]]>");
    remesa.Escribe(Ruta("remesa.xml"));
    std::string texto = LeeFichero(Ruta("remesa.xml"));
    const std::string escapado = "&lt;![CDATA[ZENTORIA-REMESA-0001]]&gt;";
    ASSERT_NE(texto.find(escapado), std::string::npos);
    texto.replace(texto.find(escapado), escapado.size(), "<![CDATA[ZENTORIA-REMESA-0001]]>");
    EscribeFichero(Ruta("remesa.xml"), texto);
    EXPECT_TRUE(ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U19", kCarpetaPub, Carpeta(), "0", "1000"));
    EXPECT_NE(LeeFichero(Ruta("remesa.xml")).find("<MsgId>ZENTORIA-REMESA-0001</MsgId>"), std::string::npos);
}

TEST_F(ProcesaU19, UnaRemesaConHallazgosNoPasaYLosEscribeConSuLinea)
{
    tRemesa19 remesa;
    remesa.Cabecera().Set_NbOfTxs("05");
    EXPECT_FALSE(Procesa(remesa));
    const std::string linea = NumeroLinea(LeeFichero(Ruta("remesa.xml")), "<NbOfTxs>05</NbOfTxs>");
    ASSERT_NE(linea, "");
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml.txt")).substr(0, 15 + linea.size()), "ERROR;1210;" + linea + ";El ");
}

// A file of exactly the threshold after filtering is verified whole; one byte
// more is verified in parts. The header's finding tells which: a whole file
// gives it its line, a split one gives line 0.
TEST_F(ProcesaU19, ElUmbralSeCuentaEnBytesExactos)
{
    constexpr std::size_t kUmbral = 1048576;
    tRemesa19 remesa;
    remesa.AnadeAdeudos(0, 1500);
    remesa.Cabecera().Set_NbOfTxs(std::string("0").append(remesa.Cabecera().Get_NbOfTxs()));
    // The file as the engine leaves it, and what filtering it once more adds
    // (the filter ends the text with a line end of its own).
    const auto filtra = [this] {
        ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U19", kCarpetaPub, Carpeta(), "0", "1000");
        return LeeFichero(Ruta("remesa.xml"));
    };
    remesa.Escribe(Ruta("remesa.xml"));
    const std::string texto = filtra();
    const std::size_t crece = filtra().size() - texto.size();
    ASSERT_LT(texto.size() + crece, kUmbral);

    // Remittance texts lengthened (each stays within its 140 characters) up to the size wanted.
    const auto conTamano = [&texto](std::size_t tamano) {
        std::string relleno = texto;
        std::size_t falta = tamano - texto.size();
        for (std::size_t pos = relleno.find("<Ustrd>"); falta > 0; pos = relleno.find("<Ustrd>", pos + 1)) {
            const std::size_t cuantos = std::min<std::size_t>(falta, 100);
            relleno.insert(pos + 7, cuantos, 'X');
            falta -= cuantos;
        }
        return relleno;
    };
    for (const auto& [tamano, lineaEsperada] : {std::pair{kUmbral, std::string("7")}, std::pair{kUmbral + 1, std::string("0")}}) {
        EscribeFichero(Ruta("remesa.xml"), conTamano(tamano - crece));
        std::filesystem::remove(Ruta("remesa.xml.txt"));
        EXPECT_FALSE(ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U19", kCarpetaPub, Carpeta(), "1", "1000"));
        ASSERT_EQ(std::filesystem::file_size(Ruta("remesa.xml")), tamano) << "size after filtering";
        EXPECT_EQ(LeeFichero(Ruta("remesa.xml.txt")).substr(0, 12 + lineaEsperada.size()),
                  "ERROR;1210;" + lineaEsperada + ";")
            << tamano;
    }
}

} // namespace
