#include "desktop/tools/CalculosCuentas.h"

#include <string>

#include "desktop/tools/LimpiezaTexto.h"
#include "engine/checks/Cuentas.h"

namespace {

QString RellenaConCeros(const QString& texto, qsizetype longitud) { return texto.rightJustified(longitud, QChar('0')); }

QString NumeroConCeros(qint64 numero, int longitud) { return QString::number(numero).rightJustified(longitud, QChar('0')); }

} // namespace

tResultadoCCC CalculaCCC(const tCamposCCC& escritos)
{
    tResultadoCCC resultado;
    tCamposCCC& campos = resultado.campos;
    campos.entidad = RellenaConCeros(LimpiaValor(escritos.entidad), 4);
    campos.oficina = RellenaConCeros(LimpiaValor(escritos.oficina), 4);
    campos.numero = RellenaConCeros(LimpiaValor(escritos.numero), 10);
    const QString digitos = QString::fromStdString(
        DevuelveDigitosDeControl(AUtf8(campos.entidad + campos.oficina + "00" + campos.numero)));
    resultado.mostrado = campos.entidad + ' ' + campos.oficina + ' ' + digitos + ' ' + campos.numero;
    resultado.portapapeles = campos.entidad + campos.oficina + digitos + campos.numero;
    return resultado;
}

tCamposCCC GeneraCCCAleatorio(const tAleatorio& aleatorio)
{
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
    if (!compruebaCuenta(AUtf8(ccc))) return {QStringLiteral("NO ES UN CCC VÁLIDO"), {}};
    const QString iban = "ES" + DigitosIban(ccc, "ES") + ccc;
    const QString mostrado = iban.left(4) + ' ' + iban.mid(4, 4) + ' ' + iban.mid(8, 4) + ' ' + iban.mid(12, 2) +
                             ' ' + iban.mid(14);
    return {mostrado, iban};
}

QString VerificaIban(const QString& iban)
{
    const QString sinBlancos = QString(iban).remove(QChar(' '));
    if (CalculaDigitos(AUtf8(sinBlancos)) != 1) return QStringLiteral("El IBAN introducido es erróneo.");
    if (sinBlancos.left(2) == "ES" && !compruebaCuenta(AUtf8(sinBlancos.mid(4, 20))))
        return QStringLiteral("El IBAN es técnicamente correcto, pero el CCC es erróneo");
    return QStringLiteral("El IBAN introducido es correcto.");
}

QString GeneraIbanAleatorio(const QString& codigoPais, const tAleatorio& aleatorio)
{
    const qint64 longitud = aleatorio(21, 29);
    QString cuerpo;
    for (qint64 i = 0; i < longitud; ++i) cuerpo += QChar('0' + static_cast<char>(aleatorio(0, 8)));
    return codigoPais + DigitosIban(cuerpo, codigoPais) + cuerpo;
}
