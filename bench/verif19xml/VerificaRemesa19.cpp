// Plain programs for /usr/bin/time (see compara-con-xmllint.sh):
//   remesa19 genera FICHERO TRANSACCIONES [hallazgos]
//   remesa19 verifica FICHERO CARPETA_PUB
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/verif19xml/GeneraRemesa19.h"
#include "engine/reports/ListadoAvisos.h"
#include "engine/verif19xml/Verificacion19Xml.h"
#include "shared/Llamada.h"

int main(int argc, char** argv)
{
    const std::string orden = argc > 1 ? argv[1] : "";
    if (orden == "genera" && argc >= 4) {
        const int adeudos = std::atoi(argv[3]);
        std::ofstream salida(argv[2], std::ios::binary | std::ios::trunc);
        EscribeRemesa19(salida, 2, adeudos / 2, argc > 4 && std::string(argv[4]) == "hallazgos");
        return salida.good() ? 0 : 1;
    }
    if (orden == "verifica" && argc >= 4) {
        const std::string fichero = argv[2];
        ReiniciaContexto();
        tListaAvisos avisos;
        const bool correcta =
            Verifica19SepaXML({.Fichero = fichero, .rutaPub = argv[3], .ListaDeAvisos = avisos}).correcta;
        std::cout << (correcta ? "correcta" : "con hallazgos") << ": " << avisos.ContadorErroneos() << " hallazgos\n";
        return 0;
    }
    std::cerr << "uso: remesa19 genera FICHERO TRANSACCIONES [hallazgos] | remesa19 verifica FICHERO CARPETA_PUB\n";
    return 2;
}
