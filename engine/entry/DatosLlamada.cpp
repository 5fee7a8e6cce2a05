#include "engine/entry/DatosLlamada.h"

#include <charconv>

namespace {

std::int32_t EnteroODefecto(const std::string& texto, std::int32_t defecto)
{
    std::int32_t valor = 0;
    const char* fin = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
    return ec == std::errc() && ptr == fin ? valor : defecto;
}

} // namespace

tParametrosParticion DevuelveParametrosParticion(const std::string& tamanoPartix, const std::string& documentosPartix)
{
    // A negative threshold would split every file, however small; a part
    // that may hold no transaction would hold one each.
    const std::int32_t tamano = EnteroODefecto(tamanoPartix, 0);
    const std::int32_t documentos = EnteroODefecto(documentosPartix, kDocumentosPartixPorDefecto);
    return {tamano > 0 ? tamano : 0, documentos > 0 ? documentos : kDocumentosPartixPorDefecto};
}

bool EsFicheroADividir(std::uint64_t tamanoFichero, const tParametrosParticion& particion)
{
    constexpr std::uint64_t kBytesPorMB = 1048576;
    return particion.tamanoPartix > 0 &&
           static_cast<std::uint64_t>(particion.tamanoPartix) * kBytesPorMB < tamanoFichero;
}
