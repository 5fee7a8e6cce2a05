// Cleaning of the values typed into the calculators' fields, and the key
// filter of their digit fields.
#pragma once

#include <optional>
#include <string>

#include <QChar>
#include <QString>

// Replaces the characters that have no place in a bank field: accented
// vowels and Ñ, Ç by their plain letter, the double quote by "? ", the
// apostrophe by a blank, symbols by "?". Letter case does not matter.
QString quitaCaracteresWindows(const QString& texto);

// A typed value as the calculators read it: leading blanks removed, passed
// through quitaCaracteresWindows, upper-cased and without any blank.
QString LimpiaValor(const QString& texto);

// Key filter of a digit field: digits and "," pass, "." becomes ",", any
// other character is swallowed (nothing returned).
std::optional<QChar> FiltraCaracterDigito(QChar caracter);

// The text as the engine's checks take it.
inline std::string AUtf8(const QString& texto) { return texto.toUtf8().toStdString(); }
