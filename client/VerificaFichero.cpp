/*
 * Verifies one payment file without touching it. VerificaFichero runs VerificaSinProteger and
 * turns any exception into a failed result. That path checks the input, copies it into a
 * tCarpetaTrabajo, identifies the norm, and passes known norms to VerificaCopia. VerificaCopia
 * calls the engine through the given tLlamadaMotor, builds the HTML page to learn the kind of
 * findings, and reads the findings, the summary and the filter adjustments. With a reports folder,
 * the reports and any adjusted copy are kept there afterwards.
 */
#include "client/VerificaFichero.h"

#include <fstream>
#include <new>

#include "client/CopiaDeTrabajo.h"
#include "client/IdentificaNorma.h"
#include "client/InformeHtml.h"
#include "client/TextoPlano.h"
#include "shared/Codificacion.h"
#include "shared/Normas.h"

namespace fs = std::filesystem;

namespace {

// A regular file only: a device such as /dev/zero could be copied forever,
// and a pipe without a writer blocks the copy for good.
bool EsFicheroDeDatos(const std::string& ruta)
{
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file passes; an error gives a type
    // other than regular, hence false.
    return fs::status(ruta, ec).type() == fs::file_type::regular;
}

// The summary file's lines, read as the 8-bit text it is; none when missing.
std::vector<std::string> LeeResumen(const fs::path& ruta)
{
    std::vector<std::string> lineas;
    for (const std::string& linea : LeeLineas(ruta).value_or(std::vector<std::string>()))
        if (!linea.empty()) lineas.push_back(Cp1252AUtf8(linea));
    return lineas;
}

// Keeps the adjusted copy beside the reports when the filter changed the
// file, and notes where it and the reports that tell what changed are. A
// copy left by an earlier run goes in any case. False when it cannot be kept.
bool GuardaCopiaAjustada(const fs::path& ficheroTrabajo, const fs::path& carpetaInformes,
                         const std::string& nombreOriginal, tResultadoVerificacion& resultado)
{
    const fs::path destino = carpetaInformes / DevuelveNombreCopiaAjustada(nombreOriginal);
    std::error_code ec;
    // Removed first so that a copy from an earlier run does not sit beside the reports of a run
    // that made no adjustments; a missing file only sets ec.
    fs::remove(destino, ec);
    if (resultado.ajustes.empty()) return true;
    if (CopiaFichero(ficheroTrabajo.string(), destino.string()) != 0) return false;
    resultado.copiaAjustada = destino;
    // Only reports that exist are listed, looked up under the original name in carpetaInformes.
    for (std::string_view sufijo : {kSufijoFiltrado, kSufijoAjuste})
        if (const fs::path informe = carpetaInformes / (nombreOriginal + std::string(sufijo)); fs::exists(informe, ec))
            resultado.informesAjuste.push_back(informe);
    return true;
}

tResultadoVerificacion VerificaSinProteger(const std::string& ruta, const tAjustesVerificacion& ajustes,
                                           const tLlamadaMotor& motor)
{
    const std::string nombreOriginal = fs::path(ruta).filename().string();
    const std::string nombreTrabajo = DevuelveNombreTrabajo(nombreOriginal);
    const tCarpetaTrabajo carpeta;
    const fs::path ficheroTrabajo = carpeta.temp / nombreTrabajo;
    // Short-circuit: a path that is not a regular file is never copied, and either failure returns
    // a default-built result.
    if (!EsFicheroDeDatos(ruta) || CopiaFichero(ruta, ficheroTrabajo.string()) != 0) return {};

    const tNormaIdentificada identificada = IdentificaNorma(ficheroTrabajo.string());
    // "DESC" is what IdentificaNorma reports for an unrecognised file, and its motivo is carried
    // into the message.
    if (identificada.norma == "DESC") return DevuelveNormaDesconocida(identificada);

    tResultadoVerificacion resultado = VerificaCopia(ficheroTrabajo, carpeta.salida, identificada, ajustes, motor);
    if (!ajustes.carpetaInformes.empty()) {
        // Both results are computed before they are combined, so the adjusted copy is saved even
        // when the reports are not. GuardaCopiaAjustada must run after GuardaInformes to find the
        // filter reports.
        const bool informes = GuardaInformes(carpeta.temp, nombreTrabajo, ajustes.carpetaInformes, nombreOriginal);
        const bool copia = GuardaCopiaAjustada(ficheroTrabajo, ajustes.carpetaInformes, nombreOriginal, resultado);
        resultado.informesGuardados = informes && copia;
    }
    // This runs after the adjustments are read and only touches Correcta, so an erroneous result
    // stays erroneous.
    if (resultado.veredicto == tVeredicto::Correcta && !resultado.ajustes.empty())
        resultado.veredicto = tVeredicto::CorrectaConAvisos;
    return resultado;
}

} // namespace

std::vector<std::string> DevuelveAjustesQueFaltan(const std::string& carpetaPub)
{
    std::vector<std::string> faltan;
    for (const std::string& nombre : DevuelveFicherosAjustes()) {
        const std::string ruta = ConBarraFinal(carpetaPub) + nombre;
        std::error_code ec;
        // A folder of that name counts as missing, as does an unreadable file or an error from the
        // status check.
        if (!fs::is_regular_file(ruta, ec) || !std::ifstream(ruta, std::ios::binary).good())
            faltan.emplace_back(nombre);
    }
    return faltan;
}

std::string ConBarraFinal(std::string carpeta)
{
    // "PUB" gives "PUB/", "PUB/" stays as it is, and an empty string gives "/".
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

tVeredicto DevuelveVeredicto(bool resultadoMotor, int tipoHallazgos)
{
    // True from the engine always wins. Otherwise a tipoHallazgos of 1 gives warnings, and 0 or 2
    // give errors: false with 2 gives Erronea.
    if (resultadoMotor) return tVeredicto::Correcta;
    return tipoHallazgos == 1 ? tVeredicto::CorrectaConAvisos : tVeredicto::Erronea;
}

tResultadoVerificacion DevuelveNormaDesconocida(const tNormaIdentificada& identificada)
{
    tResultadoVerificacion resultado;
    resultado.veredicto = tVeredicto::NormaDesconocida;
    resultado.norma = identificada.norma;
    resultado.motivo = identificada.motivo;
    return resultado;
}

tResultadoVerificacion DevuelveVerificacionFallida(const std::exception_ptr& fallo)
{
    tResultadoVerificacion resultado;
    try {
        // Rethrown only to sort the failure by type. A what() that is not UTF-8 is read as
        // Windows-1252.
        std::rethrow_exception(fallo);
    } catch (const std::bad_alloc&) {
        resultado.motivo = "no hay memoria suficiente";
    } catch (const std::exception& error) {
        resultado.motivo = EsUtf8Valido(error.what()) ? error.what() : Cp1252AUtf8(error.what());
    } catch (...) {
        resultado.motivo = "fallo inesperado";
    }
    return resultado;
}

tResultadoVerificacion VerificaCopia(const fs::path& ficheroTrabajo, const fs::path& salida,
                                    const tNormaIdentificada& identificada, const tAjustesVerificacion& ajustes,
                                    const tLlamadaMotor& motor)
{
    tResultadoVerificacion resultado;
    resultado.norma = identificada.norma;
    resultado.modalidad = identificada.modalidad;
    const std::string nombreTrabajo = ficheroTrabajo.filename().string();
    const bool correcta = motor({ficheroTrabajo.string(), nombreTrabajo, identificada.norma, ajustes.carpetaPub,
                                 ConBarraFinal(salida.string()), ajustes.tamanoPartix, ajustes.documentosPartix});

    ReuneInformes(ficheroTrabajo.parent_path(), salida, nombreTrabajo);
    // Starts at 0, which means errors, and GeneraInformeHtml sets it; that is why the page is
    // built before the verdict is chosen.
    int32_t tipoHallazgos = 0;
    GeneraInformeHtml(ficheroTrabajo.string(), identificada.norma, tipoHallazgos);
    resultado.veredicto = DevuelveVeredicto(correcta, tipoHallazgos);
    // U19 and U34 are the XML norms, and this flag decides how the findings file is read.
    const bool esXml = identificada.norma.starts_with('U');
    resultado.hallazgos = LeeFicheroHallazgos(ficheroTrabajo.string() + std::string(kSufijoHallazgos), esXml).hallazgos;
    OrdenaHallazgos(resultado.hallazgos);
    resultado.resumen = LeeResumen(ficheroTrabajo.string() + std::string(kSufijoResumen));
    resultado.ajustes = LeeAjustesDelFiltro(ficheroTrabajo.string());
    return resultado;
}

tResultadoVerificacion VerificaFichero(const std::string& ruta, const tAjustesVerificacion& ajustes,
                                       const tLlamadaMotor& motor)
{
    try {
        return VerificaSinProteger(ruta, ajustes, motor);
    } catch (...) {
        return DevuelveVerificacionFallida(std::current_exception());
    }
}
