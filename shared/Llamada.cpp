#include "shared/Llamada.h"

namespace {

// Each thread has a call of its own for code run outside any entry point
// (tests, benchmarks), and a pointer to the one open on it.
thread_local std::unique_ptr<tLlamada> gLlamadaPropia;
thread_local tLlamada* gLlamadaAbierta = nullptr;

} // namespace

tLlamada& LlamadaEnCurso()
{
    if (gLlamadaAbierta != nullptr) return *gLlamadaAbierta;
    if (!gLlamadaPropia) gLlamadaPropia = std::make_unique<tLlamada>();
    return *gLlamadaPropia;
}

tAmbitoLlamada::tAmbitoLlamada() : anterior_(gLlamadaAbierta) { gLlamadaAbierta = &llamada_; }

tAmbitoLlamada::~tAmbitoLlamada() { gLlamadaAbierta = anterior_; }

void ReiniciaContexto() { gLlamadaPropia.reset(); }
