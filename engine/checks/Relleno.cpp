/*
 * Builds fixed-width report fields. Numbers become decimal text, with '.' thousand groups in
 * NormalizaNum64, and every path pads through NormalizaCaracter. NormalizaCaracter counts
 * characters with NumeroCaracteres and adds one fill byte per missing character. Cutting and
 * overwriting turn a character count into a byte length with BytesDeCaracteres before touching the
 * string.
 */
#include "engine/checks/Relleno.h"

#include <algorithm>

#include "engine/checks/Cadenas.h"
#include "shared/Codificacion.h"

namespace {

// Clamps a negative size, length or position to 0, so a negative Tamano pads nothing and a
// negative length cuts to empty.
std::size_t NoNegativo(int valor) { return valor > 0 ? static_cast<std::size_t>(valor) : 0; }

} // namespace

std::string NormalizaLongInt(int64_t Numero, int TamanoFinal)
{
    return NormalizaCaracter(std::to_string(Numero), '0', TamanoFinal, false);
}

std::string NormalizaNum64(int64_t Numero, int TamanoFinal)
{
    // The magnitude as unsigned, so that the most negative value has one too.
    const uint64_t magnitud = Numero < 0 ? 0 - static_cast<uint64_t>(Numero) : static_cast<uint64_t>(Numero);
    const std::string cifras = std::to_string(magnitud);
    std::string texto = Numero < 0 ? "-" : "";
    texto.reserve(cifras.size() + cifras.size() / 3 + 1);
    for (std::size_t i = 0; i < cifras.size(); ++i) {
        // A dot goes before each digit whose count of remaining digits is a multiple of three: for
        // 1234567 (7 digits) dots precede i=1 and i=4, giving 1.234.567.
        if (i > 0 && (cifras.size() - i) % 3 == 0) texto += '.';
        texto += cifras[i];
    }
    return NormalizaCaracter(texto, ' ', TamanoFinal, false);
}

std::string NormalizaCaracter(std::string_view Cadena, char caracter, int Tamano, bool direccion)
{
    const std::size_t longitud = NumeroCaracteres(Cadena);
    const std::size_t faltan = NoNegativo(Tamano) > longitud ? NoNegativo(Tamano) - longitud : 0;
    const std::string relleno(faltan, caracter);
    return direccion ? std::string(Cadena) + relleno : relleno + std::string(Cadena);
}

std::string NormalizaCadena(std::string_view Cadena, int tam)
{
    // Cuts to the bytes of the first tam characters before padding, so the result is exactly tam
    // characters whether the text was shorter or longer.
    return NormalizaCaracter(Cadena.substr(0, BytesDeCaracteres(Cadena, NoNegativo(tam))), ' ', tam, true);
}

void SustituyeCaracteresNoNumericos(std::string& aCadena, int longitud)
{
    const std::size_t fin = BytesDeCaracteres(aCadena, NoNegativo(longitud));
    std::string resultado;
    resultado.reserve(aCadena.size());
    for (std::size_t i = 0; i < fin; ++i) {
        // Continuation bytes are skipped, so a multibyte letter becomes a single '0' and the text
        // keeps its character count.
        if (EsContinuacionUtf8(aCadena[i])) continue;
        resultado += EsDigito(aCadena[i]) ? aCadena[i] : '0';
    }
    // Bytes after the checked characters are kept unchanged.
    resultado.append(aCadena, fin);
    aCadena = std::move(resultado);
}

void SobreEscribeCadena(std::string& Cadena, std::string_view Subcadena, int Inicio, int lon)
{
    if (Inicio < 1) return;
    const std::size_t antes = NoNegativo(Inicio - 1);
    const std::size_t caracteres = NumeroCaracteres(Cadena);
    if (antes >= caracteres) return;
    // For example, a Cadena of 5 characters with Inicio 4, lon 10 and Subcadena "XYZ" gives
    // min(10, 2, 3) = 2 characters replaced.
    const std::size_t cuantos = std::min({NoNegativo(lon), caracteres - antes, NumeroCaracteres(Subcadena)});
    const std::size_t desde = BytesDeCaracteres(Cadena, antes);
    const std::size_t bytesDestino = BytesDeCaracteres(std::string_view(Cadena).substr(desde), cuantos);
    // As many characters are inserted as are removed, so Cadena keeps its character count even
    // when the byte counts differ.
    Cadena.replace(desde, bytesDestino, Subcadena.substr(0, BytesDeCaracteres(Subcadena, cuantos)));
}
