// The findings list of the XML verifiers: rows of five texts in insertion
// order, never two equal rows.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

// severity, code, line, description, block marker ("0", "1".., "XSD").
using tFilaAviso = std::array<std::string, 5>;

class tListaAvisos {
public:
    tListaAvisos() = default;
    // The index keeps pointers to its own rows: the list stays where it was made.
    tListaAvisos(const tListaAvisos&) = delete;
    tListaAvisos& operator=(const tListaAvisos&) = delete;

    // Appends the row unless an equal one is already there; true when appended.
    bool Anade(tFilaAviso fila);
    void Vacia();

    const std::vector<tFilaAviso>& Filas() const { return filas_; }
    std::size_t ContadorErroneos() const { return filas_.size(); }
    const tFilaAviso& operator[](std::size_t i) const { return filas_[i]; }

private:
    struct tHashFila {
        const std::vector<tFilaAviso>* filas;
        std::size_t operator()(std::size_t indice) const;
    };
    struct tIgualFila {
        const std::vector<tFilaAviso>* filas;
        bool operator()(std::size_t a, std::size_t b) const { return (*filas)[a] == (*filas)[b]; }
    };

    std::vector<tFilaAviso> filas_;
    // Row indices hashed by content, so the duplicate rule costs O(1).
    std::unordered_set<std::size_t, tHashFila, tIgualFila> vistas_{16, tHashFila{&filas_}, tIgualFila{&filas_}};
};

// Records a finding: appends the row (tipoError, numError, NumLineaError,
// Descripcion, TipoOrd) unless it is already listed.
void GuardaErrorEnListadoAvisos(tListaAvisos& ListaDeAvisos, const std::string& numError,
                                const std::string& Descripcion, const std::string& NumLineaError,
                                const std::string& TipoOrd, const std::string& tipoError);

// The findings file line of a row, without its line ending: the five columns
// joined by ";", with carriage returns and line feeds removed from the
// description so that one finding is one line.
std::string DevuelveLineaFicheroAvisos(const tFilaAviso& fila);

// Appends the rows to the findings file, one line each ended by CR LF, in
// UTF-8 without byte-order mark; characters that Windows-1252 cannot
// represent are written as "?". An empty list leaves the file as it was (a
// findings file that exists tells the report there were findings). False
// when the file cannot be written.
bool EscribeFicheroAvisos(const tListaAvisos& ListaDeAvisos, const std::string& FicheroLog);
