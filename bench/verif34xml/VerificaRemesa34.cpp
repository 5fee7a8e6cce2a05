// Plain program for /usr/bin/time (see compara-con-xmllint.sh):
//   remesa34 genera FICHERO TRANSACCIONES [hallazgos]
//   remesa34 verifica FICHERO CARPETA_PUB
#include "bench/verif34xml/GeneraRemesa34.h"
#include "bench/xmlcomun/ProgramaRemesa.h"
#include "engine/verif34xml/Verificacion34Xml.h"

int main(int argc, char** argv)
{
    return ProgramaRemesa(argc, argv, EscribeRemesa34, Verificar34Xml);
}
