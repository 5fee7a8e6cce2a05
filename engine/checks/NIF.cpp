/*
 * Validates Spanish tax identifiers. Verificar_CIF_NIF upper-cases the code, requires digits in
 * characters 2-8, then sends it by its first character to the CIF control or to the NIF/NIE
 * letter. Each calculator returns '\0' when it cannot judge a code, and the validators count that
 * as a failure.
 */
#include "engine/checks/NIF.h"

#include "engine/checks/Cadenas.h"

namespace {

constexpr std::string_view kLetrasCif = "ABCDEFGHJNPQRSUVW";
constexpr std::string_view kLetrasNie = "KLMXYZ";
constexpr std::string_view kCifConLetra = "NPQRSW";
constexpr std::string_view kCifConDigito = "ABCDEFGHJUV";
// CIF control letters by control value; 10 folds onto 0, "J".
constexpr std::string_view kLetrasControlCif = "JABCDEFGHI";

bool EsUnoDe(char c, std::string_view letras) { return c != '\0' && letras.find(c) != std::string_view::npos; }

bool CuerpoNumerico(std::string_view codigo)
{
    for (std::size_t posicion = 2; posicion <= 8; ++posicion)
        if (!EsDigito(CaracterEn(codigo, posicion))) return false;
    return true;
}

int Cifra(std::string_view codigo, std::size_t posicion) { return CaracterEn(codigo, posicion) - '0'; }

char DigitoDeNie(char primero)
{
    switch (primero) {
    case 'X': case 'K': case 'L': case 'M': return '0';
    case 'Y': return '1';
    case 'Z': return '2';
    default: return primero;
    }
}

} // namespace

bool Verificar_CIF_NIF(std::string_view Cif, std::string_view /*opcion*/)
{
    const std::string codigo = EnMayusculas(Cif);
    if (!CuerpoNumerico(codigo)) return false;
    const char primero = CaracterEn(codigo, 1);
    // Every letter of kLetrasCif is in kCifConLetra or kCifConDigito, so CalculaControlCIF always
    // yields a control here.
    if (EsUnoDe(primero, kLetrasCif)) return ValidaCIF(codigo);
    if (EsDigito(primero) || EsUnoDe(primero, kLetrasNie)) return ComprobarNIF(codigo);
    return false;
}

bool ValidaCIF(std::string_view Cif)
{
    const char esperado = CalculaControlCIF(Cif);
    return esperado != '\0' && CaracterEn(Cif, 9) == esperado;
}

char CalculaControlCIF(std::string_view Cif)
{
    if (!CuerpoNumerico(Cif)) return '\0';
    // Digits in odd places are added, and digits in even places are doubled with the digits of
    // each double added. For "B1234567": 2+4+6=12, the doubles 2, 6, 10, 14 give 14, the total is
    // 26 and the control is 4. That gives '4' for B and 'D' for a letter-control CIF.
    int suma = Cifra(Cif, 3) + Cifra(Cif, 5) + Cifra(Cif, 7);
    for (std::size_t posicion : {2, 4, 6, 8}) {
        const int doble = 2 * Cifra(Cif, posicion);
        suma += doble / 10 + doble % 10;
    }
    const int control = (10 - suma % 10) % 10;
    const char primero = CaracterEn(Cif, 1);
    if (EsUnoDe(primero, kCifConLetra)) return kLetrasControlCif[static_cast<std::size_t>(control)];
    if (EsUnoDe(primero, kCifConDigito)) return static_cast<char>('0' + control);
    return '\0';
}

bool ComprobarNIF(std::string_view Nif)
{
    const char esperada = CalculaLetraNIF(Nif);
    return esperada != '\0' && CaracterEn(Nif, 9) == esperada;
}

char CalculaLetraNIF(std::string_view Nif)
{
    int resto = 0;
    for (std::size_t posicion = 1; posicion <= 8; ++posicion) {
        // Only capital NIE letters are mapped, which is why Verificar_CIF_NIF upper-cases first.
        const char c = posicion == 1 ? DigitoDeNie(CaracterEn(Nif, 1)) : CaracterEn(Nif, posicion);
        if (!EsDigito(c)) return '\0';
        // The remainder is taken per digit to keep the value small. "12345678" gives 14, letter
        // 'Z'; "X1234567" reads as 01234567, giving 19, letter 'L'.
        resto = (resto * 10 + (c - '0')) % 23;
    }
    return tablaLetras[static_cast<std::size_t>(resto)];
}
