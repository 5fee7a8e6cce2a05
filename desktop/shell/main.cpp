// zentoria: the desktop program. One copy runs at a time; the main window
// opens on the run-wide values fixed here.
#include <QApplication>
#include <QLockFile>

#include <unistd.h>

#include "desktop/shell/TForm1.h"
#include "desktop/shell/ValoresArranque.h"

int main(int argc, char* argv[])
{
    QLockFile cerrojo(DevuelveFicheroCerrojo());
    // Another copy holds it: end at once, showing nothing. A lock that cannot
    // be made at all (an unwritable folder) does not keep the program from running.
    if (!cerrojo.tryLock(0) && cerrojo.error() == QLockFile::LockFailedError) return 0;

    // The report's browser (Chromium) refuses to start as root inside its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // QWebEngineView shares its rendering contexts with the application's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName("zentoria");
    QApplication::setFont(QFont("Tahoma", 9));
    TForm1 ventana(DevuelveValoresDelPrograma());
    ventana.show();
    return QApplication::exec();
}
