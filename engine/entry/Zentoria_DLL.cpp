#include "engine/entry/Zentoria_DLL.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <variant>

#include "engine/checks/Fechas.h"
#include "engine/entry/AjustesNorma.h"
#include "engine/entry/ContextoEjecucion.h"
#include "engine/entry/DatosLlamada.h"
#include "engine/filter/CaracteresAEB.h"
#include "engine/filter/FicherosFiltro.h"
#include "engine/flat/verif19S.h"
#include "engine/reports/Catalogo.h"
#include "engine/reports/FicherosLog.h"
#include "engine/reports/ListadoAvisos.h"
#include "engine/verif19xml/Verificacion19Xml.h"

namespace {

// How many replaced or dropped characters the filter report lists.
constexpr std::size_t kCaracteresListados = 50;

// What a flat verifier is handed.
struct tArgumentosPlano {
    const std::string& Fichero;
    const std::string& FicheroEncuesta;
    // Host, error, correct-report and incorrect-report folder alike.
    const std::string& DirSalidaPlano;
    // The remittance's name, in and out.
    std::string& NombreFichero;
    const std::string& rutaPub;
};

// What an XML verifier is handed; it gives back the transactions and the
// amount in cents it found.
struct tArgumentosXml {
    const std::string& Fichero;
    const std::string& FicheroDat;
    const std::string& FicheroLog;
    tListaAvisos& ListaDeAvisos;
    const std::string& rutaPub;
    bool omitirErroresDeTotales;
    std::int64_t& documentos;
    std::int64_t& importe;
};

// A flat verifier answers 0 when the remittance passed; an XML verifier answers true.
using tVerificadorPlano = int (*)(const tArgumentosPlano&);
using tVerificadorXml = bool (*)(const tArgumentosXml&);

struct tNorma {
    std::string_view codigo;
    // Catalogue and severity file of the norm, and its schema, in the settings folder.
    std::string_view encuesta;
    std::string_view esquema;
    // Its kind tells a flat norm from an XML one; null until the norm's verifier is built.
    std::variant<tVerificadorPlano, tVerificadorXml> verificador;
};

// One row per norm; a verifier is plugged in by filling in its row's last column.
const tNorma kNormas[] = {
    {"E19S", kCatalogo19S, "", tVerificadorPlano{[](const tArgumentosPlano& a) {
         return VerificarNormaE19S(a.Fichero, a.FicheroEncuesta, a.DirSalidaPlano, a.DirSalidaPlano, a.DirSalidaPlano,
                                   a.DirSalidaPlano, a.NombreFichero, false, a.rutaPub);
     }}},
    {"E34S", kCatalogo34S, "", tVerificadorPlano{nullptr}},
    {"U19", kCatalogoXml, kEsquema19Xml, tVerificadorXml{[](const tArgumentosXml& a) {
         return Verifica19SepaXML(a.Fichero, a.FicheroDat, a.FicheroLog, a.ListaDeAvisos, a.rutaPub,
                                  a.omitirErroresDeTotales, a.documentos, a.importe);
     }}},
    {"U34", kCatalogoXml, "pain.001.001.03.xsd", tVerificadorXml{nullptr}},
};

const tNorma* BuscaNorma(const std::string& Norma)
{
    for (const tNorma& norma : kNormas)
        if (norma.codigo == Norma) return &norma;
    return nullptr;
}

// Re-breaks the filtered XML file into one element per line, in place.
bool FormalizaEnSitio(const std::string& Fichero, const std::string& FicheroCopia)
{
    if (FormalizaFicheroXML(Fichero, FicheroCopia)) return ReemplazaPorCopia(FicheroCopia, Fichero);
    eliminaFichero(FicheroCopia);
    return false;
}

bool VerificaPlano(tVerificadorPlano verifica, const tNorma& norma, const std::string& Fichero,
                   const std::string& NombreFichero, const std::string& rutaPub, const std::string& DirSalidaPlano)
{
    if (verifica == nullptr) return false;
    const std::string FicheroEncuesta = rutaPub + std::string(norma.encuesta);
    std::string nombreRemesa = NombreFichero;
    return verifica({Fichero, FicheroEncuesta, DirSalidaPlano, nombreRemesa, rutaPub}) == 0;
}

bool VerificaXml(tVerificadorXml verifica, const std::string& Fichero, const tNombresDerivados& nombres,
                 const std::string& rutaPub, const tParametrosParticion& particion)
{
    std::error_code ec;
    const std::uintmax_t tamano = std::filesystem::file_size(Fichero, ec);
    if (ec) return false;
    // A file above the threshold is verified in parts; until that flow is
    // in place such a file cannot pass.
    if (EsFicheroADividir(tamano, particion)) return false;
    if (verifica == nullptr) return false;

    tListaAvisos ListaDeAvisos;
    std::int64_t documentos = 0;
    std::int64_t importe = 0;
    return verifica(
        {Fichero, nombres.FicheroDat, nombres.FicheroLog, ListaDeAvisos, rutaPub, false, documentos, importe});
}

} // namespace

bool ProcesaFichero(const std::string& Fichero, const std::string& NombreFichero, const std::string& Norma,
                    const std::string& rutaPub, const std::string& DirSalidaPlano, const std::string& tamanoPartix,
                    const std::string& documentosPartix)
{
    ReiniciaContexto();
    // The flat verifiers compare collection and execution dates with the day
    // the remittance is checked, as the bank will on receipt.
    Contexto().fechaProceso = DevuelveFechaProcesoHoy();
    const tNombresDerivados nombres = DevuelveNombresDerivados(Fichero);
    const tNorma* norma = BuscaNorma(Norma);
    const bool esPlano = norma != nullptr && std::holds_alternative<tVerificadorPlano>(norma->verificador);
    if (norma != nullptr) {
        const std::string ilegible = DevuelveAjusteIlegible(rutaPub, norma->encuesta, norma->esquema);
        if (!ilegible.empty()) {
            EscribeAjusteIlegible(nombres.FicheroLog, esPlano, rutaPub, ilegible);
            return false;
        }
    }

    tAjustesFiltro ajustes;
    if (!AplicaFiltroCaracteres(Fichero, nombres.FicheroCopia, nombres.FicheroFiltrado, nombres.FicheroErroresAjuste,
                                esPlano, ajustes, kCaracteresListados))
        return false;
    if (!esPlano && !FormalizaEnSitio(Fichero, nombres.FicheroCopia)) return false;

    // The desktop program never passes a norm of its own; such a file is only filtered.
    if (norma == nullptr) return true;
    if (const auto* verificaPlano = std::get_if<tVerificadorPlano>(&norma->verificador))
        return VerificaPlano(*verificaPlano, *norma, Fichero, NombreFichero, rutaPub, DirSalidaPlano);
    return VerificaXml(std::get<tVerificadorXml>(norma->verificador), Fichero, nombres, rutaPub,
                       DevuelveParametrosParticion(tamanoPartix, documentosPartix));
}
