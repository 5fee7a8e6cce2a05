/*
 * Writes a remittance, runs the engine's character filter on it, then verifies the filtered text
 * twice, whole and through VerificaPorPartes. Each run yields a tDictamen, the verdict plus the
 * set of finding codes read back from that run's log, so that callers can compare the two.
 */
#include "tests/support/EnteroYEnPartes.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/entry/VerificacionPorPartes.h"
#include "engine/filter/CaracteresAEB.h"
#include "engine/verif19xml/Verificacion19Xml.h"
#include "engine/verif34xml/Verificacion34Xml.h"
#include "shared/Llamada.h"
#include "shared/Norma.h"
#include "shared/NombresInformes.h"

namespace fs = std::filesystem;

namespace {

// The codes of the findings file, the second column of each line.
std::set<std::string> CodigosDeHallazgos(const std::string& ficheroLog)
{
    std::set<std::string> codigos;
    std::ifstream log(ficheroLog, std::ios::binary);
    std::string linea;
    while (std::getline(log, linea)) {
        const auto desde = linea.find(';');
        // Lines with no ';' are skipped, and a log that cannot be opened gives an empty set.
        if (desde == std::string::npos) continue;
        // The code is the text between the first and second ';', so "a;B12;x" gives "B12". With no
        // second ';', find returns npos and the rest of the line is taken. The set drops repeats
        // and order.
        codigos.insert(linea.substr(desde + 1, linea.find(';', desde + 1) - desde - 1));
    }
    return codigos;
}

// Verifies the filtered text written into a folder of its own; 0 transactions a part verifies it whole.
tDictamen Verifica(const std::string& filtrado, const fs::path& carpeta, std::string_view norma,
                   const std::string& rutaPub, int32_t documentosPartix)
{
    fs::create_directories(carpeta);
    const std::string fichero = (carpeta / "remesa.xml").string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is verified.
    std::ofstream(fichero, std::ios::binary) << filtrado;
    const tAmbitoLlamada llamada;
    tListaAvisos avisos;
    const tPeticionVerificacion peticion{.Fichero = fichero, .rutaPub = rutaPub, .ListaDeAvisos = avisos};
    // An unrecognised norm falls back to U34.
    const tNorma codigo = NormaDeCodigo(norma).value_or(tNorma::U34);
    const tVerificador verificador = codigo == tNorma::U19 ? Verifica19SepaXML : Verificar34Xml;
    tDictamen dictamen;
    dictamen.correcta = documentosPartix == 0 ? verificador(peticion).correcta
                                              : VerificaPorPartes(peticion, codigo, documentosPartix, verificador);
    // The log path is derived from the file name, so each folder keeps its own log.
    dictamen.codigos = CodigosDeHallazgos(DevuelveNombresDerivados(fichero).FicheroLog);
    return dictamen;
}

} // namespace

std::string DescribeDictamen(const tDictamen& dictamen)
{
    std::string texto = dictamen.correcta ? "CORRECTA" : "ERRÓNEA";
    for (const std::string& codigo : dictamen.codigos) texto += " " + codigo;
    return texto;
}

tEnteroYEnPartes VerificaEnteroYEnPartes(const fs::path& carpeta, const std::string& contenido,
                                         std::string_view norma, const std::string& rutaPub,
                                         int32_t documentosPartix)
{
    const std::string fichero = (carpeta / "remesa.xml").string();
    std::ofstream(fichero, std::ios::binary) << contenido;
    const tNombresDerivados nombres = DevuelveNombresDerivados(fichero);
    tAjustesFiltro ajustes;
    tEnteroYEnPartes resultado;
    // If the filter fails, both judgements keep their defaults, not correct with no codes, and so
    // compare equal.
    if (AplicaFiltroCaracteres(fichero, nombres.FicheroCopia, nombres.FicheroFiltrado, nombres.FicheroErroresAjuste,
                               false, ajustes, 50, tSalidaXml::Formalizada)) {
        std::ifstream entrada(fichero, std::ios::binary);
        const std::string filtrado((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
        // Each run gets its own subfolder because both write "remesa.xml" and logs derived from
        // that name would otherwise clash.
        resultado.entero = Verifica(filtrado, carpeta / "entero", norma, rutaPub, 0);
        resultado.enPartes = Verifica(filtrado, carpeta / "partes", norma, rutaPub, documentosPartix);
    }
    std::error_code error;
    // The contents are removed but not the folder itself. Errors are ignored so that cleanup never
    // throws.
    for (const auto& entrada : fs::directory_iterator(carpeta, error)) fs::remove_all(entrada.path(), error);
    return resultado;
}
