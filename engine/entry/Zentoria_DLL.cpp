#include "engine/entry/Zentoria_DLL.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/checks/Fechas.h"
#include "engine/entry/AjustesNorma.h"
#include "engine/entry/DatosLlamada.h"
#include "engine/entry/VerificacionPorPartes.h"
#include "engine/filter/CaracteresAEB.h"
#include "engine/flat/verif19s/verif19S.h"
#include "engine/flat/verif34s/verif34S.h"
#include "engine/reports/Catalogo.h"
#include "engine/reports/Verificador.h"
#include "engine/verif19xml/Verificacion19Xml.h"
#include "engine/verif34xml/Verificacion34Xml.h"
#include "shared/Llamada.h"
#include "shared/NombresInformes.h"
#include "shared/Norma.h"

namespace {

// How many replaced or dropped characters the filter report lists.
constexpr std::size_t kCaracteresListados = 50;

struct tDatosNorma {
    tNorma norma;
    // Catalogue and severity file of the norm, and its schema, in the settings folder.
    std::string_view encuesta;
    std::string_view esquema;
    // Flat norms are filtered by the flat rules and never re-broken.
    bool plano;
    // Null until the norm's verifier is built: such a file cannot pass.
    tVerificador verificador;
};

// One row per norm; a verifier is plugged in by filling in its row's last column.
constexpr tDatosNorma kNormas[] = {
    {tNorma::E19S, kCatalogo19S, "", true, VerificarNormaE19S},
    {tNorma::E34S, kCatalogo34S, "", true, VerificarNormaE34S},
    {tNorma::U19, kCatalogoXml, kEsquema19Xml, false, Verifica19SepaXML},
    {tNorma::U34, kCatalogoXml, kEsquema34Xml, false, Verificar34Xml},
};

const tDatosNorma* BuscaNorma(const std::string& Norma)
{
    const std::optional<tNorma> buscada = NormaDeCodigo(Norma);
    for (const tDatosNorma& norma : kNormas)
        if (buscada == norma.norma) return &norma;
    return nullptr;
}

} // namespace

bool ProcesaFichero(const std::string& Fichero, const std::string& NombreFichero, const std::string& Norma,
                    const std::string& rutaPub, const std::string& /*DirSalidaPlano*/,
                    const std::string& tamanoPartix, const std::string& documentosPartix)
{
    const tAmbitoLlamada llamada;
    const tNombresDerivados nombres = DevuelveNombresDerivados(Fichero);
    const tDatosNorma* norma = BuscaNorma(Norma);
    const bool esPlano = norma != nullptr && norma->plano;
    if (norma != nullptr) {
        const std::string ilegible = DevuelveAjusteIlegible(rutaPub, norma->encuesta, norma->esquema);
        if (!ilegible.empty()) {
            EscribeAjusteIlegible(nombres.FicheroLog, esPlano, rutaPub, ilegible);
            return false;
        }
    }

    // An XML file leaves the filter already re-broken into one element per
    // line, so that a finding can name its line.
    tAjustesFiltro ajustes;
    if (!AplicaFiltroCaracteres(Fichero, nombres.FicheroCopia, nombres.FicheroFiltrado, nombres.FicheroErroresAjuste,
                                esPlano, ajustes, kCaracteresListados, tSalidaXml::Formalizada))
        return false;

    // The desktop program never passes a norm of its own; such a file is only filtered.
    if (norma == nullptr) return true;
    if (norma->verificador == nullptr) return false;

    tListaAvisos ListaDeAvisos;
    // The flat verifiers compare collection and execution dates with the day
    // the remittance is checked, as the bank will on receipt.
    const tPeticionVerificacion peticion{.Fichero = Fichero,
                                         .NombreFichero = NombreFichero,
                                         .rutaPub = rutaPub,
                                         .fechaProceso = DevuelveFechaProcesoHoy(),
                                         .ListaDeAvisos = ListaDeAvisos};
    if (!esPlano) {
        std::error_code ec;
        const std::uintmax_t tamano = std::filesystem::file_size(Fichero, ec);
        if (ec) return false;
        const tParametrosParticion particion = DevuelveParametrosParticion(tamanoPartix, documentosPartix);
        if (EsFicheroADividir(tamano, particion))
            return VerificaPorPartes(peticion, norma->norma, particion.documentosPartix, norma->verificador);
    }
    return norma->verificador(peticion).correcta;
}
