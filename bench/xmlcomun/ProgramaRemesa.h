// The plain program each XML verifier's benchmark builds for /usr/bin/time
// (see compara-con-xmllint.sh):
//   PROGRAMA genera FICHERO TRANSACCIONES [hallazgos]
//   PROGRAMA verifica FICHERO CARPETA_PUB
// and the Google Benchmark body both run.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/xmlcomun/EscritorXml.h"
#include "engine/reports/Verificador.h"

int ProgramaRemesa(int argc, char** argv, tGeneradorRemesa genera, tVerificador verifica);

// Verifies a generated file of estado.range(0) transactions once per iteration.
void MideVerificacion(benchmark::State& estado, tGeneradorRemesa genera, tVerificador verifica, bool conHallazgos);
