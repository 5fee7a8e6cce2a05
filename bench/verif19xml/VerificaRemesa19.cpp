// Plain program for /usr/bin/time (see compara-con-xmllint.sh):
//   remesa19 genera FICHERO TRANSACCIONES [hallazgos]
//   remesa19 verifica FICHERO CARPETA_PUB
#include "bench/verif19xml/GeneraRemesa19.h"
#include "bench/xmlcomun/ProgramaRemesa.h"
#include "engine/verif19xml/Verificacion19Xml.h"

int main(int argc, char** argv)
{
    return ProgramaRemesa(argc, argv, EscribeRemesa19, Verifica19SepaXML);
}
