// The verification window's decisions, without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "desktop/verify/LogicaVerificar.h"
#include "tests/support/Ficheros.h"

namespace fs = std::filesystem;

namespace {

// Each case pairs a file size with a split threshold given as text, and the two answers expected.
// The slow warning appears only when the file is not split. With threshold "20", 25 megabytes
// exceeds it and is split, so there is no warning, while exactly 20 megabytes does not exceed it.
// The slow boundary is strict: kTamanoAvisoLento itself gives no warning and one byte more does.
TEST(LogicaVerificar, AvisosDeTamanoSoloSinPartir)
{
    const struct {
        std::uintmax_t tamano;
        const char* umbral;
        bool aviso;
        bool supera;
    } casos[] = {
        {25 * kBytesPorMegabyte, "0", true, false},
        {kTamanoAvisoLento, "0", false, false},
        {kTamanoAvisoLento + 1, "0", true, false},
        {2 * kBytesPorMegabyte, "0", false, false},
        {25 * kBytesPorMegabyte, "20", false, true},
        {20 * kBytesPorMegabyte, "20", false, false},
        // Not a whole number: never split, as the engine reads it.
        {25 * kBytesPorMegabyte, "veinte", true, false},
    };
    // The stream output names the failing case's size and threshold.
    for (const auto& caso : casos) {
        EXPECT_EQ(CompruebaAvisoLento(caso.tamano, caso.umbral), caso.aviso) << caso.tamano << " " << caso.umbral;
        EXPECT_EQ(SuperaTamanoPartix(caso.tamano, caso.umbral), caso.supera) << caso.tamano << " " << caso.umbral;
    }
}

// A row shortens the type word to its first letter. For XML (second argument true) the column
// field is left out, giving type, code, line and description. Flat rows keep the column between
// line and description. The sixth field appears in neither row.
TEST(LogicaVerificar, FilasDeLaListaSegunLaNorma)
{
    const tHallazgo xml{"ERROR", "1210", "5", "", "ceros", "0"};
    EXPECT_EQ(DevuelveSubElementos(xml, true), (std::vector<std::string>{"E", "1210", "5", "ceros"}));
    const tHallazgo plano{"AVISO", "536", "15", "3", "fecha lejana", ""};
    EXPECT_EQ(DevuelveSubElementos(plano, false), (std::vector<std::string>{"A", "536", "15", "3", "fecha lejana"}));

    // The message depends on how many rows are checked: none, or more than one, gives a complaint;
    // exactly one gives no message.
    EXPECT_EQ(DevuelveMensajeSeleccion(0), "Debe seleccionar un error");
    EXPECT_EQ(DevuelveMensajeSeleccion(1), "");
    EXPECT_EQ(DevuelveMensajeSeleccion(2), "No puede seleccionar más de un error");

    // Each norm code maps to the extension of its remittance file; DESC maps to txt.
    for (const auto& [norma, extension] : {std::pair{"U19", "xml"}, std::pair{"U34", "xml"}, std::pair{"E34S", "s34"},
                                          std::pair{"E19S", "s19"}, std::pair{"DESC", "txt"}})
        EXPECT_EQ(DevuelveExtensionRemesa(norma), extension);
}

// The lookup stands in for a program search and finds only kate and code. A known editor named by
// the first argument wins over the second, and it is recognised by its file name, as
// "/usr/bin/gedit" shows. With neither argument naming an editor, kate is chosen over code. When
// the lookup finds nothing, the program is xdg-open.
TEST(LogicaVerificar, EditorPorDefecto)
{
    const std::set<std::string> enPath{"kate", "code"};
    const auto busca = [&enPath](const std::string& programa) { return enPath.contains(programa); };
    EXPECT_EQ(DevuelvePlantillaEditorPorDefecto("/usr/bin/gedit", "vi", busca).argumentosPosicion,
              "+{linea}:{columna} {fichero}");
    EXPECT_EQ(DevuelvePlantillaEditorPorDefecto(nullptr, "emacs", busca).argumentosPosicion, "+{linea} {fichero}");
    const tPlantillaEditor kate = DevuelvePlantillaEditorPorDefecto("", nullptr, busca);
    EXPECT_EQ(kate.programa, "kate");
    EXPECT_EQ(kate.argumentosPosicion, "-l {linea} -c {columna} {fichero}");
    EXPECT_EQ(DevuelvePlantillaEditorPorDefecto(nullptr, nullptr, [](const std::string&) { return false; }).programa,
              "xdg-open");
}

TEST(LogicaVerificar, OrdenDelEditorUnArgumentoPorPalabra)
{
    // The third member is the template used when no position is given.
    const tPlantillaEditor kate{"kate", "-l {linea} -c {columna} {fichero}", "{fichero}"};
    const std::string ruta = "/home/ana/Mis remesas/{linea} enero.s19";
    // The template is split into words before the placeholders are filled, so each word is one
    // argument. The path stays a single argument despite its blanks, and the "{linea}" inside it
    // is kept as written, not filled again.
    EXPECT_EQ(DevuelveOrdenEditor(kate, ruta, "15", "3").argumentos,
              (std::vector<std::string>{"-l", "15", "-c", "3", ruta}));
    // XML findings have a line only.
    EXPECT_EQ(DevuelveOrdenEditor(kate, ruta, "1204", std::nullopt).argumentos,
              (std::vector<std::string>{"-l", "1204", "-c", "1", ruta}));
    // With neither line nor column, the third template is used and the path is the only argument.
    EXPECT_EQ(DevuelveOrdenEditor(kate, ruta, std::nullopt, std::nullopt).argumentos, std::vector<std::string>{ruta});
    const tPlantillaEditor code{"code", "-g  {fichero}:{linea}:{columna}", "{fichero}"};
    EXPECT_EQ(DevuelveOrdenEditor(code, "/t/r.xml", "7", std::nullopt).argumentos,
              (std::vector<std::string>{"-g", "/t/r.xml:7:1"}));
}

// Splitting follows shell quoting. Single quotes keep everything literal. Inside double quotes a
// backslash escapes only a quote or a backslash, so "\x" keeps its backslash. Outside quotes a
// backslash escapes the next character. Adjacent quoted and bare pieces join into one word, ''
// yields an empty word, an unclosed quote runs to the end, and an empty line yields no words.
TEST(LogicaVerificar, PalabrasComoLasDivideUnaShell)
{
    const struct {
        const char* linea;
        std::vector<std::string> palabras;
    } casos[] = {
        {"code --wait", {"code", "--wait"}},
        {"  gedit   -s  ", {"gedit", "-s"}},
        {"'/opt/Mi Editor/bin/ed' -n", {"/opt/Mi Editor/bin/ed", "-n"}},
        {R"("/opt/Mi Editor/ed" "a\"b\\c\x")", {"/opt/Mi Editor/ed", R"(a"b\c\x)"}},
        {R"(/opt/Mi\ Editor/ed)", {"/opt/Mi Editor/ed"}},
        {"emacsclient -c -a ''", {"emacsclient", "-c", "-a", ""}},
        {"pre'fi'jo\"s\"", {"prefijos"}},
        {"'sin cerrar", {"sin cerrar"}},
        {"", {}},
    };
    for (const auto& caso : casos) EXPECT_EQ(DivideEnPalabras(caso.linea), caso.palabras) << caso.linea;
}

TEST(LogicaVerificar, EditorConArgumentosEnVisual)
{
    const auto nada = [](const std::string&) { return false; };
    // The known editor is recognised by its first word; its own words go first.
    const tPlantillaEditor code = DevuelvePlantillaEditorPorDefecto("code --wait", nullptr, nada);
    // The stored template for code is normalised to a single blank after "-g".
    EXPECT_EQ(code.argumentosPosicion, "-g {fichero}:{linea}:{columna}");
    const tOrdenEditor orden = DevuelveOrdenEditor(code, "/t/mi remesa.xml", "7", "2");
    EXPECT_EQ(orden.programa, "code");
    EXPECT_EQ(orden.argumentos, (std::vector<std::string>{"--wait", "-g", "/t/mi remesa.xml:7:2"}));
    const tPlantillaEditor otro = DevuelvePlantillaEditorPorDefecto(nullptr, "'/opt/Mi Editor/ed' -x", nada);
    EXPECT_EQ(DevuelveOrdenEditor(otro, "/t/r.s19", "3", "9").programa, "/opt/Mi Editor/ed");
    EXPECT_EQ(DevuelveOrdenEditor(otro, "/t/r.s19", "3", "9").argumentos,
              (std::vector<std::string>{"-x", "+3", "/t/r.s19"}));
    // Blanks only: no program to start.
    EXPECT_EQ(DevuelveOrdenEditor({"  ", "{fichero}", "{fichero}"}, "/t/r.xml", std::nullopt, std::nullopt).programa,
              "");
}

// The copy state is read here as a flag set once the copy was adjusted or edited, a flag set once
// it was saved, and the modification time recorded then. The second argument is the file's current
// time. A changed copy is unsaved until saved, and any later time change makes it unsaved again
// whatever the flags say. With no current time, nothing is unsaved.
TEST(LogicaVerificar, CopiaSinGuardar)
{
    const fs::file_time_type t0 = fs::file_time_type::clock::now();
    const fs::file_time_type t1 = t0 + std::chrono::seconds(1);
    const struct {
        tEstadoCopia estado;
        std::optional<fs::file_time_type> ahora;
        bool sinGuardar;
    } casos[] = {
        {{false, false, t0}, t0, false}, // the user's file as it was
        {{true, false, t0}, t0, true},   // adjusted or edited, then verified
        {{true, true, t0}, t0, false},   // and saved
        {{true, true, t0}, t1, true},    // then changed in the editor again
        {{false, false, t0}, t1, true},  // opened with "Abrir" and changed
        {{false, false, t0}, std::nullopt, false},
    };
    for (const auto& caso : casos) EXPECT_EQ(CompruebaCopiaSinGuardar(caso.estado, caso.ahora), caso.sinGuardar);
}

// The detail counts findings by their type word. Two ERROR and one AVISO give "2 errores y 1
// aviso". The singular is used only for a count of one, so zero stays plural.
TEST(LogicaVerificar, TextoDelVeredictoConSusCuentas)
{
    tResultadoVerificacion resultado;
    resultado.veredicto = tVeredicto::Erronea;
    resultado.hallazgos = {{"ERROR", "1210", "5", "", "a"}, {"AVISO", "1035", "9", "", "b"}, {"ERROR", "1211", "6", "", "c"}};
    tTextoVeredicto texto = DevuelveTextoVeredicto(resultado);
    EXPECT_EQ(texto.tipo, tTipoVeredicto::Erronea);
    EXPECT_EQ(texto.titulo, "LA REMESA ES ERRÓNEA");
    EXPECT_EQ(texto.detalle, "2 errores y 1 aviso");

    resultado.veredicto = tVeredicto::CorrectaConAvisos;
    resultado.hallazgos = {{"AVISO", "1035", "9", "", "b"}};
    texto = DevuelveTextoVeredicto(resultado);
    EXPECT_EQ(texto.tipo, tTipoVeredicto::ConAvisos);
    EXPECT_EQ(texto.titulo, "LA REMESA ES CORRECTA CON AVISOS");
    EXPECT_EQ(texto.detalle, "0 errores y 1 aviso");

    // No counts are given for an unknown norm, even though the result still holds the earlier
    // warning.
    resultado.veredicto = tVeredicto::NormaDesconocida;
    resultado.motivo = "la línea 1 no es la cabecera de un fichero de Norma 19.14 ni de Norma 34.14: hola";
    texto = DevuelveTextoVeredicto(resultado);
    EXPECT_EQ(texto.tipo, tTipoVeredicto::Desconocida);
    EXPECT_EQ(texto.detalle, "");
}

// The watch reports a change only while armed, and only once. The first time seen after arming
// becomes the reference, and an equal time is no change. A different time returns true and stops
// the watch, so even a newer time afterwards returns false until it is armed again.
TEST(LogicaVerificar, VigilanciaPideUnaSolaVerificacionPorCambio)
{
    const fs::file_time_type t0 = fs::file_time_type::clock::now();
    const fs::file_time_type t1 = t0 + std::chrono::seconds(1);
    tVigilanciaEdicion vigilancia;
    EXPECT_FALSE(vigilancia.HaCambiado(t0)); // not armed
    vigilancia.Arma();
    EXPECT_FALSE(vigilancia.HaCambiado(t0)); // reference
    EXPECT_FALSE(vigilancia.HaCambiado(t0));
    EXPECT_TRUE(vigilancia.HaCambiado(t1));
    EXPECT_FALSE(vigilancia.Vigila());
    EXPECT_FALSE(vigilancia.HaCambiado(t0 + std::chrono::seconds(2)));
    // "Abrir" disarms it.
    vigilancia.Arma();
    // This call takes t1 as the reference; after disarming, a different time no longer counts.
    vigilancia.HaCambiado(t1);
    vigilancia.Desarma();
    EXPECT_FALSE(vigilancia.HaCambiado(t0));
}

// The fixture puts the window's temp, output and reports folders under a datos folder in carpeta_,
// so the tests see exactly what preparing and verifying create there.
class PreparaCopiaTest : public ConCarpetaTemporal {
protected:
    tCarpetasVentana Carpetas() const
    {
        tCarpetasVentana carpetas;
        carpetas.temp = carpeta_ / "datos" / "TEMP";
        carpetas.salida = carpeta_ / "datos" / "SALIDA";
        carpetas.informes = carpeta_ / "datos" / "INFORMES";
        carpetas.ajustes.carpetaPub = kCarpetaPub;
        return carpetas;
    }
};

TEST_F(PreparaCopiaTest, CopiaSinBlancosYVerificaEnSitioLoQueYaEstaEnTemp)
{
    const tCarpetasVentana carpetas = Carpetas();
    const std::string pain008 = "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\n";
    EscribeFichero(Ruta("mi remesa.xml"), pain008);
    // The working copy lands in the temp folder with the blank removed from its name. The norm is
    // recognised from the content, and the size is the byte count written. Preparing also creates
    // the output and reports folders.
    const tCopiaPreparada copia = PreparaCopia(Ruta("mi remesa.xml"), carpetas);
    EXPECT_EQ(copia.ficheroTrabajo, carpetas.temp / "miremesa.xml");
    EXPECT_EQ(copia.nombreOriginal, "mi remesa.xml");
    EXPECT_EQ(copia.identificada.norma, "U19");
    EXPECT_EQ(copia.tamano, pain008.size());
    EXPECT_TRUE(fs::is_directory(carpetas.salida));
    EXPECT_TRUE(fs::is_directory(carpetas.informes));

    // Saved in the editor: verified where it is, under the working name.
    EscribeFichero(copia.ficheroTrabajo, "nada\n");
    // A path already in the temp folder is verified in place under its working name. The norm
    // comes from its new content, which no norm accepts, and the user's file keeps its old
    // content.
    const tCopiaPreparada otraVez = PreparaCopia(copia.ficheroTrabajo, carpetas);
    EXPECT_EQ(otraVez.ficheroTrabajo, copia.ficheroTrabajo);
    EXPECT_EQ(otraVez.identificada.norma, "DESC");
    EXPECT_EQ(LeeFichero(Ruta("mi remesa.xml")), pain008);
    // Verified again for the user's file, its reports keep the user's name.
    EXPECT_EQ(PreparaCopia(copia.ficheroTrabajo, carpetas, "mi remesa.xml").nombreOriginal, "mi remesa.xml");
    // A copy counts as adjusted once a file named after it, with "(Ajuste).txt" appended, exists
    // beside it.
    EXPECT_FALSE(CompruebaCopiaAjustada(copia.ficheroTrabajo));
    EscribeFichero(copia.ficheroTrabajo.string() + "(Ajuste).txt", "ajuste\n");
    EXPECT_TRUE(CompruebaCopiaAjustada(copia.ficheroTrabajo));
}

TEST_F(PreparaCopiaTest, GuardaInformeHallazgosYResumenConElNombreElegido)
{
    const tCarpetasVentana carpetas = Carpetas();
    EscribeFichero(Ruta("mi remesa.s19"), "0119143001ES12000B12345678\r\n");
    const tCopiaPreparada copia = PreparaCopia(Ruta("mi remesa.s19"), carpetas);
    // Stands in for a flat verifier: its reports go to the output folder.
    const tLlamadaMotor motor = [](const tArgumentosMotor& a) {
        EscribeFichero(a.DirSalidaPlano + a.NombreFichero + ".txt", "E;066;desconocido;1;0;;;;\r\n");
        EscribeFichero(a.DirSalidaPlano + a.NombreFichero + "(Dat).txt", "resumen\r\n");
        EscribeFichero(a.Fichero + "(Filtrado).txt", "---\r\n");
        return false;
    };
    // The result reads one finding from the semicolon line, code 066 in its second field, and the
    // verdict is erroneous.
    const tResultadoVerificacion resultado = VerificaCopiaPreparada(copia, carpetas, motor);
    EXPECT_EQ(resultado.veredicto, tVeredicto::Erronea);
    ASSERT_EQ(resultado.hallazgos.size(), 1u);
    EXPECT_EQ(resultado.hallazgos[0].codigo, "066");
    std::set<std::string> informes;
    // The reports folder ends with the findings, the summary and an HTML report, all under the
    // user's name with its blank. The HTML report includes the filter report's section.
    for (const auto& entrada : fs::directory_iterator(carpetas.informes)) informes.insert(entrada.path().filename());
    EXPECT_EQ(informes, (std::set<std::string>{"mi remesa.s19.txt", "mi remesa.s19.html", "mi remesa.s19(Dat).txt"}));
    EXPECT_NE(LeeFichero(DevuelveInformeGuardado(carpetas, "mi remesa.s19")).find("Filtrado de caracteres"),
              std::string::npos);
    // The working copy and its filter report stay for the editor and "Guardar fichero".
    std::set<std::string> temp;
    // Nothing else the engine wrote is left in the temp folder.
    for (const auto& entrada : fs::directory_iterator(carpetas.temp)) temp.insert(entrada.path().filename());
    EXPECT_EQ(temp, (std::set<std::string>{"miremesa.s19", "miremesa.s19(Filtrado).txt"}));
}

} // namespace
