// The random-number source of the generators: a uniform integer from desde to
// hasta, both included. The frames use the system's; tests pass their own.
#pragma once

#include <functional>

#include <QtGlobal>

using tAleatorio = std::function<qint64(qint64 desde, qint64 hasta)>;

tAleatorio AleatorioDelSistema();
