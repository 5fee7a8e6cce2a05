// One verification the way the verification window runs it: a private
// working copy, norm recognition, the engine call, the engine's reports read
// back into a verdict and a list of findings.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/AjustesDelFiltro.h"
#include "client/Hallazgos.h"
#include "client/IdentificaNorma.h"

// The seven arguments of the engine's procesaFichero, as UTF-8 text.
struct tArgumentosMotor {
    std::string Fichero;
    std::string NombreFichero;
    std::string Norma;
    std::string rutaPub;
    std::string DirSalidaPlano;
    std::string tamanoPartix;
    std::string documentosPartix;
};

// Calls the engine; the program passes the real export, tests a stand-in.
using tLlamadaMotor = std::function<bool(const tArgumentosMotor&)>;

struct tAjustesVerificacion {
    std::string carpetaPub;                // settings folder, with trailing "/"
    std::filesystem::path carpetaInformes; // where reports are kept; empty: nowhere
    std::string tamanoPartix = "0";        // split threshold in MB; "0" never splits
    std::string documentosPartix = "1000"; // most transactions per part file
};

enum class tVeredicto {
    Correcta,          // the engine passed the file
    CorrectaConAvisos, // failed, but its findings are only warnings
    Erronea,
    NormaDesconocida,  // the engine was not called
    Ilegible,          // the file could not be read or verified to the end
};

struct tResultadoVerificacion {
    tVeredicto veredicto = tVeredicto::Ilegible;
    std::string norma;        // as recognised; "DESC" for an unknown norm
    std::string modalidad;
    std::string motivo;       // why the norm is unknown or the file could not be verified, UTF-8
    std::vector<tHallazgo> hallazgos; // sorted as the window lists them
    std::vector<std::string> resumen; // the summary file's lines, UTF-8
    // What the character filter changed: the engine verified an adjusted
    // copy, not the file the bank will receive.
    std::vector<tAjusteDelFiltro> ajustes;
    // Kept in carpetaInformes (empty otherwise): the adjusted copy, and the
    // filter and adjustment reports that tell what was changed.
    std::filesystem::path copiaAjustada;
    std::vector<std::filesystem::path> informesAjuste;
    bool informesGuardados = true;    // false when a report could not be kept
};

// Verifies the file at ruta without touching it, and writes the HTML report
// beside the engine's. The working folder is removed before returning; the
// reports are kept in carpetaInformes when one is given, with the adjusted
// copy when the filter changed the file. A file the filter had to adjust and
// the engine passed is correct with warnings: the bank receives the original.
// Never throws: a failure on the way (no memory, no working folder) is that
// file's result, so that the other files of a run are still verified.
tResultadoVerificacion VerificaFichero(const std::string& ruta, const tAjustesVerificacion& ajustes,
                                       const tLlamadaMotor& motor);

// The engine run on a working copy of a recognised norm, the HTML report
// written beside it, and the reports read back. salida is the output folder
// handed to the engine; it must not lie inside the copy's folder, whose
// sub-folders the engine takes for the parts of a split file.
tResultadoVerificacion VerificaCopia(const std::filesystem::path& ficheroTrabajo, const std::filesystem::path& salida,
                                    const tNormaIdentificada& identificada, const tAjustesVerificacion& ajustes,
                                    const tLlamadaMotor& motor);

// Verdict given the engine's result and the findings kind of the reports.
tVeredicto DevuelveVeredicto(bool resultadoMotor, int tipoHallazgos);

// The result of a file of no known norm: the engine is not called.
tResultadoVerificacion DevuelveNormaDesconocida(const tNormaIdentificada& identificada);

// The result of a file whose verification failed on the way, with the reason.
tResultadoVerificacion DevuelveVerificacionFallida(const std::exception_ptr& fallo);

// The settings files the engine reads for some norm (shared/Normas.h) that
// carpetaPub lacks or that cannot be read.
std::vector<std::string> DevuelveAjustesQueFaltan(const std::string& carpetaPub);

// The folder with a trailing "/": the engine appends file names to its folders.
std::string ConBarraFinal(std::string carpeta);
