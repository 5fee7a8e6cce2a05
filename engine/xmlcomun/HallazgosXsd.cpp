#include "engine/xmlcomun/HallazgosXsd.h"

#include <fstream>
#include <iterator>

#include "engine/reports/FicherosTexto.h"

namespace {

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

} // namespace

bool CompruebaDeclaracionXml(const std::string& fichero, bool& legible)
{
    std::string linea;
    legible = LeePrimeraLinea(fichero, linea);
    if (!legible) return false;
    std::erase(linea, ' ');
    return linea.find("version=\"1.0\"") != std::string::npos && linea.find("encoding=\"UTF-8\"") != std::string::npos;
}

void escribeResumenVerificacion(const std::vector<tErrorXsd>& ErroresXsd, tListaAvisos& ListaDeAvisos)
{
    for (const tErrorXsd& error : ErroresXsd)
        GuardaErrorEnListadoAvisos(ListaDeAvisos, "3000", error.mensaje, std::to_string(error.linea), "XSD", "ERROR");
}

void EscribeErroresXsd(const tListaAvisos& ListaDeAvisos, const std::string& FicheroLog)
{
    EscribeFicheroAvisos(ListaDeAvisos, FicheroLog);
}
