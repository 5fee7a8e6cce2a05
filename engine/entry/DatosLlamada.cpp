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
    // A negative threshold would split every file, however small.
    const std::int32_t tamano = EnteroODefecto(tamanoPartix, 0);
    return {tamano > 0 ? tamano : 0, EnteroODefecto(documentosPartix, 1000)};
}

bool EsFicheroADividir(std::uint64_t tamanoFichero, const tParametrosParticion& particion)
{
    constexpr std::uint64_t kBytesPorMB = 1048576;
    return particion.tamanoPartix > 0 &&
           static_cast<std::uint64_t>(particion.tamanoPartix) * kBytesPorMB < tamanoFichero;
}
