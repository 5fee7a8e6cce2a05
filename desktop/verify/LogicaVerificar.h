// The verification window's decisions, as plain functions the window calls
// and tests check without a window: size warnings, the working copy in the
// program's folders, the list rows, the editor's command line and the watch
// that re-verifies a file saved in the editor.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/CopiaDeTrabajo.h"
#include "client/Hallazgos.h"
#include "client/IdentificaNorma.h"
#include "client/VerificaFichero.h"

// Size above which the wait window says the verification may take a few
// seconds. Timed with zentoria-verify on pain.008 files: 1.5 MB in 0.4 s,
// 20 MB in about 4 s and 130 MB of memory, on a shared two-core machine.
inline constexpr std::uintmax_t kTamanoAvisoLento = 20'501'519;
inline constexpr std::uintmax_t kBytesPorMegabyte = 1'048'576;
inline constexpr std::string_view kTextoAvisoLento =
    "El fichero ocupa más de 20 MB: su verificación puede tardar unos segundos.";

// The split threshold in megabytes; a text that is not a whole number counts
// as 0 (never split), as the engine counts it.
std::uint64_t DevuelveUmbralPartix(const std::string& tamanoPartix);

// The wait window's size notice, only when files are never split: a split
// file has its own notice.
bool CompruebaAvisoLento(std::uintmax_t tamano, const std::string& tamanoPartix);

// The file is above a split threshold other than 0.
bool SuperaTamanoPartix(std::uintmax_t tamano, const std::string& tamanoPartix);

// The program's folders the window works in, and the engine's settings.
struct tCarpetasVentana {
    std::filesystem::path temp;     // working copies
    std::filesystem::path salida;   // handed to the engine for the flat norms
    std::filesystem::path informes; // reports kept under the chosen file's name
    tAjustesVerificacion ajustes;   // settings folder and split settings
};

// A chosen file copied into temp and recognised, ready for the engine.
struct tCopiaPreparada {
    std::filesystem::path ficheroTrabajo; // in temp, its name without spaces
    std::string nombreOriginal;           // the chosen file's name
    tNormaIdentificada identificada;
    std::uintmax_t tamano = 0;            // of the working copy
};

// Creates the three folders when missing; copies ruta into temp unless it
// already lies there (a file saved in the editor is verified in place) and
// recognises its norm. The reports take nombreOriginal, or ruta's own name
// when it is empty: a copy verified again keeps the user's file name.
tCopiaPreparada PreparaCopia(const std::filesystem::path& ruta, const tCarpetasVentana& carpetas,
                             const std::string& nombreOriginal = {});

// The engine changed the copy's content when it verified it: it left a
// filter or adjustment report beside it.
bool CompruebaCopiaAjustada(const std::filesystem::path& ficheroTrabajo);

// Whether the working copy holds corrections the user's file lacks and has
// not been saved since: the window asks before throwing it away.
struct tEstadoCopia {
    bool corregida = false; // adjusted by the engine or edited, then verified
    bool guardada = false;  // saved by the user after its last verification
    std::optional<std::filesystem::file_time_type> hora; // the copy's time when verified or saved
};

// Corrected and not saved, or changed on disk (in the editor) since.
bool CompruebaCopiaSinGuardar(const tEstadoCopia& estado, std::optional<std::filesystem::file_time_type> horaActual);

// What the verdict banner and the closing message say.
enum class tTipoVeredicto { Correcta, ConAvisos, Erronea, Desconocida };
struct tTextoVeredicto {
    tTipoVeredicto tipo = tTipoVeredicto::Desconocida;
    std::string titulo;  // the verdict in the words of the message box
    std::string detalle; // the counts: "2 errores y 1 aviso"
};
tTextoVeredicto DevuelveTextoVeredicto(const tResultadoVerificacion& resultado);

// The report files the window keeps in its reports folder.
inline constexpr std::array<std::string_view, 3> kSufijosVentana{kSufijoHallazgos, kSufijoInformeHtml, kSufijoResumen};

// Runs the engine on the prepared copy (never for an unknown norm), writes
// the HTML report, copies findings, report and summary into the reports
// folder under the chosen name and removes them from temp. Safe to run off
// the user-interface thread.
tResultadoVerificacion VerificaCopiaPreparada(const tCopiaPreparada& copia, const tCarpetasVentana& carpetas,
                                              const tLlamadaMotor& motor);

// The page the window shows: the kept report under the chosen name.
std::filesystem::path DevuelveInformeGuardado(const tCarpetasVentana& carpetas, const std::string& nombreOriginal);

// Sub-items of a list row after the check-box column: kind ("E" or "A"),
// code, line or record, then for XML the description, for flat norms the
// column and the description.
std::vector<std::string> DevuelveSubElementos(const tHallazgo& hallazgo, bool esXml);

// "" when exactly one row is checked, else the message the window shows.
std::string DevuelveMensajeSeleccion(int filasMarcadas);

// Default extension of a saved remittance: "xml", "s34", "s19" or "txt".
std::string DevuelveExtensionRemesa(const std::string& norma);

// A command line split into words as a POSIX shell splits it, without
// running one: blanks separate words, single quotes keep everything, double
// quotes keep all but a backslash before " \\ $ or `, a backslash outside
// quotes keeps the next character. An unclosed quote runs to the end.
std::vector<std::string> DivideEnPalabras(std::string_view linea);

// The external editor: a command and two argument templates, each split
// into words as a shell would; in the templates {fichero}, {linea} and
// {columna} are replaced. The command may carry its own arguments
// ("code --wait"), which go first.
struct tPlantillaEditor {
    std::string programa;
    std::string argumentosPosicion; // open at a line and column
    std::string argumentosAbrir;    // just open the file
};

struct tOrdenEditor {
    std::string programa;
    std::vector<std::string> argumentos;
};

// The editor to use when the settings name none: $VISUAL, then $EDITOR, then
// the first known editor that estaEnPath finds. A known editor gets its own
// way of naming line and column; another gets "+LINE FILE".
tPlantillaEditor DevuelvePlantillaEditorPorDefecto(const char* visual, const char* editor,
                                                   const std::function<bool(const std::string&)>& estaEnPath);

// The editor's command line for the file, at linea and columna when given.
// Each template word becomes one argument, so blanks in the path do no harm.
// An empty command gives an empty programa.
tOrdenEditor DevuelveOrdenEditor(const tPlantillaEditor& plantilla, const std::string& fichero,
                                 const std::optional<std::string>& linea, const std::optional<std::string>& columna);

// The watch armed when the editor is opened at a finding: the first look
// takes the working copy's modification time as reference; a later look
// that sees another time asks for a new verification, once.
class tVigilanciaEdicion {
public:
    void Arma() { vigila_ = true; tomarReferencia_ = true; }
    void Desarma() { vigila_ = false; }
    // A new verification: the next look takes a new reference.
    void NuevaReferencia() { tomarReferencia_ = true; }
    bool Vigila() const { return vigila_; }
    // True when the file was saved since the reference; the watch then disarms.
    bool HaCambiado(std::optional<std::filesystem::file_time_type> hora);

private:
    bool vigila_ = false;
    bool tomarReferencia_ = true;
    std::optional<std::filesystem::file_time_type> horaReferencia_;
};
