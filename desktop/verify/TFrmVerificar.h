// The verification window: the frame the main window shows for "Verificar
// fichero SEPA". It chooses a file, has the engine verify a working copy off
// the user-interface thread, shows the HTML report and the list of findings,
// and opens an external editor at a finding, re-verifying the file when it
// is saved there.
#pragma once

#include <QFutureWatcher>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

#include "desktop/verify/LogicaVerificar.h"

class QFrame;
class QLabel;
class QPrinter;
class QSplitter;
class QTextBrowser;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QWebEngineView;
class TfrmInfoProceso;

// What the frame is given by the program: its folders, the split settings
// and the settings file that names the external editor.
struct tConfiguracionVerificar {
    QString carpetaPub;      // the engine's settings folder, with trailing "/"
    QString carpetaSalida;   // output folder handed to the engine
    QString carpetaInformes; // reports kept after each verification
    QString carpetaTemp;     // working copies
    QString tamanoFicheroPartix = "0";
    QString documentosAVerificarPartix = "1000";
    QString ficheroAjustes;  // INI file; the editor under [Editor]
};

// The frame's ways out to the user and the system; tests replace them.
struct tServiciosVerificar {
    std::function<QString(const QString& carpeta)> eligeFichero; // opens in carpeta; empty when cancelled
    // Save dialog: title, proposed name, default extension, file-type filter; empty when cancelled.
    std::function<QString(const QString&, const QString&, const QString&, const QString&)> eligeDestino;
    // The corrected copy is about to be thrown away: Save, Discard or Cancel.
    std::function<QMessageBox::StandardButton(const QString& texto)> preguntaGuardarCopia;
    std::function<void(const QString& texto, QMessageBox::Icon icono)> informa;
    std::function<bool(const QString& programa, const QStringList& argumentos)> lanzaPrograma;
    std::function<bool(const QUrl& documento)> abreDocumento;
    tLlamadaMotor motor;
};

// Dialogs and message boxes over the active window, QProcess::startDetached
// and the desktop's default viewer, with the given engine call.
tServiciosVerificar DevuelveServiciosReales(tLlamadaMotor motor);

// The editor the settings file names under [Editor], with the default
// (from $VISUAL, $EDITOR or a known editor on the PATH) for what it lacks.
tPlantillaEditor DevuelvePlantillaEditorAjustes(const QString& ficheroAjustes);

// Deletes every file of the folder. Never through the desktop's trash: the
// copies hold names and accounts, and would pile up there.
void VaciaCarpeta(const QString& carpeta);

class TFrmVerificar : public QWidget {
    Q_OBJECT
public:
    TFrmVerificar(tConfiguracionVerificar configuracion, tServiciosVerificar servicios, QWidget* padre = nullptr);
    ~TFrmVerificar() override;

    // Actions, as the buttons trigger them.
    void ActVerificarExecute();
    void ActInformeExecute();
    void ActAbrirExecute();
    void ActDocumentacionExecute();
    void ActGuardarExecute();
    void ActGuardarInfExecute();

    // Verifies a file of the user's (chosen, dropped or named at start):
    // asks first when a corrected copy would be lost, warns about its size.
    void VerificaFicheroUsuario(const QString& ruta);
    // Verifies the file at ruta (a chosen file, or the working copy saved in
    // the editor); the result arrives with verificacionTerminada.
    void Verifica(const QString& ruta);
    bool EnCurso() const { return enCurso_; }

    // True when nothing unsaved would be lost, or the user saved it or
    // chose to discard it; false when the user cancels.
    bool ConfirmaDescartarCopia();
    bool HayCopiaSinGuardar() const;

    // For the main window's menu and shortcuts.
    const QString& rutaOriginal() const { return rutaOriginal_; }
    bool HayInforme() const { return hayResultado_ && !enCurso_; }
    bool PuedeGuardar() const { return !enCurso_ && !normaActual_.isEmpty() && !ficheroTrabajo_.isEmpty(); }
    // F5: the copy again when it was changed since its verification, else the user's file.
    void VerificaOtraVez();
    void ImprimeInforme();
    // F1: the help pane, opened when it was closed.
    void MuestraAyuda();
    void CambiaParticion(const QString& tamano, const QString& documentos);

    const QString& normaActual() const { return normaActual_; }
    const QString& ficheroTrabajo() const { return ficheroTrabajo_; }
    const QString& nombreOriginal() const { return nombreOriginal_; }

signals:
    void verificacionTerminada();
    // What can be done changed: buttons and menu follow.
    void estadoCambiado();
    // A report saved as PDF, or the failure to write it.
    void informePdfGuardado(const QString& ruta, bool correcto);

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CreaControles();
    void AdaptaColumnas(bool esXml);
    void LlenaLista(const std::vector<tHallazgo>& hallazgos, bool esXml);
    void MarcaSoloSeleccionada();
    void MuestraInforme(bool informe);
    void AlTerminar();
    void RevisaEdicion();
    void AbreEditorEnFila(int fila);
    void CopiaFilasSeleccionadas();
    void MuestraUrl(const QUrl& url);
    void Informa(const QString& texto, QMessageBox::Icon icono = QMessageBox::Information);
    void MuestraVeredicto(const tTextoVeredicto& veredicto);
    void MuestraCopiaCorregida();
    void ActualizaBotones();
    bool GuardaCopia();

    tConfiguracionVerificar configuracion_;
    tCarpetasVentana carpetas_;
    tServiciosVerificar servicios_;

    QLabel* lblVerificador_;
    QLineEdit* edtFichero_;
    QPushButton* btnVerifica_;
    QPushButton* btnInforme_;
    QPushButton* btnAbrir_;
    QPushButton* btnDocumentacion_;
    QPushButton* btnGuardar_;
    QPushButton* btnGuardarInforme_;
    QLabel* lblListaErrores_;
    QFrame* pnlVeredicto_;
    QLabel* lblIconoVeredicto_;
    QLabel* lblVeredicto_;
    QFrame* pnlCopiaCorregida_;
    QLabel* lblCopiaCorregida_;
    QPushButton* btnGuardarCorregido_;
    QStackedWidget* zonaResultado_;
    QTableWidget* lstErrores_;
    QWebEngineView* rchInforme_;
    QTextBrowser* rchGuiaBurros_;
    QSplitter* divisor_;
    std::unique_ptr<QPrinter> impresora_;
    TfrmInfoProceso* frmInfoProceso_;
    QTimer* vigilante_;
    QFutureWatcher<tResultadoVerificacion> motorEnCurso_;

    bool procesaRemesaXml_ = false;
    bool enCurso_ = false;
    bool hayResultado_ = false; // a known norm was verified: there is a report
    QString normaActual_;
    QString ficheroTrabajo_;
    QString nombreOriginal_;
    QString rutaOriginal_; // the user's file, which the window never changes
    tEstadoCopia estadoCopia_;
    int columnaOrden_ = 0;
    tVigilanciaEdicion vigilancia_;
    tCopiaPreparada copiaEnCurso_;
};
