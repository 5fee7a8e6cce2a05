// Originator lists of the flat verifiers: one node per party of a
// presentation (the presenter and the originators), each carrying its own
// errors and warnings until the report writers walk the list.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// One finding stored on a node.
struct tRegErrores {
    uint16_t codigo = 0;
    int32_t reg = 0;
    int32_t col = 0;
    // Only for warnings that name the item concerned (InsertarAvisoCCC).
    std::string Nombre_Librado;
    std::string CCC_Librado;
    std::string Ref_Librado;
};

// One party node. Texts are UTF-8.
struct tRegCedentes {
    // Nodes in the list; kept in the first node only.
    uint16_t nced = 0;
    std::string Nombre;
    std::string Nif;
    std::string numRemesa;
    std::string Identificador;
    std::string Iban;
    std::string oficina;
    std::string FechaSop;
    std::string FechaCargo;
    std::string OrigenZedoziv = std::string(12, ' ');
    std::string CCC;
    std::string CCCAdeudo;
    std::string CCCImpagos;
    int64_t Importe = 0;
    int64_t recib = 0;
    int64_t reg = 0;
    // 'P' presenter, 'O' originator.
    char tipo = 'O';
    int32_t nerror = 0;
    std::vector<tRegErrores> ListaErr;
    int32_t naviso = 0;
    std::vector<tRegErrores> ListaAviso;
};

// The nodes in insertion order; the first is the head. A deque keeps every
// node where it is while the list grows, so a current-node pointer stays valid.
using tListaCedentes = std::deque<tRegCedentes>;

// Every error and every warning offered in the verification, stored or not.
struct tTotalesHallazgos {
    int32_t nerrortot = 0;
    int32_t navisotot = 0;
};

// The totals of the call in progress (shared/Llamada.h); the flat verifiers
// reset them at their start.
tTotalesHallazgos& TotalesHallazgos();

void InicializarOrdenante(tListaCedentes& ListaOrden);

// Appends a fresh originator node, points OrdActual at it and counts it in the
// head's nced.
void InsertarOrdenante(tListaCedentes& ListaOrd, tRegCedentes*& OrdActual);

// Findings on the node ListaOrd points to (the party being read). With no node
// yet, or past the node's limit, the finding is only counted.
void InsertarError(uint16_t code, int32_t nreg, tRegCedentes* ListaOrd, int32_t Columna);
void InsertarAviso(uint16_t code, int32_t nreg, tRegCedentes* ListaOrd, int32_t Columna);
void InsertarAvisoCCC(uint16_t code, int32_t nreg, tRegCedentes* ListaOrd, int32_t Columna, const std::string& nombre,
                      const std::string& ccc, const std::string& referencia);

void LiberarOrdenantes(tListaCedentes& ListaOrd);
