// Writes a valid pain.008.001.02 file of the given size for the benchmarks:
//   genera_pain008 FICHERO TRANSACCIONES [BLOQUES]
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "tests/fixtures/ConstructorPain.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "uso: genera_pain008 FICHERO TRANSACCIONES [BLOQUES]\n";
        return 2;
    }
    const int transacciones = std::atoi(argv[2]);
    const int bloques = argc > 3 ? std::atoi(argv[3]) : 1;
    if (transacciones <= 0 || bloques <= 0 || transacciones % bloques != 0) {
        std::cerr << "TRANSACCIONES debe ser un múltiplo positivo de BLOQUES\n";
        return 2;
    }
    std::ofstream salida(argv[1], std::ios::binary | std::ios::trunc);
    EscribePain008(salida, bloques, transacciones / bloques);
    return salida.good() ? 0 : 1;
}
