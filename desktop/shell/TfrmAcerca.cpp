/*
 * Builds and shows the modal About window from texts prepared by DevuelveTextosAcerca, which
 * combines the start-up values with the engine version. Launch prepares the texts first and builds
 * the window only when that succeeds. The constructor lays out a logo beside the product, version
 * and engine lines, above a row with the icon and two buttons. The Versiones button opens the
 * version history over this window.
 */
#include "desktop/shell/TfrmAcerca.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/shell/TfrmVersiones.h"
#include "client/Motor.h"

namespace {

QLabel* Etiqueta(const QString& texto, const char* nombre, qreal escala = 1.0)
{
    auto* etiqueta = new QLabel(texto);
    etiqueta->setObjectName(nombre);
    // Only a scale other than 1.0 makes the text bold and larger: a scale of 2.2 on a 9-point font
    // gives 19.8 points.
    if (escala != 1.0) {
        QFont grande = etiqueta->font();
        grande.setBold(true);
        grande.setPointSizeF(grande.pointSizeF() * escala);
        etiqueta->setFont(grande);
    }
    return etiqueta;
}

QLabel* Imagen(const QString& fichero, int lado, const char* nombre)
{
    auto* imagen = new QLabel;
    imagen->setObjectName(nombre);
    imagen->setPixmap(QIcon(fichero).pixmap(lado, lado));
    return imagen;
}

} // namespace

bool TfrmAcerca::Launch(const tValoresArranque& valores, QWidget* padre)
{
    const auto textos = DevuelveTextosAcerca(valores, QString::fromStdString(DevuelveVersionMotor()));
    // When no texts come back, the error quotes the split size setting as the invalid integer, and
    // the window is never built.
    if (!textos) {
        QMessageBox::critical(padre, QStringLiteral("Zentoria"),
                              QStringLiteral("«%1» no es un valor entero válido").arg(valores.tamanoFicheroPartix));
        return false;
    }
    TfrmAcerca ventana(valores, *textos, padre);
    return ventana.exec() == QDialog::Accepted;
}

TfrmAcerca::TfrmAcerca(const tValoresArranque& valores, const tTextosAcerca& textos, QWidget* padre) : QDialog(padre)
{
    setObjectName("TfrmAcerca");
    setWindowTitle(textos.titulo);

    auto* datos = new QVBoxLayout;
    datos->addWidget(Etiqueta(textos.producto, "lblProducto", 2.2));
    datos->addWidget(Etiqueta(textos.version, "lblVersion"));
    datos->addWidget(Etiqueta(textos.motor, "lblMotor"));
    datos->addStretch();

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(Imagen(valores.carpetaPrograma + "logo.svg", 112, "imgLogo"), 0, Qt::AlignTop);
    cuerpo->addSpacing(16);
    cuerpo->addLayout(datos, 1);

    auto* btnVersiones = new QPushButton("&Versiones");
    btnVersiones->setObjectName("btnVersiones");
    auto* btnCerrar = new QPushButton("Cerrar");
    btnCerrar->setObjectName("btnCerrar");
    // This is the default button, so Enter closes the window with Accepted; Escape or the title
    // bar close rejects it, and Launch then returns false.
    btnCerrar->setDefault(true);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Imagen(valores.carpetaPrograma + "zentoria.svg", 24, "imgIcono"));
    botones->addStretch();
    botones->addWidget(btnVersiones);
    botones->addWidget(btnCerrar);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(cuerpo);
    principal->addSpacing(12);
    principal->addLayout(botones);
    setMinimumWidth(460);

    // valores is captured by copy, so the button does not rely on the caller's object staying
    // alive.
    connect(btnVersiones, &QPushButton::clicked, this, [this, valores] { TfrmVersiones::Launch(valores, this); });
    connect(btnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}
