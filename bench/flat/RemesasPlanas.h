// The large flat files the benchmarks verify, built with the tests' builders.
#pragma once

#include <string>

#include <benchmark/benchmark.h>

#include "engine/reports/Verificador.h"

// A Norma 19.14 presentation: three creditors, several collection dates, the
// optional records on every tenth debit (contact data, 007, only when asked:
// the flat character set has no "@", so the filter spoils its e-mail).
std::string Adeudos19(int adeudos, bool conContacto = true);

// A Norma 34.14 file: eight tenths SEPA transfers (optional records on every
// tenth), one tenth other transfers, one tenth cheques, in blocks of 10,000.
std::string Transferencias34(int transferencias);

// Verifies `contenido` with a flat verifier once per iteration, in a private
// folder with the tests' settings (catalogo every code an error), and reports
// bytes per second; an iteration whose file does not pass is an error.
void MideVerificadorPlano(benchmark::State& state, tVerificador verificador, const char* catalogo,
                          const std::string& contenido);
