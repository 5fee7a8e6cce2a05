#include "engine/reports/ListadoAvisos.h"

#include <functional>

#include "engine/reports/FicherosLog.h"

std::size_t tListaAvisos::tHashFila::operator()(std::size_t indice) const
{
    std::size_t h = 0;
    for (const auto& campo : (*filas)[indice]) h = h * 1000003u ^ std::hash<std::string>{}(campo);
    return h;
}

bool tListaAvisos::Anade(tFilaAviso fila)
{
    filas_.push_back(std::move(fila));
    if (vistas_.insert(filas_.size() - 1).second) return true;
    filas_.pop_back();
    return false;
}

void tListaAvisos::Vacia()
{
    vistas_.clear();
    filas_.clear();
}

void GuardaErrorEnListadoAvisos(tListaAvisos& ListaDeAvisos, const std::string& numError,
                                const std::string& Descripcion, const std::string& NumLineaError,
                                const std::string& TipoOrd, const std::string& tipoError)
{
    ListaDeAvisos.Anade({tipoError, numError, NumLineaError, Descripcion, TipoOrd});
}

std::string DevuelveLineaFicheroAvisos(const tFilaAviso& fila)
{
    std::string descripcion = fila[3];
    std::erase_if(descripcion, [](char c) { return c == '\r' || c == '\n'; });
    return fila[0] + ";" + fila[1] + ";" + fila[2] + ";" + descripcion + ";" + fila[4];
}

bool EscribeFicheroAvisos(const tListaAvisos& ListaDeAvisos, const std::string& FicheroLog)
{
    if (ListaDeAvisos.ContadorErroneos() == 0) return true;
    std::string texto;
    for (const auto& fila : ListaDeAvisos.Filas()) {
        texto += DevuelveLineaFicheroAvisos(fila);
        texto += "\r\n";
    }
    return AnsiParaUTF8(texto, FicheroLog);
}
