/*
 * Bridges UTF-8 callers to the engine's UTF-16 interface. Each argument is converted into a local
 * u16string, and the engine reads those strings through their c_str pointers, which stay valid
 * because the locals last until procesaFichero returns.
 */
#include "client/Motor.h"

#include "shared/Codificacion.h"
#include "shared/ExportacionesMotor.h"

bool LlamaProcesaFichero(const tArgumentosMotor& argumentos)
{
    const std::u16string Fichero = Utf8AUtf16(argumentos.Fichero);
    const std::u16string NombreFichero = Utf8AUtf16(argumentos.NombreFichero);
    const std::u16string Norma = Utf8AUtf16(argumentos.Norma);
    const std::u16string rutaPub = Utf8AUtf16(argumentos.rutaPub);
    const std::u16string DirSalidaPlano = Utf8AUtf16(argumentos.DirSalidaPlano);
    const std::u16string tamanoPartix = Utf8AUtf16(argumentos.tamanoPartix);
    const std::u16string documentosPartix = Utf8AUtf16(argumentos.documentosPartix);
    return procesaFichero(Fichero.c_str(), NombreFichero.c_str(), Norma.c_str(), rutaPub.c_str(),
                          DirSalidaPlano.c_str(), tamanoPartix.c_str(), documentosPartix.c_str());
}

std::string DevuelveVersionMotor()
{
    const char16_t* version = dameVersion();
    // A null from dameVersion gives an empty string and is never passed to the conversion.
    return version == nullptr ? std::string() : Utf16AUtf8(version);
}
