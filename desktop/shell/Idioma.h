// Qt's own texts (dialog buttons, the file dialog, context menus) in Spanish,
// as every text of the program is.
#pragma once

class QCoreApplication;

// Installs Qt's Spanish translations from Qt's translations folder (Debian's
// qt6-translations-l10n) and makes Spanish the default locale. False when the
// translations are not installed: Qt's texts then stay in English.
bool InstalaTraduccionesQt(QCoreApplication& aplicacion);
