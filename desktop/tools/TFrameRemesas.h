// AEB file identification and adjustment: which flat AEB norm a file follows,
// and a copy of it in the norm's fixed record length.
#pragma once

#include <functional>

#include <QWidget>

class QLineEdit;

// The file dialogs, replaced in tests: the file to open (empty when
// cancelled) and the file to save given the proposed name.
struct tDialogosFichero {
    std::function<QString(QWidget* padre)> abrir;
    std::function<QString(QWidget* padre, const QString& propuesto)> guardar;
};

tDialogosFichero DialogosDelSistema();

class TFrameRemesas : public QWidget {
    Q_OBJECT
public:
    explicit TFrameRemesas(QWidget* padre = nullptr, tDialogosFichero dialogos = DialogosDelSistema());

private:
    void btnIdentificadorClick();
    void btnAjustarClick();

    tDialogosFichero dialogos_;
    QLineEdit* edtFichero;
    QLineEdit* edtajuste;
};
