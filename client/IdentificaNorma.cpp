#include "client/IdentificaNorma.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kLineasLeidas = 3;

struct tPrefijoPlano {
    std::string_view prefijo;
    std::string_view norma;
    std::string_view modalidad;
};

// Characters 1-10 of the first line: record code, norm and version.
constexpr std::array<tPrefijoPlano, 5> kPrefijosPlanos{{
    {"01ORD34145", "E34S", ""},
    {"01ORD34156", "E34S", ""},
    {"0119143001", "E19S", "CORE"},
    {"0119154001", "E19S", "COR1"},
    {"0119445001", "E19S", "B2B"},
}};

// The namespace forms seen in the field, letter case included.
constexpr std::array<std::string_view, 4> kEspaciosPain008{
    "urn:iso:-Std:iso:20022:tech:xsd:-Pain.008.001.02",
    "urn:iso:-std:iso:20022:tech:xsd:-pain.008.001.02",
    "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02",
    "urn:iso:Std:iso:20022:tech:xsd:Pain.008.001.02",
};
constexpr std::array<std::string_view, 4> kEspaciosPain001{
    "urn:iso:-Std:iso:20022:tech:xsd:-Pain.001.001.03",
    "urn:iso:-std:iso:20022:tech:xsd:-pain.001.001.03",
    "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03",
    "urn:iso:Std:iso:20022:tech:xsd:Pain.001.001.03",
};

struct CierraFichero {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Cuts bytes into lines as they arrive; CR, LF and CR LF each end a line.
struct tCortadorLineas {
    std::vector<std::string> lineas{std::string()};
    bool trasCR = false;

    bool Completo() const { return lineas.size() > kLineasLeidas; }

    void Anade(std::string_view bytes)
    {
        for (char c : bytes) {
            if (Completo()) return;
            const bool saltoDeCR = trasCR && c == '\n';
            trasCR = c == '\r';
            if (saltoDeCR) continue;
            if (c == '\r' || c == '\n')
                lineas.emplace_back();
            else
                lineas.back() += c;
        }
    }

    // The lines read, without the empty text after a final line end.
    std::vector<std::string> Lineas() &&
    {
        if (Completo())
            lineas.resize(kLineasLeidas);
        else if (lineas.back().empty())
            lineas.pop_back();
        return std::move(lineas);
    }
};

// The first three lines of the file (fewer when it is shorter); false when
// the file cannot be opened or read.
bool LeePrimerasLineas(const std::string& ruta, std::vector<std::string>& lineas)
{
    std::unique_ptr<std::FILE, CierraFichero> fichero(std::fopen(ruta.c_str(), "rb"));
    if (!fichero) return false;
    tCortadorLineas cortador;
    std::array<char, 65536> bloque{};
    while (!cortador.Completo()) {
        const std::size_t leidos = std::fread(bloque.data(), 1, bloque.size(), fichero.get());
        if (std::ferror(fichero.get())) return false;
        cortador.Anade({bloque.data(), leidos});
        if (leidos < bloque.size()) break;
    }
    lineas = std::move(cortador).Lineas();
    return true;
}

template <std::size_t N>
bool ContieneAlguno(const std::vector<std::string>& lineas, const std::array<std::string_view, N>& formas)
{
    for (const std::string& linea : lineas)
        for (std::string_view forma : formas)
            if (linea.find(forma) != std::string::npos) return true;
    return false;
}

} // namespace

tNormaIdentificada IdentificaNorma(const std::string& ruta)
{
    tNormaIdentificada resultado;
    std::vector<std::string> lineas;
    if (!LeePrimerasLineas(ruta, lineas)) return resultado;
    if (!lineas.empty()) resultado.primeraLinea = lineas.front();

    const std::string_view inicio = std::string_view(resultado.primeraLinea).substr(0, 10);
    for (const tPrefijoPlano& fila : kPrefijosPlanos) {
        if (inicio == fila.prefijo) {
            resultado.norma = fila.norma;
            resultado.modalidad = fila.modalidad;
            return resultado;
        }
    }
    // A message carrying both namespaces counts as a direct debit.
    if (ContieneAlguno(lineas, kEspaciosPain008))
        resultado.norma = "U19";
    else if (ContieneAlguno(lineas, kEspaciosPain001))
        resultado.norma = "U34";
    return resultado;
}
