/*
 * Creates one temporary folder per process through a function-local static, and empties it before
 * each input so the engine sees only the current file. The static's destructor removes the folder
 * at normal exit.
 */
#include "fuzz/FicheroPrivado.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct tCarpetaDelProceso : tFicheroPrivado {
    tCarpetaDelProceso()
    {
        std::string plantilla = (fs::temp_directory_path() / "zentoria-fuzz-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so the string becomes the created folder's path.
        // Nothing can run without the folder.
        if (::mkdtemp(plantilla.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        carpeta = plantilla;
        fichero = (carpeta / "remesa").string();
        salida = (carpeta / "SALIDA").string() + "/";
        // The settings folder is taken from the running executable's own path, so the working
        // directory does not matter.
        pub = (fs::read_symlink("/proc/self/exe").parent_path() / "PUB").string() + "/";
    }
    ~tCarpetaDelProceso()
    {
        std::error_code ec;
        fs::remove_all(carpeta, ec);
    }
};

} // namespace

const tFicheroPrivado& FicheroPrivado()
{
    static const tCarpetaDelProceso carpeta;
    return carpeta;
}

void EscribeEntrada(const std::uint8_t* datos, std::size_t tamano)
{
    const tFicheroPrivado& privado = FicheroPrivado();
    std::error_code ec;
    for (const fs::directory_entry& entrada : fs::directory_iterator(privado.carpeta, ec))
        fs::remove_all(entrada.path(), ec);
    // The output folder is recreated because the sweep above removed it.
    fs::create_directory(privado.salida, ec);
    std::ofstream(privado.fichero, std::ios::binary)
        .write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tamano));
}
