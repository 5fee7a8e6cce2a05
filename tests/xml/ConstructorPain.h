// Builds valid pain.008.001.02 and pain.001.001.03 files, one element per
// line as the engine's filter leaves them. Values are numbered by block and
// transaction ("E2E-2-3" is the third transaction of the second block), so a
// test changes exactly one element.
#pragma once

#include <ostream>
#include <string>

void EscribePain008(std::ostream& salida, int bloques, int adeudosPorBloque);
void EscribePain001(std::ostream& salida, int bloques, int transferenciasPorBloque);

std::string Pain008(int bloques, int adeudosPorBloque);
std::string Pain001(int bloques, int transferenciasPorBloque);
