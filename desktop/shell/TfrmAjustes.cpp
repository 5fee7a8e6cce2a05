/*
 * Edits the settings file through a modal form instead of by hand: an external editor command with
 * its two argument templates, and the two split settings for large XML files. The constructor
 * fills the fields from the file. Launch runs the dialog and calls Guarda only on Save, and Guarda
 * writes every field back through QSettings in INI format. The split values use the same keys as
 * LeeAjustesParticion, so a later call to it picks up what was saved.
 */
#include "desktop/shell/TfrmAjustes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "desktop/shell/ValoresArranque.h"
#include "desktop/verify/TFrmVerificar.h"

namespace {

QLineEdit* Campo(const char* nombre, const QString& valor)
{
    auto* campo = new QLineEdit(valor);
    campo->setObjectName(nombre);
    // The field is wide enough for about 40 average characters, to fit command lines and argument
    // templates.
    campo->setMinimumWidth(campo->fontMetrics().averageCharWidth() * 40);
    return campo;
}

QSpinBox* Numero(const char* nombre, int minimo, int maximo, const QString& valor)
{
    auto* numero = new QSpinBox;
    numero->setObjectName(nombre);
    numero->setRange(minimo, maximo);
    // Unreadable text becomes 0 through toInt and is then clamped into range: "abc" gives the
    // minimum 1 for the operations box, and "250000" gives 100000 for the size box.
    numero->setValue(qBound(minimo, valor.trimmed().toInt(), maximo));
    return numero;
}

} // namespace

bool TfrmAjustes::Launch(const QString& ficheroAjustes, QWidget* padre)
{
    TfrmAjustes dialogo(ficheroAjustes, padre);
    // Cancelling or closing the window leaves the settings file untouched.
    if (dialogo.exec() != QDialog::Accepted) return false;
    dialogo.Guarda();
    return true;
}

TfrmAjustes::TfrmAjustes(const QString& ficheroAjustes, QWidget* padre) : QDialog(padre), ficheroAjustes_(ficheroAjustes)
{
    setObjectName("TfrmAjustes");
    setWindowTitle("Ajustes");
    const tPlantillaEditor editor = DevuelvePlantillaEditorAjustes(ficheroAjustes);
    const QSettings ajustes(ficheroAjustes, QSettings::IniFormat);

    auto* grupoEditor = new QGroupBox("Editor de texto");
    auto* formaEditor = new QFormLayout(grupoEditor);
    edtPrograma_ = Campo("edtPrograma", QString::fromStdString(editor.programa));
    edtArgumentosPosicion_ = Campo("edtArgumentosPosicion", QString::fromStdString(editor.argumentosPosicion));
    edtArgumentosAbrir_ = Campo("edtArgumentosAbrir", QString::fromStdString(editor.argumentosAbrir));
    formaEditor->addRow("Orden del editor:", edtPrograma_);
    formaEditor->addRow("Argumentos para abrir en una incidencia:", edtArgumentosPosicion_);
    formaEditor->addRow("Argumentos para abrir el fichero:", edtArgumentosAbrir_);
    auto* notaEditor = new QLabel("La orden y los argumentos se separan en palabras como en una terminal (use comillas "
                                  "para los espacios). En los argumentos, {fichero}, {linea} y {columna} se sustituyen "
                                  "por el fichero y la posición de la incidencia.");
    notaEditor->setWordWrap(true);
    formaEditor->addRow(notaEditor);

    auto* grupoParticion = new QGroupBox("Ficheros XML grandes");
    auto* formaParticion = new QFormLayout(grupoParticion);
    // These are the same defaults, "0" and "1000", that LeeAjustesParticion uses when the keys are
    // missing.
    spnTamanoPartix_ = Numero("spnTamanoPartix", 0, 100000, ajustes.value(kClaveTamanoPartix, "0").toString());
    spnTamanoPartix_->setSuffix(" MB");
    // This text is shown instead of "0 MB" at the minimum, because 0 means files are never split.
    spnTamanoPartix_->setSpecialValueText("No partir nunca");
    spnDocumentosPartix_ = Numero("spnDocumentosPartix", 1, 10000000, ajustes.value(kClaveDocumentosPartix, "1000").toString());
    formaParticion->addRow("Partir los ficheros XML de más de:", spnTamanoPartix_);
    formaParticion->addRow("Operaciones como máximo en cada parte:", spnDocumentosPartix_);
    auto* notaParticion = new QLabel("Un fichero partido se verifica por partes: el informe no indica la línea de cada "
                                     "incidencia.");
    notaParticion->setWordWrap(true);
    formaParticion->addRow(notaParticion);

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(grupoEditor);
    principal->addWidget(grupoParticion);
    principal->addStretch();
    principal->addWidget(botones);
}

void TfrmAjustes::Guarda()
{
    QSettings ajustes(ficheroAjustes_, QSettings::IniFormat);
    // Editor values are trimmed before saving, so stray spaces typed around a command or template
    // are not stored.
    ajustes.setValue("Editor/Programa", edtPrograma_->text().trimmed());
    ajustes.setValue("Editor/ArgumentosPosicion", edtArgumentosPosicion_->text().trimmed());
    ajustes.setValue("Editor/ArgumentosAbrir", edtArgumentosAbrir_->text().trimmed());
    // Numbers are stored as text, matching how the start-up values read them back with toString.
    ajustes.setValue(kClaveTamanoPartix, QString::number(spnTamanoPartix_->value()));
    ajustes.setValue(kClaveDocumentosPartix, QString::number(spnDocumentosPartix_->value()));
}
