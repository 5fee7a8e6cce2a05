/*
 * Derives the program's folders from the executable folder and the per-user data folder, reads the
 * two split settings from the INI file, and names the lock file that keeps a single copy running.
 * DevuelveValoresDelPrograma feeds DevuelveValoresArranque with the standard Qt locations. Paths
 * are only composed here, never created.
 */
#include "desktop/shell/ValoresArranque.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Adding the slash only when it is missing lets every folder be joined with a plain "+": "/opt/z"
// and "/opt/z/" both give "/opt/z/".
QString ConBarra(const QString& carpeta) { return carpeta.endsWith('/') ? carpeta : carpeta + '/'; }

} // namespace

tValoresArranque DevuelveValoresArranque(const QString& carpetaPrograma, const QString& carpetaDatos,
                                         const QString& ficheroAjustes)
{
    tValoresArranque valores;
    valores.carpetaPrograma = ConBarra(carpetaPrograma);
    valores.carpetaPub = valores.carpetaPrograma + "PUB/";
    valores.carpetaDocumentacion = valores.carpetaPrograma + "DOCUMENTACION/";
    const QString datos = ConBarra(carpetaDatos);
    valores.carpetaSalida = datos + "SALIDA/";
    valores.carpetaInformes = datos + "INFORMES/";
    valores.carpetaTemp = datos + "TEMP/";
    valores.ficheroAjustes = ficheroAjustes;
    // Both texts come from compile-time macros.
    valores.versionEscritorio = QStringLiteral(ZENTORIA_VERSION_ESCRITORIO);
    valores.fechaVersion = QStringLiteral(ZENTORIA_FECHA_VERSION);
    LeeAjustesParticion(valores);
    return valores;
}

void LeeAjustesParticion(tValoresArranque& valores)
{
    const QSettings ajustes(valores.ficheroAjustes, QSettings::IniFormat);
    valores.tamanoFicheroPartix = ajustes.value(kClaveTamanoPartix, "0").toString();
    valores.documentosAVerificarPartix = ajustes.value(kClaveDocumentosPartix, "1000").toString();
}

tValoresArranque DevuelveValoresDelPrograma()
{
    return DevuelveValoresArranque(QCoreApplication::applicationDirPath(),
                                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                   QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                                       "/zentoria.ini");
}

void BorraFicherosCarpeta(const QString& carpeta)
{
    QDir dir(carpeta);
    // Hidden and system files are listed too, and the result of each removal is ignored, so a file
    // that cannot be deleted stays without notice.
    for (const QString& fichero : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) dir.remove(fichero);
}

QString DevuelveFicheroCerrojo()
{
    QString carpeta = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (carpeta.isEmpty() || !QDir(carpeta).exists()) carpeta = QDir::tempPath();
    // The temporary folder is shared by every user; a mutex is per session.
    return carpeta + "/ZentoriaCopyMutex-" + qEnvironmentVariable("USER", "zentoria") + ".lock";
}
