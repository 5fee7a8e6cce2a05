/*
 * Wraps lines of verification output in ANSI bold colour sequences, each ending with the reset
 * sequence so colour never runs into the following text; EsSalidaEnColor decides whether to colour
 * at all.
 */
#include "client/ColoresTerminal.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kRojo = "\033[1;31m";
constexpr std::string_view kAmarillo = "\033[1;33m";
constexpr std::string_view kVerde = "\033[1;32m";
constexpr std::string_view kNormal = "\033[0m";

std::string Colorea(std::string_view color, std::string_view texto)
{
    return std::string(color).append(texto).append(kNormal);
}

} // namespace

bool EsSalidaEnColor(bool sinColor)
{
    const char* noColor = std::getenv("NO_COLOR");
    const char* terminal = std::getenv("TERM");
    // Colour needs all four conditions; redirecting standard output to a file turns it off.
    return !sinColor && (noColor == nullptr || *noColor == '\0') &&
           (terminal == nullptr || std::string_view(terminal) != "dumb") && ::isatty(STDOUT_FILENO) == 1;
}

std::string ColoreaHallazgo(const std::string& linea)
{
    constexpr std::string_view kError = "ERROR";
    constexpr std::string_view kAviso = "AVISO";
    // Only the leading word is coloured; the rest is appended from the byte after it, so the
    // remaining text is unchanged.
    if (linea.starts_with(kError)) return Colorea(kRojo, kError).append(linea, kError.size());
    if (linea.starts_with(kAviso)) return Colorea(kAmarillo, kAviso).append(linea, kAviso.size());
    return linea;
}

std::string ColoreaVeredicto(tVeredicto veredicto, const std::string& linea)
{
    switch (veredicto) {
    case tVeredicto::Correcta:
        return Colorea(kVerde, linea);
    case tVeredicto::CorrectaConAvisos:
        return Colorea(kAmarillo, linea);
    case tVeredicto::Erronea:
    case tVeredicto::NormaDesconocida:
    case tVeredicto::Ilegible:
        break;
    }
    // The three failing verdicts break out to share red here, as does any other value.
    return Colorea(kRojo, linea);
}
