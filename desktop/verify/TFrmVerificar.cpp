/*
 * Runs the verification window on Qt. It lets the user pick a remittance file, hands a prepared
 * working copy to the engine on a worker thread and, once the run ends, shows the report page, the
 * findings list, a verdict banner and a notice about the corrected copy. Several methods share one
 * set of state: `enCurso_` blocks new actions while a run is pending, and `ficheroTrabajo_`,
 * `rutaOriginal_`, `nombreOriginal_` and `estadoCopia_` describe the current working copy and
 * whether it differs from the user's file. Control runs from `Verifica` to the worker, then to
 * `AlTerminar` through `motorEnCurso_`'s finished signal, then to `ActualizaBotones`. A
 * half-second timer looks at the copy so that a save in the external editor starts `Verifica`
 * again. Dialogs, process launches and the engine are reached through `tServiciosVerificar`, which
 * `DevuelveServiciosReales` fills with the Qt ones.
 */
#include "desktop/verify/TFrmVerificar.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtConcurrent/QtConcurrentRun>

#include <fstream>

#include "client/CatalogoNorma.h"
#include "client/TextosVerificacion.h"
#include "desktop/verify/TfrmInfoProceso.h"

namespace fs = std::filesystem;

namespace {

// These captions also serve as state, because methods compare button texts against them.
// `btnInforme_` shows `kInforme` or `kErrores`, naming the view a press switches to. `btnAbrir_`
// shows `kListarError` while the list is visible and `kAbrir` while the report is.
constexpr const char* kInforme = "Informe";
constexpr const char* kErrores = "Errores";
constexpr const char* kListarError = "Listar error";
constexpr const char* kAbrir = "Abrir";
constexpr const char* kCabeceraDescripcion = "Descripción (para más detalle, pulse [Documentación] y busque el código)";
// Index of the line or record column. Column 0 holds the check box, 1 the kind, 2 the code and 3
// the line or record. It sorts the list and gives the line the editor opens at.
constexpr int kColumnaFila = 3;
constexpr const char* kFiltroRemesas = "Remesas (*.xml *.txt *.q19 *.c19 *.q34 *.c34)";
// How often the editor watch looks at the working copy while it is armed.
constexpr int kPeriodoVigilanciaMs = 500;

// The help under the list, in a pane the user can resize.
const char* const kAyuda = R"(<p><b>Esta herramienta de validación tiene un efecto meramente informativo.</b> La entidad
receptora, conforme a la normativa, puede aplicar otros controles que esta aplicación no contempla.</p>
<p>Compruebe la validez de un fichero de remesas, de adeudos o de transferencias, conforme a los estándares SEPA en
fichero plano o XML.</p>
<ul>
<li><b>Verificar</b> (Ctrl+O) abre el explorador para elegir el fichero. También puede arrastrar el fichero a la
ventana.</li>
<li>Si el fichero es correcto, aparece directamente el <b>Informe</b> con un resumen de los datos más relevantes de la
remesa.</li>
<li>Si el fichero tiene incidencias, se muestra la lista de <b>Errores</b>. La columna «Inc.» indica con una E o una A si
la incidencia es un error o un aviso. Si el texto de una incidencia no cabe en la lista, consulte el <b>Informe</b>.
El botón <b>Errores</b> / <b>Informe</b> cambia entre la lista y el informe.</li>
<li>El validador corrige muchos errores de sintaxis XML y caracteres no admitidos. Si su fichero los tiene, lo que se
verifica es una <b>copia corregida</b>, no su fichero: guárdela con <b>Guardar fichero corregido…</b> (Ctrl+S) y
trabaje en adelante con ella. El informe detalla los ajustes hechos; los que no se han podido resolver aparecen en la
lista de errores.</li>
<li>Seleccione una incidencia y pulse <b>Listar error</b>, o haga doble clic en ella, para abrir el fichero en el editor
en la línea (XML) o en la línea y la columna (plano) de la incidencia. Si modifica el fichero y guarda el cambio,
Zentoria lo vuelve a verificar automáticamente.</li>
<li><b>Abrir</b> edita el fichero, sea correcto o erróneo, sin verificarlo después; para verificar lo modificado, pulse
F5 (<b>Verificar de nuevo</b>).</li>
<li><b>Documentación</b> abre una página con todos los mensajes de la norma del fichero verificado: código, gravedad y
descripción, agrupados por registro o parte del mensaje.</li>
<li><b>Guardar informe</b> guarda una copia del informe en HTML o en PDF; Ctrl+P lo imprime.</li>
</ul>)";

// Enter on a focused link button presses it, as Space does.
class TEnterPulsa : public QObject {
public:
    using QObject::QObject;

protected:
    // Only Return and Enter key presses are taken; every other event passes on. `BotonEnlace`
    // installs this filter only on `QPushButton`s, so the cast holds. Returning true consumes the
    // key after the click.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
        static_cast<QPushButton*>(objeto)->click();
        return true;
    }
};

// UTF-8 conversions in both directions between the Qt and standard strings used by the logic
// functions.
std::string Texto(const QString& texto) { return texto.toStdString(); }
QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

// A flat, link-styled button. Its Enter filter is parented to the button, so it is deleted along
// with it.
QPushButton* BotonEnlace(const QString& nombre, const QString& titulo)
{
    auto* boton = new QPushButton(titulo);
    boton->setObjectName(nombre);
    boton->setCursor(Qt::PointingHandCursor);
    boton->setFlat(true);
    boton->installEventFilter(new TEnterPulsa(boton));
    return boton;
}

// A cell; a line, record or column sorts as a number when it is one (a
// code keeps its leading zeros: "066").
QTableWidgetItem* Celda(const QString& texto, bool numerica)
{
    // The number goes in as display data so the view sorts numerically: "9" before "12", not
    // after. A text that `toLongLong` rejects, such as "1.234", stays text. So do cells whose
    // caller passes `numerica` false, such as the code "066".
    auto* celda = new QTableWidgetItem;
    bool esNumero = false;
    const qlonglong numero = texto.toLongLong(&esNumero);
    if (numerica && esNumero)
        celda->setData(Qt::DisplayRole, numero);
    else
        celda->setText(texto);
    return celda;
}

// Copies origen onto destino, replacing it; false when nothing was written.
bool CopiaSustituyendo(const QString& origen, const QString& destino)
{
    // When origin and destination are the same path, nothing is done. Removing first would delete
    // the only copy. The removal is needed because `QFile::copy` does not overwrite an existing
    // file.
    if (origen == destino) return true;
    QFile::remove(destino);
    return QFile::copy(origen, destino);
}

// A missing or unreadable file gives nullopt. A comparison against a stored time then counts it as
// changed.
std::optional<fs::file_time_type> HoraDeModificacion(const QString& ruta)
{
    std::error_code ec;
    const fs::file_time_type hora = fs::last_write_time(fs::path(Texto(ruta)), ec);
    if (ec) return std::nullopt;
    return hora;
}

// Blends linearly, channel by channel. With `proporcion` 0.22, a background red of 1.0 and a tone
// red of 0.5 give 1.0·0.78 + 0.5·0.22 = 0.89.
QColor Mezcla(const QColor& fondo, const QColor& tono, double proporcion)
{
    return QColor::fromRgbF(static_cast<float>(fondo.redF() * (1 - proporcion) + tono.redF() * proporcion),
                            static_cast<float>(fondo.greenF() * (1 - proporcion) + tono.greenF() * proporcion),
                            static_cast<float>(fondo.blueF() * (1 - proporcion) + tono.blueF() * proporcion));
}

// A banner tinted from the window's own background, so that its text (the
// palette's) reads as well on a light theme as on a dark one.
void TineBanda(QFrame* banda, const QColor& tono)
{
    // The application's palette: the widget's own takes the colour of its style sheet.
    const QPalette paleta = QApplication::palette(banda);
    // The banner takes 22% of the verdict's tone over the window background. The left border
    // carries the full tone.
    const QColor fondo = Mezcla(paleta.color(QPalette::Window), tono, 0.22);
    banda->setStyleSheet(QString("QFrame#%1 { background-color: %2; border-left: 5px solid %3; border-radius: 3px; }"
                                 "QFrame#%1 QLabel { color: %4; background: transparent; }")
                             .arg(banda->objectName(), fondo.name(), tono.name(),
                                  paleta.color(QPalette::WindowText).name()));
}

// One colour per verdict. `Desconocida`, and any value outside the switch, takes the grey after
// it.
QColor TonoDe(tTipoVeredicto tipo)
{
    switch (tipo) {
    case tTipoVeredicto::Correcta: return QColor(0x2E, 0x7D, 0x32);
    case tTipoVeredicto::ConAvisos: return QColor(0xC7, 0x7C, 0x00);
    case tTipoVeredicto::Erronea: return QColor(0xC6, 0x28, 0x28);
    case tTipoVeredicto::Desconocida: break;
    }
    return QColor(0x75, 0x75, 0x75);
}

// `Desconocida` gets the warning icon, like a verdict with warnings.
QMessageBox::Icon IconoDe(tTipoVeredicto tipo)
{
    switch (tipo) {
    case tTipoVeredicto::Correcta: return QMessageBox::Information;
    case tTipoVeredicto::ConAvisos: return QMessageBox::Warning;
    case tTipoVeredicto::Erronea: return QMessageBox::Critical;
    case tTipoVeredicto::Desconocida: break;
    }
    return QMessageBox::Warning;
}

// Critical and warning icons map to their standard pixmaps. Information, and any other icon, gets
// the information pixmap.
QStyle::StandardPixmap ImagenDe(QMessageBox::Icon icono)
{
    switch (icono) {
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

// The object name is what `TineBanda`'s `QFrame#name` selector matches. `WA_StyledBackground` lets
// that style-sheet background paint. The banner stays hidden until a result sets its text.
QFrame* Banda(const char* nombre)
{
    auto* banda = new QFrame;
    banda->setObjectName(nombre);
    banda->setFrameShape(QFrame::NoFrame);
    banda->setAttribute(Qt::WA_StyledBackground);
    banda->setVisible(false);
    return banda;
}

} // namespace

// Reads the `[Editor]` section of the INI settings file. `Editor/Programa`, when set, takes
// `$VISUAL`'s place in choosing the default template. The two argument keys override the default's
// templates, which stay in effect when a key is absent. The lambda finds a program on PATH through
// `QStandardPaths::findExecutable`.
tPlantillaEditor DevuelvePlantillaEditorAjustes(const QString& ficheroAjustes)
{
    const QSettings ajustes(ficheroAjustes, QSettings::IniFormat);
    // A program named in the settings takes, as $VISUAL would, its own way of naming line and column.
    const std::string programa = Texto(ajustes.value("Editor/Programa").toString());
    tPlantillaEditor plantilla = DevuelvePlantillaEditorPorDefecto(
        programa.empty() ? std::getenv("VISUAL") : programa.c_str(), std::getenv("EDITOR"),
        [](const std::string& nombre) { return !QStandardPaths::findExecutable(Texto(nombre)).isEmpty(); });
    plantilla.argumentosPosicion =
        Texto(ajustes.value("Editor/ArgumentosPosicion", Texto(plantilla.argumentosPosicion)).toString());
    plantilla.argumentosAbrir = Texto(ajustes.value("Editor/ArgumentosAbrir", Texto(plantilla.argumentosAbrir)).toString());
    return plantilla;
}

// Builds the services from real Qt dialogs, message boxes, detached processes and the desktop URL
// opener, around the given engine call.
tServiciosVerificar DevuelveServiciosReales(tLlamadaMotor motor)
{
    tServiciosVerificar servicios;
    servicios.eligeFichero = [](const QString& carpeta) {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), "Elegir el fichero a verificar", carpeta,
                                            kFiltroRemesas + QString(";;Todos los ficheros (*)"));
    };
    // The default suffix is added only when the user types no extension. Cancelling returns an
    // empty string, which every caller treats as giving up.
    servicios.eligeDestino = [](const QString& titulo, const QString& propuesto, const QString& extension,
                                const QString& filtro) {
        QFileDialog dialogo(QApplication::activeWindow(), titulo, propuesto, filtro);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(extension);
        dialogo.selectFile(propuesto);
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().front()
                                                                                         : QString();
    };
    // Offers Save, Discard and Cancel, with Save as the default button. Closing the box returns
    // Cancel's value.
    servicios.preguntaGuardarCopia = [](const QString& texto) {
        return QMessageBox::warning(QApplication::activeWindow(), "Zentoria", texto,
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    };
    servicios.informa = [](const QString& texto, QMessageBox::Icon icono) {
        QMessageBox caja(icono, "Zentoria", texto, QMessageBox::Ok, QApplication::activeWindow());
        caja.exec();
    };
    // The editor runs detached from the window. False means it could not be started.
    servicios.lanzaPrograma = [](const QString& programa, const QStringList& argumentos) {
        return QProcess::startDetached(programa, argumentos);
    };
    servicios.abreDocumento = [](const QUrl& documento) { return QDesktopServices::openUrl(documento); };
    servicios.motor = std::move(motor);
    return servicios;
}

// Removes only the folder's files, hidden and system ones included; subfolders stay. A missing
// folder lists nothing, so the call does nothing.
void VaciaCarpeta(const QString& carpeta)
{
    QDir dir(carpeta);
    for (const QString& fichero : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) dir.remove(fichero);
}

// `CreaControles` must run before the connections and `ActualizaBotones`, since both use its
// widgets. `frmInfoProceso_` must exist before `ActualizaBotones`, which reads its
// `superaTamanoPartix`.
TFrmVerificar::TFrmVerificar(tConfiguracionVerificar configuracion, tServiciosVerificar servicios, QWidget* padre)
    : QWidget(padre), configuracion_(std::move(configuracion)), servicios_(std::move(servicios))
{
    setObjectName("TFrmVerificar");
    carpetas_.temp = Texto(configuracion_.carpetaTemp);
    carpetas_.salida = Texto(configuracion_.carpetaSalida);
    carpetas_.informes = Texto(configuracion_.carpetaInformes);
    carpetas_.ajustes.carpetaPub = ConBarraFinal(Texto(configuracion_.carpetaPub));
    carpetas_.ajustes.tamanoPartix = Texto(configuracion_.tamanoFicheroPartix);
    carpetas_.ajustes.documentosPartix = Texto(configuracion_.documentosAVerificarPartix);

    CreaControles();
    frmInfoProceso_ = new TfrmInfoProceso(this);
    ActualizaBotones();
    // `finished` is delivered on this object's thread, so `AlTerminar` touches widgets on the
    // interface thread.
    connect(&motorEnCurso_, &QFutureWatcher<tResultadoVerificacion>::finished, this, &TFrmVerificar::AlTerminar);
    // The answer to a PDF save started by `ActGuardarInfExecute`. Failure is reported here, and
    // the outcome is re-emitted in either case.
    connect(rchInforme_, &QWebEngineView::pdfPrintingFinished, this, [this](const QString& ruta, bool correcto) {
        if (!correcto) Informa("No se ha podido guardar el informe en " + ruta, QMessageBox::Critical);
        emit informePdfGuardado(ruta, correcto);
    });

    // The timer runs for the window's whole life. `RevisaEdicion` returns at once unless the watch
    // is armed.
    vigilante_ = new QTimer(this);
    vigilante_->setInterval(kPeriodoVigilanciaMs);
    connect(vigilante_, &QTimer::timeout, this, &TFrmVerificar::RevisaEdicion);
    vigilante_->start();
}

TFrmVerificar::~TFrmVerificar()
{
    // The engine call holds this frame's folders; let it end first.
    motorEnCurso_.waitForFinished();
    // Copies and reports of the user's remittances do not outlive the window.
    for (const QString& carpeta : {configuracion_.carpetaTemp, configuracion_.carpetaSalida, configuracion_.carpetaInformes})
        VaciaCarpeta(carpeta);
}

void TFrmVerificar::CreaControles()
{
    lblVerificador_ = new QLabel("Verificador de remesas");
    lblVerificador_->setObjectName("lblVerificador");
    QFont titulo = lblVerificador_->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.4);
    lblVerificador_->setFont(titulo);

    auto* lblFichero = new QLabel("Nombre del fichero a validar");
    edtFichero_ = new QLineEdit;
    edtFichero_->setObjectName("edtFichero");
    edtFichero_->setReadOnly(true);

    btnVerifica_ = BotonEnlace("btnVerifica", "Verificar");
    btnInforme_ = BotonEnlace("btnInforme", kInforme);
    btnAbrir_ = BotonEnlace("btnAbrir", kListarError);
    btnDocumentacion_ = BotonEnlace("btnDocumentacion", "Documentación");
    btnGuardar_ = BotonEnlace("btnGuardar", "Guardar fichero");
    btnGuardarInforme_ = BotonEnlace("btnGuardarInforme", "Guardar informe");
    connect(btnVerifica_, &QPushButton::clicked, this, &TFrmVerificar::ActVerificarExecute);
    connect(btnInforme_, &QPushButton::clicked, this, &TFrmVerificar::ActInformeExecute);
    connect(btnAbrir_, &QPushButton::clicked, this, &TFrmVerificar::ActAbrirExecute);
    connect(btnDocumentacion_, &QPushButton::clicked, this, &TFrmVerificar::ActDocumentacionExecute);
    connect(btnGuardar_, &QPushButton::clicked, this, &TFrmVerificar::ActGuardarExecute);
    connect(btnGuardarInforme_, &QPushButton::clicked, this, &TFrmVerificar::ActGuardarInfExecute);

    lblListaErrores_ = new QLabel("Listado de incidencias: Errores/Avisos");
    lblListaErrores_->setObjectName("lblListaErrores");
    QFont negrita = lblListaErrores_->font();
    negrita.setBold(true);
    lblListaErrores_->setFont(negrita);

    // Starts with the XML layout of five columns. `AdaptaColumnas` switches to six for the flat
    // norms.
    lstErrores_ = new QTableWidget(0, 5);
    lstErrores_->setObjectName("lstErrores");
    lstErrores_->setShowGrid(true);
    lstErrores_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be selected to copy them; the current one is checked.
    lstErrores_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstErrores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstErrores_->verticalHeader()->setVisible(false);
    lstErrores_->setHorizontalHeaderLabels({"", "Inc.", "Código", "Fila", kCabeceraDescripcion});
    lstErrores_->horizontalHeaderItem(4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lstErrores_->horizontalHeader()->setStretchLastSection(true);
    // Any change of selection re-checks the current row, which keeps a single check for
    // `ActAbrirExecute` to find.
    connect(lstErrores_, &QTableWidget::itemSelectionChanged, this, &TFrmVerificar::MarcaSoloSeleccionada);
    // Double click or Enter on a row opens the editor at that finding, as "Listar error" does.
    connect(lstErrores_, &QTableWidget::itemActivated, this, [this](QTableWidgetItem* celda) { AbreEditorEnFila(celda->row()); });
    // Ctrl+C copies whole rows, not the list's current cell.
    lstErrores_->installEventFilter(this);

    rchInforme_ = new QWebEngineView;
    rchInforme_->setObjectName("rchInforme");
    // The page is built from the user's file: no script runs in it.
    rchInforme_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    rchInforme_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    rchInforme_->setUrl(QUrl("about:blank"));

    // Index 0 holds the list and index 1 the report. `MuestraInforme` switches between them.
    zonaResultado_ = new QStackedWidget;
    zonaResultado_->addWidget(lstErrores_);
    zonaResultado_->addWidget(rchInforme_);

    rchGuiaBurros_ = new QTextBrowser;
    rchGuiaBurros_->setObjectName("rchGuiaBurros");
    rchGuiaBurros_->setHtml(QString::fromUtf8(kAyuda));
    rchGuiaBurros_->setFrameShape(QFrame::NoFrame);
    rchGuiaBurros_->setBackgroundRole(QPalette::AlternateBase);

    // The findings or the report above, the help below; the user sets the share.
    divisor_ = new QSplitter(Qt::Vertical);
    divisor_->setObjectName("divisor");
    auto* resultado = new QWidget;
    auto* disposicionResultado = new QVBoxLayout(resultado);
    disposicionResultado->setContentsMargins(0, 0, 0, 0);
    disposicionResultado->addWidget(lblListaErrores_);
    disposicionResultado->addWidget(zonaResultado_, 1);
    divisor_->addWidget(resultado);
    divisor_->addWidget(rchGuiaBurros_);
    // The results take three parts of the height and the help one. Collapsing the help sets its
    // size to 0, which `MuestraAyuda` detects.
    divisor_->setStretchFactor(0, 3);
    divisor_->setStretchFactor(1, 1);
    divisor_->setChildrenCollapsible(true);

    // Both banners stay hidden until `AlTerminar` shows them, and `Verifica` hides them again at
    // each new run.
    pnlVeredicto_ = Banda("pnlVeredicto");
    lblIconoVeredicto_ = new QLabel;
    lblIconoVeredicto_->setObjectName("lblIconoVeredicto");
    lblVeredicto_ = new QLabel;
    lblVeredicto_->setObjectName("lblVeredicto");
    lblVeredicto_->setWordWrap(true);
    lblVeredicto_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* veredicto = new QHBoxLayout(pnlVeredicto_);
    veredicto->addWidget(lblIconoVeredicto_);
    veredicto->addWidget(lblVeredicto_, 1);

    pnlCopiaCorregida_ = Banda("pnlCopiaCorregida");
    lblCopiaCorregida_ = new QLabel;
    lblCopiaCorregida_->setObjectName("lblCopiaCorregida");
    lblCopiaCorregida_->setWordWrap(true);
    btnGuardarCorregido_ = new QPushButton("Guardar fichero corregido…");
    btnGuardarCorregido_->setObjectName("btnGuardarCorregido");
    // The boolean result of `GuardaCopia` matters only to `ConfirmaDescartarCopia`, so it is
    // dropped here.
    connect(btnGuardarCorregido_, &QPushButton::clicked, this, [this] { GuardaCopia(); });
    auto* copiaCorregida = new QHBoxLayout(pnlCopiaCorregida_);
    copiaCorregida->addWidget(lblCopiaCorregida_, 1);
    copiaCorregida->addWidget(btnGuardarCorregido_, 0, Qt::AlignVCenter);

    auto* filaFichero = new QHBoxLayout;
    filaFichero->addWidget(lblFichero);
    filaFichero->addWidget(edtFichero_, 1);

    auto* botones = new QHBoxLayout;
    for (QPushButton* boton :
         {btnVerifica_, btnInforme_, btnAbrir_, btnDocumentacion_, btnGuardar_, btnGuardarInforme_})
        botones->addWidget(boton);
    botones->addStretch(1);

    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(lblVerificador_);
    disposicion->addLayout(filaFichero);
    disposicion->addLayout(botones);
    disposicion->addWidget(pnlVeredicto_);
    disposicion->addWidget(pnlCopiaCorregida_);
    disposicion->addWidget(divisor_, 1);

    // Link colours from the palette: readable on light and dark themes.
    setStyleSheet("QPushButton[flat=\"true\"] { color: palette(link); text-decoration: underline; padding: 4px 8px; "
                  "border: none; }"
                  "QPushButton[flat=\"true\"]:hover { color: palette(link-visited); }"
                  "QPushButton[flat=\"true\"]:focus { border: 1px dotted palette(link); }"
                  "QPushButton[flat=\"true\"]:disabled { color: palette(mid); }");
}

// Without confirmation to drop an unsaved corrected copy, nothing is asked. A cancelled file
// dialog returns an empty path and nothing is verified.
void TFrmVerificar::ActVerificarExecute()
{
    if (enCurso_ || !ConfirmaDescartarCopia()) return;
    // Where the last file came from; the user's home the first time.
    const QString ruta =
        servicios_.eligeFichero(rutaOriginal_.isEmpty() ? QDir::homePath() : QFileInfo(rutaOriginal_).absolutePath());
    if (!ruta.isEmpty()) VerificaFicheroUsuario(ruta);
}

// Checks that the file is readable, then empties temp so the previous working copy goes away. Only
// after that does the run start from the user's own file.
void TFrmVerificar::VerificaFicheroUsuario(const QString& ruta)
{
    if (enCurso_ || !ConfirmaDescartarCopia()) return;
    const QFileInfo fichero(ruta);
    if (!fichero.isFile() || !fichero.isReadable()) {
        Informa("No se puede leer el fichero " + ruta, QMessageBox::Critical);
        return;
    }
    procesaRemesaXml_ = false;
    VaciaCarpeta(configuracion_.carpetaTemp);
    Verifica(ruta);
}

// Resets every piece of result state before preparing the new copy, then hands the copy to a
// worker and returns. The result arrives in `AlTerminar`.
void TFrmVerificar::Verifica(const QString& ruta)
{
    if (enCurso_) return;
    enCurso_ = true;
    // The working copy saved in the editor is verified again for the user's file.
    const bool esLaCopia = !ficheroTrabajo_.isEmpty() && ruta == ficheroTrabajo_;
    // Read before `nombreOriginal_` is cleared two lines below. The copy being verified again then
    // keeps the user's file name for its reports, instead of taking the working copy's space-free
    // name.
    const QString nombreUsuario = esLaCopia ? nombreOriginal_ : QString();
    vigilancia_.NuevaReferencia();
    nombreOriginal_.clear();
    normaActual_.clear();
    hayResultado_ = false;
    columnaOrden_ = 0;
    lstErrores_->setRowCount(0);
    pnlVeredicto_->setVisible(false);
    pnlCopiaCorregida_->setVisible(false);
    MuestraUrl(QUrl("about:blank"));
    // Reports from the previous file are removed, so the folder only ever holds the current run's
    // reports.
    VaciaCarpeta(configuracion_.carpetaInformes);

    // For the working copy, `rutaOriginal_` keeps pointing at the user's file. The field then
    // still shows that file, and the save dialog proposes its folder.
    if (!esLaCopia) rutaOriginal_ = QFileInfo(ruta).absoluteFilePath();
    edtFichero_->setText(rutaOriginal_);
    copiaEnCurso_ = PreparaCopia(fs::path(Texto(ruta)), carpetas_, Texto(nombreUsuario));
    const tCopiaPreparada& copia = copiaEnCurso_;
    nombreOriginal_ = Texto(copia.nombreOriginal);
    ficheroTrabajo_ = Texto(copia.ficheroTrabajo.string());
    // Saved in the editor, the copy now holds what the user's file lacks.
    estadoCopia_ = {esLaCopia, false, std::nullopt};

    // A norm code starting with 'U' is handled as XML. This selects the list's columns and whether
    // a column number is passed to the editor.
    const bool esXml = copia.identificada.norma.starts_with('U');
    procesaRemesaXml_ = esXml;
    frmInfoProceso_->esXml = esXml;
    frmInfoProceso_->superaTamanoPartix = SuperaTamanoPartix(copia.tamano, carpetas_.ajustes.tamanoPartix);
    frmInfoProceso_->avisoLento = CompruebaAvisoLento(copia.tamano, carpetas_.ajustes.tamanoPartix);
    // "DESC" leaves `normaActual_` empty. `ActualizaBotones` then disables saving and opening and
    // hides Documentación.
    if (copia.identificada.norma != "DESC") normaActual_ = Texto(copia.identificada.norma);
    ActualizaBotones();
    // Modal: the user waits, while the window stays painted.
    frmInfoProceso_->lanzaVentanaEsperar();
    // The copy, the folders and the engine call are captured by value. The worker therefore never
    // reads members that `CambiaParticion` or a later call may change while it runs.
    motorEnCurso_.setFuture(QtConcurrent::run(
        [copia, carpetas = carpetas_, motor = servicios_.motor] { return VerificaCopiaPreparada(copia, carpetas, motor); }));
}

// Runs on the interface thread once the worker ends. It shows the report and findings, empties the
// output folder, updates the copy's state and buttons, then announces the verdict.
void TFrmVerificar::AlTerminar()
{
    const tResultadoVerificacion resultado = motorEnCurso_.result();
    const tCopiaPreparada& copia = copiaEnCurso_;
    const bool conocida = resultado.veredicto != tVeredicto::NormaDesconocida;
    if (conocida) {
        // The page shown is the kept report in the reports folder, under the chosen file's name.
        MuestraUrl(QUrl::fromLocalFile(
            Texto(DevuelveInformeGuardado(carpetas_, copia.nombreOriginal).string())));
        // A correct file has no findings to list. Any other known verdict fills the list with the
        // columns its format needs.
        if (resultado.veredicto != tVeredicto::Correcta) {
            AdaptaColumnas(procesaRemesaXml_);
            LlenaLista(resultado.hallazgos, procesaRemesaXml_);
        }
    }
    // Emptied after every run, whatever the verdict.
    VaciaCarpeta(configuracion_.carpetaSalida);
    frmInfoProceso_->CierraVentanaEsperar();
    enCurso_ = false;
    hayResultado_ = conocida;
    // Or-ed: a copy already counted as corrected, because it was saved in the editor, stays so
    // even when the engine adjusts nothing more this time.
    estadoCopia_.corregida = estadoCopia_.corregida || CompruebaCopiaAjustada(copia.ficheroTrabajo);
    // This time is the reference for `VerificaOtraVez` and `HayCopiaSinGuardar` to detect a later
    // edit.
    estadoCopia_.hora = HoraDeModificacion(ficheroTrabajo_);
    ActualizaBotones();

    // The caption is set to the view that should not be shown, because `ActInformeExecute`
    // switches to the named view and flips the caption. For a correct file, `kInforme` leads to
    // the report. For a known erroneous one, `kErrores` is not `kInforme`, so the list appears and
    // the button reads Informe.
    if (resultado.veredicto == tVeredicto::Correcta) {
        btnInforme_->setText(kInforme);
        ActInformeExecute();
    } else if (conocida) {
        btnInforme_->setText(kErrores);
        ActInformeExecute();
    }
    const tTextoVeredicto veredicto = DevuelveTextoVeredicto(resultado);
    MuestraVeredicto(veredicto);
    MuestraCopiaCorregida();
    emit verificacionTerminada();
    // The message box comes last, after the banners and signal, so the window is fully updated
    // behind it.
    Informa(Texto(veredicto.titulo), IconoDe(veredicto.tipo));
}

// The title and counts are HTML-escaped before going into the rich-text label. The verdict kind is
// also stored on the banner as its "tipo" property.
void TFrmVerificar::MuestraVeredicto(const tTextoVeredicto& veredicto)
{
    QString texto = "<b>" + Texto(veredicto.titulo).toHtmlEscaped() + "</b>";
    if (!veredicto.detalle.empty()) texto += "<br>" + Texto(veredicto.detalle).toHtmlEscaped();
    lblVeredicto_->setText(texto);
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    lblIconoVeredicto_->setPixmap(style()->standardIcon(ImagenDe(IconoDe(veredicto.tipo))).pixmap(lado, lado));
    pnlVeredicto_->setProperty("tipo", static_cast<int>(veredicto.tipo));
    TineBanda(pnlVeredicto_, TonoDe(veredicto.tipo));
    pnlVeredicto_->setVisible(true);
}

// Shown only for a corrected copy. Its text changes once `GuardaCopia` marks the copy as saved.
void TFrmVerificar::MuestraCopiaCorregida()
{
    if (!estadoCopia_.corregida) {
        pnlCopiaCorregida_->setVisible(false);
        return;
    }
    const QString nombre = QFileInfo(rutaOriginal_).fileName().toHtmlEscaped();
    lblCopiaCorregida_->setText(
        estadoCopia_.guardada
            ? "La copia corregida está guardada. Siga trabajando con ella: su fichero «" + nombre +
                  "» no tiene las correcciones."
            : "<b>Lo verificado es la copia corregida, no su fichero «" + nombre +
                  "».</b><br>Su fichero sigue sin las correcciones: guarde la copia corregida y envíe esa al banco.");
    TineBanda(pnlCopiaCorregida_, TonoDe(tTipoVeredicto::ConAvisos));
    pnlCopiaCorregida_->setVisible(true);
}

// Nothing but Verificar is enabled during a run. Report buttons need a known norm and a finished
// result. Saving, opening and documentation need only a copy of a known norm.
void TFrmVerificar::ActualizaBotones()
{
    const bool hayCopia = !enCurso_ && !ficheroTrabajo_.isEmpty();
    const bool conocida = hayCopia && !normaActual_.isEmpty();
    btnVerifica_->setEnabled(!enCurso_);
    btnInforme_->setEnabled(conocida && hayResultado_);
    btnGuardarInforme_->setEnabled(conocida && hayResultado_);
    btnGuardar_->setEnabled(conocida);
    btnDocumentacion_->setVisible(conocida);
    // A large XML file is verified in parts, which give no lines to open the editor at.
    btnAbrir_->setEnabled(conocida && !(procesaRemesaXml_ && frmInfoProceso_->superaTamanoPartix));
    emit estadoCambiado();
}

// When the copy's time differs from the one stored after its last verification or save, the copy
// has been edited, so it is verified in place. Otherwise the user's file is copied and verified
// afresh. With no stored time, the user's file is always used.
void TFrmVerificar::VerificaOtraVez()
{
    if (enCurso_ || rutaOriginal_.isEmpty()) return;
    const bool copiaCambiada = estadoCopia_.hora.has_value() && HoraDeModificacion(ficheroTrabajo_) != estadoCopia_.hora;
    if (copiaCambiada)
        Verifica(ficheroTrabajo_);
    else
        VerificaFicheroUsuario(rutaOriginal_);
}

// The printer is kept as a member, replaced on each call. Printing ends asynchronously and needs
// the printer until then.
void TFrmVerificar::ImprimeInforme()
{
    if (!HayInforme()) return;
    impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialogo(impresora_.get(), this);
    dialogo.setWindowTitle("Imprimir el informe");
    if (dialogo.exec() != QDialog::Accepted) return;
    // The printer must outlive the printing, which ends later.
    rchInforme_->print(impresora_.get());
}

// Only when the help pane is collapsed does it get a quarter of the list pane's height back. With
// 800 pixels that becomes 600 and 200.
void TFrmVerificar::MuestraAyuda()
{
    const QList<int> tamanos = divisor_->sizes();
    if (tamanos.size() == 2 && tamanos[1] == 0) divisor_->setSizes({tamanos[0] * 3 / 4, tamanos[0] / 4});
    rchGuiaBurros_->setFocus();
}

// Takes effect at the next run. A run in progress keeps the settings it captured.
void TFrmVerificar::CambiaParticion(const QString& tamano, const QString& documentos)
{
    configuracion_.tamanoFicheroPartix = tamano;
    configuracion_.documentosAVerificarPartix = documentos;
    carpetas_.ajustes.tamanoPartix = Texto(tamano);
    carpetas_.ajustes.documentosPartix = Texto(documentos);
}

bool TFrmVerificar::HayCopiaSinGuardar() const
{
    return !ficheroTrabajo_.isEmpty() && CompruebaCopiaSinGuardar(estadoCopia_, HoraDeModificacion(ficheroTrabajo_));
}

// True when there is nothing to lose, when the user discards, or when the copy was saved. A
// cancelled or failed save, Cancel, or closing the question box all return false, and the caller
// stops.
bool TFrmVerificar::ConfirmaDescartarCopia()
{
    if (!HayCopiaSinGuardar()) return true;
    switch (servicios_.preguntaGuardarCopia(
        "La copia corregida de «" + QFileInfo(rutaOriginal_).fileName() +
        "» no se ha guardado y se perderá. ¿Desea guardarla antes de continuar?")) {
    case QMessageBox::Save: return GuardaCopia();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

// Closing is refused during a run, and when the user declines to drop an unsaved corrected copy.
void TFrmVerificar::closeEvent(QCloseEvent* evento)
{
    if (enCurso_ || !ConfirmaDescartarCopia())
        evento->ignore();
    else
        evento->accept();
}

void TFrmVerificar::Informa(const QString& texto, QMessageBox::Icon icono) { servicios_.informa(texto, icono); }

// The last column is always the description, stretched over the remaining width. XML gets five
// columns; the flat norms add Columna before the description, making six.
void TFrmVerificar::AdaptaColumnas(bool esXml)
{
    if (esXml) {
        lstErrores_->setColumnCount(5);
        lstErrores_->setHorizontalHeaderItem(4, new QTableWidgetItem(kCabeceraDescripcion));
    } else {
        lstErrores_->setColumnCount(6);
        lstErrores_->setHorizontalHeaderItem(4, new QTableWidgetItem("Columna"));
        lstErrores_->setHorizontalHeaderItem(5, new QTableWidgetItem(kCabeceraDescripcion));
    }
    const int ultima = lstErrores_->columnCount() - 1;
    lstErrores_->horizontalHeaderItem(ultima)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Columns as wide as their contents in the system's font; the description takes the rest.
    for (int columna = 0; columna < ultima; ++columna)
        lstErrores_->horizontalHeader()->setSectionResizeMode(columna, QHeaderView::ResizeToContents);
    lstErrores_->horizontalHeader()->setSectionResizeMode(ultima, QHeaderView::Stretch);
}

// Signals are blocked so filling fires no selection changes. Sorting is off while rows are set, so
// rows don't move under the index. For XML, column 3 is numeric and column 4 is the description.
// For flat norms, columns 3 and 4 are numeric and column 5 is the description.
void TFrmVerificar::LlenaLista(const std::vector<tHallazgo>& hallazgos, bool esXml)
{
    const QSignalBlocker bloqueo(lstErrores_);
    lstErrores_->setSortingEnabled(false);
    lstErrores_->setRowCount(static_cast<int>(hallazgos.size()));
    for (int fila = 0; fila < lstErrores_->rowCount(); ++fila) {
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        marca->setCheckState(Qt::Unchecked);
        lstErrores_->setItem(fila, 0, marca);
        const std::vector<std::string> subElementos = DevuelveSubElementos(hallazgos[static_cast<std::size_t>(fila)], esXml);
        for (std::size_t i = 0; i < subElementos.size(); ++i) {
            const int columna = static_cast<int>(i) + 1;
            const bool descripcion = i + 1 == subElementos.size();
            auto* celda = Celda(Texto(subElementos[i]), !descripcion && columna >= kColumnaFila);
            celda->setTextAlignment(descripcion ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (descripcion) celda->setToolTip(celda->text());
            lstErrores_->setItem(fila, columna, celda);
        }
    }
    // Sorted by line or record first; a click on a header sorts by that column.
    columnaOrden_ = kColumnaFila;
    lstErrores_->setSortingEnabled(true);
    lstErrores_->sortByColumn(columnaOrden_, Qt::AscendingOrder);
}

// Ctrl+C on the list copies whole selected rows. Every other event goes to the default handling.
bool TFrmVerificar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lstErrores_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Copy)) {
        CopiaFilasSeleccionadas();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Acts only while the list is shown and "Listar error" is enabled. The row is checked directly as
// well, since making an already-current row current emits no selection change.
void TFrmVerificar::AbreEditorEnFila(int fila)
{
    if (btnAbrir_->text() != kListarError || !btnAbrir_->isEnabled()) return;
    lstErrores_->setCurrentCell(fila, kColumnaFila);
    MarcaSoloSeleccionada();
    ActAbrirExecute();
}

// Copies a tab-separated header line, then one line per selected row in view order, skipping the
// check-box column. Two selected rows give three lines, each ending in a newline. With no rows
// selected, the clipboard is left untouched.
void TFrmVerificar::CopiaFilasSeleccionadas()
{
    QList<int> filas;
    for (const QModelIndex& fila : lstErrores_->selectionModel()->selectedRows()) filas << fila.row();
    std::sort(filas.begin(), filas.end());
    QStringList lineas;
    QStringList cabecera;
    for (int columna = 1; columna < lstErrores_->columnCount(); ++columna)
        cabecera << lstErrores_->horizontalHeaderItem(columna)->text();
    lineas << cabecera.join('\t');
    for (const int fila : filas) {
        QStringList celdas;
        for (int columna = 1; columna < lstErrores_->columnCount(); ++columna)
            celdas << (lstErrores_->item(fila, columna) != nullptr ? lstErrores_->item(fila, columna)->text() : QString());
        lineas << celdas.join('\t');
    }
    if (!filas.isEmpty()) QApplication::clipboard()->setText(lineas.join('\n') + '\n');
}

// Checks the current row and unchecks all others. With no current row (-1), every row is
// unchecked.
void TFrmVerificar::MarcaSoloSeleccionada()
{
    const QSignalBlocker bloqueo(lstErrores_);
    const int seleccionada = lstErrores_->currentRow();
    for (int fila = 0; fila < lstErrores_->rowCount(); ++fila)
        if (QTableWidgetItem* marca = lstErrores_->item(fila, 0))
            marca->setCheckState(fila == seleccionada ? Qt::Checked : Qt::Unchecked);
}

// The list's title shows only with the list.
void TFrmVerificar::MuestraInforme(bool informe)
{
    zonaResultado_->setCurrentWidget(informe ? static_cast<QWidget*>(rchInforme_) : lstErrores_);
    lblListaErrores_->setVisible(!informe);
}

// Switches to the view the caption names, then flips both captions. "Abrir" goes with the report
// and "Listar error" with the list.
void TFrmVerificar::ActInformeExecute()
{
    const bool aInforme = btnInforme_->text() == kInforme;
    MuestraInforme(aInforme);
    btnInforme_->setText(aInforme ? kErrores : kInforme);
    btnAbrir_->setText(aInforme ? kAbrir : kListarError);
}

// In the report view, the editor opens the file with no position and the watch disarms, so no
// re-verification follows. In the list view, exactly one row must be checked. Its line (and, for
// flat norms, its column) positions the editor, and the watch is armed only after a successful
// launch.
void TFrmVerificar::ActAbrirExecute()
{
    if (ficheroTrabajo_.isEmpty() || enCurso_) return;
    const tPlantillaEditor plantilla = DevuelvePlantillaEditorAjustes(configuracion_.ficheroAjustes);
    std::optional<std::string> linea;
    std::optional<std::string> columna;
    if (btnAbrir_->text() == kAbrir) {
        vigilancia_.Desarma();
    } else {
        std::vector<int> marcadas;
        for (int fila = 0; fila < lstErrores_->rowCount(); ++fila)
            if (lstErrores_->item(fila, 0) != nullptr && lstErrores_->item(fila, 0)->checkState() == Qt::Checked)
                marcadas.push_back(fila);
        if (const std::string mensaje = DevuelveMensajeSeleccion(static_cast<int>(marcadas.size())); !mensaje.empty()) {
            Informa(Texto(mensaje));
            return;
        }
        // Dots are removed from the line text, so a cell showing "1.234" gives line "1234".
        linea = Texto(lstErrores_->item(marcadas.front(), kColumnaFila)->text().remove('.'));
        if (!procesaRemesaXml_) columna = Texto(lstErrores_->item(marcadas.front(), 4)->text());
    }
    const tOrdenEditor orden = DevuelveOrdenEditor(plantilla, Texto(ficheroTrabajo_), linea, columna);
    QStringList argumentos;
    for (const std::string& argumento : orden.argumentos) argumentos << Texto(argumento);
    const bool lanzado = !orden.programa.empty() && servicios_.lanzaPrograma(Texto(orden.programa), argumentos);
    if (!lanzado) {
        Informa("No se ha podido abrir el editor «" + Texto(orden.programa) +
                    "». Indique otro en la sección [Editor] de " + configuracion_.ficheroAjustes + ".",
                QMessageBox::Warning);
        return;
    }
    if (linea) vigilancia_.Arma();
}

// Polled by the timer. A change to the copy's time since the reference starts a verification of
// the copy in place; the watch then disarms itself.
void TFrmVerificar::RevisaEdicion()
{
    if (enCurso_ || !vigilancia_.Vigila() || ficheroTrabajo_.isEmpty()) return;
    if (vigilancia_.HaCambiado(HoraDeModificacion(ficheroTrabajo_))) Verifica(ficheroTrabajo_);
}

// Writes the norm's message page into the reports folder and opens it with the desktop's browser.
// The next run or the window's destruction empties that folder again.
void TFrmVerificar::ActDocumentacionExecute()
{
    if (normaActual_.isEmpty()) return;
    const std::string norma = Texto(normaActual_);
    const std::string pagina = DevuelvePaginaCatalogo(norma, LeeCatalogoNorma(carpetas_.ajustes.carpetaPub, norma));
    QDir().mkpath(configuracion_.carpetaInformes);
    const QString ruta = QDir(configuracion_.carpetaInformes).filePath("Mensajes de la norma " + normaActual_ + ".html");
    {
        // Written in binary so the page's bytes go out unchanged. The stream state is checked
        // after writing, so a file that failed to open or write is reported.
        std::ofstream salida(Texto(ruta), std::ios::binary | std::ios::trunc);
        salida << pagina;
        if (!salida) {
            Informa("No se ha podido escribir el fichero " + ruta, QMessageBox::Critical);
            return;
        }
    }
    if (!servicios_.abreDocumento(QUrl::fromLocalFile(ruta)))
        Informa("No se ha podido abrir la página " + ruta + " en el navegador.", QMessageBox::Warning);
}

void TFrmVerificar::ActGuardarExecute() { GuardaCopia(); }

// Proposes the user's folder and the chosen name, with the norm's extension as default. Returns
// false on cancel or copy failure. After a save, the stored time is refreshed, so the copy counts
// as unsaved again only once it is edited.
bool TFrmVerificar::GuardaCopia()
{
    if (ficheroTrabajo_.isEmpty() || enCurso_) return false;
    const QString destino = servicios_.eligeDestino("Guardar el fichero corregido",
                                                    QFileInfo(QFileInfo(rutaOriginal_).absolutePath(),
                                                              nombreOriginal_).filePath(),
                                                    Texto(DevuelveExtensionRemesa(Texto(normaActual_))),
                                                    kFiltroRemesas + QString(";;Todos los ficheros (*)"));
    if (destino.isEmpty()) return false;
    if (!CopiaSustituyendo(ficheroTrabajo_, destino)) {
        Informa("No se ha podido guardar el fichero en " + destino, QMessageBox::Critical);
        return false;
    }
    estadoCopia_.guardada = true;
    estadoCopia_.hora = HoraDeModificacion(ficheroTrabajo_);
    MuestraCopiaCorregida();
    return true;
}

// The report to keep is the one the view shows. `about:blank` gives an empty name and nothing
// happens, as does a name missing from the reports folder. A PDF is written by the view in the
// background; any other name gets a plain copy of the HTML.
void TFrmVerificar::ActGuardarInfExecute()
{
    const QString nombre = QFileInfo(rchInforme_->url().toLocalFile()).fileName();
    if (nombre.isEmpty()) return;
    const QString informe = QDir(configuracion_.carpetaInformes).filePath(nombre);
    if (!QFileInfo::exists(informe)) return;
    const QString destino = servicios_.eligeDestino("Guardar el informe", nombre, "html",
                                                    "Página HTML (*.html);;Documento PDF (*.pdf)");
    if (destino.isEmpty()) return;
    if (destino.endsWith(".pdf", Qt::CaseInsensitive)) {
        // Written by the browser, in the background; the answer comes with pdfPrintingFinished.
        rchInforme_->printToPdf(destino, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15)));
        return;
    }
    if (!CopiaSustituyendo(informe, destino))
        Informa("No se ha podido guardar el informe en " + destino, QMessageBox::Critical);
}

// Every page change in the report view goes through here.
void TFrmVerificar::MuestraUrl(const QUrl& url) { rchInforme_->setUrl(url); }
