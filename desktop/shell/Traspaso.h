// The hand-over from a second start to the running copy: the second start
// finds the lock taken, sends the files it was given through a local socket
// and ends; the running copy opens them and comes to the front.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The running copy's socket, beside the lock file (per user and session).
QString DevuelveNombreServidor();

// The files as sent: one absolute path per line, in UTF-8, and an empty
// line that ends the message (alone, it only asks to come to the front).
QByteArray DevuelveMensajeTraspaso(const QStringList& ficheros);

// The files of a message, without its empty lines; nothing until the
// message is complete.
QStringList LeeMensajeTraspaso(const QByteArray& mensaje);
bool EsMensajeTraspasoCompleto(const QByteArray& mensaje);

// The program's arguments that name files, made absolute against carpeta
// (the second start's working folder is not the running copy's).
QStringList DevuelveFicherosArgumentos(const QStringList& argumentos, const QString& carpeta);
