// One target per norm (ZENTORIA_FUZZ_NORMA): each input is verified through
// the engine's exported entry point, as the desktop program calls it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FicheroPrivado.h"
#include "shared/Codificacion.h"
#include "shared/ExportacionesMotor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    static const std::u16string fichero = Utf8AUtf16(FicheroPrivado().fichero);
    static const std::u16string pub = Utf8AUtf16(FicheroPrivado().pub);
    static const std::u16string salida = Utf8AUtf16(FicheroPrivado().salida);
    EscribeEntrada(datos, tamano);
    procesaFichero(fichero.c_str(), u"remesa", ZENTORIA_FUZZ_NORMA, pub.c_str(), salida.c_str(), u"0", u"1000");
    return 0;
}
