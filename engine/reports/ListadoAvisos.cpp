/*
 * Keeps the findings list free of duplicate rows and writes it out as ";"-separated lines. Rows
 * live in a vector, and their indices live in a hash set whose hasher and comparer read the rows
 * through a pointer to that vector. A row is thus tested by content without a second copy of it.
 */
#include "engine/reports/ListadoAvisos.h"

#include <functional>
#include <string_view>

#include "engine/reports/FicherosLog.h"

std::size_t tListaAvisos::tHashFila::operator()(std::size_t indice) const
{
    std::size_t h = 0;
    for (const auto& campo : (*filas)[indice]) h = h * 1000003u ^ std::hash<std::string>{}(campo);
    return h;
}

bool tListaAvisos::Anade(tFilaAviso fila)
{
    // The row is appended first because the set hashes and compares only indices into filas_; when
    // an equal row is already there the insert fails and the new copy is removed.
    filas_.push_back(std::move(fila));
    if (vistas_.insert(filas_.size() - 1).second) return true;
    filas_.pop_back();
    return false;
}

void tListaAvisos::Vacia()
{
    // Both are emptied together: an index left in vistas_ would point past the end of the emptied
    // rows.
    vistas_.clear();
    filas_.clear();
}

void GuardaErrorEnListadoAvisos(tListaAvisos& ListaDeAvisos, const std::string& numError,
                                const std::string& Descripcion, const std::string& NumLineaError,
                                const std::string& TipoOrd, const std::string& tipoError)
{
    // The arguments are reordered into the row's column order; a duplicate is dropped without
    // notice.
    ListaDeAvisos.Anade({tipoError, numError, NumLineaError, Descripcion, TipoOrd});
}

namespace {

// Appends the row's line (see DevuelveLineaFicheroAvisos) to `texto`.
void AnadeLineaFicheroAvisos(std::string& texto, const tFilaAviso& fila)
{
    constexpr std::size_t kDescripcion = 3;
    for (std::size_t campo = 0; campo < fila.size(); ++campo) {
        if (campo > 0) texto += ';';
        std::string_view resto = fila[campo];
        // Only the description loses its CR and LF bytes, so "a\r\nb" becomes "ab"; other columns
        // are copied as they are.
        if (campo == kDescripcion)
            for (std::size_t salto; (salto = resto.find_first_of("\r\n")) != std::string_view::npos;
                 resto.remove_prefix(salto + 1))
                texto += resto.substr(0, salto);
        texto += resto;
    }
}

} // namespace

std::string DevuelveLineaFicheroAvisos(const tFilaAviso& fila)
{
    std::string linea;
    AnadeLineaFicheroAvisos(linea, fila);
    return linea;
}

bool EscribeFicheroAvisos(const tListaAvisos& ListaDeAvisos, const std::string& FicheroLog)
{
    // An empty list returns before any open, so no file is created.
    if (ListaDeAvisos.ContadorErroneos() == 0) return true;
    // A file with a finding in every transaction has as many lines as
    // transactions: they are written a piece at a time, each built in place
    // in the same buffer.
    constexpr std::size_t kPieza = std::size_t{1} << 20;
    std::string pieza;
    bool escrito = true;
    for (const auto& fila : ListaDeAvisos.Filas()) {
        AnadeLineaFicheroAvisos(pieza, fila);
        pieza += "\r\n";
        if (pieza.size() < kPieza) continue;
        // The write stands before && so it still runs after an earlier piece failed, while the
        // result stays false once any piece has failed.
        escrito = AnsiParaUTF8(pieza, FicheroLog) && escrito;
        pieza.clear();
    }
    return (pieza.empty() || AnsiParaUTF8(pieza, FicheroLog)) && escrito;
}
