// A credit-transfer file through the engine's entry point, as the desktop
// program hands it over: filtered, re-broken and verified by norm "U34".
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/entry/Zentoria_DLL.h"
#include "tests/verif34xml/Verifica34.h"

namespace {

class ProcesaU34 : public ConCarpetaTemporal {
protected:
    bool Procesa(const tRemesa34& remesa)
    {
        remesa.Escribe(Ruta("remesa.xml"));
        // The remittance is written to disk first because ProcesaFichero reads it from that path.
        // Its outputs land in Carpeta() and are named after the second argument: the summary
        // "remesa.xml(Dat).txt" and the findings "remesa.xml.txt".
        return ProcesaFichero(Ruta("remesa.xml"), "remesa.xml", "U34", kCarpetaPub, Carpeta(), "0", "1000");
    }
};

TEST_F(ProcesaU34, UnaRemesaValidaPasaConSuResumenYSinHallazgos)
{
    EXPECT_TRUE(Procesa(tRemesa34()));
    EXPECT_NE(LeeFichero(Ruta("remesa.xml(Dat).txt")).find("ZENTORIA PAGOS SL;B12345674000;7;300150\r\n"),
              std::string::npos);
    // A file with no findings leaves no findings file.
    EXPECT_FALSE(std::filesystem::exists(Ruta("remesa.xml.txt")));
}

TEST_F(ProcesaU34, UnIbanErroneoQuedaEnElFicheroDeHallazgosConSuLinea)
{
    tRemesa34 remesa;
    remesa.Transferencia(0, 1).Get_CdtrAcct().Get_Id().Set_IBAN("DE88370400440532013000");
    EXPECT_FALSE(Procesa(remesa));
    const std::string hallazgos = LeeFichero(Ruta("remesa.xml.txt"));
    // The line is looked up in the written text, so a change in the fixture's layout does not
    // break the test.
    const std::string linea = NumeroLinea(LeeFichero(Ruta("remesa.xml")), "<IBAN>DE88370400440532013000</IBAN>");
    // rfind with position 0 only matches at the start, so the first finding must be this ERROR
    // with code 2039 at the IBAN's line.
    EXPECT_EQ(hallazgos.rfind("ERROR;2039;" + linea + ";", 0), 0u) << hallazgos;
    // Some row ends in marker "1", the first block's, where the changed transfer sits.
    EXPECT_NE(hallazgos.find(";1\r\n"), std::string::npos) << hallazgos;
}

} // namespace
