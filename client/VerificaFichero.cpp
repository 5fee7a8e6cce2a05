#include "client/VerificaFichero.h"

#include <fstream>

#include "client/CopiaDeTrabajo.h"
#include "client/IdentificaNorma.h"
#include "client/InformeHtml.h"
#include "client/TextoPlano.h"
#include "shared/Codificacion.h"

namespace fs = std::filesystem;

namespace {

// A regular file only: a device such as /dev/zero could be copied forever,
// and a pipe without a writer blocks the copy for good.
bool EsFicheroDeDatos(const std::string& ruta)
{
    std::error_code ec;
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

} // namespace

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
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

tVeredicto DevuelveVeredicto(bool resultadoMotor, int tipoHallazgos)
{
    if (resultadoMotor) return tVeredicto::Correcta;
    return tipoHallazgos == 1 ? tVeredicto::CorrectaConAvisos : tVeredicto::Erronea;
}

tResultadoVerificacion VerificaCopia(const fs::path& ficheroTrabajo, const fs::path& salida,
                                    const tNormaIdentificada& identificada, const tAjustesVerificacion& ajustes,
                                    const tLlamadaMotor& motor)
{
    tResultadoVerificacion resultado;
    resultado.norma = identificada.norma;
    resultado.modalidad = identificada.modalidad;
    resultado.primeraLinea = identificada.primeraLinea;
    const std::string nombreTrabajo = ficheroTrabajo.filename().string();
    const bool correcta = motor({ficheroTrabajo.string(), nombreTrabajo, identificada.norma, ajustes.carpetaPub,
                                 ConBarraFinal(salida.string()), ajustes.tamanoPartix, ajustes.documentosPartix});

    ReuneInformes(ficheroTrabajo.parent_path(), salida, nombreTrabajo);
    int32_t tipoHallazgos = 0;
    GeneraInformeHtml(ficheroTrabajo.string(), identificada.norma, tipoHallazgos);
    resultado.veredicto = DevuelveVeredicto(correcta, tipoHallazgos);
    const bool esXml = identificada.norma.starts_with('U');
    resultado.hallazgos = LeeFicheroHallazgos(ficheroTrabajo.string() + std::string(kSufijoHallazgos), esXml).hallazgos;
    OrdenaHallazgos(resultado.hallazgos);
    resultado.resumen = LeeResumen(ficheroTrabajo.string() + std::string(kSufijoResumen));
    return resultado;
}

tResultadoVerificacion VerificaFichero(const std::string& ruta, const tAjustesVerificacion& ajustes,
                                       const tLlamadaMotor& motor)
{
    const std::string nombreOriginal = fs::path(ruta).filename().string();
    const std::string nombreTrabajo = DevuelveNombreTrabajo(nombreOriginal);
    const tCarpetaTrabajo carpeta;
    const fs::path ficheroTrabajo = carpeta.temp / nombreTrabajo;
    if (!EsFicheroDeDatos(ruta) || CopiaFichero(ruta, ficheroTrabajo.string()) != 0) return {};

    const tNormaIdentificada identificada = IdentificaNorma(ficheroTrabajo.string());
    if (identificada.norma == "DESC") {
        tResultadoVerificacion resultado;
        resultado.veredicto = tVeredicto::NormaDesconocida;
        resultado.norma = identificada.norma;
        resultado.primeraLinea = identificada.primeraLinea;
        return resultado;
    }

    tResultadoVerificacion resultado = VerificaCopia(ficheroTrabajo, carpeta.salida, identificada, ajustes, motor);
    if (!ajustes.carpetaInformes.empty())
        resultado.informesGuardados =
            GuardaInformes(carpeta.temp, nombreTrabajo, ajustes.carpetaInformes, nombreOriginal);
    return resultado;
}
