#include "desktop/tools/CalculosNIF.h"

#include "desktop/tools/LimpiezaTexto.h"
#include "engine/checks/NIF.h"

namespace {

constexpr QStringView kClaseCif = u"ABCDEFGHJNPQRSUVW";
constexpr QStringView kClaseNie = u"KLMXYZ";

} // namespace

std::optional<tResultadoNIF> CalculaNIF(const QString& valor)
{
    if (valor.size() != 8) return tResultadoNIF{QStringLiteral("Debe introducir los 8 primeros dígitos de CIF,NIF o NIE para validar"), {}, {}};
    const QChar primero = valor[0];
    QString control;
    if (kClaseCif.contains(primero)) {
        const char cif = CalculaControlCIF(AUtf8(valor));
        if (cif == '\0') return std::nullopt;
        control = QChar(cif);
    } else if ((primero.isDigit() && primero.unicode() < 128) || kClaseNie.contains(primero)) {
        const char letra = CalculaLetraNIF(AUtf8(valor));
        control = letra == '\0' ? QChar('@') : QChar(letra);
    }
    return tResultadoNIF{{}, valor + ' ' + control, valor + control};
}
