/*
 * Builds and verifies SEPA creditor identifiers from cleaned text, leaving the NIF and mod-97
 * arithmetic to the engine's checks. Calculation validates in a fixed order and stops at the first
 * failing step through falla. Verification splits the identifier, validates its country and NIF,
 * then recomputes the check digits and compares them with those written.
 */
#include "desktop/tools/CalculosIdentificador.h"

#include <optional>
#include <string>

#include "desktop/tools/LimpiezaTexto.h"
#include "engine/checks/Cuentas.h"
#include "engine/checks/Identificadores.h"
#include "engine/checks/NIF.h"

namespace {

const QString kSinDigitos = QStringLiteral("No se han podido construir los dígitos de control");

// The check digits over national identifier + country + "00", letters as
// numbers; nothing when that text is not all digits.
std::optional<QString> DigitosIdentificador(const std::string& nifPaisCeros)
{
    const std::string texto = cambiaLetrasPorNumeros(nifPaisCeros);
    // Letters left after the conversion, or any other non-digit, mean no digits can be computed.
    if (!EsNumerico(texto)) return std::nullopt;
    std::string digitos;
    CalculaDigitosControl(texto, digitos);
    return QString::fromStdString(digitos);
}

} // namespace

tResultadoIdentificador CalculaIdentificador(const QString& nif, const QString& sufijo)
{
    tResultadoIdentificador resultado;
    // Records the message, marks the focus hand-back and returns a copy whose mostrado and
    // portapapeles are still empty.
    const auto falla = [&](const char* mensaje) {
        resultado.mensajes << QString::fromUtf8(mensaje);
        resultado.validacionFallida = true;
        return resultado;
    };
    if (nif.size() < 9) return falla("Un NIF, NIE o CIF válido tiene 9 caracteres alfanuméricos.");
    if (!Verificar_CIF_NIF(AUtf8(nif), "")) return falla("El NIF, NIE o CIF introducido no es correcto.");
    // The suffix is checked only by its length after trimming, so three blanks fail here.
    if (sufijo.trimmed().size() < 3) return falla("Sufijo no válido: debe tener tres caracteres.");

    const QString pais = QStringLiteral("ES");
    const bool sufijoNumerico = EsNumerico(AUtf8(sufijo));
    // The suffix takes no part in the check digits: they cover the NIF, "ES" and "00" only.
    const auto digitos = esAlfaNumerico(AUtf8(nif)) && esAlfaNumerico(AUtf8(sufijo))
                             ? DigitosIdentificador(AUtf8(nif + pais + "00"))
                             : std::nullopt;
    if (digitos) {
        const QString identificador = pais + *digitos + sufijo + nif;
        // With a 3-character suffix and a 9-character NIF, the 16 characters group as "ES" with
        // its digits, then the suffix, then the NIF.
        resultado.mostrado = identificador.left(4) + ' ' + identificador.mid(4, 3) + ' ' + identificador.mid(7, 9);
        resultado.portapapeles = identificador;
    } else {
        resultado.mostrado = QStringLiteral("IDENTIFICADOR ERRÓNEO");
    }
    // The warning follows the result and does not stop it; a suffix with letters still gets its
    // identifier.
    if (!sufijoNumerico)
        resultado.mensajes << QStringLiteral(
            "Aviso: la Norma 19.14 SEPA exige que el sufijo sea numérico, aunque algunas entidades financieras "
            "aceptan también letras. Consulte si su entidad tramita estos sufijos.");
    return resultado;
}

tVerificacionIdentificador VerificaIdentificador(const QString& identificador)
{
    tVerificacionIdentificador resultado;
    std::string digitosEscritos, nif, pais, sufijo;
    const std::string nifPaisCeros = DescomponeRefAcreedor(AUtf8(identificador), digitosEscritos, nif, pais, sufijo);
    // For another country only a valid ISO code is required; the NIF is checked for "ES" alone.
    bool correcto = !identificador.trimmed().isEmpty() && compruebaIso(pais) &&
                    (pais != "ES" || Verificar_CIF_NIF(nif, ""));
    if (correcto) {
        const auto digitos = DigitosIdentificador(nifPaisCeros);
        if (!digitos) resultado.mensajes << kSinDigitos;
        // A failure to build the digits makes the verdict "erróneo", after the extra message.
        correcto = digitos && *digitos == QString::fromStdString(digitosEscritos);
    }
    resultado.mensajes << (correcto ? QStringLiteral("Identificador correcto.") : QStringLiteral("Identificador erróneo."));
    return resultado;
}
