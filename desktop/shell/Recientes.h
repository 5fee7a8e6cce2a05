// The recently verified files, kept in the settings file.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr int kMaximoRecientes = 8;

// ruta first, then the others in their order without it, at most kMaximoRecientes.
QStringList AnadeReciente(QStringList recientes, const QString& ruta);

// The list under the key "Recientes" of the INI file.
QStringList LeeRecientes(const QString& ficheroAjustes);
void GuardaRecientes(const QString& ficheroAjustes, const QStringList& recientes);
