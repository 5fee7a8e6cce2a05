#include "desktop/tools/CalculosCuentas.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "desktop/tools/LimpiezaTexto.h"
#include "engine/checks/Cuentas.h"

namespace {

QString RellenaConCeros(const QString& texto, qsizetype longitud) { return texto.rightJustified(longitud, QChar('0')); }

QString NumeroConCeros(qint64 numero, int longitud) { return QString::number(numero).rightJustified(longitud, QChar('0')); }

struct tLongitudIban {
    std::string_view pais;
    int longitud;
};

// Lengths of the IBAN registry (ISO 13616), sorted by country code. The
// French overseas territories and the Crown dependencies, which use the
// IBAN of France and of the United Kingdom, carry their lengths too.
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

QString DigitosAleatorios(qint64 cuantos, const tAleatorio& aleatorio)
{
    QString digitos;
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

int DevuelveLongitudIban(const QString& codigoPais)
{
    const std::string codigo = AUtf8(codigoPais);
    const auto pos = std::lower_bound(std::begin(kLongitudesIban), std::end(kLongitudesIban), codigo,
                                      [](const tLongitudIban& l, const std::string& c) { return l.pais < c; });
    return pos != std::end(kLongitudesIban) && pos->pais == codigo ? pos->longitud : 0;
}

QString VerificaIban(const QString& iban)
{
    const QString sinBlancos = QString(iban).remove(QChar(' '));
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
