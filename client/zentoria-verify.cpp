// zentoria-verify: verifies payment files headless, the way the verification
// window does, and prints each file's verdict and findings.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "client/CatalogoNorma.h"
#include "client/ColoresTerminal.h"
#include "client/CopiaDeTrabajo.h"
#include "client/EntradasVerify.h"
#include "client/InformeJson.h"
#include "client/Motor.h"
#include "client/OpcionesVerify.h"
#include "client/TextosVerificacion.h"
#include "client/VerificaFichero.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSalidaUsoIncorrecto = 4;
constexpr int kSalidaAjustesIncompletos = 3;

// The path as the file system resolves it, as far as it can; a path it
// cannot resolve (a link loop, a name too long) stays as given and fails
// alone when its file is verified.
fs::path Resuelta(const fs::path& ruta)
{
    std::error_code ec;
    fs::path resuelta = fs::weakly_canonical(ruta, ec);
    return ec ? ruta.lexically_normal() : resuelta;
}

// Reports are kept under each file's own name: two files whose reports
// would have the same name would overwrite each other's ("r.xml" and
// "r.xml(Dat)" both write "r.xml(Dat).txt"), and a report must never land on
// a file being verified.
void CompruebaNombresDeInformes(const tOpciones& opciones, const std::vector<tFicheroIndicado>& ficheros)
{
    const fs::path& carpeta = opciones.ajustes.carpetaInformes;
    if (carpeta.empty()) return;
    std::set<fs::path> verificados;
    std::vector<std::string> nombres;
    for (const tFicheroIndicado& fichero : ficheros) {
        verificados.insert(Resuelta(fichero.ruta));
        const std::string nombre = fs::path(fichero.ruta).filename().string();
        if (!nombre.empty()) nombres.push_back(nombre);
    }
    if (const std::optional<tNombresQueChocan> choque = BuscaNombresQueChocan(nombres))
        throw tErrorDeUso{choque->primero == choque->segundo
                              ? "con --out, dos ficheros no pueden llamarse igual: " + choque->primero
                              : "con --out, los informes de " + choque->primero + " y " + choque->segundo +
                                    " se llamarían igual: " + choque->nombre};
    for (const std::string& nombre : nombres)
        for (const std::string& guardado : DevuelveNombresGuardados(nombre))
            if (verificados.contains(Resuelta(carpeta / guardado)))
                throw tErrorDeUso{"el informe " + guardado + " sustituiría a un fichero que se verifica"};
}

void CompruebaCarpetas(const tOpciones& opciones)
{
    std::error_code ec;
    if (!fs::is_directory(opciones.ajustes.carpetaPub, ec))
        throw tErrorDeUso{"no existe la carpeta de ajustes: " + opciones.ajustes.carpetaPub};
    const fs::path& informes = opciones.ajustes.carpetaInformes;
    if (!informes.empty() && !fs::is_directory(informes, ec) && !fs::create_directories(informes, ec))
        throw tErrorDeUso{"no se puede crear la carpeta de informes: " + informes.string()};
}

// Without a catalogue every finding would read "not reported": nothing is
// verified until the settings folder holds all it should.
bool CompruebaAjustes(const std::string& carpetaPub)
{
    const std::vector<std::string> faltan = DevuelveAjustesQueFaltan(carpetaPub);
    if (faltan.empty()) return true;
    std::string lista;
    for (const std::string& nombre : faltan) lista += (lista.empty() ? "" : ", ") + nombre;
    std::cerr << TextoParaTerminal("zentoria-verify: faltan o no se pueden leer en la carpeta de ajustes " +
                                   carpetaPub + ": " + lista)
              << '\n';
    return false;
}

// The verdict line, in colour when asked for.
std::string LineaVeredicto(const tResultadoVerificacion& resultado, bool color)
{
    const std::string linea = TextoParaTerminal(DevuelveMensajeVeredicto(resultado));
    return color ? ColoreaVeredicto(resultado.veredicto, linea) : linea;
}

void ImprimeResultado(const std::string& fichero, const tResultadoVerificacion& resultado, bool color)
{
    std::cout << TextoParaTerminal("Fichero: " + fichero) << '\n';
    if (resultado.veredicto != tVeredicto::NormaDesconocida && resultado.veredicto != tVeredicto::Ilegible)
        std::cout << "Norma: " << resultado.norma << (resultado.modalidad.empty() ? "" : " ")
                  << resultado.modalidad << '\n';
    std::cout << LineaVeredicto(resultado, color) << '\n';
    if (const std::string aviso = DevuelveAvisoAjustes(resultado); !aviso.empty())
        std::cout << TextoParaTerminal(aviso) << '\n';
    for (const tHallazgo& hallazgo : resultado.hallazgos) {
        const std::string linea = TextoParaTerminal(DevuelveLineaHallazgo(hallazgo));
        std::cout << (color ? ColoreaHallazgo(linea) : linea) << '\n';
    }
    std::cout.flush();
}

void ImprimeJson(const std::string& fichero, const tResultadoVerificacion& resultado, bool primero)
{
    std::cout << (primero ? "[\n" : ",\n") << DevuelveJsonResultado(fichero, resultado);
    std::cout.flush();
}

// The catalogue comes from the settings folder, which a deployment edits.
void ImprimeCatalogo(const tOpciones& opciones)
{
    const std::string texto =
        DevuelveTextoCatalogo(opciones.catalogo, LeeCatalogoNorma(opciones.ajustes.carpetaPub, opciones.catalogo));
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find('\n', inicio);
        std::cout << TextoParaTerminal(std::string_view(texto).substr(inicio, fin - inicio)) << '\n';
        inicio = fin == std::string::npos ? texto.size() : fin + 1;
    }
}

// The files verified by up to `trabajos` threads at once; each result is
// handed out in the order the files were given, as soon as it and every
// earlier one are done.
class tVerificacionesEnParalelo {
public:
    tVerificacionesEnParalelo(const tOpciones& opciones, const std::vector<tFicheroIndicado>& ficheros)
        : opciones_(opciones), ficheros_(ficheros), resultados_(ficheros.size())
    {
        const std::size_t hilos = std::min<std::size_t>(opciones.trabajos, ficheros.size());
        for (std::size_t i = 0; i < hilos; ++i) hilos_.emplace_back([this] { Trabaja(); });
    }

    ~tVerificacionesEnParalelo()
    {
        // A verification under way finishes; none is started after an early stop.
        siguiente_ = ficheros_.size();
        for (std::thread& hilo : hilos_) hilo.join();
    }

    // The result of file i; a failure of its verification is that file's alone.
    tResultadoVerificacion Resultado(std::size_t i)
    {
        std::unique_lock bloqueo(cerrojo_);
        hecho_.wait(bloqueo, [&] { return resultados_[i].has_value(); });
        if (resultados_[i]->fallo) return DevuelveVerificacionFallida(resultados_[i]->fallo);
        return std::move(resultados_[i]->resultado);
    }

private:
    struct tTerminado {
        tResultadoVerificacion resultado;
        std::exception_ptr fallo;
    };

    void Trabaja()
    {
        for (std::size_t i = siguiente_++; i < ficheros_.size(); i = siguiente_++) {
            tTerminado terminado;
            try {
                terminado.resultado = VerificaFichero(ficheros_[i].ruta, opciones_.ajustes, LlamaProcesaFichero);
            } catch (...) {
                terminado.fallo = std::current_exception();
            }
            const std::lock_guard bloqueo(cerrojo_);
            resultados_[i] = std::move(terminado);
            hecho_.notify_all();
        }
    }

    const tOpciones& opciones_;
    const std::vector<tFicheroIndicado>& ficheros_;
    std::atomic<std::size_t> siguiente_ = 0;
    std::mutex cerrojo_;
    std::condition_variable hecho_;
    std::vector<std::optional<tTerminado>> resultados_;
    std::vector<std::thread> hilos_;
};

int Verifica(const tOpciones& opciones, const std::vector<tFicheroIndicado>& ficheros)
{
    tVerificacionesEnParalelo verificaciones(opciones, ficheros);
    const bool color = !opciones.json && EsSalidaEnColor(opciones.sinColor);
    int peor = 0;
    for (std::size_t i = 0; i < ficheros.size(); ++i) {
        const tResultadoVerificacion resultado = verificaciones.Resultado(i);
        if (opciones.json) {
            ImprimeJson(ficheros[i].nombre, resultado, i == 0);
        } else if (opciones.silencioso) {
            // Several verdicts say whose they are.
            const std::string nombre = ficheros.size() > 1 ? TextoParaTerminal(ficheros[i].nombre) + ": " : "";
            std::cout << nombre << LineaVeredicto(resultado, color) << std::endl;
        } else {
            if (i > 0) std::cout << '\n';
            ImprimeResultado(ficheros[i].nombre, resultado, color);
        }
        if (!resultado.informesGuardados)
            std::cerr << TextoParaTerminal("zentoria-verify: no se pudieron guardar todos los informes de " +
                                           ficheros[i].nombre)
                      << std::endl;
        peor = std::max(peor, DevuelveCodigoSalida(resultado.veredicto));
    }
    if (opciones.json) std::cout << (ficheros.empty() ? "[" : "") << "\n]\n";
    return peor;
}

// A folder without payment files is a remittance that was not found.
int AvisaCarpetasSinRemesas(const tEntradas& entradas)
{
    for (const std::string& carpeta : entradas.CarpetasSinRemesas())
        std::cerr << TextoParaTerminal("zentoria-verify: no hay remesas en la carpeta " + carpeta) << '\n';
    return entradas.CarpetasSinRemesas().empty() ? 0 : DevuelveCodigoSalida(tVeredicto::NormaDesconocida);
}

} // namespace

int main(int argc, char** argv)
{
    LimpiaAlInterrumpir();
    try {
        const tOpciones opciones = LeeOpciones(argc, argv);
        if (opciones.ayuda) {
            std::cout << DevuelveAyuda();
            return 0;
        }
        if (opciones.version) {
            std::cout << DevuelveVersionMotor() << '\n';
            return 0;
        }
        if (!opciones.catalogo.empty()) {
            CompruebaCarpetas(opciones);
            ImprimeCatalogo(opciones);
            return 0;
        }
        if (opciones.ficheros.empty()) throw tErrorDeUso{"falta el fichero que verificar"};
        CompruebaCarpetas(opciones);
        const tEntradas entradas(opciones.ficheros, opciones.recursivo);
        CompruebaNombresDeInformes(opciones, entradas.Ficheros());
        if (!CompruebaAjustes(opciones.ajustes.carpetaPub)) return kSalidaAjustesIncompletos;
        const int sinRemesas = AvisaCarpetasSinRemesas(entradas);
        return std::max(sinRemesas, Verifica(opciones, entradas.Ficheros()));
    } catch (const tErrorDeUso& error) {
        std::cerr << "zentoria-verify: " << TextoParaTerminal(error.mensaje) << "\n"
                  << "Pruebe «zentoria-verify --help».\n";
        return kSalidaUsoIncorrecto;
    } catch (const std::exception& error) {
        std::cerr << "zentoria-verify: " << TextoParaTerminal(error.what()) << '\n';
        return kSalidaUsoIncorrecto;
    }
}
