// One verification the way the verification window runs it: a private
// working copy, norm recognition, the engine call, the engine's reports read
// back into a verdict and a list of findings.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    Ilegible,          // the file could not be read; the engine was not called
};

struct tResultadoVerificacion {
    tVeredicto veredicto = tVeredicto::Ilegible;
    std::string norma;        // as recognised; "DESC" for an unknown norm
    std::string modalidad;
    std::string primeraLinea; // 8-bit, for the unknown-norm message
    std::vector<tHallazgo> hallazgos; // sorted as the window lists them
    std::vector<std::string> resumen; // the summary file's lines, UTF-8
    bool informesGuardados = true;    // false when a report could not be kept
};

// Verifies the file at ruta without touching it, and writes the HTML report
// beside the engine's. The working folder is removed before returning; the
// reports are kept in carpetaInformes when one is given. Throws std::system_error only when no working folder can be made.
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

// The files of the settings folder the engine needs to verify any norm:
// catalogues, reference tables and schemas.
inline constexpr std::array<std::string_view, 9> kFicherosAjustes{
    "EncuestaZentoria.ini", "EncuestaZentoria19S.ini", "EncuestaZentoria34S.ini",
    "paises.csv",           "Tipos.Csv",               "Propositos.Csv",
    "MotivoRechazo.Csv",    "pain.008.001.02.xsd",     "pain.001.001.03.xsd"};

// Those of kFicherosAjustes that carpetaPub lacks or that cannot be read.
std::vector<std::string> DevuelveAjustesQueFaltan(const std::string& carpetaPub);

// The folder with a trailing "/": the engine appends file names to its folders.
std::string ConBarraFinal(std::string carpeta);
