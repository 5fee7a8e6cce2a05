/*
 * Cleans typed values through a character table built once from kReemplazos, and filters digit
 * keys.
 */
#include "desktop/tools/LimpiezaTexto.h"

#include <QHash>

namespace {

struct tReemplazo {
    const char* caracteres; // UTF-8
    const char* nuevo;
};

// Applied one after the other; no replacement yields a character a later row
// replaces, so one look-up per character gives the same text.
constexpr tReemplazo kReemplazos[] = {
    {"ÁÀÄÃÅ", "A"},
    {"ÊÉÈË", "E"},
    {"ÍÏÌÎ", "I"},
    {"ÔÖÓÒÕ", "O"},
    {"ÚÙÜÛ", "U"},
    {"Ñ", "N"},
    {"\"", "? "},
    {"Çç", "C"},
    {";", "?"},
    {"'", " "},
    {"!#&*•·=<>[]^_{}~€ƒ„…†‡‰Š‹ŒŽ‘’“˜™š›œŸž¡¢£¤¥¦§¨©ª«¬¯°±²ˆ³´µ¸¶¹º»¼½¾¿ÆÐ×ØÝÞß÷øýþÿæ$%@\\`|", "?"},
};

const QHash<QChar, QString>& TablaReemplazos()
{
    // Built on first use and shared afterwards; later calls only read it.
    static const QHash<QChar, QString> tabla = [] {
        QHash<QChar, QString> porCaracter;
        for (const tReemplazo& fila : kReemplazos) {
            const QString nuevo = QString::fromUtf8(fila.nuevo);
            // Each character is entered in both cases, so "á" maps to "A"; a character already
            // entered keeps its first row.
            for (QChar c : QString::fromUtf8(fila.caracteres))
                for (QChar variante : {c, c.toLower(), c.toUpper()})
                    if (!porCaracter.contains(variante)) porCaracter.insert(variante, nuevo);
        }
        return porCaracter;
    }();
    return tabla;
}

} // namespace

QString quitaCaracteresWindows(const QString& texto)
{
    const auto& tabla = TablaReemplazos();
    QString resultado;
    resultado.reserve(texto.size());
    for (QChar c : texto) {
        const auto fila = tabla.constFind(c);
        if (fila == tabla.constEnd()) resultado += c;
        else resultado += *fila;
    }
    return resultado;
}

QString LimpiaValor(const QString& texto)
{
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio] <= QChar(' ')) ++inicio;
    // Blanks go after the replacements: a double quote becomes "? " and ends as "?", and an
    // apostrophe disappears.
    return quitaCaracteresWindows(texto.mid(inicio)).toUpper().remove(QChar(' '));
}

std::optional<QChar> FiltraCaracterDigito(QChar caracter)
{
    // ASCII only, since QChar::isDigit also accepts digits of other scripts.
    if (caracter.isDigit() && caracter.unicode() < 128) return caracter;
    if (caracter == QChar(',') || caracter == QChar('.')) return QChar(',');
    return std::nullopt;
}
