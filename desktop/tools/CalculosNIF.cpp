/*
 * Computes or checks the control character of a Spanish NIF, NIE or CIF. The first of the eight
 * leading characters chooses the engine routine, and a ninth typed character is compared with the
 * computed one.
 */
#include "desktop/tools/CalculosNIF.h"

#include "desktop/tools/LimpiezaTexto.h"
#include "engine/checks/NIF.h"

namespace {

constexpr QStringView kClaseCif = u"ABCDEFGHJNPQRSUVW";
constexpr QStringView kClaseNie = u"KLMXYZ";

// The control of the first eight characters by the class of the first; '\0'
// when it cannot be computed.
char DevuelveControl(const QString& ocho)
{
    // Callers pass exactly eight characters, so the first one exists.
    const QChar primero = ocho[0];
    if (kClaseCif.contains(primero)) return CalculaControlCIF(AUtf8(ocho));
    // Only ASCII digits count as a NIF's start, since QChar::isDigit also accepts digits of other
    // scripts.
    if ((primero.isDigit() && primero.unicode() < 128) || kClaseNie.contains(primero))
        return CalculaLetraNIF(AUtf8(ocho));
    return '\0';
}

} // namespace

tResultadoNIF CalculaNIF(const QString& valor)
{
    if (valor.size() != 8 && valor.size() != 9)
        return {QStringLiteral("Escriba los 8 primeros caracteres del NIF, NIE o CIF, o los 9 para comprobar su "
                               "carácter de control."),
                {}, {}};
    const QString ocho = valor.left(8);
    // '\0' means no control could be computed: the message explains the three shapes and no result
    // is shown.
    const char control = DevuelveControl(ocho);
    if (control == '\0')
        return {QStringLiteral("No se puede calcular el carácter de control de «%1»: un NIF lleva 8 cifras; un NIE, "
                               "una letra X, Y, Z, K, L o M y 7 cifras; un CIF, una letra de su clase (A-H, J, N, P-S, "
                               "U-W) y 7 cifras.")
                    .arg(valor),
                {}, {}};
    const QString completo = ocho + QChar(control);
    tResultadoNIF resultado{{}, ocho + ' ' + QChar(control), completo};
    // Eight characters give a result without a message; nine also get a verdict.
    if (valor.size() == 9)
        resultado.mensaje = valor == completo
                                ? QStringLiteral("%1 es correcto.").arg(valor)
                                : QStringLiteral("El carácter de control de %1 no es correcto: debe ser %2 (%3).")
                                      .arg(valor, QString(QChar(control)), completo);
    return resultado;
}
