#include "client/TextoPlano.h"

#include <charconv>
#include <fstream>

std::string_view SinBlancos(std::string_view texto)
{
    const std::size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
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
    while (std::getline(entrada, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        lineas.push_back(std::move(linea));
    }
    return lineas;
}
