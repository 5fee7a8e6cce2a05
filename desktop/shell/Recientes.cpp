/*
 * Keeps recently verified paths, newest first, under one INI key, capped at kMaximoRecientes.
 */
#include "desktop/shell/Recientes.h"

#include <QSettings>

QStringList AnadeReciente(QStringList recientes, const QString& ruta)
{
    // Removing every copy first keeps each path listed once: [a, b, c] plus b gives [b, a, c].
    recientes.removeAll(ruta);
    recientes.prepend(ruta);
    return recientes.mid(0, kMaximoRecientes);
}

QStringList LeeRecientes(const QString& ficheroAjustes)
{
    // The list is capped on reading as well, so a longer stored list still shows at most eight.
    return QSettings(ficheroAjustes, QSettings::IniFormat).value("Recientes").toStringList().mid(0, kMaximoRecientes);
}

void GuardaRecientes(const QString& ficheroAjustes, const QStringList& recientes)
{
    QSettings(ficheroAjustes, QSettings::IniFormat).setValue("Recientes", recientes);
}
