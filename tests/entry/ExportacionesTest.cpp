// The engine as the desktop program meets it: libzentoria_engine.so loaded
// by name, reached only through its two exports.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "shared/Codificacion.h"
#include "shared/ExportacionesMotor.h"
#include "tests/support/Ficheros.h"

namespace {

// The library is found by its file name in kCarpetaBin and loaded the way the desktop program
// loads it.
const std::string kMotor = kCarpetaBin + "libzentoria_engine.so";

// Names of the symbols the library defines in its dynamic symbol table.
std::set<std::string> SimbolosExportados(const std::string& biblioteca)
{
    // -D reads the dynamic symbol table and --defined-only leaves out symbols the library imports.
    // The path is single-quoted for the shell.
    const std::string orden = "nm -D --defined-only '" + biblioteca + "'";
    // pclose runs on every return path. A popen that fails gives an empty set, which the export
    // test reports as a mismatch.
    std::unique_ptr<FILE, int (*)(FILE*)> nm(popen(orden.c_str(), "r"), pclose);
    std::set<std::string> nombres;
    if (!nm) return nombres;
    char linea[512];
    while (fgets(linea, sizeof linea, nm.get()) != nullptr) {
        std::istringstream campos(linea);
        std::string direccion, tipo, nombre;
        // Only lines with three fields count, the third being the name; shorter lines are skipped.
        if (campos >> direccion >> tipo >> nombre) nombres.insert(nombre);
    }
    return nombres;
}

class Exportaciones : public ConCarpetaTemporal {
protected:
    void SetUp() override
    {
        ConCarpetaTemporal::SetUp();
        // RTLD_NOW resolves every symbol at load time, so an unresolved dependency fails here with
        // dlerror's text rather than at the first call.
        motor_ = dlopen(kMotor.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(motor_, nullptr) << dlerror();
        procesaFichero = reinterpret_cast<tProcesaFichero>(dlsym(motor_, "procesaFichero"));
        dameVersion = reinterpret_cast<tDameVersion>(dlsym(motor_, "dameVersion"));
        ASSERT_NE(procesaFichero, nullptr);
        ASSERT_NE(dameVersion, nullptr);
    }

    void TearDown() override
    {
        // SetUp can stop at its first ASSERT with motor_ still null, so the handle is closed only
        // when one was opened.
        if (motor_ != nullptr) dlclose(motor_);
        ConCarpetaTemporal::TearDown();
    }

    // Every argument is passed as UTF-16. The output folder is the test's temporary folder, and
    // the last two arguments are always "0" and "1000".
    bool Procesa(const std::string& fichero, const std::string& norma)
    {
        const std::u16string ruta = Utf8AUtf16(fichero);
        const std::u16string nombre = Utf8AUtf16(std::filesystem::path(fichero).filename().string());
        const std::u16string pub = Utf8AUtf16(kCarpetaPub);
        const std::u16string salida = Utf8AUtf16(Carpeta());
        return procesaFichero(ruta.c_str(), nombre.c_str(), Utf8AUtf16(norma).c_str(), pub.c_str(), salida.c_str(),
                              u"0", u"1000");
    }

    void* motor_ = nullptr;
    tProcesaFichero procesaFichero = nullptr;
    tDameVersion dameVersion = nullptr;
};

TEST(BibliotecaMotor, ExportaSoloLasDosFunciones)
{
    // The set must be exactly these two names: any extra defined dynamic symbol fails the test.
    EXPECT_EQ(SimbolosExportados(kMotor), (std::set<std::string>{"dameVersion", "procesaFichero"}));
}

TEST_F(Exportaciones, DameVersionDaLaVersionDelProyecto)
{
    const char16_t* version = dameVersion();
    ASSERT_NE(version, nullptr);
    // The text must equal the build's ZENTORIA_VERSION and have four dot-separated numeric fields.
    EXPECT_EQ(Utf16AUtf8(version), ZENTORIA_VERSION);
    EXPECT_TRUE(std::regex_match(Utf16AUtf8(version), std::regex(R"(\d+\.\d+\.\d+\.\d+)")));
    // The text stays valid for the life of the process.
    EXPECT_EQ(dameVersion(), version);
}

TEST_F(Exportaciones, UnaNormaDesconocidaNoEjecutaNingunVerificador)
{
    EscribeFichero(Ruta("remesa.xml"), "<?xml version=\"1.0\"?>\n<Document/>\n");
    // An unknown standard still makes the call return true.
    EXPECT_TRUE(Procesa(Ruta("remesa.xml"), "XXX"));
}

TEST_F(Exportaciones, UnFicheroQueNoExisteFallaSinRomperNada)
{
    // Each of the four standards must return false for a missing file.
    for (const char* norma : {"U19", "U34", "E19S", "E34S"}) EXPECT_FALSE(Procesa(Ruta("no-existe.xml"), norma)) << norma;
}

} // namespace
