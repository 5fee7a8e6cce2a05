// Plain programs for /usr/bin/time (see compara-con-xmllint.sh):
//   remesa19 genera FICHERO TRANSACCIONES [hallazgos]
//   remesa19 verifica FICHERO CARPETA_PUB
//   remesa19 procesa FICHERO CARPETA_PUB TAMANO_PARTIX DOCUMENTOS_PARTIX [NORMA]
//     (through the engine's entry point: filtered, normalised, and verified
//     whole or in parts as the two split settings say; a norm of no verifier,
//     such as "XXX", measures the filter alone)
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/verif19xml/GeneraRemesa19.h"
#include "engine/entry/Zentoria_DLL.h"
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
    if (orden == "procesa" && argc >= 6) {
        const std::string fichero = argv[2];
        const std::string nombre = fichero.substr(fichero.find_last_of('/') + 1);
        const bool correcta =
            ProcesaFichero(fichero, nombre, argc > 6 ? argv[6] : "U19", argv[3], argv[3], argv[4], argv[5]);
        std::cout << (correcta ? "correcta" : "con hallazgos") << "\n";
        return 0;
    }
    std::cerr << "uso: remesa19 genera FICHERO TRANSACCIONES [hallazgos] | remesa19 verifica FICHERO CARPETA_PUB\n"
                 "     | remesa19 procesa FICHERO CARPETA_PUB TAMANO_PARTIX DOCUMENTOS_PARTIX [NORMA]\n";
    return 2;
}
