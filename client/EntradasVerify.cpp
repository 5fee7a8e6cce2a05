#include "client/EntradasVerify.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "client/IdentificaNorma.h"

namespace fs = std::filesystem;

namespace {

// The name standard input's reports are kept under.
constexpr const char* kNombreEntradaEstandar = "entrada-estandar";

bool EsOculto(const fs::path& ruta) { return ruta.filename().string().starts_with('.'); }

// A payment file is a regular file whose norm is recognised: a folder holds
// other files too (notes, reports of earlier runs), which are not the user's
// remittances. Only regular files are opened: a pipe could block for good.
bool EsRemesa(const fs::directory_entry& entrada)
{
    std::error_code ec;
    return entrada.is_regular_file(ec) && IdentificaNorma(entrada.path().string()).norma != "DESC";
}

} // namespace

tEntradas::tEntradas(const std::vector<std::string>& argumentos, bool recursivo)
{
    for (const std::string& argumento : argumentos) {
        std::error_code ec;
        if (argumento == "-")
            ficheros_.push_back({argumento, LeeEntradaEstandar()});
        else if (fs::is_directory(argumento, ec))
            AnadeCarpeta(argumento, recursivo);
        else
            ficheros_.push_back({argumento, argumento});
    }
}

// A read that fails leaves no copy behind, so the file reads as unreadable.
std::string tEntradas::LeeEntradaEstandar()
{
    if (carpetaEntrada_) return rutaEntrada_;
    carpetaEntrada_ = std::make_unique<tCarpetaTrabajo>();
    rutaEntrada_ = (carpetaEntrada_->temp / kNombreEntradaEstandar).string();
    std::ofstream copia(rutaEntrada_, std::ios::binary);
    std::array<char, 65536> bloque{};
    ssize_t leidos = 0;
    while ((leidos = ::read(STDIN_FILENO, bloque.data(), bloque.size())) > 0 || (leidos < 0 && errno == EINTR))
        if (leidos > 0) copia.write(bloque.data(), leidos);
    copia.close();
    if (leidos < 0 || !copia) fs::remove(rutaEntrada_);
    return rutaEntrada_;
}

void tEntradas::AnadeCarpeta(const std::string& carpeta, bool recursivo)
{
    std::vector<std::string> remesas;
    std::error_code ec;
    const auto opcion = fs::directory_options::skip_permission_denied;
    if (recursivo) {
        for (fs::recursive_directory_iterator it(carpeta, opcion, ec), fin; !ec && it != fin; it.increment(ec)) {
            if (EsOculto(it->path())) {
                it.disable_recursion_pending();
                continue;
            }
            if (EsRemesa(*it)) remesas.push_back(it->path().string());
        }
    } else {
        for (fs::directory_iterator it(carpeta, opcion, ec), fin; !ec && it != fin; it.increment(ec))
            if (!EsOculto(it->path()) && EsRemesa(*it)) remesas.push_back(it->path().string());
    }
    // A folder that cannot be read fails as an unreadable file.
    if (ec && remesas.empty()) {
        ficheros_.push_back({carpeta, carpeta});
        return;
    }
    if (remesas.empty()) carpetasSinRemesas_.push_back(carpeta);
    std::sort(remesas.begin(), remesas.end());
    for (std::string& remesa : remesas) ficheros_.push_back({remesa, remesa});
}
