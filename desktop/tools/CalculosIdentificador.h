// The creditor identifier calculator's computations (frame
// TFrameIdentificador): the AT-02 identifier of a Spanish tax identifier and
// a business suffix, and the verification of a complete identifier.
#pragma once

#include <QString>
#include <QStringList>

struct tResultadoIdentificador {
    QStringList mensajes;  // message boxes, in order
    bool validacionFallida = false; // a message of the validation: the focus goes back to the tax identifier
    QString mostrado;      // groups of 4, 3 and 9; empty when the validation stopped
    QString portapapeles;  // the identifier; empty when none was built
};

// "Calcular identificador" on the cleaned tax identifier and suffix.
tResultadoIdentificador CalculaIdentificador(const QString& nif, const QString& sufijo);

struct tVerificacionIdentificador {
    QStringList mensajes; // a failure to build the check digits, then the verdict
};

// "Verificar identificador" on a cleaned identifier.
tVerificacionIdentificador VerificaIdentificador(const QString& identificador);
