// Hostile inputs for compara-hostil.sh, each beside a valid file of about
// the same size:
//   genera_hostil atributos FICHERO BYTES   a pain.008 whose root carries attributes up to BYTES
//   genera_hostil espacios FICHERO BYTES    the same with namespace declarations
//   genera_hostil plano FICHERO BYTES [hallazgos]
//                                           a Norma 19.14 presentation of BYTES; with
//                                           hallazgos every debit lacks its debtor's name
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bench/verif19xml/GeneraRemesa19.h"
#include "tests/fixtures/Presentacion19S.h"

namespace {

// A valid one-transaction remittance whose root is flooded up to `bytes`.
std::string RaizInundada(std::size_t bytes, const std::string& patron)
{
    std::ostringstream remesa;
    EscribeRemesa19(remesa, 1, false);
    std::string texto = remesa.str();
    std::string inundacion;
    for (std::size_t i = 0; texto.size() + inundacion.size() < bytes; ++i) {
        std::string atributo = patron;
        for (std::size_t p = atributo.find('%'); p != std::string::npos; p = atributo.find('%'))
            atributo.replace(p, 1, std::to_string(i));
        inundacion += atributo;
    }
    return texto.insert(texto.find("<Document ") + 10, inundacion);
}

std::string Presentacion(std::size_t bytes, bool conHallazgos)
{
    // A record and its line end.
    constexpr std::size_t kBytesPorRegistro = 602;
    const std::size_t adeudos = bytes / kBytesPorRegistro;
    tPresentacion19 p;
    for (std::size_t i = 0; i < adeudos; ++i) {
        if (i % 10000 == 0) p.Acreedor(static_cast<int>(i / 40000 % 3), "20240105");
        p.Adeudo(100 + static_cast<int64_t>(i % 5000));
        // The debtor's name, positions 119-188: code 252 once per debit.
        if (conHallazgos) Pon(p.Linea(p.UltimaLinea()), 119, std::string(70, ' '));
    }
    return p.Texto();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string orden = argc > 3 ? argv[1] : "";
    const std::size_t bytes = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 0;
    std::string contenido;
    if (orden == "atributos") contenido = RaizInundada(bytes, "a%=\"1\" ");
    else if (orden == "espacios") contenido = RaizInundada(bytes, "xmlns:p%=\"urn:x:%\" ");
    else if (orden == "plano") contenido = Presentacion(bytes, argc > 4 && std::string(argv[4]) == "hallazgos");
    else {
        std::cerr << "uso: genera_hostil atributos|espacios|plano FICHERO BYTES [hallazgos]\n";
        return 2;
    }
    std::ofstream(argv[2], std::ios::binary) << contenido;
    return 0;
}
