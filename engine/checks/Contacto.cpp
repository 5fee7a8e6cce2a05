/*
 * Checks the shape of an e-mail address and a mobile number by position and character class,
 * through the shared 1-based string helpers.
 */
#include "engine/checks/Contacto.h"

#include "engine/checks/Cadenas.h"

namespace {

bool EsCaracterDeEmail(char c) { return EsLetraODigito(c) || c == '+' || c == '-' || c == '.' || c == '_'; }

} // namespace

bool CompruebaEmail(std::string_view cadena)
{
    const auto arroba = cadena.find('@');
    // Only the first '@' splits the text; a second one stays in the domain and fails the character
    // test.
    if (arroba == std::string_view::npos || cadena.find("..") != std::string_view::npos) return false;
    const auto usuario = cadena.substr(0, arroba);
    const auto dominio = cadena.substr(arroba + 1);
    if (usuario.size() < 4 || dominio.size() < 4) return false;
    if (dominio.find('.') == std::string_view::npos || dominio.front() == '.' || dominio.back() == '.' ||
        dominio[dominio.size() - 2] == '.')
        return false;
    return TodosCumplen(usuario, EsCaracterDeEmail) && TodosCumplen(dominio, EsCaracterDeEmail);
}

bool compruebaMovil(std::string_view cadena)
{
    if (CaracterEn(cadena, 1) != '+' || !EsDigito(CaracterEn(cadena, 2)) || !EsDigito(CaracterEn(cadena, 3)) ||
        CaracterEn(cadena, 4) != '-')
        return false;
    const auto numero = Trozo(cadena, 5, 9);
    return !numero.empty() && TodosCumplen(numero, EsDigito);
}
