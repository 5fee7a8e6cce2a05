// Plain program for /usr/bin/time (see compara-con-xmllint.sh):
//   remesa19 genera FICHERO TRANSACCIONES [hallazgos]
//   remesa19 verifica FICHERO CARPETA_PUB
// and (see compara-partes.sh)
//   remesa19 procesa FICHERO CARPETA_PUB TAMANO_PARTIX DOCUMENTOS_PARTIX [NORMA]
// through the engine's entry point: filtered, normalised, and verified whole
// or in parts as the two split settings say; a norm of no verifier, such as
// "XXX", measures the filter alone.
#include <iostream>
#include <string>
#include <string_view>

#include "bench/verif19xml/GeneraRemesa19.h"
#include "bench/xmlcomun/ProgramaRemesa.h"
#include "engine/entry/Zentoria_DLL.h"
#include "engine/verif19xml/Verificacion19Xml.h"

int main(int argc, char** argv)
{
    if (argc >= 6 && std::string_view(argv[1]) == "procesa") {
        const std::string fichero = argv[2];
        const std::string nombre = fichero.substr(fichero.find_last_of('/') + 1);
        const bool correcta =
            ProcesaFichero(fichero, nombre, argc > 6 ? argv[6] : "U19", argv[3], argv[3], argv[4], argv[5]);
        std::cout << (correcta ? "correcta" : "con hallazgos") << "\n";
        return 0;
    }
    return ProgramaRemesa(argc, argv, EscribeRemesa19, Verifica19SepaXML);
}
