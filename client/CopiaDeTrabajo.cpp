#include "client/CopiaDeTrabajo.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "shared/Codificacion.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBloqueCopia = 8192;

// The engine and the report writer name their files by appending a suffix to
// the copy's name; each name must stay within the file system's 255 bytes.
constexpr std::size_t kLargoMaximoNombreFichero = 255;
constexpr std::size_t kLargoMaximoNombreTrabajo =
    kLargoMaximoNombreFichero - std::max({std::size_t{6} /* "_Copia" */, kSufijosInformes[0].size(),
                                          kSufijosInformes[1].size(), kSufijosInformes[2].size(),
                                          kSufijosInformes[3].size(), kSufijosInformes[4].size()});

// A name too long for that loses the end of its stem, in whole characters,
// and keeps its extension (when short), which tells the norm's files apart.
std::string AcortaNombre(const std::string& nombre)
{
    if (nombre.size() <= kLargoMaximoNombreTrabajo) return nombre;
    const std::size_t punto = nombre.rfind('.');
    const std::string extension =
        punto != std::string::npos && punto > 0 && nombre.size() - punto <= 8 ? nombre.substr(punto) : "";
    std::string_view raiz(nombre.data(), nombre.size() - extension.size());
    std::size_t largo = kLargoMaximoNombreTrabajo - extension.size();
    while (largo > 0 && EsContinuacionUtf8(raiz[largo])) --largo;
    return std::string(raiz.substr(0, largo)) + extension;
}

// Writes all n bytes, going on after a partial write; false when it cannot.
bool EscribeTodo(int fd, const char* datos, std::size_t n)
{
    while (n > 0) {
        const ssize_t escritos = ::write(fd, datos, n);
        if (escritos <= 0) return false;
        datos += escritos;
        n -= static_cast<std::size_t>(escritos);
    }
    return true;
}

int CopiaContenido(int fdOrigen, int fdDestino)
{
    std::array<char, kBloqueCopia> bloque{};
    for (;;) {
        const ssize_t leidos = ::read(fdOrigen, bloque.data(), bloque.size());
        if (leidos < 0) return 3;
        if (leidos == 0) return 0;
        if (!EscribeTodo(fdDestino, bloque.data(), static_cast<std::size_t>(leidos))) return 2;
    }
}

// The working folders that exist, for a signal to remove.
std::mutex gMutexCarpetas;
std::set<fs::path> gCarpetasVivas;

void BorraCarpeta(const fs::path& carpeta)
{
    // The engine may still be writing into it: try again a few times.
    for (int intento = 0; intento < 3; ++intento) {
        std::error_code ec;
        fs::remove_all(carpeta, ec);
        if (!ec) return;
    }
}

} // namespace

void LimpiaAlInterrumpir()
{
    sigset_t senales;
    sigemptyset(&senales);
    for (int senal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&senales, senal);
    // Blocked here, so that every thread started later has them blocked too
    // and only the waiting thread below receives them.
    pthread_sigmask(SIG_BLOCK, &senales, nullptr);
    std::thread([senales] {
        int senal = 0;
        if (sigwait(&senales, &senal) != 0) return;
        // Held until the end: no working folder is made or removed meanwhile.
        gMutexCarpetas.lock();
        for (const fs::path& carpeta : gCarpetasVivas) BorraCarpeta(carpeta);
        // End as the signal would have ended the process.
        ::signal(senal, SIG_DFL);
        pthread_sigmask(SIG_UNBLOCK, &senales, nullptr);
        ::raise(senal);
        ::_exit(128 + senal);
    }).detach();
}

int CopiaFichero(const std::string& origen, const std::string& destino)
{
    const int fdOrigen = ::open(origen.c_str(), O_RDONLY | O_CLOEXEC);
    if (fdOrigen < 0) return 1;
    const int fdDestino = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fdDestino < 0) {
        ::close(fdOrigen);
        return 1;
    }
    const int resultado = CopiaContenido(fdOrigen, fdDestino);
    ::close(fdOrigen);
    // A failed close of the written file can mean lost data.
    if (::close(fdDestino) != 0 && resultado == 0) return 4;
    return resultado;
}

std::string DevuelveNombreTrabajo(const std::string& nombreOriginal)
{
    // The engine takes its paths as UTF-16: a name in another encoding is read
    // as Windows-1252 so that the path it is given names the copy.
    std::string nombre = EsUtf8Valido(nombreOriginal) ? nombreOriginal : Cp1252AUtf8(nombreOriginal);
    std::erase(nombre, ' ');
    // "." and ".." are folders, not file names.
    if (nombre.empty() || nombre == "." || nombre == "..") return "remesa";
    return AcortaNombre(nombre);
}

std::string DevuelveNombreCopiaAjustada(const std::string& nombreOriginal)
{
    return nombreOriginal + "(Ajustado)" + fs::path(nombreOriginal).extension().string();
}

std::vector<std::string> DevuelveNombresGuardados(const std::string& nombreOriginal)
{
    std::vector<std::string> nombres;
    for (std::string_view sufijo : kSufijosInformes) nombres.push_back(nombreOriginal + std::string(sufijo));
    nombres.push_back(DevuelveNombreCopiaAjustada(nombreOriginal));
    return nombres;
}

std::optional<tNombresQueChocan> BuscaNombresQueChocan(const std::vector<std::string>& nombresOriginales)
{
    std::map<std::string, const std::string*> duenos;
    for (const std::string& original : nombresOriginales)
        for (std::string& nombre : DevuelveNombresGuardados(original))
            if (const auto [dueno, nuevo] = duenos.emplace(std::move(nombre), &original); !nuevo)
                return tNombresQueChocan{dueno->first, *dueno->second, original};
    return std::nullopt;
}

tCarpetaTrabajo::tCarpetaTrabajo()
{
    std::string plantilla = (fs::temp_directory_path() / "zentoria-verify-XXXXXX").string();
    {
        const std::lock_guard<std::mutex> bloqueo(gMutexCarpetas);
        if (::mkdtemp(plantilla.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "no se puede crear la carpeta temporal");
        gCarpetasVivas.insert(plantilla);
    }
    raiz = plantilla;
    temp = raiz / "TEMP";
    salida = raiz / "SALIDA";
    fs::create_directory(temp);
    fs::create_directory(salida);
}

tCarpetaTrabajo::~tCarpetaTrabajo()
{
    const std::lock_guard<std::mutex> bloqueo(gMutexCarpetas);
    std::error_code ec;
    fs::remove_all(raiz, ec);
    gCarpetasVivas.erase(raiz);
}

void ReuneInformes(const fs::path& temp, const fs::path& salida, const std::string& nombreTrabajo)
{
    for (std::string_view sufijo : kSufijosInformes) {
        const std::string nombre = nombreTrabajo + std::string(sufijo);
        std::error_code ec;
        if (!fs::exists(temp / nombre, ec) && fs::is_regular_file(salida / nombre, ec))
            fs::rename(salida / nombre, temp / nombre, ec);
    }
}

bool GuardaInformes(const fs::path& temp, const std::string& nombreTrabajo, const fs::path& carpetaInformes,
                    const std::string& nombreOriginal, std::span<const std::string_view> sufijos)
{
    bool todoCopiado = true;
    for (std::string_view sufijo : sufijos) {
        const fs::path destino = carpetaInformes / (nombreOriginal + std::string(sufijo));
        std::error_code ec;
        fs::remove(destino, ec);
        const fs::path informe = temp / (nombreTrabajo + std::string(sufijo));
        if (fs::is_regular_file(informe, ec) && CopiaFichero(informe.string(), destino.string()) != 0)
            todoCopiado = false;
    }
    return todoCopiado;
}
