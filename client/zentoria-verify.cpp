// zentoria-verify: verifies payment files headless, the way the verification
// window does, and prints each file's verdict and findings.
#include <algorithm>
#include <atomic>
#include <charconv>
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
#include "client/CopiaDeTrabajo.h"
#include "client/InformeJson.h"
#include "client/Motor.h"
#include "client/TextosVerificacion.h"
#include "client/VerificaFichero.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSalidaUsoIncorrecto = 4;
constexpr int kSalidaAjustesIncompletos = 3;

constexpr std::string_view kAyuda = R"(Uso: zentoria-verify [OPCIONES] FICHERO...

Verifica remesas SEPA (Norma 19.14 y Norma 34.14 planas, pain.008.001.02 y
pain.001.001.03) con el motor de Zentoria, como la ventana de verificación:
reconoce la norma por el comienzo del fichero, verifica una copia de trabajo
en una carpeta temporal propia y nunca modifica el fichero indicado.

Opciones:
  --pub CARPETA             carpeta de ajustes del motor (catálogos, tablas y
                            esquemas); por defecto "PUB/" junto al programa
  --out CARPETA             guarda en CARPETA los informes del motor con el
                            nombre del fichero indicado: NOMBRE.txt,
                            NOMBRE(Dat).txt, NOMBRE(Filtrado).txt,
                            NOMBRE(Ajuste).txt y el informe de verificación
                            NOMBRE.html (sustituye los anteriores del mismo
                            nombre), y la copia ajustada NOMBRE(Ajustado).EXT
                            cuando el filtro ha tenido que cambiar el
                            fichero; sin esta opción no queda nada
  --format text|json        text (por defecto): los bloques descritos abajo;
                            json: una lista JSON con un objeto por fichero
  --tamano-partix N         tamaño en MB por encima del cual un fichero XML se
                            verifica por partes; 0 (por defecto) no lo parte
  --documentos-partix N     transacciones como máximo en cada parte (1000)
  -j N, --jobs N            verifica hasta N ficheros a la vez; por defecto,
                            tantos como núcleos tenga la máquina. La salida
                            sigue el orden en que se indican los ficheros
  --catalogo NORMA          muestra los mensajes de la norma (E19S, E34S, U19
                            o U34) con su gravedad, agrupados por registro o
                            parte del mensaje, y termina
  --help                    muestra esta ayuda
  --version                 muestra la versión del motor

Salida, un bloque por fichero, separados por una línea en blanco:
  Fichero: RUTA
  Norma: U19 | U34 | E19S CORE | E19S COR1 | E19S B2B | E34S
  VEREDICTO
  AVISO: el fichero ha necesitado N ajustes ... (solo si el filtro de
    caracteres lo ha cambiado: lo verificado es la copia ajustada, no el
    original; con --out, dónde quedan la copia y su detalle)
  una línea por incidencia, ordenadas por línea o registro:
    XML:   ERROR|AVISO CÓDIGO línea N: DESCRIPCIÓN
    plano: ERROR|AVISO CÓDIGO registro N columna M: DESCRIPCIÓN
El veredicto es "LA REMESA ES CORRECTA", "LA REMESA ES CORRECTA CON AVISOS",
"LA REMESA ES ERRÓNEA", "El fichero no responde a ninguna norma conocida : "
seguido de lo que se ha encontrado (sin línea "Norma:"), "No se puede leer
el fichero" o "No se puede verificar el fichero: " y el motivo. Un fichero
correcto que el filtro ha tenido que ajustar es correcto con avisos.

Con --format json, cada objeto tiene "file" (el fichero indicado), "norm"
(la norma, o null si no se reconoce), "verdict" (el veredicto), "status"
("correct", "warnings", "errors", "unknown" o "unreadable"), "adjustments"
(el número de ajustes del filtro), "adjustment_list" (cada uno con
"description" y, si es un carácter, "offset"), "adjusted_copy" (la copia
ajustada guardada con --out, o null), "findings"
(cada incidencia con "severity" "error" o "warning", "code", "line" y
"block" en XML o "record" y "column" en plano, y "description") y "summary"
(las líneas del fichero de resumen).

Estado de salida, el peor de todos los ficheros:
  0 correcta, 1 correcta con avisos, 2 errónea,
  3 norma desconocida o fichero ilegible; también carpeta de ajustes
    incompleta (no se verifica nada),
  4 uso incorrecto u opción no válida (no se verifica nada).
)";

struct tOpciones {
    tAjustesVerificacion ajustes;
    std::vector<std::string> ficheros;
    bool json = false;
    std::string catalogo; // the norm whose messages are listed instead of verifying
    unsigned trabajos = std::max(1u, std::thread::hardware_concurrency());
    bool ayuda = false;
    bool version = false;
};

// Thrown for a bad command line; the message says what is wrong.
struct tErrorDeUso {
    std::string mensaje;
};

// The settings folder "PUB/" beside the running executable.
std::string DevuelveCarpetaPubPorDefecto()
{
    std::error_code ec;
    const fs::path programa = fs::read_symlink("/proc/self/exe", ec);
    return ConBarraFinal((programa.parent_path() / "PUB").string());
}

std::string ExigeEntero(std::string_view opcion, const std::string& valor, unsigned long minimo)
{
    unsigned long numero = 0;
    const auto [fin, error] = std::from_chars(valor.data(), valor.data() + valor.size(), numero);
    if (valor.empty() || error != std::errc() || fin != valor.data() + valor.size() || numero < minimo)
        throw tErrorDeUso{std::string(opcion) + " espera un número entero" + (minimo > 0 ? " mayor que 0" : "") +
                          ": " + valor};
    return valor;
}

bool DevuelveFormatoJson(const std::string& valor)
{
    if (valor != "text" && valor != "json") throw tErrorDeUso{"--format espera text o json: " + valor};
    return valor == "json";
}

std::string DevuelveNormaCatalogo(const std::string& valor)
{
    if (!EsNormaConocida(valor)) throw tErrorDeUso{"--catalogo espera E19S, E34S, U19 o U34: " + valor};
    return valor;
}

tOpciones LeeOpciones(int argc, char** argv)
{
    tOpciones opciones;
    opciones.ajustes.carpetaPub = DevuelveCarpetaPubPorDefecto();
    bool soloFicheros = false;
    for (int i = 1; i < argc; ++i) {
        std::string argumento = argv[i];
        if (soloFicheros || !(argumento.starts_with("--") || argumento.starts_with("-j"))) {
            opciones.ficheros.push_back(argumento);
            continue;
        }
        if (argumento == "--") { soloFicheros = true; continue; }
        if (argumento == "--help") { opciones.ayuda = true; continue; }
        if (argumento == "--version") { opciones.version = true; continue; }
        // "-j N" and "-jN" are the short form of "--jobs N".
        if (argumento.starts_with("-j")) argumento = argumento.size() == 2 ? "--jobs" : "--jobs=" + argumento.substr(2);

        // "--opcion VALOR" or "--opcion=VALOR".
        std::optional<std::string> valor;
        if (const std::size_t igual = argumento.find('='); igual != std::string::npos) {
            valor = argumento.substr(igual + 1);
            argumento.resize(igual);
        } else if (i + 1 < argc) {
            valor = argv[++i];
        }
        const bool conocida = argumento == "--pub" || argumento == "--out" || argumento == "--tamano-partix" ||
                              argumento == "--documentos-partix" || argumento == "--jobs" ||
                              argumento == "--format" || argumento == "--catalogo";
        if (!conocida) throw tErrorDeUso{"opción desconocida: " + argumento};
        if (!valor) throw tErrorDeUso{argumento + " necesita un valor"};

        if (argumento == "--pub")
            opciones.ajustes.carpetaPub = ConBarraFinal(*valor);
        else if (argumento == "--out")
            opciones.ajustes.carpetaInformes = *valor;
        else if (argumento == "--format")
            opciones.json = DevuelveFormatoJson(*valor);
        else if (argumento == "--catalogo")
            opciones.catalogo = DevuelveNormaCatalogo(*valor);
        else if (argumento == "--tamano-partix")
            opciones.ajustes.tamanoPartix = ExigeEntero(argumento, *valor, 0);
        else if (argumento == "--documentos-partix")
            opciones.ajustes.documentosPartix = ExigeEntero(argumento, *valor, 1);
        else
            opciones.trabajos = static_cast<unsigned>(std::stoul(ExigeEntero(argumento, *valor, 1)));
    }
    return opciones;
}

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
void CompruebaNombresDeInformes(const tOpciones& opciones)
{
    const fs::path& carpeta = opciones.ajustes.carpetaInformes;
    if (carpeta.empty()) return;
    std::set<fs::path> verificados;
    std::vector<std::string> nombres;
    for (const std::string& fichero : opciones.ficheros) {
        verificados.insert(Resuelta(fichero));
        const std::string nombre = fs::path(fichero).filename().string();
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

void ImprimeResultado(const std::string& fichero, const tResultadoVerificacion& resultado)
{
    std::cout << TextoParaTerminal("Fichero: " + fichero) << '\n';
    if (resultado.veredicto != tVeredicto::NormaDesconocida && resultado.veredicto != tVeredicto::Ilegible)
        std::cout << "Norma: " << resultado.norma << (resultado.modalidad.empty() ? "" : " ")
                  << resultado.modalidad << '\n';
    std::cout << TextoParaTerminal(DevuelveMensajeVeredicto(resultado)) << '\n';
    if (const std::string aviso = DevuelveAvisoAjustes(resultado); !aviso.empty())
        std::cout << TextoParaTerminal(aviso) << '\n';
    for (const tHallazgo& hallazgo : resultado.hallazgos)
        std::cout << TextoParaTerminal(DevuelveLineaHallazgo(hallazgo)) << '\n';
    std::cout.flush();
    if (!resultado.informesGuardados)
        std::cerr << TextoParaTerminal("zentoria-verify: no se pudieron guardar todos los informes de " + fichero)
                  << std::endl;
}

void ImprimeJson(const std::string& fichero, const tResultadoVerificacion& resultado, bool primero)
{
    std::cout << (primero ? "[\n" : ",\n") << DevuelveJsonResultado(fichero, resultado);
    std::cout.flush();
    if (!resultado.informesGuardados)
        std::cerr << TextoParaTerminal("zentoria-verify: no se pudieron guardar todos los informes de " + fichero)
                  << std::endl;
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
    explicit tVerificacionesEnParalelo(const tOpciones& opciones) : opciones_(opciones), resultados_(opciones.ficheros.size())
    {
        const std::size_t hilos = std::min<std::size_t>(opciones.trabajos, opciones.ficheros.size());
        for (std::size_t i = 0; i < hilos; ++i) hilos_.emplace_back([this] { Trabaja(); });
    }

    ~tVerificacionesEnParalelo()
    {
        // A verification under way finishes; none is started after an early stop.
        siguiente_ = opciones_.ficheros.size();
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
        for (std::size_t i = siguiente_++; i < opciones_.ficheros.size(); i = siguiente_++) {
            tTerminado terminado;
            try {
                terminado.resultado = VerificaFichero(opciones_.ficheros[i], opciones_.ajustes, LlamaProcesaFichero);
            } catch (...) {
                terminado.fallo = std::current_exception();
            }
            const std::lock_guard bloqueo(cerrojo_);
            resultados_[i] = std::move(terminado);
            hecho_.notify_all();
        }
    }

    const tOpciones& opciones_;
    std::atomic<std::size_t> siguiente_ = 0;
    std::mutex cerrojo_;
    std::condition_variable hecho_;
    std::vector<std::optional<tTerminado>> resultados_;
    std::vector<std::thread> hilos_;
};

int Verifica(const tOpciones& opciones)
{
    tVerificacionesEnParalelo verificaciones(opciones);
    int peor = 0;
    for (std::size_t i = 0; i < opciones.ficheros.size(); ++i) {
        const tResultadoVerificacion resultado = verificaciones.Resultado(i);
        if (opciones.json) {
            ImprimeJson(opciones.ficheros[i], resultado, i == 0);
        } else {
            if (i > 0) std::cout << '\n';
            ImprimeResultado(opciones.ficheros[i], resultado);
        }
        peor = std::max(peor, DevuelveCodigoSalida(resultado.veredicto));
    }
    if (opciones.json) std::cout << "\n]\n";
    return peor;
}

} // namespace

int main(int argc, char** argv)
{
    LimpiaAlInterrumpir();
    try {
        const tOpciones opciones = LeeOpciones(argc, argv);
        if (opciones.ayuda) {
            std::cout << kAyuda;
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
        CompruebaNombresDeInformes(opciones);
        if (!CompruebaAjustes(opciones.ajustes.carpetaPub)) return kSalidaAjustesIncompletos;
        return Verifica(opciones);
    } catch (const tErrorDeUso& error) {
        std::cerr << "zentoria-verify: " << TextoParaTerminal(error.mensaje) << "\n"
                  << "Pruebe «zentoria-verify --help».\n";
        return kSalidaUsoIncorrecto;
    } catch (const std::exception& error) {
        std::cerr << "zentoria-verify: " << TextoParaTerminal(error.what()) << '\n';
        return kSalidaUsoIncorrecto;
    }
}
