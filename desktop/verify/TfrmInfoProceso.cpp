#include "desktop/verify/TfrmInfoProceso.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmInfoProceso::TfrmInfoProceso(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("TfrmInfoProceso");
    setWindowTitle("Información");
    setModal(true);

    auto* procesando = new QLabel("Procesando...");
    procesando->setObjectName("lblProcesando");
    QFont grande = procesando->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    procesando->setFont(grande);
    auto* espere = new QLabel("Espere Por Favor");
    espere->setObjectName("lblEspere");

    avisoGranTamano_ = new QWidget;
    avisoGranTamano_->setObjectName("pnlAvisoGranTamano");
    auto* aviso = new QVBoxLayout(avisoGranTamano_);
    aviso->setContentsMargins(0, 8, 0, 0);
    auto* titulo = new QLabel("AVISO. Fichero de gran tamaño:");
    titulo->setStyleSheet("color: #B50030; font-weight: bold;");
    aviso->addWidget(titulo);
    for (const char* linea : {"- El proceso de validación podría requerir varios minutos.",
                              "- El [Informe] de validación no incluirá la [Fila] del fichero en la que se encuentra el error.",
                              "- No estarán disponibles las opciones [Abrir] el fichero ni [Listar Error]."})
        aviso->addWidget(new QLabel(linea));

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(24, 18, 24, 18);
    disposicion->addWidget(procesando, 0, Qt::AlignHCenter);
    disposicion->addWidget(espere, 0, Qt::AlignHCenter);
    disposicion->addWidget(avisoGranTamano_);
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmInfoProceso::lanzaVentanaEsperar()
{
    avisoGranTamano_->setVisible(esXml && superaTamanoPartix);
    adjustSize();
    if (const QWidget* principal = parentWidget() != nullptr ? parentWidget()->window() : nullptr)
        move(principal->frameGeometry().center() - rect().center());
    show();
    raise();
}

void TfrmInfoProceso::CierraVentanaEsperar() { hide(); }
