// SEPA creditor identifier calculator: the AT-02 identifier of a Spanish tax
// identifier and a business suffix, and the verification of an identifier.
#pragma once

#include <QWidget>

class QLineEdit;

class TFrameIdentificador : public QWidget {
    Q_OBJECT
public:
    explicit TFrameIdentificador(QWidget* padre = nullptr);

private:
    void btnIdentificadorClick();
    void btnbuscaidentClick();

    QLineEdit* EdtNif;
    QLineEdit* edtSufijo;
    QLineEdit* edt2;
    QLineEdit* edtCuenta;
};
