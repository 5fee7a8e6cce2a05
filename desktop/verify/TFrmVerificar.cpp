#include "desktop/verify/TFrmVerificar.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextEdit>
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

constexpr const char* kInforme = "Informe";
constexpr const char* kErrores = "Errores";
constexpr const char* kListarError = "Listar Error";
constexpr const char* kAbrir = "Abrir";
constexpr const char* kCabeceraDescripcion =
    "Descripción (Para mayor detalle pulse [Documentación] y busque el número de aviso)";
constexpr int kColumnaFila = 3;
// How often the editor watch looks at the working copy while it is armed.
constexpr int kPeriodoVigilanciaMs = 500;

// The help text under the list; lines 20 and 21 describe the generated
// message catalogue that "Documentación" opens.
const char* const kGuiaBurros[] = {
    "ESTA ES UNA HERRAMIENTA DE VALIDACIÓN CON EFECTO MERAMENTE INFORMATIVO. LA ENTIDAD RECEPTORA, EN BASE A LA "
    "NORMATIVA,",
    "PUEDE HABER APLICADO OTROS CONTROLES NO CONTEMPLADOS POR ESTA APLICACIÓN.",
    "",
    "Compruebe la validez de un fichero de remesas, ya sea de adeudos o de abonos, conforme a los estándares SEPA plano "
    "ó XML.",
    "",
    " - [Verificar] abre el explorador para elegir el fichero a validar.",
    " - Si el fichero es correcto aparecerá directamente un [Informe] con un resumen de los datos más relevantes de la "
    "remesa validada.",
    " - Si el fichero tiene incidencias, se mostrará una lista con los [Errores] detectados. En cada incidencia una (E) "
    "o una (A) indicarán si es un Error o un Aviso.",
    "   Si el mensaje de la incidencia fuese muy largo y no se mostrase entero en la lista,vaya al [Informe] para ver su "
    "redacción completa. ",
    "   El botón [Errores / Informe] cambia de nombre en función de que nos encontremos en dicho menú o en    su "
    "contrario.",
    "  - El validador es capaz de solventar una amplia gama de errores graves en la sintaxis XML. Si el fichero tuviera "
    "alguno de estos problemas, se avisará que el",
    "   fichero ha sido AJUSTADO y posteriormente validado. El fichero AJUSTADO y validado no es el mismo que el fichero "
    "procesado y deberá",
    "   salvarlo usando [Guardar Fichero].",
    "   Para un informe detallado de los problemas de AJUSTE resueltos consulte el [Informe]. Los problemas de AJUSTE no "
    "resueltos se informan en el",
    "   Listado de Errores dado que impiden la correcta verificación del fichero.",
    " - Marque un aviso del Listado de Errores y pulse [Listar Error] para editar el fichero. El cursor se situará en la "
    "línea (XML) o en la línea y en la columna (plano) ",
    "   donde se encuentre la incidencia seleccionada. Si modifica el fichero y guarda el cambio, ZENTORIA volverá a "
    "verificar el fichero automáticamente.",
    " - Puede utilizar el botón [Abrir] para editar el fichero tanto si es correcto como si es erróneo. El fichero "
    "modificado no se validará automáticamente. ",
    "   Para verificar el fichero modificado pulse [Guardar Fichero] y a continuación [Verificar].",
    " - [Documentación] abre una página con todos los mensajes de la norma del fichero verificado: número de aviso, "
    "gravedad y descripción, agrupados por registro o parte del mensaje.",
    "   Consulte esta página en caso de que necesite más ayuda a la hora de corregir un fallo o interpretar un mensaje "
    "de incidencia.",
    " - [Guardar Informe] permite salvar una copia del informe de verificación.",
};

std::string Texto(const QString& texto) { return texto.toStdString(); }
QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

QPushButton* BotonEnlace(const QString& nombre, const QString& titulo)
{
    auto* boton = new QPushButton(titulo);
    boton->setObjectName(nombre);
    boton->setCursor(Qt::PointingHandCursor);
    boton->setFlat(true);
    return boton;
}

// Copies origen onto destino, replacing it; failures are ignored, as the
// window has nothing to add.
void CopiaSustituyendo(const QString& origen, const QString& destino)
{
    if (origen == destino) return;
    QFile::remove(destino);
    QFile::copy(origen, destino);
}

std::optional<fs::file_time_type> HoraDeModificacion(const QString& ruta)
{
    std::error_code ec;
    const fs::file_time_type hora = fs::last_write_time(fs::path(Texto(ruta)), ec);
    if (ec) return std::nullopt;
    return hora;
}

} // namespace

tServiciosVerificar DevuelveServiciosReales(tLlamadaMotor motor)
{
    tServiciosVerificar servicios;
    servicios.eligeFichero = [] { return QFileDialog::getOpenFileName(QApplication::activeWindow()); };
    servicios.eligeDestino = [](const QString& titulo, const QString& propuesto, const QString& extension,
                                const QString& filtro) {
        QFileDialog dialogo(QApplication::activeWindow(), titulo, propuesto, filtro);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(extension);
        dialogo.selectFile(propuesto);
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().front()
                                                                                         : QString();
    };
    servicios.preguntaSiNo = [](const QString& titulo, const QString& texto) {
        return QMessageBox::warning(QApplication::activeWindow(), titulo, texto, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    servicios.informa = [](const QString& texto) {
        QMessageBox::information(QApplication::activeWindow(), "Zentoria", texto);
    };
    servicios.lanzaPrograma = [](const QString& programa, const QStringList& argumentos) {
        return QProcess::startDetached(programa, argumentos);
    };
    servicios.abreDocumento = [](const QUrl& documento) { return QDesktopServices::openUrl(documento); };
    servicios.motor = std::move(motor);
    return servicios;
}

void VaciaCarpeta(const QString& carpeta)
{
    // Qt 6.4 trashes into the current folder when the user's data folder is missing.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QDir dir(carpeta);
    for (const QFileInfo& fichero : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile trasto(fichero.absoluteFilePath());
        if (!trasto.moveToTrash()) QFile::remove(fichero.absoluteFilePath());
    }
}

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
    connect(&motorEnCurso_, &QFutureWatcher<tResultadoVerificacion>::finished, this, &TFrmVerificar::AlTerminar);

    vigilante_ = new QTimer(this);
    vigilante_->setInterval(kPeriodoVigilanciaMs);
    connect(vigilante_, &QTimer::timeout, this, &TFrmVerificar::RevisaEdicion);
    vigilante_->start();
}

TFrmVerificar::~TFrmVerificar()
{
    // The engine call holds this frame's folders; let it end first.
    motorEnCurso_.waitForFinished();
}

void TFrmVerificar::CreaControles()
{
    lblVerificador_ = new QLabel("Verificador de remesas ");
    lblVerificador_->setObjectName("lblVerificador");
    lblVerificador_->setStyleSheet("font-size: 16px; font-weight: bold; color: #B50030;");

    auto* lblFichero = new QLabel("Nombre del fichero a validar");
    edtFichero_ = new QLineEdit;
    edtFichero_->setObjectName("edtFichero");
    edtFichero_->setReadOnly(true);
    edtFichero_->setMaxLength(200);

    btnVerifica_ = BotonEnlace("btnVerifica", "Verificar");
    btnInforme_ = BotonEnlace("btnInforme", kInforme);
    btnAbrir_ = BotonEnlace("btnAbrir", kListarError);
    btnDocumentacion_ = BotonEnlace("btnDocumentacion", "Documentación");
    btnGuardar_ = BotonEnlace("btnGuardar", "Guardar Fichero");
    btnGuardarInforme_ = BotonEnlace("btnGuardarInforme", "Guardar Informe");
    btnDocumentacion_->setVisible(false);
    connect(btnVerifica_, &QPushButton::clicked, this, &TFrmVerificar::ActVerificarExecute);
    connect(btnInforme_, &QPushButton::clicked, this, &TFrmVerificar::ActInformeExecute);
    connect(btnAbrir_, &QPushButton::clicked, this, &TFrmVerificar::ActAbrirExecute);
    connect(btnDocumentacion_, &QPushButton::clicked, this, &TFrmVerificar::ActDocumentacionExecute);
    connect(btnGuardar_, &QPushButton::clicked, this, &TFrmVerificar::ActGuardarExecute);
    connect(btnGuardarInforme_, &QPushButton::clicked, this, &TFrmVerificar::ActGuardarInfExecute);

    lblListaErrores_ = new QLabel("Listado de incidencias: Errores/Avisos");
    lblListaErrores_->setObjectName("lblListaErrores");
    lblListaErrores_->setStyleSheet("font-weight: bold;");

    lstErrores_ = new QTableWidget(0, 5);
    lstErrores_->setObjectName("lstErrores");
    lstErrores_->setShowGrid(true);
    lstErrores_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstErrores_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstErrores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstErrores_->verticalHeader()->setVisible(false);
    lstErrores_->horizontalHeader()->setSectionsClickable(false);
    lstErrores_->setHorizontalHeaderLabels({"", "Inc.", "Aviso", "Fila", kCabeceraDescripcion});
    lstErrores_->horizontalHeaderItem(4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lstErrores_->setColumnWidth(0, 25);
    lstErrores_->setColumnWidth(1, 40);
    lstErrores_->setColumnWidth(2, 60);
    lstErrores_->setColumnWidth(3, 72);
    lstErrores_->horizontalHeader()->setStretchLastSection(true);
    connect(lstErrores_, &QTableWidget::itemSelectionChanged, this, &TFrmVerificar::MarcaSoloSeleccionada);

    rchInforme_ = new QWebEngineView;
    rchInforme_->setObjectName("rchInforme");
    // The page is built from the user's file: no script runs in it.
    rchInforme_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    rchInforme_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    rchInforme_->setUrl(QUrl("about:blank"));

    zonaResultado_ = new QStackedWidget;
    zonaResultado_->addWidget(lstErrores_);
    zonaResultado_->addWidget(rchInforme_);

    rchGuiaBurros_ = new QTextEdit;
    rchGuiaBurros_->setObjectName("rchGuiaBurros");
    rchGuiaBurros_->setReadOnly(true);
    rchGuiaBurros_->setLineWrapMode(QTextEdit::WidgetWidth);
    rchGuiaBurros_->setStyleSheet("QTextEdit { background-color: #F0F0F0; border: none; font-size: 11px; }");
    QStringList guia;
    for (const char* linea : kGuiaBurros) guia << QString::fromUtf8(linea);
    rchGuiaBurros_->setPlainText(guia.join('\n'));
    rchGuiaBurros_->setFixedHeight(170);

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
    disposicion->addWidget(lblListaErrores_);
    disposicion->addWidget(zonaResultado_, 1);
    disposicion->addWidget(rchGuiaBurros_);

    setStyleSheet("QPushButton[flat=\"true\"] { color: #1F4E9A; text-decoration: underline; padding: 4px 8px; "
                  "border: none; }"
                  "QPushButton[flat=\"true\"]:hover { color: #B50030; }"
                  "QPushButton[flat=\"true\"]:disabled { color: #A0A0A0; }");
}

void TFrmVerificar::ActVerificarExecute()
{
    if (enCurso_) return;
    procesaRemesaXml_ = false;
    const QString ruta = servicios_.eligeFichero();
    if (ruta.isEmpty()) return;
    VaciaCarpeta(configuracion_.carpetaTemp);
    MuestraUrl(QUrl("about:blank"));

    const tAvisosTamano avisos = [&] {
        const QFileInfo fichero(ruta);
        return DevuelveAvisosTamano(static_cast<std::uintmax_t>(fichero.size()), carpetas_.ajustes.tamanoPartix);
    }();
    if (!QFileInfo(ruta).isReadable()) {
        servicios_.informa("No se puede leer el fichero " + ruta);
        return;
    }
    if (avisos.preguntaContinuar &&
        !servicios_.preguntaSiNo("ATENCIÓN", "El fichero seleccionado tiene un tamaño mayor de 20MB. Si lo procesa "
                                             "puede tener problemas de memoria. ¿Desea continuar?"))
        return;
    if (avisos.avisoLento)
        servicios_.informa("El fichero seleccionado tiene un tamaño mayor de 1.5MB. Puede tardar varios minutos en "
                           "procesar");
    Verifica(ruta);
}

void TFrmVerificar::Verifica(const QString& ruta)
{
    if (enCurso_) return;
    enCurso_ = true;
    vigilancia_.NuevaReferencia();
    nombreOriginal_.clear();
    normaActual_.clear();
    columnaOrden_ = 0;
    lstErrores_->setRowCount(0);
    MuestraUrl(QUrl("about:blank"));
    VaciaCarpeta(configuracion_.carpetaInformes);

    edtFichero_->setText(ruta.toUpper());
    copiaEnCurso_ = PreparaCopia(fs::path(Texto(ruta)), carpetas_);
    const tCopiaPreparada& copia = copiaEnCurso_;
    nombreOriginal_ = Texto(copia.nombreOriginal);
    ficheroTrabajo_ = Texto(copia.ficheroTrabajo.string());

    const bool esXml = copia.identificada.norma.starts_with('U');
    procesaRemesaXml_ = esXml;
    frmInfoProceso_->esXml = esXml;
    frmInfoProceso_->superaTamanoPartix = SuperaTamanoPartix(copia.tamano, carpetas_.ajustes.tamanoPartix);
    // A large XML file is verified in parts, which give no lines to open the editor at.
    btnAbrir_->setEnabled(!(esXml && frmInfoProceso_->superaTamanoPartix));
    if (copia.identificada.norma != "DESC") {
        normaActual_ = Texto(copia.identificada.norma);
        btnDocumentacion_->setVisible(true);
    }
    // Modal: the user waits, while the window stays painted.
    frmInfoProceso_->lanzaVentanaEsperar();
    motorEnCurso_.setFuture(QtConcurrent::run(
        [copia, carpetas = carpetas_, motor = servicios_.motor] { return VerificaCopiaPreparada(copia, carpetas, motor); }));
}

void TFrmVerificar::AlTerminar()
{
    const tResultadoVerificacion resultado = motorEnCurso_.result();
    const tCopiaPreparada& copia = copiaEnCurso_;
    const bool conocida = resultado.veredicto != tVeredicto::NormaDesconocida;
    if (conocida) {
        MuestraUrl(QUrl::fromLocalFile(
            Texto(DevuelveInformeGuardado(carpetas_, copia.nombreOriginal).string())));
        if (resultado.veredicto != tVeredicto::Correcta) {
            AdaptaColumnas(procesaRemesaXml_);
            LlenaLista(resultado.hallazgos, procesaRemesaXml_);
        }
    }
    VaciaCarpeta(configuracion_.carpetaSalida);
    frmInfoProceso_->CierraVentanaEsperar();
    enCurso_ = false;

    if (resultado.veredicto == tVeredicto::Correcta) {
        btnInforme_->setText(kInforme);
        ActInformeExecute();
    } else if (conocida) {
        btnInforme_->setText(kErrores);
        ActInformeExecute();
    }
    emit verificacionTerminada();
    servicios_.informa(Texto(DevuelveMensajeVeredicto(resultado)));
}

void TFrmVerificar::AdaptaColumnas(bool esXml)
{
    if (esXml) {
        lstErrores_->setColumnCount(5);
        lstErrores_->setHorizontalHeaderItem(4, new QTableWidgetItem(kCabeceraDescripcion));
    } else {
        lstErrores_->setColumnCount(6);
        lstErrores_->setHorizontalHeaderItem(4, new QTableWidgetItem("Columna"));
        lstErrores_->setHorizontalHeaderItem(5, new QTableWidgetItem(kCabeceraDescripcion));
        lstErrores_->setColumnWidth(4, 72);
    }
    lstErrores_->horizontalHeaderItem(lstErrores_->columnCount() - 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TFrmVerificar::LlenaLista(const std::vector<tHallazgo>& hallazgos, bool esXml)
{
    const QSignalBlocker bloqueo(lstErrores_);
    lstErrores_->setRowCount(static_cast<int>(hallazgos.size()));
    for (int fila = 0; fila < lstErrores_->rowCount(); ++fila) {
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        marca->setCheckState(Qt::Unchecked);
        lstErrores_->setItem(fila, 0, marca);
        const std::vector<std::string> subElementos = DevuelveSubElementos(hallazgos[static_cast<std::size_t>(fila)], esXml);
        for (std::size_t i = 0; i < subElementos.size(); ++i) {
            auto* celda = new QTableWidgetItem(Texto(subElementos[i]));
            const bool descripcion = i + 1 == subElementos.size();
            celda->setTextAlignment(descripcion ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (descripcion) celda->setToolTip(celda->text());
            lstErrores_->setItem(fila, static_cast<int>(i) + 1, celda);
        }
    }
    // The findings come sorted by line or record, as the "Fila" column orders them.
    columnaOrden_ = kColumnaFila;
}

void TFrmVerificar::MarcaSoloSeleccionada()
{
    const QSignalBlocker bloqueo(lstErrores_);
    const int seleccionada = lstErrores_->currentRow();
    for (int fila = 0; fila < lstErrores_->rowCount(); ++fila)
        if (QTableWidgetItem* marca = lstErrores_->item(fila, 0))
            marca->setCheckState(fila == seleccionada ? Qt::Checked : Qt::Unchecked);
}

void TFrmVerificar::MuestraInforme(bool informe)
{
    zonaResultado_->setCurrentWidget(informe ? static_cast<QWidget*>(rchInforme_) : lstErrores_);
    lblListaErrores_->setVisible(!informe);
}

void TFrmVerificar::ActInformeExecute()
{
    const bool aInforme = btnInforme_->text() == kInforme;
    MuestraInforme(aInforme);
    btnInforme_->setText(aInforme ? kErrores : kInforme);
    btnAbrir_->setText(aInforme ? kAbrir : kListarError);
}

tPlantillaEditor TFrmVerificar::DevuelvePlantillaEditor() const
{
    QSettings ajustes(configuracion_.ficheroAjustes, QSettings::IniFormat);
    tPlantillaEditor plantilla = DevuelvePlantillaEditorPorDefecto(
        std::getenv("VISUAL"), std::getenv("EDITOR"),
        [](const std::string& programa) { return !QStandardPaths::findExecutable(Texto(programa)).isEmpty(); });
    plantilla.programa = Texto(ajustes.value("Editor/Programa", Texto(plantilla.programa)).toString());
    plantilla.argumentosPosicion =
        Texto(ajustes.value("Editor/ArgumentosPosicion", Texto(plantilla.argumentosPosicion)).toString());
    plantilla.argumentosAbrir = Texto(ajustes.value("Editor/ArgumentosAbrir", Texto(plantilla.argumentosAbrir)).toString());
    return plantilla;
}

void TFrmVerificar::ActAbrirExecute()
{
    if (ficheroTrabajo_.isEmpty() || enCurso_) return;
    const tPlantillaEditor plantilla = DevuelvePlantillaEditor();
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
            servicios_.informa(Texto(mensaje));
            return;
        }
        linea = Texto(lstErrores_->item(marcadas.front(), kColumnaFila)->text().remove('.'));
        if (!procesaRemesaXml_) columna = Texto(lstErrores_->item(marcadas.front(), 4)->text());
    }
    const tOrdenEditor orden = DevuelveOrdenEditor(plantilla, Texto(ficheroTrabajo_), linea, columna);
    QStringList argumentos;
    for (const std::string& argumento : orden.argumentos) argumentos << Texto(argumento);
    const bool lanzado = servicios_.lanzaPrograma(Texto(orden.programa), argumentos);
    if (!lanzado) {
        servicios_.informa("No se puede abrir el editor " + Texto(orden.programa) +
                           ". Indique otro en [Editor] de " + configuracion_.ficheroAjustes);
        return;
    }
    if (linea) vigilancia_.Arma();
}

void TFrmVerificar::RevisaEdicion()
{
    if (enCurso_ || !vigilancia_.Vigila() || ficheroTrabajo_.isEmpty()) return;
    if (vigilancia_.HaCambiado(HoraDeModificacion(ficheroTrabajo_))) Verifica(ficheroTrabajo_);
}

void TFrmVerificar::ActDocumentacionExecute()
{
    if (normaActual_.isEmpty()) return;
    const std::string norma = Texto(normaActual_);
    const std::string pagina = DevuelvePaginaCatalogo(norma, LeeCatalogoNorma(carpetas_.ajustes.carpetaPub, norma));
    QDir().mkpath(configuracion_.carpetaInformes);
    const QString ruta = QDir(configuracion_.carpetaInformes).filePath("Mensajes de la norma " + normaActual_ + ".html");
    {
        std::ofstream salida(Texto(ruta), std::ios::binary | std::ios::trunc);
        salida << pagina;
        if (!salida) {
            servicios_.informa("No se encuentra el fichero " + ruta);
            return;
        }
    }
    servicios_.abreDocumento(QUrl::fromLocalFile(ruta));
}

void TFrmVerificar::ActGuardarExecute()
{
    if (ficheroTrabajo_.isEmpty()) return;
    const QString destino = servicios_.eligeDestino("Selecciona el fichero de destino para guardar la remesa",
                                                    nombreOriginal_, Texto(DevuelveExtensionRemesa(Texto(normaActual_))),
                                                    QString());
    if (!destino.isEmpty()) CopiaSustituyendo(ficheroTrabajo_, destino);
}

void TFrmVerificar::ActGuardarInfExecute()
{
    const QString nombre = QFileInfo(rchInforme_->url().toLocalFile()).fileName();
    if (nombre.isEmpty()) return;
    const QString informe = QDir(configuracion_.carpetaInformes).filePath(nombre);
    if (!QFileInfo::exists(informe)) return;
    const QString destino = servicios_.eligeDestino(QString(), nombre, "html", "HTML files (*.html)");
    if (!destino.isEmpty()) CopiaSustituyendo(informe, destino);
}

void TFrmVerificar::MuestraUrl(const QUrl& url) { rchInforme_->setUrl(url); }
