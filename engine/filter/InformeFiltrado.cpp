/*
 * Writes the filter report: a framed title, an explanation chosen by the filter type, column
 * headings, then one line per listed byte with its file position in decimal and hex and its value
 * in hex. Lines end in CR LF, and the whole text goes through Utf8ACp1252 before SustituyeFichero
 * writes it.
 */
#include "engine/filter/InformeFiltrado.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "engine/reports/FicherosTexto.h"
#include "shared/Codificacion.h"

namespace {

// The plain filter gets its own three lines and every other type the XML wording; `limite` is
// shown as the most bytes listed.
std::vector<std::string> Explicacion(tTipoFiltro tipo, std::size_t limite)
{
    const std::string maximo = std::to_string(limite);
    if (tipo == tTipoFiltro::Plano)
        return {"Se convierten a ?,los caracteres no admitidos por la AEB para",
                "ficheros SEPA. Sigue la posición (DEC-HEX) en el fichero y valor",
                "(HEX) de los caracteres eliminados (" + maximo + " MÁXIMO))"};
    return {"Se filtran los caracteres no admitidos por la ISO 20022 para mensajes SEPA,",
            "o los caracteres (< > \" =), no permitidos o mal emplazados segun el estandar XML ",
            "Sigue la posicion (DEC-HEX) en el fichero y valor (HEX) de los caracteres",
            "eliminados (" + maximo + " MAXIMO)"};
}

std::string LineaDeByte(std::uint64_t posicion, unsigned char valor)
{
    char linea[64];
    // Eight digits pad each position, so byte 0x3F at position 300 gives "00000300  0000012C  3F";
    // 64 bytes leave room for two full 64-bit numbers.
    std::snprintf(linea, sizeof linea, "%08" PRIu64 "  %08" PRIX64 "  %02X", posicion, posicion,
                  static_cast<unsigned>(valor));
    return linea;
}

} // namespace

void tRegistroFiltrado::EscribeInforme(const std::string& fichero, tTipoFiltro tipo) const
{
    // With nothing listed, the file is neither written nor touched.
    if (total_ == 0) return;
    const std::string marco = std::string(27, ' ') + "**************************";
    std::vector<std::string> lineas = {marco, std::string(27, ' ') + "* FILTRADO DE CARACTERES *", marco, ""};
    for (std::string& linea : Explicacion(tipo, limite_)) lineas.push_back(std::move(linea));
    lineas.insert(lineas.end(), {"", "Pos.(Dec) Pos.(HEX) CARACTER (HEX)", "--------- --------- --"});
    for (const auto& [posicion, valor] : anotados_) lineas.push_back(LineaDeByte(posicion, valor));

    std::string texto;
    for (const std::string& linea : lineas) texto += linea + "\r\n";
    SustituyeFichero(fichero, Utf8ACp1252(texto));
}
