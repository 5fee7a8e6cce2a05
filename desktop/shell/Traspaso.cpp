/*
 * Builds and parses the newline-separated list of files that a second start sends to the running
 * copy over a local socket, and turns command-line arguments into absolute paths for it.
 */
#include "desktop/shell/Traspaso.h"

#include <QDir>

#include "desktop/shell/ValoresArranque.h"

QString DevuelveNombreServidor()
{
    QString nombre = DevuelveFicheroCerrojo();
    nombre.chop(QStringLiteral(".lock").size());
    return nombre + ".socket";
}

QByteArray DevuelveMensajeTraspaso(const QStringList& ficheros)
{
    QByteArray mensaje;
    for (const QString& fichero : ficheros)
        if (!fichero.isEmpty() && !fichero.contains('\n')) mensaje += fichero.toUtf8() + '\n';
    return mensaje + '\n';
}

bool EsMensajeTraspasoCompleto(const QByteArray& mensaje) { return mensaje.startsWith('\n') || mensaje.contains("\n\n"); }

QStringList LeeMensajeTraspaso(const QByteArray& mensaje)
{
    QStringList ficheros;
    if (!EsMensajeTraspasoCompleto(mensaje)) return ficheros;
    // Bytes after the first blank line are ignored, and a message that starts with a newline
    // yields no files.
    for (const QByteArray& linea : mensaje.left(mensaje.indexOf("\n\n") + 1).split('\n'))
        if (!linea.isEmpty()) ficheros << QString::fromUtf8(linea);
    return ficheros;
}

QStringList DevuelveFicherosArgumentos(const QStringList& argumentos, const QString& carpeta)
{
    QStringList ficheros;
    for (const QString& argumento : argumentos)
        if (!argumento.isEmpty() && !argumento.startsWith('-'))
            ficheros << QDir::cleanPath(QDir(carpeta).absoluteFilePath(argumento));
    return ficheros;
}
