/*
 * Turns argv into tOpciones in one pass. File arguments are collected in the order given, and
 * switches set their flags through a table of member pointers. Options that need a value take
 * either "--opcion=VALOR" or the next argument; each value is checked as it is read, and a later
 * one replaces an earlier one. The PUB folder and the number of jobs get their defaults before the
 * loop, so any option overrides them. Every bad input throws tErrorDeUso, and the caller prints
 * its message.
 */
#include "client/OpcionesVerify.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <thread>

#include "client/CatalogoNorma.h"

namespace fs = std::filesystem;

namespace {

// A raw string, so the help is printed byte for byte, with its line breaks and column alignment
// exactly as written here.
constexpr std::string_view kAyuda = R"(Uso: zentoria-verify [OPCIONES] FICHERO|CARPETA|-...

Verifica remesas SEPA (Norma 19.14 y Norma 34.14 planas, pain.008.001.02 y
pain.001.001.03) con el motor de Zentoria, como la ventana de verificación:
reconoce la norma por el comienzo del fichero, verifica una copia de trabajo
en una carpeta temporal propia y nunca modifica el fichero indicado.
"-" lee la remesa de la entrada estándar. Una CARPETA se verifica entera: sus
remesas, reconocidas por su contenido y por orden de nombre; los demás
ficheros y los ocultos se pasan por alto.

Opciones:
  -r, --recursive           con una CARPETA, también las remesas de sus
                            subcarpetas (salvo las ocultas)
  -q, --quiet               muestra solo la línea del veredicto de cada
                            fichero, precedida de "RUTA: " cuando son varios
  --no-color                sin colores; por defecto ERROR, AVISO y el
                            veredicto se colorean cuando la salida es un
                            terminal y NO_COLOR no está definida
  --pub CARPETA             carpeta de ajustes del motor (catálogos, tablas y
                            esquemas); por defecto "PUB/" junto al programa
  --out CARPETA             guarda en CARPETA los informes del motor con el
                            nombre del fichero indicado: NOMBRE.txt,
                            NOMBRE(Dat).txt, NOMBRE(Filtrado).txt,
                            NOMBRE(Ajuste).txt y el informe de verificación
                            NOMBRE.html (sustituye los anteriores del mismo
                            nombre; la entrada estándar se llama
                            "entrada-estandar"), y la copia ajustada
                            NOMBRE(Ajustado).EXT cuando el filtro ha tenido
                            que cambiar el fichero; sin esta opción no queda
                            nada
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
ajustada guardada con --out, o null), "findings" (cada incidencia con "severity" "error" o "warning", "code", "line" y
"block" en XML o "record" y "column" en plano, y "description") y "summary"
(las líneas del fichero de resumen).

Estado de salida, el peor de todos los ficheros:
  0 correcta, 1 correcta con avisos, 2 errónea,
  3 norma desconocida o fichero ilegible; también una carpeta sin remesas
    o una carpeta de ajustes incompleta (no se verifica nada),
  4 uso incorrecto u opción no válida (no se verifica nada).

Más detalles en el manual: man zentoria-verify.
)";

// The settings folder "PUB/" beside the running executable.
std::string DevuelveCarpetaPubPorDefecto()
{
    // When /proc/self/exe cannot be read, ec is set and programa stays empty, so the result is the
    // relative "PUB/", resolved against the current directory.
    std::error_code ec;
    const fs::path programa = fs::read_symlink("/proc/self/exe", ec);
    return ConBarraFinal((programa.parent_path() / "PUB").string());
}

// Checks that valor is a whole unsigned decimal of at least minimo, but returns the text itself,
// so the engine gets the digits as typed ("007" stays "007"). For an unsigned type from_chars
// takes no sign or leading blank, so "-1" and " 5" fail, as does a value too large for unsigned
// long. With minimo 1, "0" fails with "... mayor que 0: 0".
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
    // The comparison is exact, so "JSON" or "Text" throws; a later --format replaces an earlier
    // one.
    if (valor != "text" && valor != "json") throw tErrorDeUso{"--format espera text o json: " + valor};
    return valor == "json";
}

std::string DevuelveNormaCatalogo(const std::string& valor)
{
    // EsNormaConocida makes the decision; the message lists the four norms that the help names.
    if (!EsNormaConocida(valor)) throw tErrorDeUso{"--catalogo espera E19S, E34S, U19 o U34: " + valor};
    return valor;
}

// The options without a value; false when argumento is none of them.
bool LeeInterruptor(const std::string& argumento, tOpciones& opciones)
{
    // Both spellings of a switch point at the same field, so giving -q and --quiet, or either one
    // twice, just sets it again. Only exact matches count: "--quiet=1" is no switch, and after the
    // split at "=" it is reported as the unknown option "--quiet".
    const std::pair<std::string_view, bool tOpciones::*> interruptores[] = {
        {"--help", &tOpciones::ayuda},           {"--version", &tOpciones::version},
        {"-r", &tOpciones::recursivo},           {"--recursive", &tOpciones::recursivo},
        {"-q", &tOpciones::silencioso},          {"--quiet", &tOpciones::silencioso},
        {"--no-color", &tOpciones::sinColor},
    };
    for (const auto& [nombre, campo] : interruptores) {
        if (argumento == nombre) {
            opciones.*campo = true;
            return true;
        }
    }
    return false;
}

} // namespace

tOpciones LeeOpciones(int argc, char** argv)
{
    tOpciones opciones;
    opciones.ajustes.carpetaPub = DevuelveCarpetaPubPorDefecto();
    // hardware_concurrency returns 0 when it cannot tell, and max keeps at least one job.
    opciones.trabajos = std::max(1u, std::thread::hardware_concurrency());
    bool soloFicheros = false;
    for (int i = 1; i < argc; ++i) {
        std::string argumento = argv[i];
        // "-" alone means standard input, and once "--" has been seen even "-x" is taken as a
        // name.
        if (soloFicheros || argumento == "-" || !argumento.starts_with("-")) {
            opciones.ficheros.push_back(argumento);
            continue;
        }
        if (argumento == "--") { soloFicheros = true; continue; }
        if (LeeInterruptor(argumento, opciones)) continue;
        // "-j N" and "-jN" are the short form of "--jobs N".
        if (argumento.starts_with("-j")) argumento = argumento.size() == 2 ? "--jobs" : "--jobs=" + argumento.substr(2);

        // "--opcion VALOR" or "--opcion=VALOR".
        std::optional<std::string> valor;
        // The split is at the first "=": "--out=a=b" gives the option "--out" and the value "a=b".
        // The -j rewrite above means "-j4" arrives here as "--jobs=4", and "-j 4" arrives as
        // "--jobs" with the next argument as its value.
        if (const std::size_t igual = argumento.find('='); igual != std::string::npos) {
            valor = argumento.substr(igual + 1);
            argumento.resize(igual);
        } else if (i + 1 < argc) {
            // Without "=", the next argument is the value whatever it looks like, so "--out -q"
            // sets the folder to "-q". The index advances so that argument is not read again; an
            // option given last gets no value.
            valor = argv[++i];
        }
        const bool conocida = argumento == "--pub" || argumento == "--out" || argumento == "--tamano-partix" ||
                              argumento == "--documentos-partix" || argumento == "--jobs" ||
                              argumento == "--format" || argumento == "--catalogo";
        // The name is checked before the value, so an unknown option given last is reported as
        // unknown and not as lacking a value.
        if (!conocida) throw tErrorDeUso{"opción desconocida: " + argumento};
        if (!valor) throw tErrorDeUso{argumento + " necesita un valor"};

        // tamanoPartix and documentosPartix stay as the checked text for the engine, and only
        // --jobs is converted. stoul cannot fail there because ExigeEntero has already accepted
        // the same digits. --pub gets a final "/" so that file names can be appended to it.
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
    // Checked after the loop, so "--format json -q" and "-q --format json" are rejected alike.
    if (opciones.silencioso && opciones.json)
        throw tErrorDeUso{"--quiet es para la salida de texto; no se combina con --format json"};
    return opciones;
}

std::string_view DevuelveAyuda() { return kAyuda; }
