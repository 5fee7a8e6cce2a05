#include <filesystem>

#include <gtest/gtest.h>

#include "tests/verif19xml/Verifica19.h"

namespace {

using Recorrido19Xml = ConVerificador19;

TEST_F(Recorrido19Xml, UnaRemesaValidaPasaSinHallazgosYDejaSuResumen)
{
    const tVerificacion19 v = Verifica(tRemesa19());
    EXPECT_TRUE(v.resultado) << ComoTexto(v.avisos);
    EXPECT_TRUE(v.avisos.empty()) << ComoTexto(v.avisos);
    EXPECT_EQ(v.resumen, "ZENTORIA PAGOS SL;ES82000B87654323;5;15100\r\n"
                         "ACREEDOR UNO SL;ES9121000418450200051332;" +
                             FechaDentroDe(30) +
                             ";3;6050\r\n"
                             "ACREEDOR DOS SA;ES7620770024003102575766;" +
                             FechaDentroDe(30) + ";2;9050\r\n");
    EXPECT_EQ(v.documentos, 2);
    EXPECT_EQ(v.centimos, 9050);
    EXPECT_FALSE(std::filesystem::exists(Ruta("remesa.xml.txt")));
}

} // namespace
