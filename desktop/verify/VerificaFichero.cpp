/*
 * Runs one verification end to end. It copies the user's file into a working folder, identifies
 * the norm of the copy and, for a known norm, hands the copy to the engine. It then reads the
 * findings and summary reports the engine left in the output folder to build the verdict. The
 * engine never receives the user's own file, only the copy.
 */
#include "desktop/verify/VerificaFichero.h"

#include <fstream>

#include "desktop/verify/CopiaDeTrabajo.h"
#include "desktop/verify/IdentificaNorma.h"

namespace fs = std::filesystem;

namespace {

// A regular file only: a device such as /dev/zero could be copied forever,
// and a pipe without a writer blocks the copy for good.
bool EsFicheroDeDatos(const std::string& ruta)
{
    std::error_code ec;
    return fs::status(ruta, ec).type() == fs::file_type::regular;
}

} // namespace

// A name counts as missing when it is not a regular file or cannot be opened for reading; an empty
// result means every settings file is present.
std::vector<std::string> DevuelveAjustesQueFaltan(const std::string& carpetaPub)
{
    std::vector<std::string> faltan;
    for (std::string_view nombre : kFicherosAjustes) {
        const std::string ruta = ConBarraFinal(carpetaPub) + std::string(nombre);
        std::error_code ec;
        if (!fs::is_regular_file(ruta, ec) || !std::ifstream(ruta, std::ios::binary).good())
            faltan.emplace_back(nombre);
    }
    return faltan;
}

std::string ConBarraFinal(std::string carpeta)
{
    // "a/b" and "a/b/" both give "a/b/"; an empty string gives "/".
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

tVeredicto DevuelveVeredicto(bool resultadoMotor, int tipoHallazgos)
{
    // A true engine result wins whatever the findings are. Otherwise a type of 1 gives
    // CorrectaConAvisos and any other type, such as 0 or 2, gives Erronea.
    if (resultadoMotor) return tVeredicto::Correcta;
    return tipoHallazgos == 1 ? tVeredicto::CorrectaConAvisos : tVeredicto::Erronea;
}

tResultadoVerificacion VerificaFichero(const std::string& ruta, const tAjustesVerificacion& ajustes,
                                       const tLlamadaMotor& motor)
{
    tResultadoVerificacion resultado;
    const std::string nombreOriginal = fs::path(ruta).filename().string();
    const std::string nombreTrabajo = DevuelveNombreTrabajo(nombreOriginal);
    const tCarpetaTrabajo carpeta;
    const fs::path ficheroTrabajo = carpeta.temp / nombreTrabajo;
    // A source that is not a regular file, or a failed copy, returns the default result without
    // identifying a norm or calling the engine.
    if (!EsFicheroDeDatos(ruta) || CopiaFichero(ruta, ficheroTrabajo.string()) != 0) return resultado;

    const tNormaIdentificada identificada = IdentificaNorma(ficheroTrabajo.string());
    resultado.norma = identificada.norma;
    resultado.modalidad = identificada.modalidad;
    resultado.primeraLinea = identificada.primeraLinea;
    // An unidentified norm skips the engine, so there are no findings and no reports.
    if (identificada.norma == "DESC") {
        resultado.veredicto = tVeredicto::NormaDesconocida;
        return resultado;
    }

    const bool correcta = motor({ficheroTrabajo.string(), nombreTrabajo, identificada.norma, ajustes.carpetaPub,
                                 ConBarraFinal(carpeta.salida.string()), ajustes.tamanoPartix, ajustes.documentosPartix});

    // Norm codes starting with 'U' are the XML norms, and their findings file is read in that
    // layout.
    const bool esXml = identificada.norma.starts_with('U');
    tFicheroHallazgos hallazgos = LeeFicheroHallazgos(BuscaInforme(carpeta, nombreTrabajo, kSufijoHallazgos).string(), esXml);
    // The summary report only counts through its existence, which the findings type takes into
    // account.
    const bool existeResumen = !BuscaInforme(carpeta, nombreTrabajo, kSufijoResumen).empty();
    resultado.veredicto = DevuelveVeredicto(correcta, DevuelveTipoHallazgos(hallazgos, existeResumen));
    resultado.hallazgos = std::move(hallazgos.hallazgos);
    OrdenaHallazgos(resultado.hallazgos);

    // An empty reports folder means reports are not kept.
    if (!ajustes.carpetaInformes.empty())
        resultado.informesGuardados = GuardaInformes(carpeta, nombreTrabajo, ajustes.carpetaInformes, nombreOriginal);
    return resultado;
}
