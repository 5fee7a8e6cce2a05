// The tax identifier calculator's computation (frame TFrameNIF): the control
// character of a NIF, NIE or CIF from its first eight characters, and the
// check of a full identifier typed with its control.
#pragma once

#include <QString>

struct tResultadoNIF {
    QString mensaje;      // what the user is told; may come with a result
    QString mostrado;     // the 8 characters, a blank and the control; empty: no result
    QString portapapeles; // the 8 characters and the control; empty: nothing to copy
};

// "Verificar" on a cleaned value: 8 characters are completed with their
// control; 9 are checked, and a wrong control is named with the right one.
// A value whose control cannot be computed (first character of no class,
// a non-digit where a digit goes) gets a message and no result.
tResultadoNIF CalculaNIF(const QString& valor);
