#include "desktop/shell/TForm1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "desktop/shell/FrameVerificar.h"
#include "desktop/shell/TfrmAcerca.h"
#include "desktop/tools/TFrameCuentas.h"
#include "desktop/tools/TFrameIdentificador.h"
#include "desktop/tools/TFrameNIF.h"
#include "desktop/tools/TFramePaises.h"
#include "desktop/tools/TFrameRemesas.h"

namespace {

constexpr int kAnchoCliente = 1102;
constexpr int kAltoCliente = 719;
constexpr int kAnchoColumna = 153;

struct tDatosHerramienta {
    const tValoresArranque& valores;
    const std::vector<tPais>& paises;
};

struct tHerramienta {
    const char* boton;
    const char* titulo; // UTF-8
    QWidget* (*crea)(const tDatosHerramienta&);
};

// The left column, top to bottom.
const tHerramienta kHerramientas[] = {
    {"LMDSpeedButton7", "Verificar fichero SEPA", [](const tDatosHerramienta& d) { return CreaFrameVerificar(d.valores); }},
    {"LMDSpeedButton6", "NIF - CIF - NIE", [](const tDatosHerramienta&) -> QWidget* { return new TFrameNIF; }},
    {"LMDSpeedButton1", "Cuentas IBAN-CCC", [](const tDatosHerramienta& d) -> QWidget* { return new TFrameCuentas(d.paises); }},
    {"LMDSpeedButton2", "Identificador SEPA",
     [](const tDatosHerramienta&) -> QWidget* {
         auto* frame = new TFrameIdentificador;
         frame->findChild<QWidget*>("pnlIdenInter")->hide();
         return frame;
     }},
    {"LMDSpeedButton3", "Ficheros AEB", [](const tDatosHerramienta&) -> QWidget* { return new TFrameRemesas; }},
    {"LMDSpeedButton5", "Países (ISO 3166)", [](const tDatosHerramienta& d) -> QWidget* { return new TFramePaises(d.paises); }},
};

const char* const kEstiloColumna = R"(
QWidget#pnlIzquierdo { background: #f1f5fa; border-right: 1px solid #d5dee9; }
QPushButton { text-align: left; border: none; padding: 7px 10px; color: #1f5f9e; background: transparent; }
QPushButton:hover { text-decoration: underline; }
QPushButton:checked { color: #0b2f55; background: #dce7f3; border-left: 3px solid #1f5f9e; padding-left: 7px; }
)";

} // namespace

TForm1::TForm1(tValoresArranque valores, QWidget* padre)
    : QMainWindow(padre), valores_(std::move(valores)), paises_(DevuelvePaises(valores_.carpetaPub))
{
    setObjectName("TForm1");
    setWindowTitle(QStringLiteral("Zentoria: Útiles para proveedores y usuarios de servicios bancarios"));
    setWindowIcon(QIcon(valores_.carpetaPrograma + "zentoria.svg"));

    QAction* salir = menuBar()->addAction("&Salir");
    salir->setObjectName("Salir1");
    connect(salir, &QAction::triggered, this, &QWidget::close);
    QAction* acerca = menuBar()->addAction("Acerca de...");
    acerca->setObjectName("Acercade1");
    connect(acerca, &QAction::triggered, this, [this] { TfrmAcerca::Launch(valores_, this); });

    auto* cliente = new QWidget;
    cliente->setObjectName("cliente");
    cliente->setAutoFillBackground(true);
    QPalette blanco = cliente->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    cliente->setPalette(blanco);

    auto* izquierdo = new QWidget;
    izquierdo->setObjectName("pnlIzquierdo");
    izquierdo->setAttribute(Qt::WA_StyledBackground);
    izquierdo->setFixedWidth(kAnchoColumna);
    izquierdo->setStyleSheet(kEstiloColumna);
    auto* columna = new QVBoxLayout(izquierdo);
    columna->setContentsMargins(0, 10, 0, 10);
    columna->setSpacing(2);
    imgLogo = new QLabel;
    imgLogo->setObjectName("imgLogo");
    imgLogo->setFixedSize(kAnchoColumna - 1, 130);
    imgLogo->setAlignment(Qt::AlignCenter);
    columna->addWidget(imgLogo);
    columna->addSpacing(12);
    auto* grupo = new QButtonGroup(this);
    for (std::size_t fila = 0; fila < std::size(kHerramientas); ++fila) {
        auto* boton = new QPushButton(QString::fromUtf8(kHerramientas[fila].titulo));
        boton->setObjectName(kHerramientas[fila].boton);
        boton->setCheckable(true);
        boton->setCursor(Qt::PointingHandCursor);
        grupo->addButton(boton);
        connect(boton, &QPushButton::clicked, this, [this, fila] { MuestraHerramienta(fila); });
        columna->addWidget(boton);
    }
    columna->addStretch();

    pnlPrincipal = new QWidget;
    pnlPrincipal->setObjectName("pnlPrincipal");
    areaDeTrabajo_ = new QVBoxLayout(pnlPrincipal);
    // The thin white borders of the work area: top, right, bottom.
    areaDeTrabajo_->setContentsMargins(16, 15, 14, 22);

    auto* disposicion = new QHBoxLayout(cliente);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(izquierdo);
    disposicion->addWidget(pnlPrincipal, 1);
    setCentralWidget(cliente);

    cliente->setMinimumSize(kAnchoCliente, kAltoCliente);
    resize(kAnchoCliente, kAltoCliente + menuBar()->sizeHint().height());
}

void TForm1::MuestraHerramienta(std::size_t fila)
{
    delete myframe_;
    myframe_ = kHerramientas[fila].crea({valores_, paises_});
    areaDeTrabajo_->addWidget(myframe_);
    myframe_->show();
    findChild<QPushButton*>(kHerramientas[fila].boton)->setChecked(true);
}

void TForm1::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    if (mostrada_) return;
    mostrada_ = true;
    FormShow();
}

void TForm1::FormShow()
{
    CargaLogo();
    for (const QString& carpeta : {valores_.carpetaTemp, valores_.carpetaInformes, valores_.carpetaSalida})
        BorraFicherosCarpeta(carpeta);
}

void TForm1::CargaLogo()
{
    // A missing or unreadable logo leaves the place empty.
    QSvgRenderer logo(valores_.carpetaPrograma + "logo.svg");
    if (!logo.isValid()) return;
    const qreal escala = devicePixelRatioF();
    QSize tamano = logo.defaultSize().scaled(imgLogo->size() - QSize(16, 8), Qt::KeepAspectRatio);
    QPixmap imagen(tamano * escala);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    logo.render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamano)));
    imgLogo->setPixmap(imagen);
}
