#include <algorithm>
#include <ctime>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/entry/Zentoria_DLL.h"
#include "tests/fixtures/Presentacion19S.h"
#include "tests/fixtures/Presentacion34S.h"
#include "tests/support/Ficheros.h"

namespace {

// The entry point with the delivered settings folder: the processing date is
// today, so the collection date lies in the past to stay clear of the
// far-ahead warnings.
class Entrada19STest : public ConCarpetaTemporal {
protected:
    bool Procesa(const std::string& contenido)
    {
        EscribeFichero(Ruta("remesa.c19"), contenido);
        return ProcesaFichero(Ruta("remesa.c19"), "remesa.c19", "E19S", kCarpetaPub, Carpeta(), "0", "1000");
    }
};

class Entrada34STest : public ConCarpetaTemporal {
protected:
    bool Procesa(const std::string& contenido)
    {
        EscribeFichero(Ruta("remesa.c34"), contenido);
        return ProcesaFichero(Ruta("remesa.c34"), "remesa.c34", "E34S", kCarpetaPub, Carpeta(), "0", "1000");
    }
};

TEST_F(Entrada19STest, UnaPresentacionValidaPasaYDejaSuResumen)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(1250).Adeudo(300);
    EXPECT_TRUE(Procesa(p.Texto()));
    EXPECT_EQ(LeeFichero(Ruta("remesa.c19.txt")), "");
    EXPECT_FALSE(LeeFichero(Ruta("remesa.c19(Dat).txt")).empty());
}

// The filter leaves what a clerk's program may add and the norm allows: the
// e-mail of a contact record (only the record's own warning 565 is left) and a
// byte-order mark before the file (an adjustment).
TEST_F(Entrada19STest, ElCorreoDelRegistroDeContactoYUnaMarcaDeOrdenDeBytesPasan)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(1250).Contacto();
    Procesa(p.Texto());
    EXPECT_THAT(LeeHallazgos(Ruta("remesa.c19.txt")), ::testing::ElementsAre(::testing::Field(&tHallazgo::codigo, 565)));

    tPresentacion19 q;
    q.Acreedor(0, "20240105").Adeudo(1250);
    EXPECT_TRUE(Procesa("\xEF\xBB\xBF" + q.Texto()));
    EXPECT_EQ(LeeFichero(Ruta("remesa.c19")), q.Texto());
    EXPECT_EQ(LeeFichero(Ruta("remesa.c19(Ajuste).txt")), "- SE HAN ELIMINADO CARACTERES SUPERFLUOS DEL INICIO\r\n");
}

TEST_F(Entrada19STest, UnIbanErroneoHaceFallarLaRemesa)
{
    tPresentacion19 p;
    p.Acreedor(0, "20240105").Adeudo(1250);
    // The debtor's IBAN starts at column 404; its last digit changed.
    Pon(p.Linea(p.UltimaLinea()), 427, "2");
    EXPECT_FALSE(Procesa(p.Texto()));
    EXPECT_NE(LeeFichero(Ruta("remesa.c19.txt")), "");
}

// The entry point hands the verifier today's date: a collection 40 days
// ahead is too far.
TEST_F(Entrada19STest, LaFechaDeProcesoEsLaDeHoy)
{
    const std::time_t dentroDe40Dias = std::time(nullptr) + 40 * 24 * 60 * 60;
    std::tm local{};
    localtime_r(&dentroDe40Dias, &local);
    char cobro[16];
    std::strftime(cobro, sizeof cobro, "%Y%m%d", &local);
    tPresentacion19 p;
    p.Acreedor(0, cobro).Adeudo(1250);
    Procesa(p.Texto());
    const auto hallazgos = LeeHallazgos(Ruta("remesa.c19.txt"));
    EXPECT_TRUE(std::ranges::any_of(hallazgos, [](const tHallazgo& h) { return h.codigo == 537; }));
}

TEST_F(Entrada34STest, UnFicheroValidoPasaYDejaSuResumen)
{
    tPresentacion34 p;
    p.BloqueSct().Transferencia(1250).IdentificacionOrdenante().IdentificacionBeneficiario().Referencias();
    p.BloqueOtr().Transferencia(990000).OpcionalOtra();
    p.BloqueChq().Transferencia(45000).OpcionalCheque();
    EXPECT_TRUE(Procesa(p.Texto()));
    EXPECT_EQ(LeeFichero(Ruta("remesa.c34.txt")), "");
    EXPECT_EQ(LeeFichero(Ruta("remesa.c34(Dat).txt")).substr(137, 4), "3414");
}

TEST_F(Entrada34STest, UnIbanErroneoHaceFallarLaRemesa)
{
    tPresentacion34 p;
    p.BloqueSct().Transferencia(1250);
    // The beneficiary's IBAN starts at column 50; its last digit changed.
    Pon(p.Linea(3), 73, "2");
    EXPECT_FALSE(Procesa(p.Texto()));
    EXPECT_NE(LeeFichero(Ruta("remesa.c34.txt")).find(";317;"), std::string::npos);
}

} // namespace
