/*
 * Text helpers for the engine's report files: trimming spaces, reading a whole decimal number,
 * making decoded UTF-8 harmless for a terminal, and reading a file's lines.
 */
#include "client/TextoPlano.h"

#include <charconv>
#include <fstream>

#include "shared/Codificacion.h"

namespace {

bool EsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

} // namespace

std::string_view SinBlancos(std::string_view texto)
{
    // Only spaces are trimmed, not tabs. For "  ab " the start is 2 and the last non-space is 3,
    // so the length is 2 and the result is "ab"; text that is all spaces gives an empty view.
    const std::size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

std::string SinControles(std::string_view textoUtf8)
{
    std::string salida;
    salida.reserve(textoUtf8.size());
    std::size_t pos = 0;
    while (pos < textoUtf8.size()) {
        const char32_t c = LeeUtf8(textoUtf8, pos);
        // The tab is tested first because it is a C0 control too, so it becomes a space rather
        // than "?".
        AnadeUtf8(salida, c == U'\t' ? U' ' : EsControl(c) ? U'?' : c);
    }
    return salida;
}

std::optional<std::uint64_t> LeeNumero(std::string_view texto)
{
    std::uint64_t valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

std::optional<std::vector<std::string>> LeeLineas(const std::filesystem::path& ruta)
{
    std::ifstream entrada(ruta, std::ios::binary);
    if (!entrada) return std::nullopt;
    std::vector<std::string> lineas;
    std::string linea;
    // getline splits on LF, and the CR of a CR LF end is dropped. An empty file gives an empty
    // list, not nothing.
    while (std::getline(entrada, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        lineas.push_back(std::move(linea));
    }
    return lineas;
}
