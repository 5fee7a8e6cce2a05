/*
 * Builds the About window's texts from the startup values. A split size that is not an integer
 * after trimming, such as "5MB", gives nothing.
 */
#include "desktop/shell/Acerca.h"

std::optional<tTextosAcerca> DevuelveTextosAcerca(const tValoresArranque& valores, const QString& versionMotor)
{
    bool esEntero = false;
    const int tamano = valores.tamanoFicheroPartix.trimmed().toInt(&esEntero);
    if (!esEntero) return std::nullopt;
    // Any positive split size, such as " 5 ", selects the longer product name; "0" or a negative
    // value keeps the plain one.
    return tTextosAcerca{QStringLiteral("Acerca de ZENTORIA"),
                         tamano > 0 ? QStringLiteral("ZENTORIA PARTIX") : QStringLiteral("ZENTORIA"),
                         valores.versionEscritorio + ' ' + valores.fechaVersion,
                         "Zentoria Integrado: " + versionMotor};
}
