// Start-up, the main window, the About and version history windows, and the
// program run as a user starts it: one copy at a time, from a read-only install.
#include <QtTest>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <QDialogButtonBox>
#include <QMimeData>
#include <QTableWidget>
#include <QWebEngineView>

#include "desktop/shell/Acerca.h"
#include "desktop/shell/Idioma.h"
#include "desktop/shell/Recientes.h"
#include "desktop/shell/Traspaso.h"
#include "desktop/shell/TForm1.h"
#include "desktop/shell/TfrmAcerca.h"
#include "desktop/shell/TfrmAjustes.h"
#include "desktop/shell/TfrmVersiones.h"
#include "desktop/shell/ValoresArranque.h"
#include "desktop/verify/TFrmVerificar.h"
#include "tests/support/VentanasModales.h"

namespace {

// Both are set at build time and joined to file names with a plain +, so each is taken to end with
// a separator.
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

// Creates the parent folders first. A failed open ends only this helper through QVERIFY, and the
// calling test goes on.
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
    // Hidden entries and folders count too; sorting makes two listings comparable whatever order
    // the iterator takes.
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
    // All paths, the folder itself first, are gathered before any is changed. Making the tree
    // read-only clears every write bit, while making it writable again adds the owner's alone,
    // which is what lets the temporary folder be removed afterwards.
    for (const QString& ruta : rutas) {
        QFile::Permissions p = QFile::permissions(ruta);
        const auto escritura = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(ruta, escribible ? p | QFile::WriteOwner | QFile::WriteUser : p & ~escritura);
    }
}

} // namespace

// Qt Test runs the private slots in order as test functions. It calls init before each one and
// each data row, and feeds each _data slot's rows to the slot of the same name.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void ValoresPorDefectoSinAjustes();
    void ValoresDeLosAjustes();
    void BorraFicherosCarpetaDejaLasSubcarpetas();
    void TextosAcerca_data();
    void TextosAcerca();

    void TraspasoYRecientes();
    void DialogosDeQtEnEspanol();
    void VentanaPrincipal();
    void CadaBotonMuestraSoloSuHerramienta_data();
    void CadaBotonMuestraSoloSuHerramienta();
    void RecuerdaTamanoYPosicion();
    void AjustesDelEditorYDeLaParticion();
    void ArrastrarUnFicheroLoVerifica();
    void PrimeraVistaVaciaLasCarpetasDeTrabajo();
    void SinLogoLaVentanaSeAbreIgual();
    void AcercaDeYVersiones();
    void AcercaDeNoSeMuestraConAjusteNoEntero();
    void VersionesSinFicheroNoSeMuestra();

    void SegundaCopiaEntregaSuFicheroALaPrimera();
    void ArrancaDesdeUnaInstalacionDeSoloLectura();

private:
    // Values for the built program, with this test's own data folder.
    tValoresArranque Valores(const QString& ajustes = {}) const
    {
        // With no settings path given, the settings file lies inside the test's temporary folder,
        // so no test reads or writes settings outside it.
        return DevuelveValoresArranque(kCarpetaBin, datos_->path(), ajustes.isEmpty() ? datos_->filePath("zentoria.ini") : ajustes);
    }
    // The environment of a started copy: its own home, data, settings and runtime folders.
    QProcessEnvironment Entorno() const;

    std::unique_ptr<QTemporaryDir> datos_;
};

// A fresh temporary folder each time; replacing the pointer deletes the previous folder with its
// content.
void ShellTest::init() { datos_ = std::make_unique<QTemporaryDir>(); }

QProcessEnvironment ShellTest::Entorno() const
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // Every folder a started copy could write to goes inside the temporary folder, and the
    // owner-only permissions meet what the platform expects of a runtime folder.
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        const QString carpeta = datos_->filePath(variable);
        QDir().mkpath(carpeta);
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        entorno.insert(variable, carpeta);
    }
    // The offscreen platform lets the started copies run without a display.
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    return entorno;
}

void ShellTest::ValoresPorDefectoSinAjustes()
{
    // Program folders come from the first path with a separator added, and working folders from
    // the second. With no settings file the split size is 0 and the documents per part 1000, and
    // reading does not create the file.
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
    // Keys in the General section are read as top-level keys.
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
    // Files go, hidden ones too, while the subfolder stays; a folder that does not exist is passed
    // over.
    BorraFicherosCarpeta(carpeta);
    QCOMPARE(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"parte1"});
    BorraFicherosCarpeta(datos_->filePath("no-existe/"));
}

void ShellTest::TextosAcerca_data()
{
    QTest::addColumn<QString>("tamano");
    QTest::addColumn<QString>("producto"); // empty: not an integer, no window
    // Only a size above zero gives the longer product name. A value that is not an integer, such
    // as 5 followed by the letter O, gives no texts at all.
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
    // The engine version passed in appears after the engine caption, and the title is the same
    // whatever the size.
    const auto textos = DevuelveTextosAcerca(valores, "4.1.4.0");
    QCOMPARE(textos.has_value(), !producto.isEmpty());
    if (!textos) return;
    QCOMPARE(textos->titulo, QString("Acerca de ZENTORIA"));
    QCOMPARE(textos->producto, producto);
    QCOMPARE(textos->motor, QString("Zentoria Integrado: 4.1.4.0"));
    QCOMPARE(textos->version, QString(ZENTORIA_VERSION_ESCRITORIO " " ZENTORIA_FECHA_VERSION));
}

void ShellTest::TraspasoYRecientes()
{
    const QStringList ficheros{"/home/ana/remesa enero.xml", "/tmp/ñ.s19"};
    // File names with blanks and non-ASCII letters must survive the message unchanged.
    const QByteArray mensaje = DevuelveMensajeTraspaso(ficheros);
    QVERIFY(EsMensajeTraspasoCompleto(mensaje));
    QCOMPARE(LeeMensajeTraspaso(mensaje), ficheros);
    // Cut short, nothing is read yet; alone, it only asks to come to the front.
    QVERIFY(!EsMensajeTraspasoCompleto(mensaje.left(10)));
    QCOMPARE(LeeMensajeTraspaso(mensaje.left(10)), QStringList{});
    QCOMPARE(LeeMensajeTraspaso(DevuelveMensajeTraspaso({})), QStringList{});
    QVERIFY(EsMensajeTraspasoCompleto(DevuelveMensajeTraspaso({})));
    // Relative names are resolved against the folder given, .. included. The option -style is
    // dropped while the name after it is kept, and absolute names stay as they are.
    QCOMPARE(DevuelveFicherosArgumentos({"remesa.xml", "-style", "../otra/r.s19", "/abs/r.xml"}, "/home/ana/docs"),
             (QStringList{"/home/ana/docs/remesa.xml", "/home/ana/otra/r.s19", "/abs/r.xml"}));
    QVERIFY(DevuelveNombreServidor().endsWith(".socket"));

    QStringList recientes;
    // kMaximoRecientes + 2 names are added, newest first, so the two oldest fall off the end.
    for (int i = 0; i < kMaximoRecientes + 2; ++i) recientes = AnadeReciente(recientes, QString("/r%1.xml").arg(i));
    QCOMPARE(recientes.size(), kMaximoRecientes);
    QCOMPARE(recientes.front(), QString("/r%1.xml").arg(kMaximoRecientes + 1));
    // Adding a name again leaves it in the list once, at the front.
    recientes = AnadeReciente(recientes, "/r5.xml");
    QCOMPARE(recientes.front(), QString("/r5.xml"));
    QCOMPARE(recientes.count("/r5.xml"), 1);
    const QString ajustes = datos_->filePath("zentoria.ini");
    GuardaRecientes(ajustes, recientes);
    // The list read back from the settings file matches in content and order.
    QCOMPARE(LeeRecientes(ajustes), recientes);
}

void ShellTest::DialogosDeQtEnEspanol()
{
    // Installs Qt's own translations, so the standard buttons below are in Spanish; the mnemonic
    // ampersands are removed before comparing.
    QVERIFY(InstalaTraduccionesQt(*QCoreApplication::instance()));
    QDialogButtonBox botones(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Open | QDialogButtonBox::Save);
    QCOMPARE(botones.button(QDialogButtonBox::Yes)->text().remove('&'), QString("Sí"));
    QCOMPARE(botones.button(QDialogButtonBox::No)->text().remove('&'), QString("No"));
    QCOMPARE(botones.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancelar"));
    QCOMPARE(botones.button(QDialogButtonBox::Open)->text().remove('&'), QString("Abrir"));
    // The file dialog, as the user sees it when choosing a remittance.
    QFileDialog dialogo(nullptr, "Elegir el fichero a verificar", kCarpetaBin,
                        "Remesas (*.xml *.txt *.q19 *.c19 *.q34 *.c34);;Todos los ficheros (*)");
    // Qt's widget dialog is used rather than the desktop's, so its buttons are QPushButtons that
    // can be found and read.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.resize(760, 480);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QDir().mkpath(kCapturas);
    QVERIFY(dialogo.grab().save(kCapturas + "dialogo-abrir-espanol.png"));
    QStringList textos;
    for (const QPushButton* boton : dialogo.findChildren<QPushButton*>()) textos << boton->text().remove('&');
    QVERIFY2(textos.contains("Abrir") && textos.contains("Cancelar"), qPrintable(textos.join(", ")));
}

void ShellTest::VentanaPrincipal()
{
    TForm1 ventana(Valores());
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QCOMPARE(ventana.windowTitle(), u"Zentoria: Útiles para proveedores y usuarios de servicios bancarios"_qs);
    // The minimum size is the smallest size the tool test below tries.
    QCOMPARE(ventana.minimumSize(), QSize(800, 560));
    QStringList menu;
    for (QAction* accion : ventana.menuBar()->actions()) menu << accion->text();
    QCOMPARE(menu, (QStringList{"&Archivo", "Acerca de…"}));
    QStringList archivo;
    for (QAction* accion : ventana.menuBar()->actions().at(0)->menu()->actions())
        if (!accion->isSeparator()) archivo << accion->text() + ' ' + accion->shortcut().toString();
    // Separators are skipped; the recent-files entry is a submenu with no shortcut, hence its
    // trailing blank.
    QCOMPARE(archivo, (QStringList{"&Abrir… Ctrl+O", "Abrir &reciente ", "&Guardar fichero corregido… Ctrl+S",
                                   "&Imprimir informe… Ctrl+P", "&Verificar de nuevo F5", "A&justes… ", "&Salir Ctrl+Q"}));
    // Help is reached by F1 and found by object name, as it is in neither menu list above.
    QCOMPARE(ventana.findChild<QAction*>("actAyuda")->shortcut(), QKeySequence(Qt::Key_F1));
    // No tool is shown until a button is pressed.
    QCOMPARE(ventana.myframe(), nullptr);

    // The buttons stand in the stated order, top to bottom, each fully visible in the column.
    int arriba = -1;
    // arriba starts at -1 so the first button passes at any y. Each next button must lie strictly
    // lower, and its caption must fit in its width.
    for (const auto& [nombre, titulo, frame] : kBotones) {
        auto* boton = ventana.findChild<QPushButton*>(nombre);
        QVERIFY2(boton, nombre);
        QCOMPARE(boton->text(), QString::fromUtf8(titulo));
        QVERIFY(boton->y() > arriba);
        arriba = boton->y();
        QVERIFY(boton->fontMetrics().horizontalAdvance(boton->text()) < boton->width());
    }
}

void ShellTest::CadaBotonMuestraSoloSuHerramienta_data()
{
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<bool>("oscuro");
    QTest::newRow("inicial") << QSize(1102, 740) << false;
    QTest::newRow("el más pequeño") << QSize(800, 560) << false;
    QTest::newRow("el más pequeño, tema oscuro") << QSize(800, 560) << true;
}

void ShellTest::CadaBotonMuestraSoloSuHerramienta()
{
    QFETCH(QSize, tamano);
    QFETCH(bool, oscuro);
    // The current palette is kept so the guard below can put it back even when a check ends the
    // test early.
    const QPalette clara = QApplication::palette();
    if (oscuro) {
        QPalette paleta;
        for (const auto& [rol, color] : {std::pair{QPalette::Window, 0x2B2B2B}, {QPalette::WindowText, 0xEEEEEE},
                                         {QPalette::Base, 0x1E1E1E}, {QPalette::AlternateBase, 0x333333},
                                         {QPalette::Text, 0xEEEEEE}, {QPalette::Button, 0x353535},
                                         {QPalette::ButtonText, 0xEEEEEE}, {QPalette::Link, 0x6CB4F0},
                                         {QPalette::Mid, 0x555555}})
            paleta.setColor(rol, QColor::fromRgb(static_cast<QRgb>(color)));
        QApplication::setPalette(paleta);
    }
    const auto restaura = qScopeGuard([&clara] { QApplication::setPalette(clara); });
    // For example TForm1-800x560-oscuro- for the dark row; each frame's name is appended to it.
    const QString prefijo = QString("TForm1-%1x%2%3-").arg(tamano.width()).arg(tamano.height()).arg(oscuro ? "-oscuro" : "");
    TForm1 ventana(Valores());
    ventana.resize(tamano);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    // The window takes the requested size exactly, since no size requested is below its minimum.
    QCOMPARE(ventana.size(), tamano);
    QDir().mkpath(kCapturas);
    auto* area = ventana.findChild<QWidget*>("pnlPrincipal");
    for (const auto& [nombre, titulo, frame] : kBotones) {
        QTest::mouseClick(ventana.findChild<QPushButton*>(nombre), Qt::LeftButton);
        QVERIFY(ventana.myframe());
        QCOMPARE(ventana.myframe()->objectName(), QString(frame));
        // The work area holds the chosen frame and nothing else: the previous tool's frame is
        // gone, not merely hidden.
        QCOMPARE(area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly), QList<QWidget*>{ventana.myframe()});
        QVERIFY(ventana.myframe()->isVisible());
        // Lets the layout settle before the geometry is checked.
        QCoreApplication::processEvents();
        // Every control of the frame lies inside the work area: nothing cut off.
        const QRect visible = area->rect();
        for (QWidget* control : ventana.myframe()->findChildren<QWidget*>()) {
            // Hidden controls and scroll bars are passed over; each other control's rectangle is
            // mapped into the work area's coordinates.
            if (!control->isVisible() || control->inherits("QScrollBar")) continue;
            const QRect r(control->mapTo(area, QPoint(0, 0)), control->size());
            QVERIFY2(visible.contains(r), qPrintable(QString(frame) + ": " + control->objectName() + " " + control->metaObject()->className()));
        }
        // The panel named pnlIdenInter starts hidden in the identifier tool.
        if (QString(frame) == "TFrameIdentificador")
            QVERIFY(!ventana.myframe()->findChild<QWidget*>("pnlIdenInter")->isVisible());
        QVERIFY(ventana.grab().save(kCapturas + prefijo + frame + ".png"));
    }
}

void ShellTest::RecuerdaTamanoYPosicion()
{
    const tValoresArranque valores = Valores();
    {
        // The first window lives in its own block, so it is closed and destroyed before the second
        // is built with the same settings file.
        TForm1 ventana(valores);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        ventana.resize(900, 620);
        QCoreApplication::processEvents();
        QVERIFY(ventana.close());
    }
    TForm1 otra(valores);
    // The stored size is applied while the window is built, before it is shown.
    QCOMPARE(otra.size(), QSize(900, 620));
}

void ShellTest::AjustesDelEditorYDeLaParticion()
{
    const QString ajustes = datos_->filePath("zentoria.ini");
    {
        // QSettings writes on destruction, which the block forces before the dialog reads the
        // file.
        QSettings ini(ajustes, QSettings::IniFormat);
        ini.setValue("Editor/Programa", "kate");
        ini.setValue(kClaveTamanoPartix, "20");
    }
    TfrmAjustes dialogo(ajustes);
    QCOMPARE(dialogo.findChild<QLineEdit*>("edtPrograma")->text(), QString("kate"));
    // Kate's own way of naming line and column, though the settings name only the program.
    QCOMPARE(dialogo.findChild<QLineEdit*>("edtArgumentosPosicion")->text(), QString("-l {linea} -c {columna} {fichero}"));
    QCOMPARE(dialogo.findChild<QSpinBox*>("spnTamanoPartix")->value(), 20);
    // The documents per part were never stored, so the dialog shows the default 1000.
    QCOMPARE(dialogo.findChild<QSpinBox*>("spnDocumentosPartix")->value(), 1000);
    dialogo.findChild<QLineEdit*>("edtPrograma")->setText("code --wait");
    dialogo.findChild<QSpinBox*>("spnTamanoPartix")->setValue(0);
    dialogo.findChild<QSpinBox*>("spnDocumentosPartix")->setValue(500);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QVERIFY(dialogo.grab().save(kCapturas + "TfrmAjustes.png"));
    // Guarda writes the edited values, which are read back through the start-up values and the
    // editor template.
    dialogo.Guarda();
    tValoresArranque valores = Valores(ajustes);
    QCOMPARE(valores.tamanoFicheroPartix, QString("0"));
    QCOMPARE(valores.documentosAVerificarPartix, QString("500"));
    QCOMPARE(DevuelvePlantillaEditorAjustes(ajustes).programa, std::string("code --wait"));
}

void ShellTest::ArrastrarUnFicheroLoVerifica()
{
#ifdef __SANITIZE_ADDRESS__
    // The report page loads Chromium, whose allocator AddressSanitizer cannot share.
    QSKIP("the report's browser does not run under AddressSanitizer");
#endif
    const tValoresArranque valores = Valores();
    const QString fichero = datos_->filePath("remesa arrastrada.xml");
    // The example is copied to a name with a blank in it.
    QFile ejemplo(QString(ZENTORIA_EXAMPLES_DIR) + "remesa_adeudos.xml");
    QVERIFY(ejemplo.open(QIODevice::ReadOnly));
    CreaFichero(fichero, ejemplo.readAll());
    TForm1 ventana(valores);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));

    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(fichero)});
    QDragEnterEvent entra(QPoint(400, 300), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&ventana, &entra);
    // The window must accept the drag before the drop is sent.
    QVERIFY(entra.isAccepted());
    QStringList mensajes;
    // The drop runs inside RespondeVentanas because the verification raises modal windows, which
    // the second callback answers. The first callback waits up to two minutes for the frame's end
    // signal.
    RespondeVentanas(
        [&] {
            QDropEvent suelta(QPointF(400, 300), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&ventana, &suelta);
            auto* frame = qobject_cast<TFrmVerificar*>(ventana.myframe());
            QVERIFY(frame);
            QSignalSpy terminada(frame, &TFrmVerificar::verificacionTerminada);
            QVERIFY(terminada.wait(120000));
        },
        [&](QWidget* modal) {
            // The wait window closes by itself.
            auto* caja = qobject_cast<QMessageBox*>(modal);
            // Modal windows other than message boxes are left alone.
            if (caja == nullptr) return;
            mensajes << caja->text();
            // The screenshot is taken while the result message is still up.
            QVERIFY(ventana.grab().save(kCapturas + "arrastrar-y-soltar.png"));
            caja->button(QMessageBox::Ok)->click();
        });
    QCOMPARE(mensajes, QStringList{"LA REMESA ES CORRECTA"});
    QCOMPARE(ventana.myframe()->findChild<QLineEdit*>("edtFichero")->text(), fichero);
    // The file is remembered among the recent ones.
    QCOMPARE(LeeRecientes(valores.ficheroAjustes), QStringList{fichero});
    // The menu follows the window: a report to print, nothing corrected to save.
    QVERIFY(ventana.findChild<QAction*>("actImprimir")->isEnabled());
    QVERIFY(ventana.findChild<QAction*>("actVerificarOtraVez")->isEnabled());
    // Leaving the program empties its working folders.
    QVERIFY(ventana.close());
    // Only files are checked, so subfolders may remain.
    for (const QString& carpeta : {valores.carpetaTemp, valores.carpetaInformes, valores.carpetaSalida})
        QVERIFY(QDir(carpeta).entryList(QDir::Files).isEmpty());
}

void ShellTest::PrimeraVistaVaciaLasCarpetasDeTrabajo()
{
    const tValoresArranque valores = Valores();
    for (const QString& carpeta : {valores.carpetaTemp, valores.carpetaInformes, valores.carpetaSalida})
        CreaFichero(carpeta + "de-la-vez-anterior.txt");
    TForm1 ventana(valores);
    // Building the window does not yet empty the folders; the first show does.
    QVERIFY(QFile::exists(valores.carpetaTemp + "de-la-vez-anterior.txt"));
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    for (const QString& carpeta : {valores.carpetaTemp, valores.carpetaInformes, valores.carpetaSalida})
        QVERIFY(QDir(carpeta).isEmpty());
    // The logo is found in the program folder, as the next test shows by pointing that folder
    // elsewhere.
    QVERIFY(!ventana.findChild<QLabel*>("imgLogo")->pixmap().isNull());
}

void ShellTest::SinLogoLaVentanaSeAbreIgual()
{
    // The program and data folders are both the empty temporary folder, so there is no logo to
    // load.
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
    // The callback sees each modal window in turn. The history window has its text kept and is
    // closed with Return; the About window has its labels read and a screenshot taken.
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
    // With the default size of 0 the plain product name shows.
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
    // Launch shows a message instead of the window and returns false.
    RespondeVentanas([&] { mostrada = TfrmAcerca::Launch(valores, nullptr); }, [&](QWidget* modal) {
        auto* caja = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(caja, qPrintable(modal->objectName()));
        mensajes << caja->text();
        caja->button(QMessageBox::Ok)->click();
    });
    QVERIFY(!mostrada);
    QCOMPARE(mensajes.size(), 1);
    // The message names the value it could not read.
    QVERIFY(mensajes.first().contains("grande"));
}

void ShellTest::VersionesSinFicheroNoSeMuestra()
{
    tValoresArranque valores = Valores();
    valores.carpetaDocumentacion = datos_->filePath("no-existe/");
    bool mostrada = true;
    const QStringList mensajes = RespondeMensajes([&] { mostrada = TfrmVersiones::Launch(valores, nullptr); });
    QVERIFY(!mostrada);
    // The message names the full path of the history file it looked for.
    QCOMPARE(mensajes, QStringList{"No se puede abrir el fichero " + valores.carpetaDocumentacion + "versiones.txt"});
}

void ShellTest::SegundaCopiaEntregaSuFicheroALaPrimera()
{
    const QProcessEnvironment entorno = Entorno();
    QProcess primera, segunda, tercera;
    // All three copies share one environment, so they look for one another in the same runtime
    // folder.
    for (QProcess* p : {&primera, &segunda, &tercera}) p->setProcessEnvironment(entorno);
    const QString cerrojos = entorno.value("XDG_RUNTIME_DIR");
    const QString temp = entorno.value("XDG_DATA_HOME") + "/zentoria/TEMP/";
    const QString fichero = datos_->filePath("otra remesa.xml");
    CreaFichero(fichero, "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\n");

    primera.start(kCarpetaBin + "zentoria", {});
    QVERIFY(primera.waitForStarted());
    // The QDir::System filter is what lists the socket; exactly one must appear before the second
    // copy starts.
    QTRY_VERIFY_WITH_TIMEOUT(QDir(cerrojos).entryList({"*.socket"}, QDir::System).size() == 1, 20000);

    // Started from elsewhere with a file: the first copy takes it and verifies it.
    segunda.setWorkingDirectory(datos_->path());
    // Started from the data folder with a relative name, so the name must be resolved before it is
    // handed over.
    segunda.start(kCarpetaBin + "zentoria", {"otra remesa.xml"});
    QVERIFY(segunda.waitForFinished(20000));
    QCOMPARE(segunda.exitStatus(), QProcess::NormalExit);
    QCOMPARE(segunda.exitCode(), 0);
    // The second copy ends normally with code 0 while the first goes on running.
    QCOMPARE(primera.state(), QProcess::Running);
    // The first copy's working copy of the file shows up under TEMP, with the blanks removed from
    // its name.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(temp + "otraremesa.xml"), 20000);

    // A copy that ended without releasing the lock does not keep the next one out.
    primera.kill();
    QVERIFY(primera.waitForFinished(10000));
    // The first copy was killed without cleaning up, so its socket may remain. The third must
    // still start and keep running past three seconds, rather than ending as a second copy would.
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
    // Copies the program, the engine library and the files matching the listed patterns, keeping
    // their layout under the install folder.
    QDirIterator it(kCarpetaBin, {"zentoria", "libzentoria_engine.so", "*.svg", "*.txt", "*.ini", "*.csv", "*.Csv", "*.xsd"},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origen = it.next();
        const QString destino = instalacion + QDir(kCarpetaBin).relativeFilePath(origen);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QVERIFY(QFile::copy(origen, destino));
    }
    CambiaPermisos(instalacion, false);
    // Taken after the files become read-only, to compare with the listing taken after the run.
    const QStringList antes = Inventario(instalacion);

    const QProcessEnvironment entorno = Entorno();
    const QString temp = entorno.value("XDG_DATA_HOME") + "/zentoria/TEMP/";
    // Placed in the working folder the started copy will use, under its redirected data folder.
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

    // Nothing in the install was added, removed or resized by the run.
    QCOMPARE(Inventario(instalacion), antes);
    // Write permission is restored so the temporary folder and the copies can be deleted.
    CambiaPermisos(instalacion, true);
}

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
