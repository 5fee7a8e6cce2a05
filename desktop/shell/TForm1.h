// The main window: a column of link buttons on the left, and a work area that
// shows one tool frame at a time.
#pragma once

#include <vector>

#include <QMainWindow>

#include "desktop/shell/ValoresArranque.h"
#include "desktop/tools/ListaPaises.h"

class QLabel;
class QVBoxLayout;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(tValoresArranque valores, QWidget* padre = nullptr);

    // The tool frame shown now; none at start.
    QWidget* myframe() const { return myframe_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void MuestraHerramienta(std::size_t fila);
    void FormShow();
    void CargaLogo();

    tValoresArranque valores_;
    std::vector<tPais> paises_;
    bool mostrada_ = false;
    QLabel* imgLogo;
    QWidget* pnlPrincipal;
    QVBoxLayout* areaDeTrabajo_;
    QWidget* myframe_ = nullptr;
};
