// The tax identifier calculator's computation (frame TFrameNIF): the control
// character of a NIF, NIE or CIF from its first eight characters.
#pragma once

#include <optional>

#include <QString>

struct tResultadoNIF {
    QString mensaje;      // set when the value cannot be computed and the user is told why
    QString mostrado;     // the 8 characters, a blank and the control
    QString portapapeles; // the 8 characters and the control
};

// "Verificar" on a cleaned value. Nothing when a CIF carries a non-digit
// where its control needs one: the action then ends silently.
std::optional<tResultadoNIF> CalculaNIF(const QString& valor);
