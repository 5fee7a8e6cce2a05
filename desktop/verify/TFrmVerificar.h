// The verification window: the frame the main window shows for "Verificar
// fichero SEPA". It chooses a file, has the engine verify a working copy off
// the user-interface thread, shows the HTML report and the list of findings,
// and opens an external editor at a finding, re-verifying the file when it
// is saved there.
#pragma once

#include <QFutureWatcher>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

#include "desktop/verify/LogicaVerificar.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTextEdit;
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
    std::function<QString()> eligeFichero; // empty when cancelled
    // Save dialog: title, proposed name, default extension, file-type filter; empty when cancelled.
    std::function<QString(const QString&, const QString&, const QString&, const QString&)> eligeDestino;
    std::function<bool(const QString& titulo, const QString& texto)> preguntaSiNo;
    std::function<void(const QString& texto)> informa;
    std::function<bool(const QString& programa, const QStringList& argumentos)> lanzaPrograma;
    std::function<bool(const QUrl& documento)> abreDocumento;
    tLlamadaMotor motor;
};

// Dialogs and message boxes over the active window, QProcess::startDetached
// and the desktop's default viewer, with the given engine call.
tServiciosVerificar DevuelveServiciosReales(tLlamadaMotor motor);

// Sends every file of the folder to the trash without asking; a file that
// cannot go there is deleted.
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

    // Verifies the file at ruta (a chosen file, or the working copy saved in
    // the editor); the result arrives with verificacionTerminada.
    void Verifica(const QString& ruta);
    bool EnCurso() const { return enCurso_; }

    const QString& normaActual() const { return normaActual_; }
    const QString& ficheroTrabajo() const { return ficheroTrabajo_; }
    const QString& nombreOriginal() const { return nombreOriginal_; }

signals:
    void verificacionTerminada();

private:
    void CreaControles();
    void AdaptaColumnas(bool esXml);
    void LlenaLista(const std::vector<tHallazgo>& hallazgos, bool esXml);
    void MarcaSoloSeleccionada();
    void MuestraInforme(bool informe);
    void AlTerminar();
    void RevisaEdicion();
    tPlantillaEditor DevuelvePlantillaEditor() const;
    void MuestraUrl(const QUrl& url);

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
    QStackedWidget* zonaResultado_;
    QTableWidget* lstErrores_;
    QWebEngineView* rchInforme_;
    QTextEdit* rchGuiaBurros_;
    TfrmInfoProceso* frmInfoProceso_;
    QTimer* vigilante_;
    QFutureWatcher<tResultadoVerificacion> motorEnCurso_;

    bool procesaRemesaXml_ = false;
    bool enCurso_ = false;
    QString normaActual_;
    QString ficheroTrabajo_;
    QString nombreOriginal_;
    int columnaOrden_ = 0;
    tVigilanciaEdicion vigilancia_;
    tCopiaPreparada copiaEnCurso_;
};
