/*
 * Converts amount and count texts to 64-bit integers. Decimal texts become cents through
 * DevuelveCentimos, which importeValido gates and on which devuelveImporteNumerico and
 * CompruebaImporteAdmitido build. LeeEntero and EnteroOCero read plain integers with
 * std::from_chars. Each conversion reports failure as nothing, false or 0 rather than wrapping,
 * and SumaAcotada saturates running totals.
 */
#include "engine/checks/Importes.h"

#include <charconv>
#include <limits>

#include "engine/checks/Cadenas.h"
#include "engine/checks/Cuentas.h"

bool LeeEntero(std::string_view texto, int64_t& valor)
{
    // from_chars accepts a '-' but not a '+', so a leading '+' is dropped first; a text that is
    // only "+" then fails as empty.
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    const char* fin = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
    return !texto.empty() && ec == std::errc{} && ptr == fin;
}

int64_t EnteroOCero(std::string_view texto)
{
    int64_t valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return error == std::errc{} && fin == texto.data() + texto.size() ? valor : 0;
}

std::optional<int64_t> DevuelveCentimos(std::string_view importe)
{
    if (!importeValido(importe)) return std::nullopt;
    const bool negativo = importe.front() == '-';
    if (importe.front() == '+' || negativo) importe.remove_prefix(1);
    const auto punto = importe.find('.');
    std::string_view decimales = punto == std::string_view::npos ? std::string_view{} : importe.substr(punto + 1);
    // Zeros after the cents do not change the amount; any other digit there is a fraction of a cent.
    while (decimales.size() > 2 && decimales.back() == '0') decimales.remove_suffix(1);
    // "1.005" keeps "005" because its last digit is not zero, so it returns nothing.
    if (decimales.size() > 2) return std::nullopt;
    int64_t centimos = 0;
    // Each digit shifts the total one decimal place, and an overflow in the multiply or the add
    // returns nothing. Trace "45.9": 4, 45, then 9 and the padding 0 give 459 and 4590.
    const auto suma = [&centimos](char digito) {
        return !__builtin_mul_overflow(centimos, 10, &centimos) && !__builtin_add_overflow(centimos, digito - '0', &centimos);
    };
    for (char c : importe.substr(0, punto))
        if (!suma(c)) return std::nullopt;
    for (std::size_t i = 0; i < 2; ++i)
        if (!suma(i < decimales.size() ? decimales[i] : '0')) return std::nullopt;
    return negativo ? -centimos : centimos;
}

int64_t devuelveImporteNumerico(std::string_view cadena) { return DevuelveCentimos(cadena).value_or(0); }

bool CompruebaImporteAdmitido(std::string_view importe)
{
    const std::optional<int64_t> centimos = DevuelveCentimos(importe);
    // Only the upper bound is checked, so a negative amount that reads as cents also passes.
    return centimos && *centimos <= kImporteMaximoSepa;
}

bool CompruebaImporteA0(std::string_view Importe)
{
    std::size_t i = 0;
    // Leading zeros are dropped once the separators are gone.
    while (i < Importe.size() && (Importe[i] == '0' || Importe[i] == ',' || Importe[i] == '.')) ++i;
    // Empty text and "0,00" give true; "0 0" fails because its second zero comes after a space.
    for (; i < Importe.size(); ++i)
        if (Importe[i] != ' ' && Importe[i] != ',' && Importe[i] != '.') return false;
    return true;
}

bool importeValido(std::string_view cadena)
{
    if (!cadena.empty() && (cadena.front() == '+' || cadena.front() == '-')) cadena.remove_prefix(1);
    const auto punto = cadena.find('.');
    const auto entera = cadena.substr(0, punto);
    const auto decimales = punto == std::string_view::npos ? std::string_view{} : cadena.substr(punto + 1);
    // There must be at least one digit overall, so "+", "." and "" fail while ".5" passes. A
    // second "." lands in decimales and fails the digit test.
    return entera.size() + decimales.size() > 0 && TodosCumplen(entera, EsDigito) && TodosCumplen(decimales, EsDigito);
}

bool CompruebaCadenaDeImporteErronea(std::string_view aCadena)
{
    const char primero = CaracterEn(aCadena, 1);
    return primero == ' ' || (primero == '0' && CaracterEn(aCadena, 2) != '.');
}

bool cadenaConCerosOBlancosPorLaIzquierda(std::string_view aCadena)
{
    const char primero = CaracterEn(aCadena, 1);
    return primero == '0' || primero == ' ';
}

bool CampoNumerico(std::string_view cadena, int64_t& Valor)
{
    Valor = 0;
    if (!EsNumerico(cadena)) return false;
    if (LeeEntero(cadena, Valor)) return true;
    // LeeEntero may have stored a partial value before failing, so Valor is reset to keep the 0
    // promised on failure.
    Valor = 0;
    return false;
}

void SumaAcotada(int64_t& total, int64_t cantidad)
{
    // Only an addend of the same sign as the overflow can cause it, so the wrapped sum is replaced
    // by the limit on cantidad's side: max plus 1 stays max.
    if (__builtin_add_overflow(total, cantidad, &total))
        total = cantidad > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
