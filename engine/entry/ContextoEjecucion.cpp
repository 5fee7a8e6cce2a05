/*
 * Holds one process-wide tContextoEjecucion; ReiniciaContexto replaces it with a
 * default-constructed one.
 */
#include "engine/entry/ContextoEjecucion.h"

namespace {
tContextoEjecucion gContexto;
}

tContextoEjecucion& Contexto() { return gContexto; }

void ReiniciaContexto() { gContexto = tContextoEjecucion{}; }
