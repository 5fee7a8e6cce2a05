/*
 * Builds and shows the modal wait dialog: a bold heading, a wait line and two optional notices.
 * The notices' visibility is set from the public fields each time lanzaVentanaEsperar runs, so the
 * fields must be set before that call. CierraVentanaEsperar is the only way to dismiss the dialog,
 * because reject and closeEvent do nothing.
 */
#include "desktop/verify/TfrmInfoProceso.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "desktop/verify/LogicaVerificar.h"

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
// maximise buttons.
TfrmInfoProceso::TfrmInfoProceso(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("TfrmInfoProceso");
    setWindowTitle("Información");
    setModal(true);

    auto* procesando = new QLabel("Verificando…");
    procesando->setObjectName("lblProcesando");
    QFont grande = procesando->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    procesando->setFont(grande);
    auto* espere = new QLabel("Espere, por favor.");
    espere->setObjectName("lblEspere");

    avisoGranTamano_ = new QWidget;
    avisoGranTamano_->setObjectName("pnlAvisoGranTamano");
    auto* aviso = new QVBoxLayout(avisoGranTamano_);
    aviso->setContentsMargins(0, 8, 0, 0);
    auto* titulo = new QLabel("AVISO. Fichero de gran tamaño:");
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    aviso->addWidget(titulo);
    for (const char* linea : {"- El proceso de validación podría requerir varios minutos.",
                              "- El [Informe] de validación no incluirá la [Fila] del fichero en la que se encuentra el error.",
                              "- No estarán disponibles las opciones [Abrir] el fichero ni [Listar error]."})
        aviso->addWidget(new QLabel(linea));

    auto* lento = new QLabel(QString::fromUtf8(kTextoAvisoLento.data(), static_cast<qsizetype>(kTextoAvisoLento.size())));
    lento->setObjectName("lblAvisoLento");
    lento->setWordWrap(true);
    avisoLento_ = lento;

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(24, 18, 24, 18);
    disposicion->addWidget(procesando, 0, Qt::AlignHCenter);
    disposicion->addWidget(espere, 0, Qt::AlignHCenter);
    disposicion->addWidget(avisoLento_);
    disposicion->addWidget(avisoGranTamano_);
    // The dialog's size follows the layout's size hint, so a hidden notice takes no space.
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmInfoProceso::lanzaVentanaEsperar()
{
    avisoGranTamano_->setVisible(esXml && superaTamanoPartix);
    avisoLento_->setVisible(avisoLento);
    // Resizing after the visibility changes makes rect() match the notices now shown, which the
    // centring below relies on.
    adjustSize();
    // Centres on the parent's top-level window; without a parent, the window system places the
    // dialog.
    if (const QWidget* principal = parentWidget() != nullptr ? parentWidget()->window() : nullptr)
        move(principal->frameGeometry().center() - rect().center());
    show();
    raise();
}

void TfrmInfoProceso::CierraVentanaEsperar() { hide(); }

// QDialog calls reject on Escape, so this empty override keeps the dialog open.
void TfrmInfoProceso::reject() {}

void TfrmInfoProceso::closeEvent(QCloseEvent* evento) { evento->ignore(); }
