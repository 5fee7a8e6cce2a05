// Repairs of form made on the whole filtered XML text: stray entity
// characters, text after the document, two frequent misspellings, comments.
#include <array>
#include <string>
#include <string_view>

#include "engine/filter/CaracteresAEB.h"
#include "engine/filter/FicherosFiltro.h"

namespace {

struct tSustitucion {
    std::string_view buscado;
    std::string_view sustituto;
};

// "&quot;" and "&apos;" are held apart while stray ";" and "&" are removed.
constexpr std::array<tSustitucion, 2> kMarcadores = {{{"&quot;", "KVR011"}, {"&apos;", "KVR022"}}};

constexpr std::array<std::string_view, 5> kEntidades = {"apos", "amp", "quot", "lt", "gt"};

constexpr std::string_view kFinDocumento = "</Document>";

// Replaces every occurrence in one pass; true when there was one.
bool ReemplazaTodo(std::string& texto, std::string_view buscado, std::string_view sustituto)
{
    std::size_t encontrado = texto.find(buscado);
    if (encontrado == std::string::npos) return false;
    std::string resultado;
    resultado.reserve(texto.size());
    std::size_t desde = 0;
    for (; encontrado != std::string::npos; encontrado = texto.find(buscado, desde)) {
        resultado.append(texto, desde, encontrado - desde);
        resultado += sustituto;
        desde = encontrado + buscado.size();
    }
    resultado.append(texto, desde);
    texto = std::move(resultado);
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

// Removes every ";" that does not end an entity name; true when one went.
bool QuitaPuntosYComaSueltos(std::string& texto)
{
    std::string resultado;
    resultado.reserve(texto.size());
    for (const char c : texto)
        if (c != ';' || TerminaEnEntidad(resultado)) resultado += c;
    const bool quitado = resultado.size() != texto.size();
    texto = std::move(resultado);
    return quitado;
}

// Removes every "&" that is not followed by an entity name; true when one went.
bool QuitaAmpersandSueltos(std::string& texto)
{
    const std::string_view original = texto;
    std::string resultado;
    resultado.reserve(texto.size());
    for (std::size_t i = 0; i < original.size(); ++i)
        if (original[i] != '&' || EmpiezaPorEntidad(original.substr(i + 1))) resultado += original[i];
    const bool quitado = resultado.size() != texto.size();
    texto = std::move(resultado);
    return quitado;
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
    const bool puntosYComa = QuitaPuntosYComaSueltos(texto);
    const bool ampersands = QuitaAmpersandSueltos(texto);
    ajustes.EliminadosEspeciales = puntosYComa || ampersands;
    if (CortaTrasDocumento(texto)) ajustes.eliminadosDespues = true;
    if (ReemplazaTodo(texto, "InstdAmtCcy", "InstdAmt Ccy")) ajustes.SustituidoCcy = true;
    if (ReemplazaTodo(texto, "utf-8", "UTF-8")) ajustes.SustituidoUTF = true;
}

bool QuitaCasosEspecificos(const std::string& aFicheroSalida, tAjustesFiltro& ajustes)
{
    std::optional<std::string> texto = LeeFicheroCompleto(aFicheroSalida);
    if (!texto) return false;
    QuitaCasosEspecificosDeTexto(*texto, ajustes);
    *texto += "\r\n";
    return EscribeFicheroCompleto(aFicheroSalida, *texto);
}

bool Compruebayrestauraquotyapos(const std::string& Fichero)
{
    std::optional<std::string> texto = LeeFicheroCompleto(Fichero);
    if (!texto) return false;
    bool restaurado = false;
    for (const tSustitucion& marcador : kMarcadores)
        restaurado = ReemplazaTodo(*texto, marcador.sustituto, marcador.buscado) || restaurado;
    return !restaurado || EscribeFicheroCompleto(Fichero, *texto);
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
    const std::optional<std::string> texto = LeeFicheroCompleto(ficheroEntrada);
    return texto && EscribeFicheroCompleto(FicheroSalida, EliminaComentarios(*texto));
}
