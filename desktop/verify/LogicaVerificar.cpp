/*
 * Gathers the verification window's logic with no widgets. It reads the partix threshold and
 * decides on the size warnings, then prepares a working copy in the temp folder and identifies its
 * norm. It runs the verification, files the reports and turns a result into verdict text and
 * finding columns. It also builds an editor command line from a template that is split into words
 * as a shell would. tVigilanciaEdicion watches the working copy's timestamp to spot an edit made
 * outside the program.
 */
#include "desktop/verify/LogicaVerificar.h"

#include <algorithm>

#include "client/CopiaDeTrabajo.h"
#include "client/TextoPlano.h"
#include "client/TextosVerificacion.h"
#include "shared/NombresInformes.h"

namespace fs = std::filesystem;

namespace {

// An editor's program name and its argument template, where the marks {linea}, {columna} and
// {fichero} are replaced when the command is built.
struct tEditorConocido {
    std::string_view programa;
    std::string_view argumentosPosicion;
};

// Editors found on Linux desktops, each with its way of naming line and column.
constexpr tEditorConocido kEditoresConocidos[] = {
    {"gedit", "+{linea}:{columna} {fichero}"},
    {"gnome-text-editor", "+{linea}:{columna} {fichero}"},
    {"kate", "-l {linea} -c {columna} {fichero}"},
    {"kwrite", "-l {linea} -c {columna} {fichero}"},
    {"code", "-g {fichero}:{linea}:{columna}"},
    {"mousepad", "--line={linea} --column={columna} {fichero}"},
    {"geany", "-l {linea} --column {columna} {fichero}"},
    {"xed", "+{linea} {fichero}"},
    {"pluma", "+{linea} {fichero}"},
};

// Used for editors not in the table: only the line, in the "+N file" form many editors accept.
constexpr std::string_view kArgumentosPosicionComunes = "+{linea} {fichero}";
// Used when no line is known: the file alone.
constexpr std::string_view kArgumentosAbrir = "{fichero}";

// Only the base name of the first word is compared, so "/usr/bin/kate -n" matches kate while
// keeping the whole string, extra words included, as the program.
tPlantillaEditor PlantillaDe(const std::string& programa)
{
    const std::vector<std::string> palabras = DivideEnPalabras(programa);
    const std::string nombre = palabras.empty() ? std::string() : fs::path(palabras.front()).filename().string();
    for (const tEditorConocido& conocido : kEditoresConocidos)
        if (conocido.programa == nombre)
            return {programa, std::string(conocido.argumentosPosicion), std::string(kArgumentosAbrir)};
    return {programa, std::string(kArgumentosPosicionComunes), std::string(kArgumentosAbrir)};
}

void Sustituye(std::string& texto, std::string_view marca, const std::string& valor)
{
    // The search resumes after the inserted value, so a value that itself contains the mark is not
    // replaced again and cannot loop.
    for (std::size_t pos = texto.find(marca); pos != std::string::npos; pos = texto.find(marca, pos + valor.size()))
        texto.replace(pos, marca.size(), valor);
}

// "1 error", "2 avisos".
std::string Cuenta(std::size_t numero, std::string_view singular, std::string_view plural)
{
    // Only exactly one takes the singular; zero reads "0 errores".
    return std::to_string(numero) + " " + std::string(numero == 1 ? singular : plural);
}

} // namespace

std::uint64_t DevuelveUmbralPartix(const std::string& tamanoPartix)
{
    // An empty or unreadable threshold counts as 0, meaning no threshold.
    return LeeNumero(tamanoPartix).value_or(0);
}

bool CompruebaAvisoLento(std::uintmax_t tamano, const std::string& tamanoPartix)
{
    // The slow-file warning applies only when there is no threshold and the file exceeds
    // kTamanoAvisoLento.
    return DevuelveUmbralPartix(tamanoPartix) == 0 && tamano > kTamanoAvisoLento;
}

bool SuperaTamanoPartix(std::uintmax_t tamano, const std::string& tamanoPartix)
{
    const std::uint64_t umbral = DevuelveUmbralPartix(tamanoPartix);
    // The threshold is in megabytes. With "5", a file must exceed 5 × kBytesPorMegabyte bytes;
    // exactly that size does not.
    return umbral != 0 && umbral * kBytesPorMegabyte < tamano;
}

tCopiaPreparada PreparaCopia(const fs::path& ruta, const tCarpetasVentana& carpetas, const std::string& nombreOriginal)
{
    std::error_code ec;
    // Failures creating folders are ignored here and only surface when the copy or the reports are
    // written.
    for (const fs::path& carpeta : {carpetas.salida, carpetas.informes, carpetas.temp})
        fs::create_directories(carpeta, ec);

    tCopiaPreparada copia;
    copia.nombreOriginal = nombreOriginal.empty() ? ruta.filename().string() : nombreOriginal;
    copia.ficheroTrabajo = carpetas.temp / DevuelveNombreTrabajo(ruta.filename().string());
    // With the error_code overload, a failure comparing the paths gives false, and the file is
    // then copied.
    const bool enTemp = fs::equivalent(ruta.parent_path(), carpetas.temp, ec);
    // A file that already is the working copy in temp is not copied onto itself.
    if (!enTemp || ruta.filename() != copia.ficheroTrabajo.filename())
        CopiaFichero(ruta.string(), copia.ficheroTrabajo.string());
    copia.identificada = IdentificaNorma(copia.ficheroTrabajo.string());
    // On failure file_size returns the largest uintmax_t value, so the size is reset to 0.
    copia.tamano = fs::file_size(copia.ficheroTrabajo, ec);
    if (ec) copia.tamano = 0;
    return copia;
}

tResultadoVerificacion VerificaCopiaPreparada(const tCopiaPreparada& copia, const tCarpetasVentana& carpetas,
                                              const tLlamadaMotor& motor)
{
    // An unknown norm returns at once, without calling the engine or saving any reports.
    if (copia.identificada.norma == "DESC") return DevuelveNormaDesconocida(copia.identificada);
    tResultadoVerificacion resultado =
        VerificaCopia(copia.ficheroTrabajo, carpetas.salida, copia.identificada, carpetas.ajustes, motor);
    const std::string nombreTrabajo = copia.ficheroTrabajo.filename().string();
    // Reports made under the working name in temp are saved under the original name in the reports
    // folder.
    resultado.informesGuardados =
        GuardaInformes(carpetas.temp, nombreTrabajo, carpetas.informes, copia.nombreOriginal, kSufijosVentana);
    // Each window suffix's file is then removed from temp, ignoring errors, so no stale report is
    // reused later.
    for (std::string_view sufijo : kSufijosVentana) {
        std::error_code ec;
        fs::remove(carpetas.temp / (nombreTrabajo + std::string(sufijo)), ec);
    }
    return resultado;
}

bool CompruebaCopiaAjustada(const fs::path& ficheroTrabajo)
{
    std::error_code ec;
    // True as soon as either a filtered or an adjusted file exists next to the working copy.
    for (std::string_view sufijo : {kSufijoFiltrado, kSufijoAjuste})
        if (fs::exists(ficheroTrabajo.string() + std::string(sufijo), ec)) return true;
    return false;
}

bool CompruebaCopiaSinGuardar(const tEstadoCopia& estado, std::optional<fs::file_time_type> horaActual)
{
    // A time missing on either side counts as unchanged, so only two known, different times mean
    // an outside edit.
    const bool cambiada = estado.hora.has_value() && horaActual.has_value() && *horaActual != *estado.hora;
    return (estado.corregida && !estado.guardada) || cambiada;
}

tTextoVeredicto DevuelveTextoVeredicto(const tResultadoVerificacion& resultado)
{
    tTextoVeredicto texto;
    texto.titulo = DevuelveMensajeVeredicto(resultado);
    // Unknown and unreadable verdicts keep only the title, with an empty detail and the default
    // type.
    switch (resultado.veredicto) {
    case tVeredicto::Correcta: texto.tipo = tTipoVeredicto::Correcta; break;
    case tVeredicto::CorrectaConAvisos: texto.tipo = tTipoVeredicto::ConAvisos; break;
    case tVeredicto::Erronea: texto.tipo = tTipoVeredicto::Erronea; break;
    case tVeredicto::NormaDesconocida:
    case tVeredicto::Ilegible: return texto;
    }
    // Only severity "ERROR" counts as an error and every other severity as a warning. For example,
    // three findings with one ERROR give "1 error y 2 avisos".
    const auto errores = static_cast<std::size_t>(std::count_if(
        resultado.hallazgos.begin(), resultado.hallazgos.end(), [](const tHallazgo& h) { return h.severidad == "ERROR"; }));
    const std::size_t avisos = resultado.hallazgos.size() - errores;
    texto.detalle = Cuenta(errores, "error", "errores") + " y " + Cuenta(avisos, "aviso", "avisos");
    return texto;
}

fs::path DevuelveInformeGuardado(const tCarpetasVentana& carpetas, const std::string& nombreOriginal)
{
    return carpetas.informes / (nombreOriginal + std::string(kSufijoInformeHtml));
}

std::vector<std::string> DevuelveSubElementos(const tHallazgo& hallazgo, bool esXml)
{
    // The first letter of the severity, or empty if the severity is empty.
    const std::string tipo = hallazgo.severidad.substr(0, 1);
    // XML findings carry no column, so they have one element fewer.
    if (esXml) return {tipo, hallazgo.codigo, hallazgo.fila, hallazgo.descripcion};
    return {tipo, hallazgo.codigo, hallazgo.fila, hallazgo.columna, hallazgo.descripcion};
}

std::string DevuelveMensajeSeleccion(int filasMarcadas)
{
    // Exactly one marked row is required, and an empty message means the selection is valid.
    if (filasMarcadas == 0) return "Debe seleccionar un error";
    if (filasMarcadas > 1) return "No puede seleccionar más de un error";
    return {};
}

std::string DevuelveExtensionRemesa(const std::string& norma)
{
    if (norma == "U19" || norma == "U34") return "xml";
    if (norma == "E34S") return "s34";
    if (norma == "E19S") return "s19";
    return "txt";
}

tPlantillaEditor DevuelvePlantillaEditorPorDefecto(const char* visual, const char* editor,
                                                   const std::function<bool(const std::string&)>& estaEnPath)
{
    // VISUAL is tried before EDITOR, skipping any that is unset or empty. The whole value is used
    // as the program, so it may carry arguments.
    for (const char* variable : {visual, editor})
        if (variable != nullptr && *variable != '\0') return PlantillaDe(variable);
    // Otherwise the first editor of the table found in the PATH, in table order.
    for (const tEditorConocido& conocido : kEditoresConocidos)
        if (estaEnPath(std::string(conocido.programa))) return PlantillaDe(std::string(conocido.programa));
    // xdg-open at least shows the file.
    return {"xdg-open", std::string(kArgumentosAbrir), std::string(kArgumentosAbrir)};
}

std::vector<std::string> DivideEnPalabras(std::string_view linea)
{
    std::vector<std::string> palabras;
    std::string palabra;
    bool hayPalabra = false; // '' is an empty word, as in a shell
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        // Spaces, tabs and newlines separate words, and a run of them yields no empty word.
        if (c == ' ' || c == '\t' || c == '\n') {
            if (hayPalabra) palabras.push_back(std::move(palabra));
            palabra.clear();
            hayPalabra = false;
            continue;
        }
        hayPalabra = true;
        if (c == '\'') {
            // An unclosed single quote takes the rest of the line. Setting i to the closing quote
            // lets the loop's increment step past it.
            const std::size_t cierre = std::min(linea.find('\'', i + 1), linea.size());
            palabra += linea.substr(i + 1, cierre - i - 1);
            i = cierre;
        } else if (c == '"') {
            // Inside double quotes a backslash escapes only ", \, $ and `. Otherwise it stays, so
            // "a\nb" keeps its backslash. An unclosed quote runs to the end.
            for (++i; i < linea.size() && linea[i] != '"'; ++i) {
                const bool escapa = linea[i] == '\\' && i + 1 < linea.size() &&
                                    std::string_view("\"\\$`").find(linea[i + 1]) != std::string_view::npos;
                if (escapa) ++i;
                palabra += linea[i];
            }
        } else if (c == '\\' && i + 1 < linea.size()) {
            palabra += linea[++i];
        } else {
            palabra += c;
        }
    }
    if (hayPalabra) palabras.push_back(std::move(palabra));
    return palabras;
}

tOrdenEditor DevuelveOrdenEditor(const tPlantillaEditor& plantilla, const std::string& fichero,
                                 const std::optional<std::string>& linea, const std::optional<std::string>& columna)
{
    tOrdenEditor orden;
    std::vector<std::string> mandato = DivideEnPalabras(plantilla.programa);
    // An empty program gives an order with no program and no arguments.
    if (mandato.empty()) return orden;
    orden.programa = mandato.front();
    // Words after the program name in the template come before the file arguments.
    orden.argumentos.assign(mandato.begin() + 1, mandato.end());
    // The position template is used only when a line is given, and a missing column then defaults
    // to "1".
    for (std::string palabra : DivideEnPalabras(linea ? plantilla.argumentosPosicion : plantilla.argumentosAbrir)) {
        // The values go in last, so a "{" inside the path is never taken for a mark.
        Sustituye(palabra, "{linea}", linea.value_or("1"));
        Sustituye(palabra, "{columna}", columna.value_or("1"));
        Sustituye(palabra, "{fichero}", fichero);
        orden.argumentos.push_back(std::move(palabra));
    }
    return orden;
}

// While watching, the first call after arming stores the time and reports no change. The next
// differing time reports true once, stops watching and arms a new reference.
bool tVigilanciaEdicion::HaCambiado(std::optional<fs::file_time_type> hora)
{
    if (!vigila_) return false;
    if (tomarReferencia_) {
        horaReferencia_ = hora;
        tomarReferencia_ = false;
        return false;
    }
    if (hora == horaReferencia_) return false;
    vigila_ = false;
    tomarReferencia_ = true;
    horaReferencia_ = hora;
    return true;
}
