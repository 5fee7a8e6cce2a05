#include "engine/checks/Cuentas.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/checks/Cadenas.h"
#include "engine/checks/Referencias.h"

namespace {

// One CCC check digit: digits at 1-based positions desde.. weighted by pesos.
// '?' when one of them is not a digit.
char DigitoDeControl(std::string_view CCC, std::size_t desde, std::span<const int> pesos)
{
    int suma = 0;
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        const char c = CaracterEn(CCC, desde + i);
        if (!EsDigito(c)) return '?';
        suma += (c - '0') * pesos[i];
    }
    const int resto = suma % 11;
    if (resto == 0) return '0';
    // 11 - 1 = 10 is written by its first figure, "1".
    const int valor = 11 - resto;
    return valor == 10 ? '1' : static_cast<char>('0' + valor);
}

// Remainder modulo 97 of a text read character by character: a digit counts
// as itself, a capital letter as its two-figure value. The accumulator is
// reduced only when it grows large, as the chunked reduction by hand does.
struct tRestoModulo97 {
    static constexpr uint64_t kLimite = 100'000'000'000'000'000; // x 100 + 35 still fits
    uint64_t acumulado = 0;
    bool valido = true;

    void Anade(char c)
    {
        if (EsDigito(c)) acumulado = acumulado * 10 + static_cast<uint64_t>(c - '0');
        else if (EsMayuscula(c)) acumulado = acumulado * 100 + static_cast<uint64_t>(c - 'A' + 10);
        else valido = false;
        if (acumulado >= kLimite) acumulado %= 97;
    }
    int Resto() const { return static_cast<int>(acumulado % 97); }
};

std::size_t PosicionDeIban(std::string_view texto)
{
    for (std::size_t i = 0; i + 4 <= texto.size(); ++i)
        if (AMayuscula(texto[i]) == 'I' && AMayuscula(texto[i + 1]) == 'B' && AMayuscula(texto[i + 2]) == 'A' &&
            AMayuscula(texto[i + 3]) == 'N')
            return i;
    return std::string_view::npos;
}

// IBAN length of each country of the ISO 13616 registry, sorted by code.
// Territories that write their parent's IBAN format under their own code
// (Aland, the French overseas territories, the Crown dependencies) carry the
// parent's length.
struct tLongitudIban {
    std::string_view pais;
    std::size_t longitud;
};
constexpr tLongitudIban kLongitudesIban[] = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AX", 18}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22},
    {"BH", 22}, {"BI", 27}, {"BL", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24},
    {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18}, {"FK", 18},
    {"FO", 18}, {"FR", 27}, {"GB", 22}, {"GE", 22}, {"GF", 27}, {"GG", 22}, {"GI", 23}, {"GL", 18}, {"GP", 27},
    {"GR", 27}, {"GT", 28}, {"HN", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IM", 22}, {"IQ", 23},
    {"IS", 26}, {"IT", 27}, {"JE", 22}, {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21},
    {"LT", 20}, {"LU", 20}, {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MF", 27}, {"MK", 19},
    {"MN", 20}, {"MQ", 27}, {"MR", 27}, {"MT", 31}, {"MU", 30}, {"NC", 27}, {"NI", 28}, {"NL", 18}, {"NO", 15},
    {"OM", 23}, {"PF", 27}, {"PK", 24}, {"PL", 28}, {"PM", 27}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RE", 27},
    {"RO", 24}, {"RS", 22}, {"RU", 33}, {"SA", 24}, {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24},
    {"SM", 27}, {"SO", 23}, {"ST", 25}, {"SV", 28}, {"TF", 27}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29},
    {"VA", 22}, {"VG", 24}, {"WF", 27}, {"XK", 20}, {"YE", 30}, {"YT", 27},
};
static_assert(std::ranges::is_sorted(kLongitudesIban, {}, &tLongitudIban::pais));

// The shortest and the longest IBAN any country may have.
constexpr std::size_t kLongitudMinimaIban = 15;
constexpr std::size_t kLongitudMaximaIban = 34;

} // namespace

std::string DevuelveDigitosDeControl(std::string_view CCC)
{
    // The entity and office are weighted as if preceded by two zeros.
    const char primero = DigitoDeControl(CCC, 1, std::span(TablaPesos).subspan(2));
    const char segundo = DigitoDeControl(CCC, 11, TablaPesos);
    if (primero == '?' || segundo == '?') return "??";
    return {primero, segundo};
}

bool compruebaCuenta(std::string_view cuenta)
{
    if (Trozo(cuenta, 1, 20) == "00000000000000000000") return false;
    const std::string digitos = DevuelveDigitosDeControl(cuenta);
    // "??" in the account itself must not pass as matching "??".
    return digitos != "??" && Trozo(cuenta, 9, 2) == digitos;
}

bool CorrectaCCC(std::string_view CCC, bool aceptaAsterisco)
{
    const std::string digitos = DevuelveDigitosDeControl(CCC);
    if (digitos == "??") return false;
    const auto escritos = Trozo(CCC, 9, 2);
    return escritos == digitos || (aceptaAsterisco && escritos == "**");
}

int32_t CalculaDigitos(std::string_view iban)
{
    // The text without its first "IBAN", read through an index map instead of a copy.
    const std::size_t posicionIban = PosicionDeIban(iban);
    const std::size_t longitud = iban.size() - (posicionIban == std::string_view::npos ? 0 : 4);
    const auto caracter = [&](std::size_t i) { return AMayuscula(iban[i < posicionIban ? i : i + 4]); };
    if (longitud == 0) return 0;

    // Country and check digits (the first four characters) go to the end.
    const std::size_t corte = std::min<std::size_t>(4, longitud);
    tRestoModulo97 resto;
    for (std::size_t i = corte; i < longitud; ++i) resto.Anade(caracter(i));
    for (std::size_t i = 0; i < corte; ++i) resto.Anade(caracter(i));
    return resto.valido ? resto.Resto() : 0;
}

std::size_t DevuelveLongitudIban(std::string_view pais)
{
    const std::string codigo = EnMayusculas(pais);
    const auto it = std::ranges::lower_bound(kLongitudesIban, codigo, {}, &tLongitudIban::pais);
    return it != std::end(kLongitudesIban) && it->pais == codigo ? it->longitud : 0;
}

bool CompruebaLongitudIban(std::string_view iban)
{
    const std::size_t longitud = DevuelveLongitudIban(Trozo(iban, 1, 2));
    if (longitud != 0) return iban.size() == longitud;
    return iban.size() >= kLongitudMinimaIban && iban.size() <= kLongitudMaximaIban;
}

bool verificaCodigoIBAN(std::string_view iban)
{
    if (CalculaDigitos(iban) != 1 || !EsDigito(CaracterEn(iban, 3)) || !EsDigito(CaracterEn(iban, 4))) return false;
    if (!CompruebaLongitudIban(iban)) return false;
    return Trozo(iban, 1, 2) != "ES" || compruebaCuenta(Trozo(iban, 5));
}

std::string cambiaLetrasPorNumeros(std::string_view input)
{
    std::string resultado;
    resultado.reserve(input.size() * 2);
    for (char c : input) {
        if (!EsMayuscula(c)) {
            resultado += c;
            continue;
        }
        const int valor = c - 'A' + 10;
        resultado += static_cast<char>('0' + valor / 10);
        resultado += static_cast<char>('0' + valor % 10);
    }
    return resultado;
}

void CalculaDigitosControl(std::string_view ReferenciaAcreedorComprob, std::string& DigitosControl)
{
    if (!EsNumerico(ReferenciaAcreedorComprob)) return;
    tRestoModulo97 resto;
    for (char c : ReferenciaAcreedorComprob) resto.Anade(c);
    const int digitos = 98 - resto.Resto();
    DigitosControl = {static_cast<char>('0' + digitos / 10), static_cast<char>('0' + digitos % 10)};
}

bool EsNumerico(std::string_view Cadena) { return !Cadena.empty() && TodosCumplen(Cadena, EsDigito); }

bool CoincideIban_Bic(std::string_view IsoibanCliente, std::string_view IsobicCliente, const std::string& dirpub)
{
    const auto& paises = DameTablaPaises(dirpub, kFicheroPaises);
    std::string pareja;
    pareja.append(IsoibanCliente).append(",").append(IsobicCliente);
    return paises.parejasIbanBic.contains(pareja);
}

std::string CompruebaFormatoCuentasDat(std::string_view cadena, int longitud, bool Iban)
{
    if (Iban && EsBlanco(cadena)) return std::string(cadena);
    std::string pais;
    std::string_view resto = cadena;
    if (Iban) {
        const std::string_view prefijo = Trozo(cadena, 1, 2);
        pais = EsMayuscula(CaracterEn(prefijo, 1)) && EsMayuscula(CaracterEn(prefijo, 2)) ? std::string(prefijo) : "ES";
        resto = Trozo(cadena, 3, 22);
    }
    for (int i = 1; i <= longitud; ++i)
        if (!EsDigito(CaracterEn(resto, static_cast<std::size_t>(i))))
            return pais + std::string(longitud == 20 ? 20 : 22, '0');
    return pais + std::string(resto);
}
