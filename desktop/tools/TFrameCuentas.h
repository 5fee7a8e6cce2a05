// Account and IBAN calculator: CCC check digits, a random CCC, the Spanish
// IBAN of a CCC, verification of any IBAN and a random IBAN.
#pragma once

#include <vector>

#include <QWidget>

#include "desktop/tools/Aleatorio.h"
#include "desktop/tools/ListaPaises.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TFrameCuentas : public QWidget {
    Q_OBJECT
public:
    TFrameCuentas(const std::vector<tPais>& paises, QWidget* padre = nullptr, tAleatorio aleatorio = AleatorioDelSistema());

private:
    void BtnCCCClick();
    void btnCCCAleatorioClick();
    void btnIbanClick();
    void btnVerificarIbanClick();
    void btnCalcularIBANCalculadoClick();
    void cboxPaisesChange();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    tAleatorio aleatorio_;
    QLineEdit* Entidadedit;
    QLineEdit* oficinaedit;
    QLineEdit* numeroedit;
    QLineEdit* edt2;
    QLineEdit* edtCuenta;
    QLineEdit* edtIban;
    QLineEdit* edtIbanVerif;
    QComboBox* cboxPaises;
    QLineEdit* edtCuerpoIban;
};
