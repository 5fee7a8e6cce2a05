#include "engine/xmlcomun/HallazgosXsd.h"

#include <fstream>
#include <iterator>

#include "engine/checks/Cadenas.h"
#include "engine/reports/FicherosTexto.h"
#include "engine/xmlcomun/LineaError.h"

namespace {

// The validator's lines carry 8 characters before their message, and the
// path starts after "fichero: ".
constexpr std::string_view kMarcaPosicion = "fichero:";
constexpr std::size_t kSaltoTrasMarca = 9;
constexpr std::size_t kSaltoSinMarca = 8;

// Up to this many bytes of the first line are read: a declaration is short,
// and a file on one line must not be read twice whole.
constexpr std::size_t kLargoMaximoPrimeraLinea = 64 * 1024;

bool LeePrimeraLinea(const std::string& fichero, std::string& linea)
{
    std::ifstream entrada(fichero, std::ios::binary);
    if (!entrada) return false;
    linea.clear();
    for (std::istreambuf_iterator<char> c(entrada), fin; c != fin && linea.size() < kLargoMaximoPrimeraLinea; ++c) {
        if (*c == '\n' || *c == '\r') break;
        linea += *c;
    }
    return !entrada.bad();
}

std::size_t BuscaSinMayusculas(std::string_view texto, std::string_view buscado, std::size_t desde)
{
    if (buscado.empty()) return std::string_view::npos;
    for (std::size_t i = desde; i + buscado.size() <= texto.size(); ++i)
        if (EsIgualSinMayusculas(texto.substr(i, buscado.size()), buscado)) return i;
    return std::string_view::npos;
}

// Written into a new text: one pass, whatever the number of replacements.
void ReemplazaSinMayusculas(std::string& texto, std::string_view buscado, std::string_view por)
{
    std::string reemplazado;
    std::size_t desde = 0;
    for (std::size_t i = BuscaSinMayusculas(texto, buscado, 0); i != std::string::npos;
         i = BuscaSinMayusculas(texto, buscado, desde)) {
        reemplazado.append(texto, desde, i - desde).append(por);
        desde = i + buscado.size();
    }
    reemplazado.append(texto, desde);
    texto = std::move(reemplazado);
}

void QuitaTodas(std::string& texto, std::string_view buscado)
{
    for (std::size_t i = texto.find(buscado); i != std::string::npos; i = texto.find(buscado, i))
        texto.erase(i, buscado.size());
}

// Removes every span from `inicio` to the next `fin`, both included.
void QuitaTramos(std::string& texto, std::string_view inicio, std::string_view fin)
{
    for (std::size_t i = texto.find(inicio); i != std::string::npos; i = texto.find(inicio, i)) {
        const std::size_t final = texto.find(fin, i + inicio.size());
        if (final == std::string::npos) return;
        texto.erase(i, final + fin.size() - i);
    }
}

// Path steps become "<Tag>[n]" and qualified names bare names, whatever the
// namespace: an element of another one is named as plainly as the rest.
void SimplificaRutaYNombres(std::string& linea)
{
    // The root step carries no position and is left out.
    QuitaTramos(linea, "/*[local-name()=\"Document\" and namespace-uri()=\"", "\"]");
    QuitaTramos(linea, "and namespace-uri()=\"", "\"]");
    ReemplazaSinMayusculas(linea, "/*[local-name()=", "");
    // The validator writes element names as {namespace}Name.
    QuitaTramos(linea, "{", "}");
    ReemplazaSinMayusculas(linea, "\" ", ">");
    ReemplazaSinMayusculas(linea, "\"", "<");
}

// Cuts one path step "<Tag>[n]" off the front of the text.
bool CortaPaso(std::string_view& texto, std::string& paso)
{
    const std::string_view sinBlancos = RecortaBlancos(texto);
    const std::size_t corchete = sinBlancos.find(">[");
    if (!sinBlancos.starts_with('<') || corchete == std::string_view::npos) return false;
    std::size_t fin = corchete + 2;
    while (fin < sinBlancos.size() && EsDigito(sinBlancos[fin])) ++fin;
    if (fin == corchete + 2 || fin == sinBlancos.size() || sinBlancos[fin] != ']') return false;
    paso = std::string(sinBlancos.substr(0, fin + 1));
    texto = sinBlancos.substr(fin + 1);
    return true;
}

std::string MensajeLimpio(std::string_view resto)
{
    while (resto.starts_with('\'')) resto.remove_prefix(1);
    if (resto.starts_with(' ')) resto.remove_prefix(1);
    std::string mensaje(resto);
    if (!mensaje.empty()) mensaje[0] = AMayuscula(mensaje[0]);
    return mensaje;
}

} // namespace

bool CompruebaDeclaracionXml(const std::string& fichero, bool& legible)
{
    std::string linea;
    legible = LeePrimeraLinea(fichero, linea);
    if (!legible) return false;
    std::erase(linea, ' ');
    return linea.find("version=\"1.0\"") != std::string::npos && linea.find("encoding=\"UTF-8\"") != std::string::npos;
}

tErrorXsdTroceado TroceaErrorXsd(std::string_view lineaError)
{
    std::string linea(lineaError);
    SimplificaRutaYNombres(linea);
    QuitaTodas(linea, "<<]");
    const std::size_t marca = linea.find(kMarcaPosicion);
    const std::size_t inicio = marca != std::string::npos ? marca + kSaltoTrasMarca : kSaltoSinMarca;
    std::string_view resto = inicio < linea.size() ? std::string_view(linea).substr(inicio) : std::string_view();

    tErrorXsdTroceado troceado;
    // Every step is cut off, whatever its position, so that an error on the
    // third element of its kind still points at it.
    for (std::string paso; CortaPaso(resto, paso);) troceado.ListaEtiquetas.push_back(paso);
    troceado.mensaje = MensajeLimpio(resto);
    return troceado;
}

void escribeResumenVerificacion(const std::vector<std::string>& listaErroresXSD, const std::string& ficheroRemesa,
                                tListaAvisos& ListaDeAvisos)
{
    for (const std::string& lineaError : listaErroresXSD) {
        const tErrorXsdTroceado error = TroceaErrorXsd(lineaError);
        const std::string numLineaError = DevuelveLineaErrorXSD(error.ListaEtiquetas, ficheroRemesa);
        GuardaErrorEnListadoAvisos(ListaDeAvisos, "3000", error.mensaje, numLineaError, "XSD", "ERROR");
    }
}

void EscribeErroresXsd(const tListaAvisos& ListaDeAvisos, const std::string& FicheroLog)
{
    EscribeFicheroAvisos(ListaDeAvisos, FicheroLog);
}
