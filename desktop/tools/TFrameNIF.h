// NIF, CIF and NIE calculator: the control character of a Spanish tax
// identifier from its first eight characters.
#pragma once

#include <QWidget>

class QLineEdit;

class TFrameNIF : public QWidget {
    Q_OBJECT
public:
    explicit TFrameNIF(QWidget* padre = nullptr);

private:
    void btnCalcuDigClick();

    QLineEdit* edt1;
    QLineEdit* edt2;
};
