// The wait window shown while the engine verifies a file.
#pragma once

#include <QDialog>

class QLabel;
class QWidget;

class TfrmInfoProceso : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfoProceso(QWidget* padre = nullptr);

    // Decide the large-file notice: shown only for an XML file above the split threshold.
    bool esXml = false;
    bool superaTamanoPartix = false;
    // Decides the notice that a large file, verified whole, takes a while.
    bool avisoLento = false;

    // Shows the window centred on its parent's window, the notice visible
    // exactly when both fields are true; it stays painted while the engine
    // runs on another thread.
    void lanzaVentanaEsperar();
    void CierraVentanaEsperar();

    // The verification cannot be stopped halfway: neither Escape nor the
    // window manager's close button dismisses the window while it waits.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* avisoGranTamano_;
    QWidget* avisoLento_;
};
