/*
 * Turns the account calculator's values into results: cleans and pads them, hands the check-digit
 * arithmetic to the engine and cuts the results into display groups. The random generators draw
 * every number through the tAleatorio they receive. The Spanish random IBAN goes through
 * CalculaCCC and CalculaIbanDeCCC, so its CCC is valid too.
 */
#include "desktop/tools/CalculosCuentas.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "desktop/tools/LimpiezaTexto.h"
#include "engine/checks/Cuentas.h"

namespace {

// Never truncates: a text already longer than longitud is returned whole.
QString RellenaConCeros(const QString& texto, qsizetype longitud) { return texto.rightJustified(longitud, QChar('0')); }

QString NumeroConCeros(qint64 numero, int longitud) { return QString::number(numero).rightJustified(longitud, QChar('0')); }

QString DigitosAleatorios(qint64 cuantos, const tAleatorio& aleatorio)
{
    QString digitos;
    // Each digit is one draw from 0 to 9; cuantos of 0 or less gives an empty text.
    for (qint64 i = 0; i < cuantos; ++i) digitos += QChar('0' + static_cast<char>(aleatorio(0, 9)));
    return digitos;
}

} // namespace

tResultadoCCC CalculaCCC(const tCamposCCC& escritos)
{
    tResultadoCCC resultado;
    tCamposCCC& campos = resultado.campos;
    campos.entidad = RellenaConCeros(LimpiaValor(escritos.entidad), 4);
    campos.oficina = RellenaConCeros(LimpiaValor(escritos.oficina), 4);
    campos.numero = RellenaConCeros(LimpiaValor(escritos.numero), 10);
    // The engine gets the 20 characters with "00" where the check digits will go; an entity typed
    // as "21" comes first as "0021".
    const QString digitos = QString::fromStdString(
        DevuelveDigitosDeControl(AUtf8(campos.entidad + campos.oficina + "00" + campos.numero)));
    resultado.mostrado = campos.entidad + ' ' + campos.oficina + ' ' + digitos + ' ' + campos.numero;
    resultado.portapapeles = campos.entidad + campos.oficina + digitos + campos.numero;
    return resultado;
}

tCamposCCC GeneraCCCAleatorio(const tAleatorio& aleatorio)
{
    // A braced list is evaluated left to right, so the draws go to entity, branch and account in
    // that order.
    return {NumeroConCeros(aleatorio(1, 9998), 4), NumeroConCeros(aleatorio(1, 9998), 4),
            NumeroConCeros(aleatorio(1, 9999999998), 10)};
}

QString DigitosIban(const QString& cuerpo, const QString& codigoPais)
{
    std::string digitos;
    CalculaDigitosControl(AUtf8(cuerpo) + cambiaLetrasPorNumeros(AUtf8(codigoPais)) + "00", digitos);
    return QString::fromStdString(digitos);
}

tResultadoIban CalculaIbanDeCCC(const QString& ccc)
{
    // An invalid CCC leaves portapapeles empty, which the frame reads as nothing to copy.
    if (!compruebaCuenta(AUtf8(ccc))) return {QStringLiteral("NO ES UN CCC VÁLIDO"), {}};
    const QString iban = "ES" + DigitosIban(ccc, "ES") + ccc;
    // For the 24 characters of a Spanish IBAN the groups are "ES" with its digits, entity, branch,
    // the CCC's two check digits and the 10-digit account.
    const QString mostrado = iban.left(4) + ' ' + iban.mid(4, 4) + ' ' + iban.mid(8, 4) + ' ' + iban.mid(12, 2) +
                             ' ' + iban.mid(14);
    return {mostrado, iban};
}

int DevuelveLongitudIban(const QString& codigoPais)
{
    // The std::string_view argument selects the engine's overload, so this is not a recursive
    // call.
    return static_cast<int>(DevuelveLongitudIban(std::string_view(AUtf8(codigoPais))));
}

QString VerificaIban(const QString& iban)
{
    const QString sinBlancos = QString(iban).remove(QChar(' '));
    // The checks run in order and the first failure is the message: mod-97 remainder, registry,
    // length, then the Spanish CCC at characters 4 to 23.
    if (CalculaDigitos(AUtf8(sinBlancos)) != 1) return QStringLiteral("El IBAN introducido es erróneo.");
    const QString pais = sinBlancos.left(2);
    const int longitud = DevuelveLongitudIban(pais);
    if (longitud == 0)
        return QStringLiteral("Los dígitos de control del IBAN son correctos, pero %1 no es un país del registro IBAN.")
            .arg(pais);
    if (sinBlancos.size() != longitud)
        return QStringLiteral("El IBAN introducido es erróneo: los IBAN de %1 tienen %2 caracteres y este tiene %3.")
            .arg(pais)
            .arg(longitud)
            .arg(sinBlancos.size());
    if (pais == "ES" && !compruebaCuenta(AUtf8(sinBlancos.mid(4, 20))))
        return QStringLiteral("El IBAN es técnicamente correcto, pero el CCC es erróneo.");
    return QStringLiteral("El IBAN introducido es correcto.");
}

QString GeneraIbanAleatorio(const QString& codigoPais, const tAleatorio& aleatorio)
{
    if (codigoPais == "ES") {
        const tCamposCCC campos = GeneraCCCAleatorio(aleatorio);
        return CalculaIbanDeCCC(CalculaCCC(campos).portapapeles).portapapeles;
    }
    const int longitud = DevuelveLongitudIban(codigoPais);
    // A country outside the registry has no length of its own.
    const QString cuerpo = DigitosAleatorios(longitud > 0 ? longitud - 4 : aleatorio(21, 29), aleatorio);
    return codigoPais + DigitosIban(cuerpo, codigoPais) + cuerpo;
}
