/*
 * Runs the main window. A left column of checkable buttons, one per kHerramientas entry, swaps the
 * scrollable work area to the frame that entry creates, and only one frame at a time is held in
 * myframe_. When that frame is the verification window, its signals keep the File menu's actions
 * and the recent-files list in the settings file up to date. Files dropped on the window or picked
 * from the recent list go to the verification tool, which is shown first when needed. The first
 * show and a completed close both empty the temp, report and output folders, and the close also
 * saves the geometry.
 */
#include "desktop/shell/TForm1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "desktop/shell/FrameVerificar.h"
#include "desktop/shell/Recientes.h"
#include "desktop/shell/TfrmAcerca.h"
#include "desktop/shell/TfrmAjustes.h"
#include "desktop/tools/TFrameCuentas.h"
#include "desktop/tools/TFrameIdentificador.h"
#include "desktop/tools/TFrameNIF.h"
#include "desktop/tools/TFramePaises.h"
#include "desktop/tools/TFrameRemesas.h"
#include "desktop/verify/TFrmVerificar.h"

namespace {

// The size the window opens at when the screen allows it and nothing was
// remembered; the smallest it can be made.
constexpr QSize kTamanoInicial(1102, 719);
constexpr QSize kTamanoMinimo(800, 560);
// The logo label is one pixel narrower than this, the width of the column's right border in
// kEstiloColumna.
constexpr int kAnchoColumna = 153;
// Index of the verification entry in kHerramientas; it must follow the table's order.
constexpr std::size_t kFilaVerificar = 0;

// Holds references, so it must not outlive the window's valores_ and paises_; it is only built for
// the duration of one factory call.
struct tDatosHerramienta {
    const tValoresArranque& valores;
    const std::vector<tPais>& paises;
};

// One tool: the object name given to its button, used to find the button again with findChild, its
// caption, and the factory of its frame.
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
         // Requires the frame to have a child named pnlIdenInter; findChild returns null
         // otherwise.
         frame->findChild<QWidget*>("pnlIdenInter")->hide();
         return frame;
     }},
    {"LMDSpeedButton3", "Ficheros AEB", [](const tDatosHerramienta&) -> QWidget* { return new TFrameRemesas; }},
    {"LMDSpeedButton5", "Países (ISO 3166)", [](const tDatosHerramienta& d) -> QWidget* { return new TFramePaises(d.paises); }},
};

// Colours from the palette, so that a dark theme keeps every text readable.
const char* const kEstiloColumna = R"(
QWidget#pnlIzquierdo { background: palette(alternate-base); border-right: 1px solid palette(mid); }
QPushButton { text-align: left; border: none; padding: 7px 10px; color: palette(link); background: transparent; }
QPushButton:hover { text-decoration: underline; }
QPushButton:checked { color: palette(highlighted-text); background: palette(highlight); padding-left: 7px;
                      border-left: 3px solid palette(link); }
)";

// Returns the first URL in the drag data that is a local path to an existing regular file.
// Folders, missing paths and remote URLs are skipped, and an empty string means none was found.
QString LocalDe(const QMimeData* datos)
{
    if (datos == nullptr || !datos->hasUrls()) return {};
    for (const QUrl& url : datos->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) return url.toLocalFile();
    return {};
}

} // namespace

// paises_ is built from valores_ after the move, so valores_ must be declared before paises_ in
// the class.
TForm1::TForm1(tValoresArranque valores, QWidget* padre)
    : QMainWindow(padre), valores_(std::move(valores)), paises_(DevuelvePaises(valores_.carpetaPub))
{
    setObjectName("TForm1");
    setWindowTitle(QStringLiteral("Zentoria: Útiles para proveedores y usuarios de servicios bancarios"));
    // The program folder is joined to the file name directly, so it must end with a separator.
    setWindowIcon(QIcon(valores_.carpetaPrograma + "zentoria.svg"));
    setAcceptDrops(true);

    auto* cliente = new QWidget;
    cliente->setObjectName("cliente");

    auto* izquierdo = new QWidget;
    izquierdo->setObjectName("pnlIzquierdo");
    // Without this attribute, a plain QWidget does not paint the stylesheet's background.
    izquierdo->setAttribute(Qt::WA_StyledBackground);
    izquierdo->setMinimumWidth(kAnchoColumna);
    // A fixed horizontal policy keeps the column at its width, while the scroll area takes the
    // rest.
    izquierdo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    izquierdo->setStyleSheet(kEstiloColumna);
    auto* columna = new QVBoxLayout(izquierdo);
    columna->setContentsMargins(0, 10, 0, 10);
    columna->setSpacing(2);
    imgLogo = new QLabel;
    imgLogo->setObjectName("imgLogo");
    imgLogo->setFixedSize(kAnchoColumna - 1, 130);
    imgLogo->setAlignment(Qt::AlignCenter);
    columna->addWidget(imgLogo, 0, Qt::AlignHCenter);
    columna->addSpacing(12);
    // The group is exclusive, so checking one button unchecks the previous one.
    auto* grupo = new QButtonGroup(this);
    for (std::size_t fila = 0; fila < std::size(kHerramientas); ++fila) {
        auto* boton = new QPushButton(QString::fromUtf8(kHerramientas[fila].titulo));
        boton->setObjectName(kHerramientas[fila].boton);
        boton->setCheckable(true);
        boton->setCursor(Qt::PointingHandCursor);
        grupo->addButton(boton);
        // fila is captured by value, so each button opens its own table entry.
        connect(boton, &QPushButton::clicked, this, [this, fila] { MuestraHerramienta(fila); });
        columna->addWidget(boton);
    }
    columna->addStretch();

    pnlPrincipal = new QWidget;
    pnlPrincipal->setObjectName("pnlPrincipal");
    // Tool frames are added to this layout by MuestraHerramienta.
    areaDeTrabajo_ = new QVBoxLayout(pnlPrincipal);
    // The thin borders of the work area: top, right, bottom.
    areaDeTrabajo_->setContentsMargins(16, 15, 14, 22);

    auto* disposicion = new QHBoxLayout(cliente);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(izquierdo);
    // A tool taller than a small window scrolls instead of being squeezed.
    auto* desplazable = new QScrollArea;
    desplazable->setObjectName("scrPrincipal");
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    desplazable->setWidget(pnlPrincipal);
    // Stretch factor 1 gives the scroll area all the width the column leaves.
    disposicion->addWidget(desplazable, 1);
    setCentralWidget(cliente);
    CreaMenus();

    setMinimumSize(kTamanoMinimo);
    const QSettings ajustes(valores_.ficheroAjustes, QSettings::IniFormat);
    // The remembered geometry, saved by closeEvent under the same key, takes precedence over the
    // computed size.
    if (!restoreGeometry(ajustes.value("Ventana/Geometria").toByteArray())) {
        // The size it was made for, where the screen has room for it.
        QSize tamano = kTamanoInicial + QSize(0, menuBar()->sizeHint().height());
        // For example, with a 25-pixel menu bar the target is 1102x744. A 1366x728 available area
        // scales to 1298x692, which gives 1102x692, and that already exceeds the 800x560 minimum.
        if (const QScreen* pantalla = screen()) tamano = tamano.boundedTo(pantalla->availableGeometry().size() * 0.95);
        resize(tamano.expandedTo(kTamanoMinimo));
    }
}

void TForm1::CreaMenus()
{
    QMenu* archivo = menuBar()->addMenu("&Archivo");
    archivo->setObjectName("mnuArchivo");
    // Shows the verification tool if needed and lets it pick a file; nothing happens when the
    // current frame refuses to close.
    QAction* abrir = archivo->addAction("&Abrir…", QKeySequence::Open, this, [this] {
        if (TFrmVerificar* frame = MuestraVerificacion()) frame->ActVerificarExecute();
    });
    abrir->setObjectName("actAbrir");
    mnuRecientes_ = archivo->addMenu("Abrir &reciente");
    mnuRecientes_->setObjectName("mnuRecientes");
    archivo->addSeparator();
    // Guardar, Imprimir and Verificar de nuevo do nothing on other tools, and ActualizaMenus
    // disables them there.
    actGuardar_ = archivo->addAction("&Guardar fichero corregido…", QKeySequence::Save, this, [this] {
        if (TFrmVerificar* frame = Verificacion()) frame->ActGuardarExecute();
    });
    actGuardar_->setObjectName("actGuardar");
    actImprimir_ = archivo->addAction("&Imprimir informe…", QKeySequence::Print, this, [this] {
        if (TFrmVerificar* frame = Verificacion()) frame->ImprimeInforme();
    });
    actImprimir_->setObjectName("actImprimir");
    actVerificarOtraVez_ = archivo->addAction("&Verificar de nuevo", QKeySequence::Refresh, this, [this] {
        if (TFrmVerificar* frame = Verificacion()) frame->VerificaOtraVez();
    });
    actVerificarOtraVez_->setObjectName("actVerificarOtraVez");
    archivo->addSeparator();
    archivo->addAction("A&justes…", this, &TForm1::AbreAjustes)->setObjectName("actAjustes");
    archivo->addSeparator();
    // Goes through closeEvent, which may refuse.
    QAction* salir = archivo->addAction("&Salir", QKeySequence::Quit, this, &QWidget::close);
    salir->setObjectName("Salir1");
    // Ctrl+Q on every desktop, whatever the platform's own quit key.
    salir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q)});

    QAction* acerca = menuBar()->addAction("Acerca de…");
    acerca->setObjectName("Acercade1");
    connect(acerca, &QAction::triggered, this, [this] { TfrmAcerca::Launch(valores_, this); });

    // Ayuda has no menu entry: added to the window itself, its shortcut works anywhere in it but
    // only reaches the verification tool.
    auto* ayuda = new QAction("Ayuda", this);
    ayuda->setObjectName("actAyuda");
    ayuda->setShortcut(QKeySequence::HelpContents);
    connect(ayuda, &QAction::triggered, this, [this] {
        if (TFrmVerificar* frame = Verificacion()) frame->MuestraAyuda();
    });
    addAction(ayuda);
    // Both calls run here because the actions only exist now; afterwards they follow the frame's
    // signals.
    ActualizaRecientes();
    ActualizaMenus();
}

void TForm1::ActualizaMenus()
{
    const TFrmVerificar* frame = Verificacion();
    actGuardar_->setEnabled(frame != nullptr && frame->PuedeGuardar());
    actImprimir_->setEnabled(frame != nullptr && frame->HayInforme());
    // Verifying again needs a file already chosen and no verification in progress.
    actVerificarOtraVez_->setEnabled(frame != nullptr && !frame->rutaOriginal().isEmpty() && !frame->EnCurso());
}

void TForm1::ActualizaRecientes()
{
    mnuRecientes_->clear();
    // The menu is rebuilt from the settings file rather than from memory, so it shows what was
    // last saved.
    const QStringList recientes = LeeRecientes(valores_.ficheroAjustes);
    for (const QString& ruta : recientes)
        mnuRecientes_->addAction(QFileInfo(ruta).fileName() + "  (" + QFileInfo(ruta).absolutePath() + ")", this,
                                 [this, ruta] { AbreFichero(ruta); })
            ->setToolTip(ruta);
    mnuRecientes_->setEnabled(!recientes.isEmpty());
}

// Null when no frame is shown or the frame belongs to another tool.
TFrmVerificar* TForm1::Verificacion() { return qobject_cast<TFrmVerificar*>(myframe_); }

TFrmVerificar* TForm1::MuestraVerificacion()
{
    // Switches tools only when the verification window is not already shown, so an open
    // verification is kept; null when the current frame refuses to close.
    if (Verificacion() == nullptr && !MuestraHerramienta(kFilaVerificar)) return nullptr;
    return Verificacion();
}

void TForm1::AbreFichero(const QString& ruta)
{
    if (TFrmVerificar* frame = MuestraVerificacion()) frame->VerificaFicheroUsuario(ruta);
}

void TForm1::PasaAlFrente()
{
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void TForm1::dragEnterEvent(QDragEnterEvent* evento)
{
    // Accepting here is what lets the drop happen; a drag without a local file is refused.
    if (!LocalDe(evento->mimeData()).isEmpty()) evento->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* evento)
{
    const QString ruta = LocalDe(evento->mimeData());
    if (ruta.isEmpty()) return;
    evento->acceptProposedAction();
    AbreFichero(ruta);
}

void TForm1::AbreAjustes()
{
    // Only a confirmed dialog rereads the split settings into valores_. An open verification frame
    // gets them at once, and later frames receive them from valores_ when created.
    if (!TfrmAjustes::Launch(valores_.ficheroAjustes, this)) return;
    LeeAjustesParticion(valores_);
    if (TFrmVerificar* frame = Verificacion())
        frame->CambiaParticion(valores_.tamanoFicheroPartix, valores_.documentosAVerificarPartix);
}

bool TForm1::MuestraHerramienta(std::size_t fila)
{
    // The frame may hold work the user has not saved: it can refuse to close.
    if (myframe_ != nullptr && !myframe_->close()) {
        // The group has already checked the clicked button, so re-checking the current tool's
        // button undoes that after a refusal.
        if (herramientaActual_) findChild<QPushButton*>(kHerramientas[*herramientaActual_].boton)->setChecked(true);
        return false;
    }
    herramientaActual_ = fila;
    // On the first call myframe_ is null and delete does nothing.
    delete myframe_;
    myframe_ = kHerramientas[fila].crea({valores_, paises_});
    // addWidget reparents the frame to pnlPrincipal.
    areaDeTrabajo_->addWidget(myframe_);
    myframe_->show();
    findChild<QPushButton*>(kHerramientas[fila].boton)->setChecked(true);
    if (TFrmVerificar* frame = Verificacion()) {
        // These connections end with the frame, which is their sender; each new verification frame
        // gets its own.
        connect(frame, &TFrmVerificar::estadoCambiado, this, &TForm1::ActualizaMenus);
        connect(frame, &TFrmVerificar::verificacionTerminada, this, [this, frame] {
            // A verification without a chosen file is not recorded, and the stored list is reread
            // before adding so that it stays the one source.
            if (frame->rutaOriginal().isEmpty()) return;
            GuardaRecientes(valores_.ficheroAjustes, AnadeReciente(LeeRecientes(valores_.ficheroAjustes),
                                                                   frame->rutaOriginal()));
            ActualizaRecientes();
        });
    }
    // Runs for every tool, so moving away from verification disables its actions.
    ActualizaMenus();
    return true;
}

void TForm1::closeEvent(QCloseEvent* evento)
{
    if (myframe_ != nullptr && !myframe_->close()) {
        evento->ignore();
        return;
    }
    // The frame is freed and the geometry saved only once the frame has agreed to close.
    delete myframe_;
    myframe_ = nullptr;
    QSettings(valores_.ficheroAjustes, QSettings::IniFormat).setValue("Ventana/Geometria", saveGeometry());
    // Nothing of the user's remittances stays behind the program.
    for (const QString& carpeta : {valores_.carpetaTemp, valores_.carpetaInformes, valores_.carpetaSalida})
        BorraFicherosCarpeta(carpeta);
    evento->accept();
}

void TForm1::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // showEvent can arrive more than once; mostrada_ lets FormShow run only on the first.
    if (mostrada_) return;
    mostrada_ = true;
    FormShow();
}

void TForm1::FormShow()
{
    // CargaLogo uses the device pixel ratio of the screen the window is shown on.
    CargaLogo();
    // Leftovers from an earlier run are removed at start as well as at close.
    for (const QString& carpeta : {valores_.carpetaTemp, valores_.carpetaInformes, valores_.carpetaSalida})
        BorraFicherosCarpeta(carpeta);
}

void TForm1::CargaLogo()
{
    // A missing or unreadable logo leaves the place empty.
    QSvgRenderer logo(valores_.carpetaPrograma + "logo.svg");
    if (!logo.isValid()) return;
    const qreal escala = devicePixelRatioF();
    // With the 152x130 label, the frame is 136x122, leaving 124x110 for the drawing.
    const QSize marco = imgLogo->size() - QSize(16, 8);
    // For example, a 200x100 SVG scales to 124x62. The pixmap is then 136x74 logical, or 272x148
    // physical at pixel ratio 2.
    const QSize tamano = logo.defaultSize().scaled(marco - QSize(12, 12), Qt::KeepAspectRatio);
    QPixmap imagen((tamano + QSize(12, 12)) * escala);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The logo's dark lettering needs a light ground: on a dark theme it gets its own.
    if (palette().color(QPalette::Window).lightness() < 128) {
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(0xF4, 0xF6, 0xF9));
        pintor.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(tamano + QSize(12, 12))), 8, 8);
    }
    // The 6-pixel offset centres the drawing within the 12 pixels the pixmap added around it.
    logo.render(&pintor, QRectF(QPointF(6, 6), QSizeF(tamano)));
    imgLogo->setPixmap(imagen);
}
