// The main window: a column of link buttons on the left, and a work area that
// shows one tool frame at a time; a File menu for the verification window.
#pragma once

#include <optional>
#include <vector>

#include <QMainWindow>

#include "desktop/shell/ValoresArranque.h"
#include "desktop/tools/ListaPaises.h"

class QLabel;
class QMenu;
class QVBoxLayout;
class TFrmVerificar;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(tValoresArranque valores, QWidget* padre = nullptr);

    // The tool frame shown now; none at start.
    QWidget* myframe() const { return myframe_; }

    // Shows the verification window and verifies the user's file there (a
    // file dropped, named on the command line or handed over by a second start).
    void AbreFichero(const QString& ruta);
    // Comes to the front, as when a second start hands its files over.
    void PasaAlFrente();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    bool MuestraHerramienta(std::size_t fila);
    TFrmVerificar* Verificacion();
    TFrmVerificar* MuestraVerificacion();
    void CreaMenus();
    void ActualizaMenus();
    void ActualizaRecientes();
    void FormShow();
    void CargaLogo();
    void AbreAjustes();

    tValoresArranque valores_;
    std::vector<tPais> paises_;
    bool mostrada_ = false;
    QLabel* imgLogo;
    QWidget* pnlPrincipal;
    QVBoxLayout* areaDeTrabajo_;
    QWidget* myframe_ = nullptr;
    std::optional<std::size_t> herramientaActual_;
    QMenu* mnuRecientes_ = nullptr;
    QAction* actGuardar_ = nullptr;
    QAction* actImprimir_ = nullptr;
    QAction* actVerificarOtraVez_ = nullptr;
};
