#include "engine/xmlcomun/LineaError.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/checks/Cadenas.h"
#include "engine/reports/FicherosTexto.h"
#include "engine/xmlcomun/IndiceLineas.h"
#include "shared/Llamada.h"

namespace {

// One value-check lookup: its zone and its target as the file's lines show them.
struct tBusquedaLinea {
    std::string nivel;
    tClaseTransaccion clase = tClaseTransaccion::Adeudo;
    int64_t bloque = 0;
    int64_t transaccion = 0;
    std::string apertura;
    std::string cierre;
    bool sinValor = false;
    // The whole line; with no value, how the line begins.
    std::string objetivo;
    // With no value, the element written empty.
    std::string autocierre;
};

// "<Tag>" written as an empty element: "<Tag/>".
std::string Autocierre(std::string_view etiqueta)
{
    if (etiqueta.ends_with('>')) etiqueta.remove_suffix(1);
    return std::string(etiqueta) + "/>";
}

// Lookup keys are built from length-prefixed parts, so no two lookups share one.
void AnadeParte(std::string& clave, std::string_view parte)
{
    clave += std::to_string(parte.size());
    clave += ':';
    clave += parte;
}

tBusquedaLinea PreparaBusqueda(const std::string& EtiquetaZona, const std::string& CadenaABuscar,
                               const std::string& EtiquetaErrorIni, const std::string& EtiquetaErrorFin,
                               const std::string& TipoError, const std::string& TipoFichero, int64_t NumeroOrdenante,
                               int64_t Numerotransferencia)
{
    tBusquedaLinea busqueda;
    busqueda.nivel = TipoError;
    busqueda.clase = TipoFichero == "34XML" ? tClaseTransaccion::Transferencia : tClaseTransaccion::Adeudo;
    busqueda.bloque = NumeroOrdenante;
    busqueda.transaccion = Numerotransferencia;
    busqueda.apertura = "<" + EtiquetaZona + ">";
    busqueda.cierre = "</" + EtiquetaZona + ">";
    busqueda.sinValor = RecortaBlancos(CadenaABuscar).empty();
    busqueda.objetivo = busqueda.sinValor ? EtiquetaErrorIni : EtiquetaErrorIni + CadenaABuscar + EtiquetaErrorFin;
    if (busqueda.sinValor) busqueda.autocierre = Autocierre(EtiquetaErrorIni);
    return busqueda;
}

// What makes two kept lookups share their zone's first line (transactions'
// are not kept). Letter case does not count, and the block only where the
// zone depends on it.
std::string ClaveZona(const tBusquedaLinea& busqueda)
{
    std::string clave;
    AnadeParte(clave, busqueda.nivel);
    AnadeParte(clave, EnMayusculas(busqueda.apertura));
    if (busqueda.nivel == "2") AnadeParte(clave, std::to_string(busqueda.bloque));
    return clave;
}

std::string ClaveObjetivo(const tBusquedaLinea& busqueda)
{
    std::string clave;
    AnadeParte(clave, busqueda.sinValor ? "vacio" : "valor");
    AnadeParte(clave, EnMayusculas(busqueda.objetivo));
    return clave;
}

// The lines where the zone's conditions on the block and transaction counters hold.
tRangoLineas DevuelveZona(const tIndiceLineas& indice, const tBusquedaLinea& busqueda)
{
    if (busqueda.nivel == "1") return indice.ZonaBloque(-1);
    if (busqueda.nivel == "2") return indice.ZonaBloque(busqueda.bloque);
    if (busqueda.nivel == "3") return indice.ZonaTransaccion(busqueda.clase, busqueda.bloque, busqueda.transaccion);
    return {};
}

// The zone's first line: its opening tag where the zone's conditions hold; 0
// when it never opens. The group header's zone opens at its tag wherever that
// stands, and a search that opens past the header ends at once.
uint32_t DevuelveInicioZona(const tIndiceLineas& indice, const tBusquedaLinea& busqueda, tRangoLineas zona)
{
    const tRangoLineas dondeAbre = busqueda.nivel == "1" ? tRangoLineas{1, indice.NumeroLineas() + 1} : zona;
    for (uint32_t linea = dondeAbre.desde; linea < dondeAbre.hasta; ++linea)
        if (EsIgualSinMayusculas(indice.Linea(linea), busqueda.apertura)) return linea;
    return 0;
}

bool CoincideConObjetivo(std::string_view linea, const tBusquedaLinea& busqueda)
{
    if (!busqueda.sinValor) return EsIgualSinMayusculas(linea, busqueda.objetivo);
    return EsIgualSinMayusculas(linea, busqueda.autocierre) || EmpiezaSinMayusculas(linea, busqueda.objetivo);
}

// From the zone's first line on: the first line of the zone that holds the
// target; the zone's first line when the zone closes or is left first.
uint32_t CompruebaCadenaEnZonaBusqueda(const tIndiceLineas& indice, const tBusquedaLinea& busqueda,
                                       tRangoLineas zona, uint32_t inicioZona)
{
    for (uint32_t linea = inicioZona; zona.Contiene(linea); ++linea) {
        const std::string_view texto = indice.Linea(linea);
        if (CoincideConObjetivo(texto, busqueda)) return linea;
        if (EsIgualSinMayusculas(texto, busqueda.cierre)) break;
    }
    return inicioZona;
}

// A transaction's questions come while it is walked and never again, so
// only the group header's and the blocks' answers are worth keeping: a rule
// that fails in every transaction asks the same block-level question again
// and again. Keeping the others would cost a map entry per finding.
bool SeGuarda(const tBusquedaLinea& busqueda) { return busqueda.nivel != "3"; }

// The zone's first line, kept once found where SeGuarda says so.
uint32_t InicioZona(const tIndiceLineas& indice, const tBusquedaLinea& busqueda, tRangoLineas zona)
{
    if (!SeGuarda(busqueda)) return DevuelveInicioZona(indice, busqueda, zona);
    auto [inicio, nuevo] =
        LlamadaEnCurso().Parte<tCacheIndiceLineas>().iniciosZona.try_emplace(ClaveZona(busqueda), 0);
    if (nuevo) inicio->second = DevuelveInicioZona(indice, busqueda, zona);
    return inicio->second;
}

std::string BuscaLineaError(const tIndiceLineas& indice, const tBusquedaLinea& busqueda)
{
    const tRangoLineas zona = DevuelveZona(indice, busqueda);
    const uint32_t inicioZona = InicioZona(indice, busqueda, zona);
    if (inicioZona != 0) return std::to_string(CompruebaCadenaEnZonaBusqueda(indice, busqueda, zona, inicioZona));
    // A file written on one line holds every element on line 1.
    return indice.NumeroLineas() == 1 && ContieneSinMayusculas(indice.Linea(1), busqueda.apertura) ? "1" : "";
}

constexpr std::string_view kImporteOrdenado = "<InstdAmt>";
// Amounts are always in euros, so the file writes this tag with its currency.
constexpr std::string_view kImporteOrdenadoEnEuros = "<InstdAmt Ccy=\"EUR\">";

struct tPasoRuta {
    std::string etiqueta;
    int64_t numero = 1;
};

// "<PmtInf>[2]": the tag and its position; a position that is not a number
// keeps the previous step's.
tPasoRuta DividePaso(std::string_view paso, int64_t numeroAnterior)
{
    const auto corchete = paso.find('[');
    tPasoRuta resultado{std::string(RecortaBlancos(paso.substr(0, corchete))), numeroAnterior};
    if (resultado.etiqueta == kImporteOrdenado) resultado.etiqueta = kImporteOrdenadoEnEuros;
    if (corchete == std::string_view::npos) return resultado;
    std::string_view numero = paso.substr(corchete + 1);
    numero = RecortaBlancos(numero.substr(0, numero.find(']')));
    int64_t valor = 0;
    const auto [fin, error] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (!numero.empty() && error == std::errc{} && fin == numero.data() + numero.size()) resultado.numero = valor;
    return resultado;
}

// The n-th line (n from 1) after line `tras` among ascending lists of lines;
// 0 when they hold fewer.
uint32_t EnesimaLineaTras(const std::vector<const std::vector<uint32_t>*>& listas, uint32_t tras, int64_t n,
                          uint32_t ultimaLinea)
{
    const auto cuentaHasta = [&](uint32_t linea) {
        int64_t cuenta = 0;
        for (const auto* lista : listas)
            cuenta += std::upper_bound(lista->begin(), lista->end(), linea) -
                      std::upper_bound(lista->begin(), lista->end(), tras);
        return cuenta;
    };
    if (n < 1 || tras >= ultimaLinea || cuentaHasta(ultimaLinea) < n) return 0;
    uint32_t desde = tras + 1;
    uint32_t hasta = ultimaLinea;
    while (desde < hasta) {
        const uint32_t medio = desde + (hasta - desde) / 2;
        if (cuentaHasta(medio) >= n) hasta = medio;
        else desde = medio + 1;
    }
    return desde;
}

} // namespace

std::string DevuelveLineaError(const std::string& EtiquetaZona, const std::string& CadenaABuscar,
                               const std::string& EtiquetaErrorIni, const std::string& EtiquetaErrorFin,
                               const std::string& fichero, const std::string& TipoError,
                               const std::string& TipoFichero, int64_t NumeroOrdenante, int64_t Numerotransferencia)
{
    const tIndiceLineas* indice = DameIndiceLineas(fichero);
    if (indice == nullptr) return "0";
    const tBusquedaLinea busqueda = PreparaBusqueda(EtiquetaZona, CadenaABuscar, EtiquetaErrorIni, EtiquetaErrorFin,
                                                    TipoError, TipoFichero, NumeroOrdenante, Numerotransferencia);
    if (!SeGuarda(busqueda)) return BuscaLineaError(*indice, busqueda);
    auto& halladas = LlamadaEnCurso().Parte<tCacheIndiceLineas>().lineasHalladas;
    std::string clave = ClaveZona(busqueda) + ClaveObjetivo(busqueda);
    if (const auto it = halladas.find(clave); it != halladas.end()) return it->second;
    std::string linea = BuscaLineaError(*indice, busqueda);
    halladas.emplace(std::move(clave), linea);
    return linea;
}

std::string DevuelveLineaErrorXSD(const std::vector<std::string>& ListaEtiquetas, const std::string& Fichero)
{
    tIndiceLineas* indice = DameIndiceLineas(Fichero);
    if (indice == nullptr) return "0";
    uint32_t linea = 0;
    int64_t numero = 1;
    for (std::size_t paso = 0; paso < ListaEtiquetas.size(); ++paso) {
        const tPasoRuta etiqueta = DividePaso(ListaEtiquetas[paso], numero);
        numero = etiqueta.numero;
        std::vector<const std::vector<uint32_t>*> listas{&indice->LineasConEtiqueta(etiqueta.etiqueta)};
        // Only the element the error is about may be written empty.
        if (paso + 1 == ListaEtiquetas.size())
            listas.push_back(&indice->LineasConEtiqueta(Autocierre(etiqueta.etiqueta)));
        const uint32_t padre = linea;
        linea = EnesimaLineaTras(listas, linea, numero, indice->NumeroLineas());
        if (linea != 0) continue;
        // A file written on one line holds every element on line 1.
        if (indice->NumeroLineas() == 1) return "1";
        // An element written otherwise than its bare name (with a namespace
        // prefix) sits inside its parent: point there rather than nowhere.
        return paso + 1 == ListaEtiquetas.size() && padre != 0 ? std::to_string(padre) : "";
    }
    return std::to_string(linea);
}
