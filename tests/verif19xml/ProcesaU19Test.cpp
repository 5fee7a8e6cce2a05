// A pain.008 file through the engine's entry point: filtered, normalised,
// verified, and its reports left beside it.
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

} // namespace
