#include "engine/flat/Cedentes.h"

#include <limits>

#include "shared/Llamada.h"

namespace {

// A node keeps this many findings of a kind as given, then one marker entry
// (code 0 for errors, 1 for warnings) that tells the reader the rest was cut.
constexpr int32_t kMaxErrores = 3001;
constexpr int32_t kMaxAvisos = 2001;
constexpr uint16_t kMarcaErrores = 0;
constexpr uint16_t kMarcaAvisos = 1;

void CuentaHasta(int32_t& contador)
{
    if (contador < std::numeric_limits<int32_t>::max()) ++contador;
}

void Anade(std::vector<tRegErrores>& lista, int32_t& n, int32_t maximo, uint16_t marca, tRegErrores entrada)
{
    if (n > maximo) return;
    if (n == maximo) {
        entrada.codigo = marca;
        entrada.reg = 0;
        entrada.col = 0;
    }
    ++n;
    lista.push_back(std::move(entrada));
}

} // namespace

tTotalesHallazgos& TotalesHallazgos() { return LlamadaEnCurso().Parte<tTotalesHallazgos>(); }

void InicializarOrdenante(tListaCedentes& ListaOrden) { ListaOrden.clear(); }

void InsertarOrdenante(tListaCedentes& ListaOrd, tRegCedentes*& OrdActual)
{
    ListaOrd.emplace_back();
    OrdActual = &ListaOrd.back();
    // Saturates rather than wraps, so a huge list never reads as one node.
    if (ListaOrd.front().nced < std::numeric_limits<uint16_t>::max()) ++ListaOrd.front().nced;
}

void InsertarError(uint16_t code, int32_t nreg, tRegCedentes* ListaOrd, int32_t Columna)
{
    CuentaHasta(TotalesHallazgos().nerrortot);
    if (ListaOrd == nullptr) return;
    Anade(ListaOrd->ListaErr, ListaOrd->nerror, kMaxErrores, kMarcaErrores, {code, nreg, Columna, {}, {}, {}});
}

void InsertarAviso(uint16_t code, int32_t nreg, tRegCedentes* ListaOrd, int32_t Columna)
{
    InsertarAvisoCCC(code, nreg, ListaOrd, Columna, {}, {}, {});
}

void InsertarAvisoCCC(uint16_t code, int32_t nreg, tRegCedentes* ListaOrd, int32_t Columna, const std::string& nombre,
                      const std::string& ccc, const std::string& referencia)
{
    CuentaHasta(TotalesHallazgos().navisotot);
    if (ListaOrd == nullptr) return;
    Anade(ListaOrd->ListaAviso, ListaOrd->naviso, kMaxAvisos, kMarcaAvisos,
          {code, nreg, Columna, nombre, ccc, referencia});
}

void LiberarOrdenantes(tListaCedentes& ListaOrd) { ListaOrd.clear(); }
