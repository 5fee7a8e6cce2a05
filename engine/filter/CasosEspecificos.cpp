// Repairs of form made on the whole filtered XML text: stray entity
// characters, text after the document, two frequent misspellings, comments.
// Each works in place where the text does not grow, so a clean file costs a
// search, not a copy.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/filter/BusquedaRapida.h"
#include "engine/filter/CaracteresAEB.h"

namespace {

struct tSustitucion {
    std::string_view buscado;
    std::string_view sustituto;
};

// "&quot;" and "&apos;" are held apart while stray ";" and "&" are removed,
// as words of the same length made with a byte the filter never leaves in
// the text, so no value can be read as one.
constexpr std::array<tSustitucion, 2> kMarcadores = {
    {{"&quot;", "\x01" "QUOT" "\x01"}, {"&apos;", "\x01" "APOS" "\x01"}}};

constexpr std::array<std::string_view, 5> kEntidades = {"apos", "amp", "quot", "lt", "gt"};

constexpr std::string_view kFinDocumento = "</Document>";

std::size_t Busca(std::string_view texto, std::string_view buscado, std::size_t desde = 0)
{
    return BuscaSubcadena(texto, buscado, desde);
}

// Every occurrence, left to right, becomes `sustituto`; true when one did.
bool ReemplazaTodo(std::string& texto, std::string_view buscado, std::string_view sustituto)
{
    std::size_t encontrado = Busca(texto, buscado);
    if (encontrado == std::string::npos) return false;
    if (buscado.size() == sustituto.size()) {
        for (; encontrado != std::string::npos; encontrado = Busca(texto, buscado, encontrado + buscado.size()))
            texto.replace(encontrado, sustituto.size(), sustituto);
        return true;
    }
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 64);
    std::size_t desde = 0;
    for (; encontrado != std::string::npos; encontrado = Busca(texto, buscado, desde)) {
        resultado.append(texto, desde, encontrado - desde);
        resultado += sustituto;
        desde = encontrado + buscado.size();
    }
    resultado.append(texto, desde);
    texto = std::move(resultado);
    return true;
}

// Removes, left to right, every `signo` that `seQueda` does not keep. seQueda
// is given the text kept before the sign and the text after it as it stood.
// True when one was removed.
template <class tSeQueda>
bool QuitaSignos(std::string& texto, char signo, tSeQueda seQueda)
{
    char* datos = texto.data();
    const std::string_view original(texto);
    std::size_t escritos = 0;
    std::size_t leidos = 0;
    for (std::size_t signoEn = original.find(signo); signoEn != std::string_view::npos;
         signoEn = original.find(signo, leidos)) {
        if (escritos != leidos) std::memmove(datos + escritos, datos + leidos, signoEn - leidos);
        escritos += signoEn - leidos;
        leidos = signoEn + 1;
        if (seQueda(std::string_view(datos, escritos), original.substr(leidos))) datos[escritos++] = signo;
    }
    if (escritos == leidos) return false;
    std::memmove(datos + escritos, datos + leidos, texto.size() - leidos);
    texto.resize(escritos + texto.size() - leidos);
    return true;
}

bool TerminaEnEntidad(std::string_view texto)
{
    for (const std::string_view entidad : kEntidades)
        if (texto.ends_with(entidad)) return true;
    return false;
}

bool EmpiezaPorEntidad(std::string_view texto)
{
    for (const std::string_view entidad : kEntidades)
        if (texto.starts_with(entidad)) return true;
    return false;
}

// What a cut leaves out besides blanks, comments and processing
// instructions, which carry no data.
void CuentaContenido(std::string_view resto, tAjustesFiltro& ajustes)
{
    for (std::size_t i = 0; i < resto.size();) {
        const std::string_view desde = resto.substr(i);
        const std::string_view fin = desde.starts_with("<!--") ? "-->" : desde.starts_with("<?") ? "?>" : "";
        if (!fin.empty()) {
            const std::size_t cierre = resto.find(fin, i + 2);
            i = cierre == std::string_view::npos ? resto.size() : cierre + fin.size();
            continue;
        }
        if (resto[i] == '<' && i + 1 < resto.size() && resto[i + 1] != '/') ++ajustes.elementosTrasDocumento;
        if (resto[i] != ' ') ++ajustes.caracteresTrasDocumento;
        ++i;
    }
}

// Cuts whatever follows the end of the document; true when something did.
bool CortaTrasDocumento(std::string& texto, tAjustesFiltro& ajustes)
{
    const std::size_t fin = Busca(texto, kFinDocumento);
    if (fin == std::string::npos) return false;
    const std::size_t corte = fin + kFinDocumento.size();
    if (corte >= texto.size() || texto[corte] == '\r' || texto[corte] == '\n') return false;
    CuentaContenido(std::string_view(texto).substr(corte), ajustes);
    texto.resize(corte);
    return true;
}

} // namespace

void QuitaCasosEspecificosDeTexto(std::string& texto, tAjustesFiltro& ajustes)
{
    for (const tSustitucion& marcador : kMarcadores) ReemplazaTodo(texto, marcador.buscado, marcador.sustituto);
    // A ";" stays when it ends an entity name, an "&" when one follows it.
    const bool puntosYComa =
        QuitaSignos(texto, ';', [](std::string_view antes, std::string_view) { return TerminaEnEntidad(antes); });
    const bool ampersands =
        QuitaSignos(texto, '&', [](std::string_view, std::string_view despues) { return EmpiezaPorEntidad(despues); });
    ajustes.EliminadosEspeciales = puntosYComa || ampersands;
    if (CortaTrasDocumento(texto, ajustes)) ajustes.eliminadosDespues = true;
    if (ReemplazaTodo(texto, "InstdAmtCcy", "InstdAmt Ccy")) ajustes.SustituidoCcy = true;
    if (ReemplazaTodo(texto, "utf-8", "UTF-8")) ajustes.SustituidoUTF = true;
}

std::string DevuelveContenidoTrasDocumento(const tAjustesFiltro& ajustes)
{
    if (ajustes.caracteresTrasDocumento == 0) return {};
    std::string texto = "Tras el final del documento (</Document>) se han eliminado " +
                        std::to_string(ajustes.caracteresTrasDocumento) + " caracteres";
    if (ajustes.elementosTrasDocumento > 0)
        texto += " con " + std::to_string(ajustes.elementosTrasDocumento) + " elementos";
    return texto + " que no se han verificado";
}

void Compruebayrestauraquotyapos(std::string& texto)
{
    for (const tSustitucion& marcador : kMarcadores) ReemplazaTodo(texto, marcador.sustituto, marcador.buscado);
}

std::string EliminaComentarios(const std::string& texto, tIniciosEtiquetas* inicios)
{
    constexpr std::string_view kInicio = "<!--";
    constexpr std::string_view kFin = "-->";
    std::string resultado;
    resultado.reserve(texto.size());
    // The tags kept, in step with the text: the n-th "<" read is the n-th tag start.
    tIniciosEtiquetas quedan;
    std::size_t leidas = 0;
    const auto Etiqueta = [&](std::size_t enResultado) {
        if (inicios == nullptr || leidas >= inicios->size()) return;
        tInicioEtiqueta etiqueta = (*inicios)[leidas++];
        etiqueta.enTexto = enResultado;
        quedan.push_back(etiqueta);
    };
    std::size_t i = 0;
    while (i < texto.size()) {
        if (texto[i] == '<') Etiqueta(resultado.size());
        resultado += texto[i++];
        // Checked on the output, so a "<!--" that a removal brings together goes too.
        if (!std::string_view(resultado).ends_with(kInicio)) continue;
        const std::size_t fin = texto.find(kFin, i);
        if (fin == std::string::npos) break;
        resultado.resize(resultado.size() - kInicio.size());
        if (inicios != nullptr && !quedan.empty()) quedan.pop_back();
        leidas += static_cast<std::size_t>(std::count(texto.begin() + static_cast<std::ptrdiff_t>(i),
                                                      texto.begin() + static_cast<std::ptrdiff_t>(fin), '<'));
        i = fin + kFin.size();
    }
    for (std::size_t k = i; k < texto.size(); ++k)
        if (texto[k] == '<') Etiqueta(resultado.size() + (k - i));
    resultado.append(texto, i);
    if (inicios != nullptr) *inicios = std::move(quedan);
    return resultado;
}

void ReubicaEtiquetas(std::string_view texto, tIniciosEtiquetas& inicios)
{
    std::size_t n = 0;
    if (!inicios.empty()) {
        // Every "<", thirty-two bytes tried at once.
        BuscaPar(texto, '<', '<', 0, 0, [&](std::size_t menor) {
            inicios[n++].enTexto = menor;
            return n == inicios.size();
        });
    }
    inicios.resize(n);
}
