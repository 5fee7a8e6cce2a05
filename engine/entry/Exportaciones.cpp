// The engine's two exported functions: UTF-16 at the boundary, UTF-8 inside.
#include "shared/ExportacionesMotor.h"

#include <string>

#include "engine/entry/Zentoria_DLL.h"
#include "shared/Codificacion.h"

namespace {

std::string Texto(const char16_t* s) { return s == nullptr ? std::string() : Utf16AUtf8(s); }

} // namespace

bool procesaFichero(const char16_t* Fichero, const char16_t* NombreFichero, const char16_t* Norma,
                    const char16_t* rutaPub, const char16_t* DirSalidaPlano, const char16_t* tamanoPartix,
                    const char16_t* documentosPartix)
{
    try {
        return ProcesaFichero(Texto(Fichero), Texto(NombreFichero), Texto(Norma), Texto(rutaPub),
                              Texto(DirSalidaPlano), Texto(tamanoPartix), Texto(documentosPartix));
    } catch (...) {
        // Nothing may escape into the caller: a failed call is a failed verification.
        return false;
    }
}

const char16_t* dameVersion()
{
    static const std::u16string version = Utf8AUtf16(ZENTORIA_VERSION);
    return version.c_str();
}
