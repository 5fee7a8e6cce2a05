// Country look-up: the ISO 3166 countries with their Spanish and English
// names, code and SEPA membership, searched by name or by code.
#pragma once

#include <vector>

#include <QStringList>
#include <QWidget>

#include "desktop/tools/ListaPaises.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

class TFramePaises : public QWidget {
    Q_OBJECT
public:
    TFramePaises(const std::vector<tPais>& paises, QWidget* padre = nullptr);

private:
    void btnBuscarClick();
    void btnContBuscarClick();
    void Selecciona(qsizetype indice);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    std::vector<tPais> paises_;
    qsizetype ultimaCoincidencia_ = 0;
    QLineEdit* edtIdioma;
    QTreeWidget* lstEntidades;
    QPushButton* btnContBuscar;
};
