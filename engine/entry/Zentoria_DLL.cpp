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
#include "engine/reports/FicherosLog.h"
#include "engine/reports/Verificador.h"
#include "engine/verif19xml/Verificacion19Xml.h"
#include "engine/verif34xml/Verificacion34Xml.h"
#include "shared/Llamada.h"
#include "shared/NombresInformes.h"
#include "shared/Norma.h"
#include "shared/Normas.h"

namespace {

// How many replaced or dropped characters the filter report lists.
constexpr std::size_t kCaracteresListados = 50;

// The norm's settings files and kind (flat norms are filtered by the flat
// rules and never re-broken) come from the table the callers read too.
struct tDatosNorma {
    std::string_view codigo;
    // Null until the norm's verifier is built: such a file cannot pass.
    tVerificador verificador;
};

// One row per norm; a verifier is plugged in by filling in its row's last column.
constexpr tDatosNorma kNormas[] = {
    {"E19S", VerificarNormaE19S},
    {"E34S", VerificarNormaE34S},
    {"U19", Verifica19SepaXML},
    {"U34", Verificar34Xml},
};

// A norm the callers know but the engine had no row for would be filtered and pass unverified.
constexpr bool TieneCadaNormaSuFila()
{
    if (std::size(kNormas) != std::size(kNormasVerificadas)) return false;
    for (std::size_t i = 0; i < std::size(kNormas); ++i)
        if (kNormas[i].codigo != kNormasVerificadas[i].codigo) return false;
    return true;
}
static_assert(TieneCadaNormaSuFila(), "one row per norm of shared/Normas.h, in its order");

const tDatosNorma* BuscaNorma(const std::string& Norma)
{
    for (const tDatosNorma& norma : kNormas)
        if (norma.codigo == Norma) return &norma;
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
    const tNormaVerificada* ajustesNorma = BuscaNormaVerificada(Norma);
    const bool esPlano = ajustesNorma != nullptr && ajustesNorma->plano;
    if (ajustesNorma != nullptr) {
        if (const auto ilegible = DevuelveAjusteIlegible(rutaPub, ajustesNorma->catalogo, ajustesNorma->esquema)) {
            EscribeAjusteIlegible(nombres.FicheroLog, esPlano, rutaPub, *ilegible);
            return false;
        }
    }

    // An XML file leaves the filter already re-broken into one element per
    // line, so that a finding can name its line. The filter's map of those
    // lines to the user's file is not asked for until findings carry it: it
    // costs as much again as the filter on a file of many elements.
    tAjustesFiltro ajustes;
    if (!AplicaFiltroCaracteres(Fichero, nombres.FicheroCopia, nombres.FicheroFiltrado, nombres.FicheroErroresAjuste,
                                esPlano, ajustes, kCaracteresListados, tSalidaXml::Formalizada))
        return false;

    // The desktop program never passes a norm of its own; such a file is only filtered.
    if (norma == nullptr) return true;
    if (norma->verificador == nullptr) return false;

    // Content the filter cut after the document is never verified: the file
    // cannot pass, whatever the rest gives.
    const std::string contenidoCortado = DevuelveContenidoTrasDocumento(ajustes);
    if (!contenidoCortado.empty())
        escribeErrorEnLog(nombres.FicheroLog, "ERROR", std::string(kCodigoContenidoTrasDocumento), contenidoCortado,
                          "0");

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
            return VerificaPorPartes(peticion, *NormaDeCodigo(Norma), particion.documentosPartix,
                                     norma->verificador) &&
                   contenidoCortado.empty();
    }
    return norma->verificador(peticion).correcta && contenidoCortado.empty();
}
