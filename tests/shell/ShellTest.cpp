// Start-up, the main window, the About and version history windows, and the
// program run as a user starts it: one copy at a time, from a read-only install.
#include <QtTest>

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

#include "desktop/shell/Acerca.h"
#include "desktop/shell/TForm1.h"
#include "desktop/shell/TfrmAcerca.h"
#include "desktop/shell/TfrmVersiones.h"
#include "desktop/shell/ValoresArranque.h"
#include "tests/support/VentanasModales.h"

namespace {

const QString kCarpetaBin = QStringLiteral(ZENTORIA_BIN_DIR);
const QString kCapturas = QStringLiteral(ZENTORIA_CAPTURAS_DIR);

// The left column, top to bottom: button, caption, frame shown.
const QList<std::array<const char*, 3>> kBotones = {
    {"LMDSpeedButton7", "Verificar fichero SEPA", "TFrmVerificar"},
    {"LMDSpeedButton6", "NIF - CIF - NIE", "TFrameNIF"},
    {"LMDSpeedButton1", "Cuentas IBAN-CCC", "TFrameCuentas"},
    {"LMDSpeedButton2", "Identificador SEPA", "TFrameIdentificador"},
    {"LMDSpeedButton3", "Ficheros AEB", "TFrameRemesas"},
    {"LMDSpeedButton5", "Países (ISO 3166)", "TFramePaises"},
};

void CreaFichero(const QString& ruta, const QByteArray& contenido = "x")
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

// Every file under a folder with its size, to tell whether anything was written there.
QStringList Inventario(const QString& carpeta)
{
    QStringList lista;
    QDirIterator it(carpeta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        lista << it.filePath() + ' ' + QString::number(it.fileInfo().size());
    }
    lista.sort();
    return lista;
}

void CambiaPermisos(const QString& carpeta, bool escribible)
{
    QDirIterator it(carpeta, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList rutas{carpeta};
    while (it.hasNext()) rutas << it.next();
    for (const QString& ruta : rutas) {
        QFile::Permissions p = QFile::permissions(ruta);
        const auto escritura = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(ruta, escribible ? p | QFile::WriteOwner | QFile::WriteUser : p & ~escritura);
    }
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void ValoresPorDefectoSinAjustes();
    void ValoresDeLosAjustes();
    void BorraFicherosCarpetaDejaLasSubcarpetas();
    void TextosAcerca_data();
    void TextosAcerca();

    void VentanaPrincipal();
    void CadaBotonMuestraSoloSuHerramienta();
    void PrimeraVistaVaciaLasCarpetasDeTrabajo();
    void SinLogoLaVentanaSeAbreIgual();
    void AcercaDeYVersiones();
    void AcercaDeNoSeMuestraConAjusteNoEntero();
    void VersionesSinFicheroNoSeMuestra();

    void SegundaCopiaTerminaSinMostrarNada();
    void ArrancaDesdeUnaInstalacionDeSoloLectura();

private:
    // Values for the built program, with this test's own data folder.
    tValoresArranque Valores(const QString& ajustes = {}) const
    {
        return DevuelveValoresArranque(kCarpetaBin, datos_->path(), ajustes.isEmpty() ? datos_->filePath("zentoria.ini") : ajustes);
    }
    // The environment of a started copy: its own home, data, settings and runtime folders.
    QProcessEnvironment Entorno() const;

    std::unique_ptr<QTemporaryDir> datos_;
};

void ShellTest::init() { datos_ = std::make_unique<QTemporaryDir>(); }

QProcessEnvironment ShellTest::Entorno() const
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        const QString carpeta = datos_->filePath(variable);
        QDir().mkpath(carpeta);
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        entorno.insert(variable, carpeta);
    }
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    return entorno;
}

void ShellTest::ValoresPorDefectoSinAjustes()
{
    const tValoresArranque v = DevuelveValoresArranque("/opt/zentoria", "/home/ana/.local/share/zentoria", datos_->filePath("no.ini"));
    QCOMPARE(v.carpetaPrograma, QString("/opt/zentoria/"));
    QCOMPARE(v.carpetaPub, QString("/opt/zentoria/PUB/"));
    QCOMPARE(v.carpetaDocumentacion, QString("/opt/zentoria/DOCUMENTACION/"));
    QCOMPARE(v.carpetaTemp, QString("/home/ana/.local/share/zentoria/TEMP/"));
    QCOMPARE(v.carpetaInformes, QString("/home/ana/.local/share/zentoria/INFORMES/"));
    QCOMPARE(v.carpetaSalida, QString("/home/ana/.local/share/zentoria/SALIDA/"));
    QCOMPARE(v.tamanoFicheroPartix, QString("0"));
    QCOMPARE(v.documentosAVerificarPartix, QString("1000"));
    QVERIFY(!QFile::exists(datos_->filePath("no.ini")));
}

void ShellTest::ValoresDeLosAjustes()
{
    const QString ajustes = datos_->filePath("zentoria.ini");
    CreaFichero(ajustes, "[General]\nTamanoFicheroPartixZNT=50\nDocumentosAVerificarPartixZNT=250\n");
    const tValoresArranque v = Valores(ajustes);
    QCOMPARE(v.tamanoFicheroPartix, QString("50"));
    QCOMPARE(v.documentosAVerificarPartix, QString("250"));
}

void ShellTest::BorraFicherosCarpetaDejaLasSubcarpetas()
{
    const QString carpeta = datos_->filePath("TEMP/");
    CreaFichero(carpeta + "a.xml");
    CreaFichero(carpeta + ".oculto");
    CreaFichero(carpeta + "parte1/b.xml");
    BorraFicherosCarpeta(carpeta);
    QCOMPARE(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"parte1"});
    BorraFicherosCarpeta(datos_->filePath("no-existe/"));
}

void ShellTest::TextosAcerca_data()
{
    QTest::addColumn<QString>("tamano");
    QTest::addColumn<QString>("producto"); // empty: not an integer, no window
    QTest::newRow("sin partir") << "0" << "ZENTORIA";
    QTest::newRow("partiendo") << "50" << "ZENTORIA PARTIX";
    QTest::newRow("negativo") << "-1" << "ZENTORIA";
    QTest::newRow("no entero") << "5O" << "";
}

void ShellTest::TextosAcerca()
{
    QFETCH(QString, tamano);
    QFETCH(QString, producto);
    tValoresArranque valores = Valores();
    valores.tamanoFicheroPartix = tamano;
    const auto textos = DevuelveTextosAcerca(valores, "4.1.4.0");
    QCOMPARE(textos.has_value(), !producto.isEmpty());
    if (!textos) return;
    QCOMPARE(textos->titulo, QString("Acerca de ZENTORIA"));
    QCOMPARE(textos->producto, producto);
    QCOMPARE(textos->motor, QString("Zentoria Integrado: 4.1.4.0"));
    QCOMPARE(textos->version, QString(ZENTORIA_VERSION_ESCRITORIO " " ZENTORIA_FECHA_VERSION));
}

void ShellTest::VentanaPrincipal()
{
    TForm1 ventana(Valores());
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QCOMPARE(ventana.windowTitle(), u"Zentoria: Útiles para proveedores y usuarios de servicios bancarios"_qs);
    QCOMPARE(ventana.centralWidget()->size(), QSize(1102, 719));
    QStringList menu;
    for (QAction* accion : ventana.menuBar()->actions()) menu << accion->text();
    QCOMPARE(menu, (QStringList{"&Salir", "Acerca de..."}));
    QCOMPARE(ventana.myframe(), nullptr);

    // The buttons stand in the stated order, top to bottom, each fully visible in the column.
    int arriba = -1;
    for (const auto& [nombre, titulo, frame] : kBotones) {
        auto* boton = ventana.findChild<QPushButton*>(nombre);
        QVERIFY2(boton, nombre);
        QCOMPARE(boton->text(), QString::fromUtf8(titulo));
        QVERIFY(boton->y() > arriba);
        arriba = boton->y();
        QVERIFY(boton->fontMetrics().horizontalAdvance(boton->text()) < boton->width());
    }
}

void ShellTest::CadaBotonMuestraSoloSuHerramienta()
{
    TForm1 ventana(Valores());
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QDir().mkpath(kCapturas);
    auto* area = ventana.findChild<QWidget*>("pnlPrincipal");
    for (const auto& [nombre, titulo, frame] : kBotones) {
        QTest::mouseClick(ventana.findChild<QPushButton*>(nombre), Qt::LeftButton);
        QVERIFY(ventana.myframe());
        QCOMPARE(ventana.myframe()->objectName(), QString(frame));
        QCOMPARE(area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly), QList<QWidget*>{ventana.myframe()});
        QVERIFY(ventana.myframe()->isVisible());
        // Every control of the frame lies inside the work area: nothing cut off.
        const QRect visible = area->rect();
        for (QWidget* control : ventana.myframe()->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->inherits("QScrollBar")) continue;
            const QRect r(control->mapTo(area, QPoint(0, 0)), control->size());
            QVERIFY2(visible.contains(r), qPrintable(QString(frame) + ": " + control->objectName() + " " + control->metaObject()->className()));
        }
        if (QString(frame) == "TFrameIdentificador")
            QVERIFY(!ventana.myframe()->findChild<QWidget*>("pnlIdenInter")->isVisible());
        QVERIFY(ventana.grab().save(kCapturas + "TForm1-" + frame + ".png"));
    }
}

void ShellTest::PrimeraVistaVaciaLasCarpetasDeTrabajo()
{
    const tValoresArranque valores = Valores();
    for (const QString& carpeta : {valores.carpetaTemp, valores.carpetaInformes, valores.carpetaSalida})
        CreaFichero(carpeta + "de-la-vez-anterior.txt");
    TForm1 ventana(valores);
    QVERIFY(QFile::exists(valores.carpetaTemp + "de-la-vez-anterior.txt"));
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    for (const QString& carpeta : {valores.carpetaTemp, valores.carpetaInformes, valores.carpetaSalida})
        QVERIFY(QDir(carpeta).isEmpty());
    QVERIFY(!ventana.findChild<QLabel*>("imgLogo")->pixmap().isNull());
}

void ShellTest::SinLogoLaVentanaSeAbreIgual()
{
    const tValoresArranque valores = DevuelveValoresArranque(datos_->path(), datos_->path(), datos_->filePath("z.ini"));
    TForm1 ventana(valores);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QVERIFY(ventana.findChild<QLabel*>("imgLogo")->pixmap().isNull());
}

void ShellTest::AcercaDeYVersiones()
{
    TForm1 ventana(Valores());
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QStringList etiquetas, notas;
    QAction* acerca = ventana.menuBar()->actions().at(1);
    RespondeVentanas([&] { acerca->trigger(); }, [&](QWidget* modal) {
        if (modal->objectName() == "TfrmVersiones") {
            notas << modal->findChild<QPlainTextEdit*>("reditVersiones")->toPlainText();
            QTest::keyClick(modal, Qt::Key_Return);
            return;
        }
        QCOMPARE(modal->objectName(), QString("TfrmAcerca"));
        QCOMPARE(modal->windowTitle(), QString("Acerca de ZENTORIA"));
        for (const char* nombre : {"lblProducto", "lblVersion", "lblMotor"}) etiquetas << modal->findChild<QLabel*>(nombre)->text();
        QDir().mkpath(kCapturas);
        modal->grab().save(kCapturas + "TfrmAcerca.png");
        // "&Versiones" opens the history over the About window, which stays open after it.
        QTimer::singleShot(0, modal, [modal] {
            modal->findChild<QPushButton*>("btnVersiones")->click();
            modal->findChild<QPushButton*>("btnCerrar")->click();
        });
    });
    QCOMPARE(etiquetas, (QStringList{"ZENTORIA", ZENTORIA_VERSION_ESCRITORIO " " ZENTORIA_FECHA_VERSION,
                                     "Zentoria Integrado: " ZENTORIA_VERSION}));
    QCOMPARE(notas.size(), 1);
    QVERIFY(notas.first().startsWith("ZENTORIA - CONTROL DE VERSIONES"));
}

void ShellTest::AcercaDeNoSeMuestraConAjusteNoEntero()
{
    tValoresArranque valores = Valores();
    valores.tamanoFicheroPartix = "grande";
    bool mostrada = true;
    QStringList mensajes;
    RespondeVentanas([&] { mostrada = TfrmAcerca::Launch(valores, nullptr); }, [&](QWidget* modal) {
        auto* caja = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(caja, qPrintable(modal->objectName()));
        mensajes << caja->text();
        caja->button(QMessageBox::Ok)->click();
    });
    QVERIFY(!mostrada);
    QCOMPARE(mensajes.size(), 1);
    QVERIFY(mensajes.first().contains("grande"));
}

void ShellTest::VersionesSinFicheroNoSeMuestra()
{
    tValoresArranque valores = Valores();
    valores.carpetaDocumentacion = datos_->filePath("no-existe/");
    bool mostrada = true;
    const QStringList mensajes = RespondeMensajes([&] { mostrada = TfrmVersiones::Launch(valores, nullptr); });
    QVERIFY(!mostrada);
    QCOMPARE(mensajes, QStringList{"No se puede abrir el fichero " + valores.carpetaDocumentacion + "versiones.txt"});
}

void ShellTest::SegundaCopiaTerminaSinMostrarNada()
{
    const QProcessEnvironment entorno = Entorno();
    QProcess primera, segunda, tercera;
    for (QProcess* p : {&primera, &segunda, &tercera}) p->setProcessEnvironment(entorno);
    const QString cerrojos = entorno.value("XDG_RUNTIME_DIR");

    primera.start(kCarpetaBin + "zentoria", {});
    QVERIFY(primera.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(cerrojos).isEmpty(), 20000);

    segunda.start(kCarpetaBin + "zentoria", {});
    QVERIFY(segunda.waitForFinished(20000));
    QCOMPARE(segunda.exitStatus(), QProcess::NormalExit);
    QCOMPARE(segunda.exitCode(), 0);
    QCOMPARE(primera.state(), QProcess::Running);

    // A copy that ended without releasing the lock does not keep the next one out.
    primera.kill();
    QVERIFY(primera.waitForFinished(10000));
    tercera.start(kCarpetaBin + "zentoria", {});
    QVERIFY(tercera.waitForStarted());
    QVERIFY(!tercera.waitForFinished(3000));
    tercera.terminate();
    QVERIFY(tercera.waitForFinished(10000));
}

void ShellTest::ArrancaDesdeUnaInstalacionDeSoloLectura()
{
    // Installed under a path with blanks, as a user may choose.
    const QString instalacion = datos_->filePath("Archivos de programa/Zentoria Escritorio/");
    QDir().mkpath(instalacion);
    QDirIterator it(kCarpetaBin, {"zentoria", "libzentoria_engine.so", "*.svg", "*.txt", "*.ini", "*.csv", "*.Csv", "*.xsd"},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origen = it.next();
        const QString destino = instalacion + QDir(kCarpetaBin).relativeFilePath(origen);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QVERIFY(QFile::copy(origen, destino));
    }
    CambiaPermisos(instalacion, false);
    const QStringList antes = Inventario(instalacion);

    const QProcessEnvironment entorno = Entorno();
    const QString temp = entorno.value("XDG_DATA_HOME") + "/zentoria/TEMP/";
    CreaFichero(temp + "de-la-vez-anterior.xml");

    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.start(instalacion + "zentoria", {});
    QVERIFY(programa.waitForStarted());
    // The first show empties the user's working folder: the window is up.
    QTRY_VERIFY_WITH_TIMEOUT(QDir(temp).isEmpty(), 20000);
    QCOMPARE(programa.state(), QProcess::Running);
    programa.terminate();
    QVERIFY(programa.waitForFinished(10000));

    QCOMPARE(Inventario(instalacion), antes);
    CambiaPermisos(instalacion, true);
}

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
