// Drives the verification window through real verifications with the real
// engine, its dialogs, message boxes and editor replaced by recorders.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "client/Motor.h"
#include "desktop/verify/TFrmVerificar.h"
#include "desktop/verify/TfrmInfoProceso.h"
#include "tests/desktop/Remesas34.h"

namespace {

// Converts for helpers that take std::string paths.
std::string Texto(const QString& texto) { return texto.toStdString(); }

// Reads a whole file as Latin-1 text; a file that cannot be opened reads as an empty QString.
QString LeeTodo(const QString& ruta)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? QString::fromLatin1(fichero.readAll()) : QString();
}

// On failure, QVERIFY records it and returns from this helper only; the calling test goes on.
void Escribe(const QString& ruta, const QByteArray& contenido)
{
    QFile fichero(ruta);
    QVERIFY(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichero.write(contenido);
}

// Samples come from the examples folder fixed at build time; a missing sample gives an empty
// array.
QByteArray Ejemplo(const char* nombre)
{
    QFile fichero(QString(ZENTORIA_EXAMPLES_DIR) + nombre);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

// The sample flat file with the creditor's name blanked in both creditor
// headers (records 2 and 6).
QByteArray PlanoSinNombreDeAcreedor()
{
    // Splitting on '\n' keeps each record's '\r', so joining with '\n' restores the file byte for
    // byte apart from the blanked name. Records count from 1, hence index registro - 1. The 26
    // bytes from "SUMINISTROS" onward become blanks.
    QList<QByteArray> lineas = Ejemplo("remesa_adeudos_n1914.txt").split('\n');
    for (const int registro : {2, 6}) {
        QByteArray& linea = lineas[registro - 1];
        linea.replace(linea.indexOf("SUMINISTROS"), 26, QByteArray(26, ' '));
    }
    return lineas.join('\n');
}

// The sample XML file with a character the filter replaces in a debtor's name:
// verified, the working copy differs from the user's file.
QByteArray XmlQueSeAjusta()
{
    QByteArray xml = Ejemplo("remesa_adeudos.xml");
    // The "~" takes the place of a blank.
    xml.replace("<Nm>MARIA PILAR GIMENEZ LASHERAS</Nm>", "<Nm>MARIA PILAR GIMENEZ~LASHERAS</Nm>");
    return xml;
}

// The sample XML file whose group header writes its totals with leading zeros.
QByteArray XmlConCerosALaIzquierda()
{
    QByteArray xml = Ejemplo("remesa_adeudos.xml");
    xml.replace("<NbOfTxs>4</NbOfTxs>", "<NbOfTxs>04</NbOfTxs>");
    xml.replace("<CtrlSum>463.75</CtrlSum>", "<CtrlSum>0463.75</CtrlSum>");
    return xml;
}

} // namespace

// QtTest runs the private slots in declaration order, each after init. The services record what
// the window asks of the user and the desktop and answer from the fields below. Verifications go
// through the real engine unless a test swaps it.
class TFrmVerificarTest : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;
    // The folder holding the user's files, several named with blanks.
    QString usuario_;
    // The folders and settings file shared by every window the tests build.
    tConfiguracionVerificar configuracion_;
    // mensajes_ and iconos_ grow together, one entry for each informa call.
    QStringList mensajes_;
    QList<QMessageBox::Icon> iconos_;
    QStringList preguntasCopia_;
    // The answer to every question about an unsaved copy; init resets it to Cancel.
    QMessageBox::StandardButton respuestaCopia_ = QMessageBox::Cancel;
    QList<QStringList> lanzados_; // program, then its arguments
    // The pages passed to abreDocumento.
    QList<QUrl> documentos_;
    // The path returned by every save dialog.
    QString destino_;
    // Counts only calls that reach the real engine through Servicios' motor.
    int llamadasMotor_ = 0;
    std::unique_ptr<TFrmVerificar> frame_;
    // The path returned by the open dialog that "Verificar" shows.
    QString elegido_;

    // Each service records its call and answers from a field, so no dialog blocks. The lambdas
    // capture this, so the window must not outlive the test object.
    tServiciosVerificar Servicios()
    {
        tServiciosVerificar servicios;
        servicios.eligeFichero = [this](const QString&) { return elegido_; };
        servicios.eligeDestino = [this](const QString&, const QString&, const QString&, const QString&) {
            return destino_;
        };
        servicios.informa = [this](const QString& texto, QMessageBox::Icon icono) {
            mensajes_ << texto;
            iconos_ << icono;
        };
        servicios.preguntaGuardarCopia = [this](const QString& texto) {
            preguntasCopia_ << texto;
            return respuestaCopia_;
        };
        servicios.lanzaPrograma = [this](const QString& programa, const QStringList& argumentos) {
            lanzados_ << (QStringList{programa} + argumentos);
            return true;
        };
        servicios.abreDocumento = [this](const QUrl& documento) {
            documentos_ << documento;
            return true;
        };
        // The real engine runs behind a counter, so tests can show when the engine is skipped.
        servicios.motor = [this](const tArgumentosMotor& argumentos) {
            ++llamadasMotor_;
            return LlamaProcesaFichero(argumentos);
        };
        return servicios;
    }

    QString Usuario(const QString& nombre) const { return usuario_ + "/" + nombre; }

    // Looks up a child by object name; a wrong name gives a null pointer.
    template <class T>
    T* Control(const char* nombre) const
    {
        return frame_->findChild<T*>(nombre);
    }

    // Chooses the file with "Verificar" and waits for the verification.
    void VerificaEligiendo(const QString& ruta)
    {
        // The spy exists before the click, so a verification that ends during the click is still
        // caught.
        QSignalSpy terminada(frame_.get(), &TFrmVerificar::verificacionTerminada);
        elegido_ = ruta;
        mensajes_.clear();
        iconos_.clear();
        Control<QPushButton>("btnVerifica")->click();
        // Waits up to two minutes; a timeout records a failure.
        QVERIFY(terminada.wait(120000));
    }

    QStringList Fila(int fila) const
    {
        QStringList celdas;
        const QTableWidget* lista = Control<QTableWidget>("lstErrores");
        // Column 0 holds the check box and is skipped. In the returned list, index 0 is the type
        // letter, 1 the code, 2 the line, and 3 the column for flat files or the description for
        // XML.
        for (int columna = 1; columna < lista->columnCount(); ++columna) celdas << lista->item(fila, columna)->text();
        return celdas;
    }

    // Presses "Verificar" where nothing is expected to be verified.
    void VerificaSinEsperar(const QString& ruta)
    {
        elegido_ = ruta;
        Control<QPushButton>("btnVerifica")->click();
        // Checks that no verification started, as when the question about an unsaved copy is
        // cancelled.
        QVERIFY(!frame_->EnCurso());
    }

    bool ListaVisible() const
    {
        // The list and the report share the first stacked widget found; the list is visible when
        // it is the current page.
        return frame_->findChild<QStackedWidget*>()->currentWidget() == Control<QTableWidget>("lstErrores");
    }

    // The file names in the reports folder, sorted by name.
    QStringList Informes() const { return QDir(configuracion_.carpetaInformes).entryList(QDir::Files, QDir::Name); }

    // Screenshots go to the captures folder fixed at build time.
    void Captura(const QString& nombre)
    {
        QDir().mkpath(ZENTORIA_CAPTURAS_DIR);
        QVERIFY(frame_->grab().save(QDir(ZENTORIA_CAPTURAS_DIR).filePath(nombre)));
    }

    // Shows the report and waits until the page is painted.
    void EsperaInforme()
    {
        auto* vista = Control<QWebEngineView>("rchInforme");
        // The toggle reading "Informe" means the list is showing, so one click switches to the
        // report.
        if (Control<QPushButton>("btnInforme")->text() == "Informe") Control<QPushButton>("btnInforme")->click();
        QSignalSpy cargada(vista, &QWebEngineView::loadFinished);
        // The spy is connected before the reload. The fixed wait afterwards gives the page time to
        // paint before a capture.
        vista->reload();
        QVERIFY(cargada.wait(60000));
        QTest::qWait(1500);
    }

private slots:
    // Runs once before all tests. The settings file fixes kate and its templates, so launched
    // commands can be compared word by word. The user's files include samples altered to raise
    // findings or adjustments, and one text that no norm accepts.
    void initTestCase()
    {
        QVERIFY(carpeta_.isValid());
        usuario_ = carpeta_.filePath("usuario");
        QDir().mkpath(usuario_);
        configuracion_.carpetaPub = ZENTORIA_PUB_DIR;
        configuracion_.carpetaTemp = carpeta_.filePath("datos/TEMP/");
        configuracion_.carpetaSalida = carpeta_.filePath("datos/SALIDA/");
        configuracion_.carpetaInformes = carpeta_.filePath("datos/INFORMES/");
        configuracion_.ficheroAjustes = carpeta_.filePath("zentoria.ini");
        Escribe(configuracion_.ficheroAjustes, "[Editor]\nPrograma=kate\nArgumentosPosicion=-l {linea} -c {columna} "
                                               "{fichero}\nArgumentosAbrir={fichero}\n");

        Escribe(Usuario("adeudos enero.xml"), Ejemplo("remesa_adeudos.xml"));
        Escribe(Usuario("adeudos con ceros.xml"), XmlConCerosALaIzquierda());
        Escribe(Usuario("adeudos ajustados.xml"), XmlQueSeAjusta());
        Escribe(Usuario("adeudos enero.s19"), Ejemplo("remesa_adeudos_n1914.txt"));
        Escribe(Usuario("adeudos sin acreedor.s19"), PlanoSinNombreDeAcreedor());
        Escribe(Usuario("transferencias.s34"), QByteArray::fromStdString(DevuelveTransferencias34(false)));
        Escribe(Usuario("transferencias cortadas.s34"), QByteArray::fromStdString(DevuelveTransferencias34(true)));
        // The XML builder takes a std::string path, hence Texto.
        EscribeTransferenciasXml(Texto(Usuario("transferencias.xml")), false);
        EscribeTransferenciasXml(Texto(Usuario("transferencias iban.xml")), true);
        Escribe(Usuario("lista de la compra.txt"), "Leche y pan\nhuevos\n");
    }

    void init()
    {
        // Each test gets a new window at a fixed size, so captures are comparable. The recorders
        // are cleared after it is built; the verifying helpers clear mensajes_ themselves.
        frame_ = std::make_unique<TFrmVerificar>(configuracion_, Servicios());
        frame_->resize(935, 680);
        frame_->show();
        lanzados_.clear();
        documentos_.clear();
        preguntasCopia_.clear();
        respuestaCopia_ = QMessageBox::Cancel;
        llamadasMotor_ = 0;
    }

    // Destroying the window after each test keeps its state from reaching the next.
    void cleanup() { frame_.reset(); }

    // Each row names a user's file that its norm accepts, with the norm code the window should
    // report.
    void FicherosCorrectos_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("norma");
        QTest::newRow("pain.008") << "adeudos enero.xml"
                                  << "U19";
        QTest::newRow("Norma 19.14") << "adeudos enero.s19"
                                     << "E19S";
        QTest::newRow("Norma 34.14") << "transferencias.s34"
                                     << "E34S";
        QTest::newRow("pain.001") << "transferencias.xml"
                                  << "U34";
    }

    void FicherosCorrectos()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, norma);
        VerificaEligiendo(Usuario(nombre));
        QCOMPARE(mensajes_, QStringList{"LA REMESA ES CORRECTA"});
        QCOMPARE(iconos_, QList<QMessageBox::Icon>{QMessageBox::Information});
        QVERIFY(Control<QLabel>("lblVeredicto")->text().contains("LA REMESA ES CORRECTA"));
        QVERIFY(Control<QLabel>("lblVeredicto")->text().contains("0 errores y 0 avisos"));
        QVERIFY(Control<QWidget>("pnlVeredicto")->isVisible());
        QVERIFY(!Control<QWidget>("pnlCopiaCorregida")->isVisible());
        QCOMPARE(Control<QLineEdit>("edtFichero")->text(), Usuario(nombre));
        // The norm comes from identifying the content, not from the file's extension.
        QCOMPARE(frame_->normaActual(), norma);
        // The report is shown; the toggle offers the list.
        QCOMPARE(Control<QPushButton>("btnInforme")->text(), QString("Errores"));
        QCOMPARE(Control<QPushButton>("btnAbrir")->text(), QString("Abrir"));
        QVERIFY(!ListaVisible());
        QVERIFY(Control<QPushButton>("btnDocumentacion")->isVisible());
        QCOMPARE(Control<QTableWidget>("lstErrores")->rowCount(), 0);
        // Reports kept under the chosen name, blanks included; the copy has none.
        QVERIFY(Informes().contains(nombre + ".html"));
        QVERIFY(Informes().contains(nombre + "(Dat).txt"));
        // The working copy's name is the user's name with every blank removed.
        QCOMPARE(QFileInfo(frame_->ficheroTrabajo()).fileName(), QString(nombre).remove(' '));
        QVERIFY(LeeTodo(configuracion_.carpetaInformes + nombre + ".html").contains("LA REMESA ES CORRECTA"));
        // The report view points at the HTML report kept in the reports folder.
        QCOMPARE(Control<QWebEngineView>("rchInforme")->url(),
                 QUrl::fromLocalFile(configuracion_.carpetaInformes + nombre + ".html"));

        EsperaInforme();
        Captura("informe-correcto-" + norma + ".png");
    }

    void FicheroXmlErroneo()
    {
        VerificaEligiendo(Usuario("adeudos con ceros.xml"));
        QCOMPARE(mensajes_, QStringList{"LA REMESA ES ERRÓNEA"});
        QCOMPARE(iconos_, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY(Control<QLabel>("lblVeredicto")->text().contains("LA REMESA ES ERRÓNEA"));
        // Header 2 is the code because column 0 holds the check box.
        QCOMPARE(Control<QTableWidget>("lstErrores")->horizontalHeaderItem(2)->text(), QString("Código"));
        QCOMPARE(Control<QPushButton>("btnInforme")->text(), QString("Informe"));
        QCOMPARE(Control<QPushButton>("btnAbrir")->text(), QString("Listar error"));
        QVERIFY(ListaVisible());
        const QTableWidget* lista = Control<QTableWidget>("lstErrores");
        // XML lists have no column field: check box, type, code, line and description.
        QCOMPARE(lista->columnCount(), 5);
        QVERIFY(lista->horizontalHeaderItem(4)->text().startsWith("Descripción"));
        QVERIFY(lista->rowCount() >= 2);
        const QStringList primera = Fila(0);
        // The first two rows are the leading-zero findings, 1210 then 1211.
        QCOMPARE(primera.mid(0, 2), (QStringList{"E", "1210"}));
        const QStringList segunda = Fila(1);
        QCOMPARE(segunda.mid(0, 2), (QStringList{"E", "1211"}));
        // Sorted by line.
        for (int fila = 1; fila < lista->rowCount(); ++fila)
            QVERIFY(Fila(fila - 1)[2].toInt() <= Fila(fila)[2].toInt());
        // The findings list is also kept under the user's name.
        QVERIFY(Informes().contains("adeudos con ceros.xml.txt"));
        Captura("lista-erronea-U19.png");
        // An unchanged copy: nothing to ask before verifying another file.
        QVERIFY(!frame_->HayCopiaSinGuardar());

        // The editor opens the working copy at the checked finding's line.
        Control<QTableWidget>("lstErrores")->setCurrentCell(0, 2);
        // Making the cell current checked that row. XML findings have no column, so the editor
        // gets column 1.
        Control<QPushButton>("btnAbrir")->click();
        QCOMPARE(lanzados_.size(), 1);
        QCOMPARE(lanzados_[0], (QStringList{"kate", "-l", primera[2], "-c", "1", frame_->ficheroTrabajo()}));

        // The toggle shows the report, and "Abrir" then opens the file alone.
        Control<QPushButton>("btnInforme")->click();
        QCOMPARE(Control<QPushButton>("btnInforme")->text(), QString("Errores"));
        QCOMPARE(Control<QPushButton>("btnAbrir")->text(), QString("Abrir"));
        // With the report showing, the editor gets the opening template: program and file only.
        Control<QPushButton>("btnAbrir")->click();
        QCOMPARE(lanzados_.last(), (QStringList{"kate", frame_->ficheroTrabajo()}));
        EsperaInforme();
        // The HTML report lists the finding's code.
        QVERIFY(LeeTodo(configuracion_.carpetaInformes + "adeudos con ceros.xml.html").contains("1210"));
        Captura("informe-erroneo-U19.png");
    }

    void FicheroPlanoErroneoYVigilanciaDelEditor()
    {
        VerificaEligiendo(Usuario("adeudos sin acreedor.s19"));
        QCOMPARE(mensajes_, QStringList{"LA REMESA ES ERRÓNEA"});
        const QTableWidget* lista = Control<QTableWidget>("lstErrores");
        // Flat lists add a column field, six columns in all.
        QCOMPARE(lista->columnCount(), 6);
        QCOMPARE(lista->horizontalHeaderItem(4)->text(), QString("Columna"));
        QCOMPARE(lista->rowCount(), 2);
        const QStringList primera = Fila(0);
        QCOMPARE(primera.mid(0, 3), (QStringList{"E", "115", "2"}));
        QCOMPARE(Fila(1).mid(0, 3), (QStringList{"E", "115", "6"}));
        Captura("lista-erronea-E19S.png");

        // Two rows checked, then none: the editor is not started.
        lista->item(0, 0)->setCheckState(Qt::Checked);
        // The boxes are checked directly, as clicks would, so two rows can be checked at once.
        lista->item(1, 0)->setCheckState(Qt::Checked);
        mensajes_.clear();
        Control<QPushButton>("btnAbrir")->click();
        QCOMPARE(mensajes_, QStringList{"No puede seleccionar más de un error"});
        for (int fila = 0; fila < lista->rowCount(); ++fila) lista->item(fila, 0)->setCheckState(Qt::Unchecked);
        mensajes_.clear();
        Control<QPushButton>("btnAbrir")->click();
        QCOMPARE(mensajes_, QStringList{"Debe seleccionar un error"});
        // Neither complaint started the editor.
        QVERIFY(lanzados_.isEmpty());

        // Selecting a row checks it alone.
        lista->item(0, 0)->setCheckState(Qt::Checked);
        // Making row 1 current unchecks row 0 and checks row 1, so "Abrir" uses row 1.
        Control<QTableWidget>("lstErrores")->setCurrentCell(1, 3);
        QCOMPARE(lista->item(0, 0)->checkState(), Qt::Unchecked);
        Control<QPushButton>("btnAbrir")->click();
        QCOMPARE(lanzados_.size(), 1);
        QCOMPARE(lanzados_[0], (QStringList{"kate", "-l", "6", "-c", Fila(1)[3], frame_->ficheroTrabajo()}));

        // Saved in the editor: the watch verifies the working copy again,
        // and the new verification replaces the list and the reports.
        QTest::qWait(1200); // the watch takes its reference
        // The spy exists before the write, so the watch's verification is not missed.
        QSignalSpy terminada(frame_.get(), &TFrmVerificar::verificacionTerminada);
        mensajes_.clear();
        // Writing the correct sample over the working copy changes its modification time, which
        // the watch notices.
        Escribe(frame_->ficheroTrabajo(), Ejemplo("remesa_adeudos_n1914.txt"));
        QVERIFY(terminada.wait(120000));
        QCOMPARE(mensajes_, QStringList{"LA REMESA ES CORRECTA"});
        QCOMPARE(lista->rowCount(), 0);
        QCOMPARE(Control<QPushButton>("btnInforme")->text(), QString("Errores"));
        // The findings list under the user's name was rewritten without the 115 findings.
        QVERIFY(!LeeTodo(configuracion_.carpetaInformes + "adeudos sin acreedor.s19.txt").contains("115"));
        // The reports and the name field still name the user's file.
        QVERIFY(Informes().contains("adeudos sin acreedor.s19.html"));
        QCOMPARE(Control<QLineEdit>("edtFichero")->text(), Usuario("adeudos sin acreedor.s19"));
        // Said plainly: what passed is the corrected copy, not the user's file.
        QVERIFY(Control<QWidget>("pnlCopiaCorregida")->isVisible());
        QVERIFY(Control<QLabel>("lblCopiaCorregida")->text().contains("copia corregida"));
        // The copy now differs from the user's file and has not been saved.
        QVERIFY(frame_->HayCopiaSinGuardar());
        Captura("copia-corregida.png");
        // Once: a further look does not verify again.
        QVERIFY(!terminada.wait(1500));

        // Verifying another file asks first; cancelled, nothing happens.
        VerificaSinEsperar(Usuario("adeudos enero.xml"));
        // respuestaCopia_ is still Cancel from init. The question is asked once and the engine
        // count stays at two: the first verification and the watch's.
        QCOMPARE(preguntasCopia_.size(), 1);
        QCOMPARE(llamadasMotor_, 2);
        // Saved through the banner's button, the copy no longer needs asking.
        destino_ = Usuario("corregido.s19");
        Control<QPushButton>("btnGuardarCorregido")->click();
        // The banner's button writes the working copy to destino_.
        QCOMPARE(LeeTodo(destino_), LeeTodo(frame_->ficheroTrabajo()));
        QVERIFY(!frame_->HayCopiaSinGuardar());
        QVERIFY(Control<QLabel>("lblCopiaCorregida")->text().contains("guardada"));
        // The user's own file is untouched.
        QCOMPARE(LeeTodo(Usuario("adeudos sin acreedor.s19")), QString::fromLatin1(PlanoSinNombreDeAcreedor()));
    }

    void CopiaAjustadaPreguntaAntesDePerderse()
    {
        // The filter's replacement makes the working copy differ, so it counts as unsaved right
        // after verifying.
        VerificaEligiendo(Usuario("adeudos ajustados.xml"));
        QVERIFY(Control<QWidget>("pnlCopiaCorregida")->isVisible());
        QVERIFY(frame_->HayCopiaSinGuardar());
        // Closing the tool: cancelled keeps the window, discarded lets it go.
        QVERIFY(!frame_->close());
        // close() returned false because the recorded answer was Cancel.
        QCOMPARE(preguntasCopia_.size(), 1);
        respuestaCopia_ = QMessageBox::Discard;
        // Discard lets the window close without saving.
        QVERIFY(frame_->close());
        // Save from the question: the copy is written where the user says.
        frame_->show();
        // With Save, the copy is written to the path eligeDestino returns, and the call still
        // reports that the copy may go.
        respuestaCopia_ = QMessageBox::Save;
        destino_ = Usuario("ajustada.xml");
        QVERIFY(frame_->ConfirmaDescartarCopia());
        QCOMPARE(LeeTodo(destino_), LeeTodo(frame_->ficheroTrabajo()));
        QVERIFY(!frame_->HayCopiaSinGuardar());
    }

    void EscapeNoCierraLaEspera()
    {
        // The wait window is a child of the frame; it is driven here directly, without a
        // verification.
        auto* espera = frame_->findChild<TfrmInfoProceso*>();
        espera->avisoLento = true;
        espera->lanzaVentanaEsperar();
        // avisoLento set beforehand makes the slow-file label show.
        QVERIFY(espera->findChild<QWidget*>("lblAvisoLento")->isVisible());
        QTest::keyClick(espera, Qt::Key_Escape);
        QVERIFY(espera->isVisible());
        // close() is refused while waiting; only CierraVentanaEsperar ends the wait.
        QVERIFY(!espera->close());
        espera->CierraVentanaEsperar();
    }

    void FicheroDeTransferenciasCortado()
    {
        VerificaEligiendo(Usuario("transferencias cortadas.s34"));
        QCOMPARE(mensajes_, QStringList{"LA REMESA ES ERRÓNEA"});
        QCOMPARE(frame_->normaActual(), QString("E34S"));
        QVERIFY(ListaVisible());
        QCOMPARE(Control<QTableWidget>("lstErrores")->columnCount(), 6);
        QVERIFY(Control<QTableWidget>("lstErrores")->rowCount() >= 1);
        // The cut file may give several findings; the test asks only that one of them is E 066.
        bool fueraDeOrden = false;
        for (int fila = 0; fila < Control<QTableWidget>("lstErrores")->rowCount(); ++fila)
            fueraDeOrden = fueraDeOrden || Fila(fila).mid(0, 2) == QStringList{"E", "066"};
        QVERIFY(fueraDeOrden);
        QVERIFY(Informes().contains("transferencias cortadas.s34.html"));
        Captura("lista-erronea-E34S.png");
    }

    void FicheroDeTransferenciasXmlErroneo()
    {
        VerificaEligiendo(Usuario("transferencias iban.xml"));
        QCOMPARE(mensajes_, QStringList{"LA REMESA ES ERRÓNEA"});
        QCOMPARE(frame_->normaActual(), QString("U34"));
        const QTableWidget* lista = Control<QTableWidget>("lstErrores");
        QCOMPARE(lista->columnCount(), 5);
        QCOMPARE(lista->rowCount(), 1);
        // The single finding is the wrong check digits of the altered creditor IBAN.
        QCOMPARE(Fila(0).mid(0, 2), (QStringList{"E", "2039"}));
        QVERIFY(LeeTodo(configuracion_.carpetaInformes + "transferencias iban.xml.html").contains("Nombre Ord."));
        Captura("lista-erronea-U34.png");
    }

    void NormaDesconocidaNoLlamaAlMotor()
    {
        VerificaEligiendo(Usuario("lista de la compra.txt"));
        QCOMPARE(mensajes_, QStringList{"El fichero no responde a ninguna norma conocida : la línea 1 no es la "
                                        "cabecera de un fichero de Norma 19.14 ni de Norma 34.14: Leche y pan"});
        // An unknown norm is decided before the engine is called, so the counter stays at zero.
        QCOMPARE(llamadasMotor_, 0);
        QVERIFY(!Control<QPushButton>("btnDocumentacion")->isVisible());
        QVERIFY(!Control<QPushButton>("btnInforme")->isEnabled());
        QVERIFY(!Control<QPushButton>("btnGuardarInforme")->isEnabled());
        // No reports are kept for a file that was never verified.
        QVERIFY(Informes().isEmpty());
    }

    void AvisoDeGranTamanoSoloParaXmlPartido()
    {
        // The flags are set on the wait window directly, to try each combination without files.
        auto* espera = frame_->findChild<TfrmInfoProceso*>();
        QVERIFY(espera != nullptr);
        const struct {
            bool esXml;
            bool supera;
        } casos[] = {{true, true}, {true, false}, {false, true}};
        for (const auto& caso : casos) {
            espera->esXml = caso.esXml;
            espera->superaTamanoPartix = caso.supera;
            espera->lanzaVentanaEsperar();
            // The large-size panel shows only for XML that will be split.
            QCOMPARE(espera->findChild<QWidget*>("pnlAvisoGranTamano")->isVisible(), caso.esXml && caso.supera);
            // The slow-file label stays hidden in every case.
            QVERIFY(!espera->findChild<QWidget*>("lblAvisoLento")->isVisible());
            if (caso.esXml && caso.supera) {
                QDir().mkpath(ZENTORIA_CAPTURAS_DIR);
                QVERIFY(espera->grab().save(QDir(ZENTORIA_CAPTURAS_DIR).filePath("espera-gran-tamano.png")));
            }
            espera->CierraVentanaEsperar();
            QVERIFY(!espera->isVisible());
        }
    }

    void GuardarFicheroInformeYDocumentacion()
    {
        VerificaEligiendo(Usuario("adeudos con ceros.xml"));
        destino_ = Usuario("guardada.xml");
        // Saving the file writes the working copy, not the user's file.
        Control<QPushButton>("btnGuardar")->click();
        QCOMPARE(LeeTodo(destino_), LeeTodo(frame_->ficheroTrabajo()));

        destino_ = Usuario("informe guardado.html");
        // With an .html destination, the saved report equals the HTML report in the reports
        // folder.
        Control<QPushButton>("btnGuardarInforme")->click();
        QCOMPARE(LeeTodo(destino_), LeeTodo(configuracion_.carpetaInformes + "adeudos con ceros.xml.html"));

        // The documentation page is handed to abreDocumento as a local file. It names the group
        // header section and the code 1210 found here.
        Control<QPushButton>("btnDocumentacion")->click();
        QCOMPARE(documentos_.size(), 1);
        const QString pagina = LeeTodo(documentos_[0].toLocalFile());
        QVERIFY(pagina.contains("Cabecera del mensaje (GrpHdr)"));
        QVERIFY(pagina.contains(">1210<"));
    }

    void ListaOrdenableCopiableYQueAbreElEditor()
    {
        VerificaEligiendo(Usuario("adeudos con ceros.xml"));
        QTableWidget* lista = Control<QTableWidget>("lstErrores");
        QVERIFY(lista->rowCount() >= 2);
        // A click on "Código" sorts by code; a second one, the other way.
        QTest::mouseClick(lista->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(lista->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
        // Fila index 1 is the code, compared as text.
        QVERIFY(Fila(0)[1] <= Fila(1)[1]);
        QTest::mouseClick(lista->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(lista->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
        QVERIFY(Fila(0)[1] >= Fila(1)[1]);

        // Ctrl+C copies the selected rows as text, a header line first.
        lista->setFocus();
        lista->selectAll();
        QTest::keyClick(lista, Qt::Key_C, Qt::ControlModifier);
        // Empty lines are skipped, so a trailing newline is not counted as a row.
        const QStringList lineas = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), lista->rowCount() + 1);
        // The header line starts with the titles, without the check-box column; the data lines
        // match Fila likewise.
        QVERIFY(lineas[0].startsWith(u"Inc.\tCódigo\tFila\t"_qs));
        QCOMPARE(lineas[1], Fila(0).join('\t'));

        // Enter on a finding opens the editor at its line.
        lista->setCurrentCell(1, 3);
        // Enter acts like "Abrir" on the current row.
        QTest::keyClick(lista, Qt::Key_Return);
        QCOMPARE(lanzados_.size(), 1);
        QCOMPARE(lanzados_[0], (QStringList{"kate", "-l", Fila(1)[2], "-c", "1", frame_->ficheroTrabajo()}));
        // Enter on a focused link presses it.
        auto* informe = Control<QPushButton>("btnInforme");
        informe->setFocus();
        QTest::keyClick(informe, Qt::Key_Return);
        // Pressing the toggle switched the view to the report.
        QVERIFY(!ListaVisible());
    }

    void InformeGuardadoComoPdf()
    {
        VerificaEligiendo(Usuario("adeudos con ceros.xml"));
        EsperaInforme();
        destino_ = Usuario("informe.pdf");
        // The PDF is written later, so its signal is awaited; the signal's second argument tells
        // whether the PDF was saved.
        QSignalSpy guardado(frame_.get(), &TFrmVerificar::informePdfGuardado);
        Control<QPushButton>("btnGuardarInforme")->click();
        QVERIFY(guardado.wait(60000));
        QCOMPARE(guardado.first().at(1).toBool(), true);
        QVERIFY(LeeTodo(destino_).startsWith("%PDF"));
        // A picture of its first page, for a person to look at.
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        // Without pdftoppm the test is skipped, after the PDF checks have passed.
        if (pdftoppm.isEmpty()) QSKIP("pdftoppm (poppler-utils) is not installed");
        QDir().mkpath(ZENTORIA_CAPTURAS_DIR);
        // Renders page 1 only, at 70 dpi, into one PNG image based on the name informe-pdf.
        QCOMPARE(QProcess::execute(pdftoppm, {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", destino_,
                                              QDir(ZENTORIA_CAPTURAS_DIR).filePath("informe-pdf")}),
                 0);
    }

    void SinNavegadorNiEditorSeDice()
    {
        auto servicios = Servicios();
        // The failing services stand for a desktop with no browser and no editor.
        servicios.abreDocumento = [](const QUrl&) { return false; };
        servicios.lanzaPrograma = [](const QString&, const QStringList&) { return false; };
        // The window from init is replaced so that it uses these services.
        frame_ = std::make_unique<TFrmVerificar>(configuracion_, servicios);
        frame_->show();
        VerificaEligiendo(Usuario("adeudos con ceros.xml"));
        mensajes_.clear();
        Control<QPushButton>("btnDocumentacion")->click();
        QCOMPARE(mensajes_.size(), 1);
        QVERIFY(mensajes_[0].contains("navegador"));
        // With the report showing, "Abrir" needs no checked row and goes straight to the editor.
        Control<QPushButton>("btnInforme")->click();
        Control<QPushButton>("btnAbrir")->click();
        QCOMPARE(mensajes_.size(), 2);
        QVERIFY(mensajes_[1].contains("editor"));
    }

    // Each verdict's banner and box, on a light and on a dark palette. A
    // stand-in engine answers with warnings only, which no sample file does.
    void BandasDeCadaVeredictoEnTemaClaroYOscuro()
    {
        const QPalette clara = QApplication::palette();
        // A dark palette built by hand: light text over dark window, base and button colours.
        QPalette oscura;
        oscura.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
        oscura.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        oscura.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        oscura.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
        oscura.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        oscura.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        oscura.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        oscura.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xF0));
        for (const bool esOscuro : {false, true}) {
            QApplication::setPalette(esOscuro ? oscura : clara);
            auto servicios = Servicios();
            servicios.motor = [](const tArgumentosMotor& a) {
                std::ofstream(a.Fichero + ".txt") << "A;1102;12;Nombre del deudor demasiado largo;1\r\n";
                std::ofstream(a.Fichero + "(Dat).txt") << "EMPRESA;ES19ZZZB50876549;4;46375\r\n";
                return false;
            };
            frame_ = std::make_unique<TFrmVerificar>(configuracion_, servicios);
            frame_->resize(935, 680);
            frame_->show();
            const QString tema = esOscuro ? "oscuro" : "claro";
            VerificaEligiendo(Usuario("adeudos enero.xml"));
            QCOMPARE(mensajes_, QStringList{"LA REMESA ES CORRECTA CON AVISOS"});
            QCOMPARE(iconos_, QList<QMessageBox::Icon>{QMessageBox::Warning});
            QVERIFY(Control<QLabel>("lblVeredicto")->text().contains("0 errores y 1 aviso"));
            Captura("banda-con-avisos-" + tema + ".png");

            // The second window uses the real engine on the erroneous, the correct and the
            // adjusted samples.
            frame_ = std::make_unique<TFrmVerificar>(configuracion_, Servicios());
            frame_->resize(935, 680);
            frame_->show();
            for (const char* fichero : {"adeudos con ceros.xml", "adeudos enero.xml", "adeudos ajustados.xml"}) {
                VerificaEligiendo(Usuario(fichero));
                // The banner's text is the palette's, over a tint of the palette's window.
                const QColor texto = Control<QLabel>("lblVeredicto")->palette().color(QPalette::WindowText);
                const QColor fondo = Control<QWidget>("pnlVeredicto")->palette().color(QPalette::Window);
                // QColor lightness runs from 0 to 255, and the banner needs a gap above 110 on
                // either palette.
                QVERIFY2(std::abs(texto.lightness() - fondo.lightness()) > 110,
                         qPrintable(texto.name() + " sobre " + fondo.name()));
                Captura("banda-" + QString(fichero).remove(".xml").replace(' ', '-') + "-" + tema + ".png");
                // Discard answers the question an unsaved adjusted copy raises, so no later
                // verification is stopped by it.
                respuestaCopia_ = QMessageBox::Discard;
            }
        }
        // Restores the light palette for the tests that follow.
        QApplication::setPalette(clara);
    }

    // Runs last: what the window leaves behind once it is gone.
    void NadaEnLaPapeleraYCarpetasVaciasAlSalir()
    {
        // Two verifications, so the second replaces the first one's copy and reports.
        VerificaEligiendo(Usuario("adeudos enero.xml"));
        VerificaEligiendo(Usuario("adeudos con ceros.xml"));
        frame_.reset();
        // main pointed XDG_DATA_HOME at a temporary folder, so this trash belongs to the test
        // alone.
        const QString papelera = qEnvironmentVariable("XDG_DATA_HOME") + "/Trash";
        QVERIFY(QDir(papelera + "/files").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        // Once the window is gone, no files may remain in any of its three folders.
        for (const QString& carpeta :
             {configuracion_.carpetaTemp, configuracion_.carpetaSalida, configuracion_.carpetaInformes})
            QVERIFY2(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).isEmpty(), qPrintable(carpeta));
    }
};

int main(int argc, char** argv)
{
    // The trash the window must not use, away from the user's.
    QTemporaryDir datos;
    // Set before the application exists, so the whole process uses the temporary data folder.
    qputenv("XDG_DATA_HOME", datos.path().toUtf8());
    // Qt WebEngine needs shared OpenGL contexts, and the attribute must be set before QApplication
    // is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacion(argc, argv);
    TFrmVerificarTest pruebas;
    return QTest::qExec(&pruebas, argc, argv);
}

#include "TFrmVerificarTest.moc"
