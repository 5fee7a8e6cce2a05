// The settings dialog: the external editor and the split settings, written
// to the settings file instead of by hand.
#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

class TfrmAjustes : public QDialog {
    Q_OBJECT
public:
    TfrmAjustes(const QString& ficheroAjustes, QWidget* padre = nullptr);

    // Shows the dialog; true when the user saved the settings.
    static bool Launch(const QString& ficheroAjustes, QWidget* padre);

    // Writes the fields to the settings file.
    void Guarda();

private:
    QString ficheroAjustes_;
    QLineEdit* edtPrograma_;
    QLineEdit* edtArgumentosPosicion_;
    QLineEdit* edtArgumentosAbrir_;
    QSpinBox* spnTamanoPartix_;
    QSpinBox* spnDocumentosPartix_;
};
