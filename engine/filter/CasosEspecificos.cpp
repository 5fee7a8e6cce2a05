// Repairs of form made on the whole filtered XML text: stray entity
// characters, text after the document, two frequent misspellings, comments.
#include <array>
#include <string>
#include <string_view>

#include "engine/filter/CaracteresAEB.h"
#include "engine/reports/FicherosTexto.h"

namespace {

struct tSustitucion {
    std::string_view buscado;
    std::string_view sustituto;
};

// "&quot;" and "&apos;" are held apart while stray ";" and "&" are removed.
constexpr std::array<tSustitucion, 2> kMarcadores = {{{"&quot;", "KVR011"}, {"&apos;", "KVR022"}}};

constexpr std::array<std::string_view, 5> kEntidades = {"apos", "amp", "quot", "lt", "gt"};

constexpr std::string_view kFinDocumento = "</Document>";

// Rewrites the text in one pass: every occurrence of `buscado` becomes what
// `sustituto` answers, given the text kept before it and the text after it.
// True when an occurrence changed.
template <class tSustituto>
bool SustituyeApariciones(std::string& texto, std::string_view buscado, tSustituto sustituto)
{
    std::size_t encontrado = texto.find(buscado);
    if (encontrado == std::string::npos) return false;
    std::string resultado;
    resultado.reserve(texto.size());
    std::size_t desde = 0;
    bool cambiado = false;
    for (; encontrado != std::string::npos; encontrado = texto.find(buscado, desde)) {
        resultado.append(texto, desde, encontrado - desde);
        desde = encontrado + buscado.size();
        const std::string_view nuevo = sustituto(std::string_view(resultado), std::string_view(texto).substr(desde));
        cambiado = cambiado || nuevo != buscado;
        resultado += nuevo;
    }
    resultado.append(texto, desde);
    texto = std::move(resultado);
    return cambiado;
}

bool ReemplazaTodo(std::string& texto, std::string_view buscado, std::string_view sustituto)
{
    return SustituyeApariciones(texto, buscado, [sustituto](std::string_view, std::string_view) { return sustituto; });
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

// Cuts whatever follows the end of the document; true when something did.
bool CortaTrasDocumento(std::string& texto)
{
    const std::size_t fin = texto.find(kFinDocumento);
    if (fin == std::string::npos) return false;
    const std::size_t corte = fin + kFinDocumento.size();
    if (corte >= texto.size() || texto[corte] == '\r' || texto[corte] == '\n') return false;
    texto.resize(corte);
    return true;
}

} // namespace

void QuitaCasosEspecificosDeTexto(std::string& texto, tAjustesFiltro& ajustes)
{
    for (const tSustitucion& marcador : kMarcadores) ReemplazaTodo(texto, marcador.buscado, marcador.sustituto);
    // A ";" stays when it ends an entity name, an "&" when one follows it.
    const bool puntosYComa = SustituyeApariciones(texto, ";", [](std::string_view antes, std::string_view) {
        return TerminaEnEntidad(antes) ? ";" : "";
    });
    const bool ampersands = SustituyeApariciones(texto, "&", [](std::string_view, std::string_view despues) {
        return EmpiezaPorEntidad(despues) ? "&" : "";
    });
    ajustes.EliminadosEspeciales = puntosYComa || ampersands;
    if (CortaTrasDocumento(texto)) ajustes.eliminadosDespues = true;
    if (ReemplazaTodo(texto, "InstdAmtCcy", "InstdAmt Ccy")) ajustes.SustituidoCcy = true;
    if (ReemplazaTodo(texto, "utf-8", "UTF-8")) ajustes.SustituidoUTF = true;
}

bool QuitaCasosEspecificos(const std::string& aFicheroSalida, tAjustesFiltro& ajustes)
{
    std::string texto;
    if (!LeeContenidoFichero(aFicheroSalida, texto)) return false;
    QuitaCasosEspecificosDeTexto(texto, ajustes);
    // The line end is written on its own: appended to the text, it would
    // reallocate a string as large as the file.
    return SustituyeFichero(aFicheroSalida, texto) && AnadeAFichero(aFicheroSalida, "\r\n");
}

bool Compruebayrestauraquotyapos(const std::string& Fichero)
{
    std::string texto;
    if (!LeeContenidoFichero(Fichero, texto)) return false;
    bool restaurado = false;
    for (const tSustitucion& marcador : kMarcadores)
        restaurado = ReemplazaTodo(texto, marcador.sustituto, marcador.buscado) || restaurado;
    return !restaurado || SustituyeFichero(Fichero, texto);
}

std::string EliminaComentarios(const std::string& texto)
{
    constexpr std::string_view kInicio = "<!--";
    constexpr std::string_view kFin = "-->";
    std::string resultado;
    resultado.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        resultado += texto[i++];
        // Checked on the output, so a "<!--" that a removal brings together goes too.
        if (!std::string_view(resultado).ends_with(kInicio)) continue;
        const std::size_t fin = texto.find(kFin, i);
        if (fin == std::string::npos) break;
        resultado.resize(resultado.size() - kInicio.size());
        i = fin + kFin.size();
    }
    resultado.append(texto, i);
    return resultado;
}

bool eliminaComentariosDeFichero(const std::string& ficheroEntrada, const std::string& FicheroSalida)
{
    std::string texto;
    return LeeContenidoFichero(ficheroEntrada, texto) && SustituyeFichero(FicheroSalida, EliminaComentarios(texto));
}
