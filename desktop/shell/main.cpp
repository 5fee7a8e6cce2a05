// zentoria [FICHERO...]: the desktop program. One copy runs at a time: a
// second start hands its files to the running copy, which comes to the
// front, and ends.
#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <unistd.h>

#include "desktop/shell/Idioma.h"
#include "desktop/shell/TForm1.h"
#include "desktop/shell/Traspaso.h"
#include "desktop/shell/ValoresArranque.h"

namespace {

constexpr int kEsperaTraspasoMs = 5000;

// Sends the files to the running copy; false when it does not answer.
bool EntregaAlPrimero(const QStringList& ficheros)
{
    QLocalSocket conexion;
    conexion.connectToServer(DevuelveNombreServidor());
    if (!conexion.waitForConnected(kEsperaTraspasoMs)) return false;
    conexion.write(DevuelveMensajeTraspaso(ficheros));
    return conexion.waitForBytesWritten(kEsperaTraspasoMs);
}

// Listens for later starts: their files open in this window, which comes to the front.
void AtiendeTraspasos(QLocalServer& servidor, TForm1& ventana)
{
    QLocalServer::removeServer(DevuelveNombreServidor());
    servidor.setSocketOptions(QLocalServer::UserAccessOption);
    servidor.listen(DevuelveNombreServidor());
    QObject::connect(&servidor, &QLocalServer::newConnection, &ventana, [&servidor, &ventana] {
        while (QLocalSocket* conexion = servidor.nextPendingConnection()) {
            QObject::connect(conexion, &QLocalSocket::disconnected, conexion, &QObject::deleteLater);
            QObject::connect(conexion, &QLocalSocket::readyRead, &ventana, [conexion, &ventana] {
                const QByteArray leido = conexion->peek(conexion->bytesAvailable());
                if (!EsMensajeTraspasoCompleto(leido)) return;
                conexion->readAll();
                ventana.PasaAlFrente();
                // One verification at a time: the first file named.
                if (const QStringList ficheros = LeeMensajeTraspaso(leido); !ficheros.isEmpty())
                    ventana.AbreFichero(ficheros.front());
            });
        }
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // The report's browser (Chromium) refuses to start as root inside its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // QWebEngineView shares its rendering contexts with the application's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName("zentoria");
    const QStringList ficheros = DevuelveFicherosArgumentos(QApplication::arguments().mid(1), QDir::currentPath());

    QLockFile cerrojo(DevuelveFicheroCerrojo());
    // Another copy holds it: it takes the files. A lock that cannot be made at
    // all (an unwritable folder) does not keep the program from running.
    if (!cerrojo.tryLock(0) && cerrojo.error() == QLockFile::LockFailedError) return EntregaAlPrimero(ficheros) ? 0 : 1;

    InstalaTraduccionesQt(aplicacion);
    TForm1 ventana(DevuelveValoresDelPrograma());
    QLocalServer servidor;
    AtiendeTraspasos(servidor, ventana);
    ventana.show();
    if (!ficheros.isEmpty()) QTimer::singleShot(0, &ventana, [&ventana, ficheros] { ventana.AbreFichero(ficheros.front()); });
    return QApplication::exec();
}
