#include "engine/xmlcomun/IndiceLineas.h"

#include <algorithm>

#include "engine/checks/Cadenas.h"
#include "engine/reports/FicherosTexto.h"
#include "shared/Llamada.h"

namespace {

constexpr std::string_view kAperturaBloque = "<PMTINF>";
constexpr std::string_view kAperturaTransaccion[] = {"<DRCTDBTTXINF>", "<CDTTRFTXINF>"};

// The line's text up to and including its first ">"; empty without one.
std::string_view HastaPrimerCierre(std::string_view linea)
{
    const auto cierre = linea.find('>');
    return cierre == std::string_view::npos ? std::string_view{} : linea.substr(0, cierre + 1);
}

// From the line's first "<" to the first ">" after it; empty without them.
std::string_view PrimeraEtiqueta(std::string_view linea)
{
    const auto apertura = linea.find('<');
    if (apertura == std::string_view::npos) return {};
    return HastaPrimerCierre(linea.substr(apertura));
}

uint32_t AUint32(std::size_t n) { return static_cast<uint32_t>(n); }

// The line starts with the opening tag `apertura`. The byte where its ">"
// would stand is looked at first: it rules out nearly every line without a
// comparison.
bool AbreCon(std::string_view linea, std::string_view apertura)
{
    return linea.size() >= apertura.size() && linea[apertura.size() - 1] == '>' && EmpiezaSinMayusculas(linea, apertura);
}

} // namespace

tIndiceLineas::tIndiceLineas(std::unique_ptr<const tFicheroMapeado> fichero)
    : fichero_(std::move(fichero)), texto_(fichero_->Texto())
{
    // Sized up front, so a large file's offsets never need twice their room.
    inicios_.reserve(CuentaByte(texto_, '\n') + 2);
    uint32_t linea = 0;
    for (auto& clase : transacciones_) clase.primeraDeBloque.push_back(0);
    ParaCadaLinea(texto_, [&](std::string_view bruta) {
        ++linea;
        inicios_.push_back(static_cast<uint64_t>(bruta.data() - texto_.data()));
        // A line whose first tag is the opening one starts with it, and no
        // line needs searching for its first ">".
        const std::string_view recortada = RecortaBlancos(bruta);
        if (AbreCon(recortada, kAperturaBloque)) {
            iniciosBloque_.push_back(linea);
            for (auto& clase : transacciones_) clase.primeraDeBloque.push_back(AUint32(clase.lineas.size()));
        }
        for (std::size_t clase = 0; clase < 2; ++clase)
            if (AbreCon(recortada, kAperturaTransaccion[clase]))
                transacciones_[clase].lineas.push_back(linea);
    });
    inicios_.push_back(texto_.size());
    // Only when the line feeds counted were far fewer than the lines (line
    // ends of CR alone): a copy of a large index is not worth a few bytes.
    if (inicios_.capacity() > inicios_.size() + inicios_.size() / 8) inicios_.shrink_to_fit();
}

std::string_view tIndiceLineas::Linea(uint32_t linea) const
{
    if (linea == 0 || linea > NumeroLineas()) return {};
    const auto inicio = inicios_[linea - 1];
    return RecortaBlancos(std::string_view(texto_).substr(inicio, inicios_[linea] - inicio));
}

tRangoLineas tIndiceLineas::ZonaBloque(int64_t bloque) const
{
    const auto bloques = static_cast<int64_t>(iniciosBloque_.size());
    if (bloque < -1 || bloque >= bloques) return {};
    const uint32_t desde = bloque == -1 ? 1 : iniciosBloque_[bloque];
    const uint32_t hasta = bloque + 1 < bloques ? iniciosBloque_[bloque + 1] : NumeroLineas() + 1;
    return {desde, hasta};
}

tRangoLineas tIndiceLineas::ZonaTransaccion(tClaseTransaccion clase, int64_t bloque, int64_t transaccion) const
{
    const tRangoLineas zonaBloque = ZonaBloque(bloque);
    if (zonaBloque.desde == zonaBloque.hasta) return {};
    const auto& inicios = transacciones_[clase == tClaseTransaccion::Adeudo ? 0 : 1];
    const auto primera = inicios.primeraDeBloque[bloque + 1];
    const auto siguienteBloque = static_cast<std::size_t>(bloque + 2) < inicios.primeraDeBloque.size()
                                     ? inicios.primeraDeBloque[bloque + 2]
                                     : AUint32(inicios.lineas.size());
    const auto enBloque = static_cast<int64_t>(siguienteBloque - primera);
    if (transaccion < -1 || transaccion >= enBloque) return {};
    const auto inicioDe = [&](int64_t t) { return t < enBloque ? inicios.lineas[primera + t] : zonaBloque.hasta; };
    return {transaccion == -1 ? zonaBloque.desde : inicioDe(transaccion), inicioDe(transaccion + 1)};
}

const std::vector<uint32_t>& tIndiceLineas::LineasConEtiqueta(std::string_view etiqueta)
{
    static const std::vector<uint32_t> ninguna;
    if (!etiquetasIndexadas_) IndexaEtiquetas();
    const auto it = lineasPorEtiqueta_.find(etiqueta);
    return it == lineasPorEtiqueta_.end() ? ninguna : it->second;
}

void tIndiceLineas::IndexaEtiquetas()
{
    etiquetasIndexadas_ = true;
    for (uint32_t linea = 1; linea <= NumeroLineas(); ++linea) {
        const std::string_view etiqueta = PrimeraEtiqueta(Linea(linea));
        if (etiqueta.empty()) continue;
        auto it = lineasPorEtiqueta_.find(etiqueta);
        if (it == lineasPorEtiqueta_.end()) it = lineasPorEtiqueta_.try_emplace(std::string(etiqueta)).first;
        it->second.push_back(linea);
    }
    for (auto& [etiqueta, lineas] : lineasPorEtiqueta_) lineas.shrink_to_fit();
}

tIndiceLineas* DameIndiceLineas(const std::string& fichero)
{
    auto& cache = LlamadaEnCurso().Parte<tCacheIndiceLineas>();
    if (!cache.leido || cache.fichero != fichero) {
        cache = tCacheIndiceLineas{};
        cache.fichero = fichero;
        cache.leido = true;
        auto mapeado = std::make_unique<const tFicheroMapeado>(fichero);
        if (mapeado->Legible()) cache.indice.emplace(std::move(mapeado));
    }
    return cache.indice ? &*cache.indice : nullptr;
}
