/*
 * Tests VerificaFichero, which reads a remittance file, identifies its norm, copies it under a
 * name without blanks into a working folder and calls the engine through a tLlamadaMotor callback.
 * It then turns the report files the engine leaves into a tResultadoVerificacion. tMotorSimulado
 * stands in for that callback: it records the arguments, overwrites the copy and writes only the
 * reports its fields ask for, so each test sets those fields before calling Verifica. When
 * ajustes.carpetaInformes is set, reports, the page and any adjusted copy are kept there under the
 * user's original name. DevuelveNombreCopiaAjustada and BuscaNombresQueChocan are checked on their
 * own, without the engine.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <new>
#include <optional>
#include <string>

#include "client/CopiaDeTrabajo.h"
#include "client/VerificaFichero.h"
#include "shared/Codificacion.h"
#include "tests/support/Ficheros.h"

namespace fs = std::filesystem;

namespace {

// A minimal pain.008 document; its namespace is enough for the norm to be read as U19. kN1914 is
// just the header line of a flat file, read as E19S CORE.
const std::string kPain008 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\n"
    "<CstmrDrctDbtInitn/>\n</Document>\n";
const std::string kN1914 = "0119143001ES12000B12345678\r\n";

// Stands in for the engine: remembers how it was called, rewrites the file it
// is given (as the filter does) and leaves the report files it is told to.
struct tMotorSimulado {
    // The engine's return value. The verdict cases show that true gives Correcta even when a
    // findings file holds warnings.
    bool resultado = false;
    std::string hallazgos;                 // findings file; none when empty
    bool escribeResumen = false;
    bool resumenEnSalidaPlana = false;     // flat summary in the output folder
    std::string filtrado;                  // filter report; none when empty
    std::string ajuste;                    // adjustment report; none when empty
    bool sinMemoria = false;               // the call runs out of memory
    std::optional<tArgumentosMotor> recibidos;

    tLlamadaMotor Llamada()
    {
        return [this](const tArgumentosMotor& a) {
            recibidos = a;
            // The copy is overwritten first, and the filter and adjustment reports are written
            // before the out-of-memory throw, so a failing call still leaves files for the cleanup
            // test to see removed.
            EscribeFichero(a.Fichero, "filtrado");
            if (!filtrado.empty()) EscribeFichero(a.Fichero + "(Filtrado).txt", filtrado);
            if (!ajuste.empty()) EscribeFichero(a.Fichero + "(Ajuste).txt", ajuste);
            if (sinMemoria) throw std::bad_alloc();
            if (!hallazgos.empty()) EscribeFichero(a.Fichero + ".txt", hallazgos);
            // The summary goes either beside the copy or into DirSalidaPlano under NombreFichero,
            // the two places the saving test covers.
            if (escribeResumen)
                EscribeFichero((resumenEnSalidaPlana ? a.DirSalidaPlano + a.NombreFichero : a.Fichero) + "(Dat).txt",
                               "resumen");
            return resultado;
        };
    }
};

class VerificaFicheroTest : public ConCarpetaTemporal {
protected:
    tResultadoVerificacion Verifica(const std::string& nombre, const std::string& contenido)
    {
        EscribeFichero(Ruta(nombre), contenido);
        return VerificaFichero(Ruta(nombre), ajustes, motor.Llamada());
    }

    // No reports folder is set until a test assigns carpetaInformes; the split limits travel as
    // text.
    tAjustesVerificacion ajustes{"/pub/", {}, "20", "500"};
    tMotorSimulado motor;
};

TEST_F(VerificaFicheroTest, LlamaAlMotorConUnaCopiaSinBlancosEnUnaCarpetaPropia)
{
    // The blanks go from the name ("mi remesa de enero.xml" gives "miremesadeenero.xml"), and the
    // copy sits in a folder other than the user's.
    Verifica("mi remesa de enero.xml", kPain008);
    ASSERT_TRUE(motor.recibidos);
    const tArgumentosMotor& a = *motor.recibidos;
    EXPECT_EQ(a.NombreFichero, "miremesadeenero.xml");
    EXPECT_EQ(fs::path(a.Fichero).filename(), a.NombreFichero);
    EXPECT_NE(fs::path(a.Fichero).parent_path(), carpeta_);
    EXPECT_EQ(a.Norma, "U19");
    EXPECT_EQ(a.rutaPub, "/pub/");
    EXPECT_EQ(a.tamanoPartix, "20");
    EXPECT_EQ(a.documentosPartix, "500");
    // The output folder may not sit inside the copy's folder: the engine takes
    // every sub-folder there for a part of a split file.
    ASSERT_TRUE(a.DirSalidaPlano.ends_with("/"));
    EXPECT_FALSE(fs::path(a.DirSalidaPlano).string().starts_with(fs::path(a.Fichero).parent_path().string() + "/"));

    // The working folder is gone and the user's file is untouched.
    EXPECT_FALSE(fs::exists(fs::path(a.Fichero).parent_path()));
    EXPECT_FALSE(fs::exists(fs::path(a.DirSalidaPlano)));
    EXPECT_EQ(LeeFichero(Ruta("mi remesa de enero.xml")), kPain008);
}

struct tCasoVeredicto {
    const char* nombre;
    bool resultadoMotor;
    std::string hallazgos;
    bool escribeResumen;
    tVeredicto esperado;
};

// true wins even over a warning. With false, warnings alone give CorrectaConAvisos and one ERROR
// line gives Erronea. false with no findings, or with a findings file holding only a blank line,
// gives Erronea.
const tCasoVeredicto kCasosVeredicto[] = {
    {"CorrectaSinInformes", true, "", false, tVeredicto::Correcta},
    {"CorrectaAunqueAvise", true, "AVISO;1035;4;Aviso;1\r\n", true, tVeredicto::Correcta},
    {"SoloAvisos", false, "AVISO;1035;4;Aviso;1\r\nAVISO;1036;9;Otro;1\r\n", true, tVeredicto::CorrectaConAvisos},
    {"UnErrorEntreAvisos", false, "AVISO;1035;4;Aviso;1\r\nERROR;1210;2;Error;0\r\n", true, tVeredicto::Erronea},
    {"FalloSinInformes", false, "", false, tVeredicto::Erronea},
    {"FalloConResumenSinHallazgos", false, "", true, tVeredicto::Erronea},
    {"FicheroDeHallazgosEnBlanco", false, "\r\n", true, tVeredicto::Erronea},
};

// Lets gtest print a case by its name; the instantiation's naming lambda uses the same name.
void PrintTo(const tCasoVeredicto& caso, std::ostream* salida) { *salida << caso.nombre; }

class VeredictoTabla : public VerificaFicheroTest, public ::testing::WithParamInterface<tCasoVeredicto> {};

TEST_P(VeredictoTabla, SaleDelResultadoYDeLosHallazgos)
{
    const tCasoVeredicto& caso = GetParam();
    motor.resultado = caso.resultadoMotor;
    motor.hallazgos = caso.hallazgos;
    motor.escribeResumen = caso.escribeResumen;
    EXPECT_EQ(Verifica("r.xml", kPain008).veredicto, caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, VeredictoTabla, ::testing::ValuesIn(kCasosVeredicto),
                         [](const ::testing::TestParamInfo<tCasoVeredicto>& caso) { return std::string(caso.param.nombre); });

TEST_F(VerificaFicheroTest, LosHallazgosPlanosSalenOrdenadosPorRegistro)
{
    // Flat findings read type;code;text;row;column. The row-1204 finding is written first, but
    // code 030 (row 15) comes first in the result. "1.204     " gives "1204" and "71  " gives
    // "71".
    motor.hallazgos = "E;281;Total;1.204     ;71  ;B1;;;\r\nA;030;Aviso;15        ;3   ;B1;;;\r\n";
    const tResultadoVerificacion resultado = Verifica("r.txt", kN1914);
    EXPECT_EQ(resultado.norma, "E19S");
    EXPECT_EQ(resultado.modalidad, "CORE");
    ASSERT_EQ(resultado.hallazgos.size(), 2u);
    EXPECT_EQ(resultado.hallazgos[0].codigo, "030");
    EXPECT_EQ(resultado.hallazgos[1].fila, "1204");
    EXPECT_EQ(resultado.hallazgos[1].columna, "71");
}

TEST_F(VerificaFicheroTest, GuardaLosInformesConElNombreOriginal)
{
    const fs::path informes = carpeta_ / "informes";
    fs::create_directory(informes);
    ajustes.carpetaInformes = informes;
    // A report the previous run left and this one does not write.
    EscribeFichero(informes / "mi remesa.txt(Filtrado).txt", "viejo");
    motor.hallazgos = "ERROR;030;0;Sin registros;0\r\n";
    motor.escribeResumen = true;
    motor.resumenEnSalidaPlana = true;

    const tResultadoVerificacion resultado = Verifica("mi remesa.txt", kN1914);
    EXPECT_TRUE(resultado.informesGuardados);
    EXPECT_EQ(LeeFichero(informes / "mi remesa.txt.txt"), motor.hallazgos);
    EXPECT_EQ(LeeFichero(informes / "mi remesa.txt(Dat).txt"), "resumen");
    EXPECT_FALSE(fs::exists(informes / "mi remesa.txt(Filtrado).txt"));
    // The page is built from the summary, wherever the engine left it.
    EXPECT_NE(LeeFichero(informes / "mi remesa.txt.html").find("LA REMESA ES ERR\xD3NEA"), std::string::npos);
    // Exactly three files remain: findings, summary and page.
    EXPECT_EQ(std::distance(fs::directory_iterator(informes), fs::directory_iterator()), 3);
    EXPECT_EQ(resultado.resumen, std::vector<std::string>{"resumen"});
}

TEST_F(VerificaFicheroTest, NormaDesconocidaNoLlamaAlMotor)
{
    const tResultadoVerificacion resultado = Verifica("notas.txt", "Lista de la compra\nleche\n");
    EXPECT_EQ(resultado.veredicto, tVeredicto::NormaDesconocida);
    EXPECT_EQ(resultado.norma, "DESC");
    EXPECT_EQ(resultado.motivo,
              "la línea 1 no es la cabecera de un fichero de Norma 19.14 ni de Norma 34.14: Lista de la compra");
    EXPECT_FALSE(motor.recibidos);
}

// The filter report as the engine writes it, after its heading.
const std::string kFiltrado = "  * FILTRADO DE CARACTERES *\r\n\r\nPos.(Dec) Pos.(HEX) CARACTER (HEX)\r\n"
                              "--------- --------- --\r\n00000123  0000007B  D1\r\n00000200  000000C8  E9\r\n";
// Each byte line of kFiltrado becomes an adjustment positioned from its decimal column (123, 200).
// kAjuste's line loses its leading "- ".
const std::string kAjuste = "- SE HAN ELIMINADO COMENTARIOS DEL FICHERO XML\r\n";

TEST_F(VerificaFicheroTest, UnFicheroAjustadoEsCorrectoConAvisosYSeGuardaSuCopiaAjustada)
{
    const fs::path informes = carpeta_ / "informes";
    fs::create_directory(informes);
    ajustes.carpetaInformes = informes;
    motor.resultado = true;
    motor.filtrado = kFiltrado;
    motor.ajuste = kAjuste;

    // A true result with adjustments gives CorrectaConAvisos. The adjustment report's line comes
    // first, without a position, then one entry per filter line.
    const tResultadoVerificacion resultado = Verifica("r 1.xml", kPain008);
    EXPECT_EQ(resultado.veredicto, tVeredicto::CorrectaConAvisos);
    ASSERT_EQ(resultado.ajustes.size(), 3u);
    EXPECT_EQ(resultado.ajustes[0].descripcion, "SE HAN ELIMINADO COMENTARIOS DEL FICHERO XML");
    EXPECT_FALSE(resultado.ajustes[0].posicion);
    EXPECT_EQ(resultado.ajustes[1].posicion, 123u);
    EXPECT_EQ(resultado.ajustes[2].descripcion, "carácter no admitido en la posición 200 (byte E9)");
    // What the engine verified is kept under a name of its own; the user's file is untouched.
    EXPECT_EQ(resultado.copiaAjustada, informes / "r 1.xml(Ajustado).xml");
    EXPECT_EQ(LeeFichero(resultado.copiaAjustada), "filtrado");
    EXPECT_EQ(resultado.informesAjuste,
              (std::vector<fs::path>{informes / "r 1.xml(Filtrado).txt", informes / "r 1.xml(Ajuste).txt"}));
    EXPECT_EQ(LeeFichero(Ruta("r 1.xml")), kPain008);

    // Verified again without adjustments: the earlier copy is not left as if current.
    motor.filtrado.clear();
    // A second run without adjustments reports none and deletes the adjusted copy left by the
    // first run.
    motor.ajuste.clear();
    const tResultadoVerificacion limpia = Verifica("r 1.xml", kPain008);
    EXPECT_EQ(limpia.veredicto, tVeredicto::Correcta);
    EXPECT_TRUE(limpia.ajustes.empty());
    EXPECT_TRUE(limpia.copiaAjustada.empty());
    EXPECT_FALSE(fs::exists(informes / "r 1.xml(Ajustado).xml"));
}

TEST_F(VerificaFicheroTest, LosAjustesNoMejoranUnVeredictoPeor)
{
    // An ERROR keeps the verdict at Erronea; the adjustment is still listed and copiaAjustada
    // stays empty.
    motor.ajuste = kAjuste;
    motor.hallazgos = "ERROR;1210;2;Error;0\r\n";
    const tResultadoVerificacion resultado = Verifica("r.xml", kPain008);
    EXPECT_EQ(resultado.veredicto, tVeredicto::Erronea);
    EXPECT_EQ(resultado.ajustes.size(), 1u);
    EXPECT_TRUE(resultado.copiaAjustada.empty());
}

// A failure on the way is the file's result, and its working folder goes.
TEST_F(VerificaFicheroTest, SinMemoriaElFicheroFallaSoloYSinDejarNada)
{
    // The simulated engine throws bad_alloc after writing the copy. VerificaFichero turns that
    // into Ilegible with a reason and still removes the working folder.
    motor.sinMemoria = true;
    const tResultadoVerificacion resultado = Verifica("r.xml", kPain008);
    EXPECT_EQ(resultado.veredicto, tVeredicto::Ilegible);
    EXPECT_EQ(resultado.motivo, "no hay memoria suficiente");
    ASSERT_TRUE(motor.recibidos);
    EXPECT_FALSE(fs::exists(fs::path(motor.recibidos->Fichero).parent_path()));
}

TEST_F(VerificaFicheroTest, UnFicheroIlegibleNoLlamaAlMotor)
{
    // A missing file, a directory, the temporary folder itself, an endless device and a FIFO all
    // give Ilegible without the engine being called.
    fs::create_directory(carpeta_ / "carpeta.xml");
    ASSERT_EQ(::mkfifo(Ruta("tuberia.xml").c_str(), 0600), 0);
    for (const std::string& ruta :
         {Ruta("no-existe.xml"), Ruta("carpeta.xml"), Carpeta(), std::string("/dev/zero"), Ruta("tuberia.xml")}) {
        EXPECT_EQ(VerificaFichero(ruta, ajustes, motor.Llamada()).veredicto, tVeredicto::Ilegible) << ruta;
        EXPECT_FALSE(motor.recibidos) << ruta;
    }
}

TEST_F(VerificaFicheroTest, UnNombreLargoSeAcortaParaQueQuepanLosNombresDeLosInformes)
{
    // 250 bytes: "(Filtrado).txt" after it would pass the file system's 255.
    std::string largo;
    // 123 two-byte characters make 246 bytes, plus ".xml" gives 250. The name passed on must be
    // 241 bytes or fewer, keep ".xml" and not split a character.
    for (int i = 0; i < 123; ++i) largo += "\xC3\xB1";
    Verifica(largo + ".xml", kPain008);
    ASSERT_TRUE(motor.recibidos);
    const std::string& nombre = motor.recibidos->NombreFichero;
    EXPECT_LE(nombre.size() + std::string_view("(Filtrado).txt").size(), 255u);
    EXPECT_TRUE(nombre.ends_with(".xml")) << nombre;
    EXPECT_TRUE(EsUtf8Valido(nombre)) << nombre;
}

TEST_F(VerificaFicheroTest, UnNombreQueNoEsUtf8LlegaAlMotorComoTextoValido)
{
    // The lone byte is not valid UTF-8; the engine receives the valid two-byte character expected
    // here instead.
    Verifica("remesa\xf1.xml", kPain008);
    ASSERT_TRUE(motor.recibidos);
    EXPECT_EQ(motor.recibidos->NombreFichero, "remesañ.xml");
}

// With --out every file's reports and adjusted copy are kept under its own
// name plus a suffix: two names can still meet.
TEST(BuscaNombresQueChocan, DosFicherosQueEscribiriaNElMismoNombre)
{
    // "(Ajustado)" goes before the extension, or at the end when the name has none.
    EXPECT_EQ(DevuelveNombreCopiaAjustada("r.xml"), "r.xml(Ajustado).xml");
    EXPECT_EQ(DevuelveNombreCopiaAjustada("remesa"), "remesa(Ajustado)");
    // None of these five names produces a report name another would also produce, even those built
    // from another name plus a suffix.
    EXPECT_FALSE(BuscaNombresQueChocan({"a.xml", "b.xml", "a.xml.txt(Dat)", "r.xml(Ajustado).xml", "r.xml"}));

    // The findings file of "r.xml(Dat)" is also the summary of "r.xml". The result gives the
    // shared name and both inputs in list order.
    const std::optional<tNombresQueChocan> choque = BuscaNombresQueChocan({"x.xml", "r.xml", "r.xml(Dat)"});
    ASSERT_TRUE(choque);
    EXPECT_EQ(choque->nombre, "r.xml(Dat).txt");
    EXPECT_EQ(choque->primero, "r.xml");
    EXPECT_EQ(choque->segundo, "r.xml(Dat)");
    // Two equal names collide on the findings file, and the findings of "r(Filtrado)" collide with
    // the filter report of "r".
    EXPECT_EQ(BuscaNombresQueChocan({"r.s19", "r.s19"})->nombre, "r.s19.txt");
    EXPECT_EQ(BuscaNombresQueChocan({"r(Filtrado)", "r"})->nombre, "r(Filtrado).txt");
}

} // namespace
