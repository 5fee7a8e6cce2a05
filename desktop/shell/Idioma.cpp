/*
 * Loads Qt's own Spanish catalogue from Qt's translations folder and installs it on the
 * application.
 */
#include "desktop/shell/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstalaTraduccionesQt(QCoreApplication& aplicacion)
{
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    // The default locale becomes Spanish even when the catalogue then fails to load.
    QLocale::setDefault(espanol);
    // The translator is parented to the application so that it lives as long as the application; a
    // failed load deletes it and installs nothing.
    auto* traductor = new QTranslator(&aplicacion);
    // "qt_es" gathers the catalogues of every Qt module.
    if (!traductor->load(espanol, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    return QCoreApplication::installTranslator(traductor);
}
