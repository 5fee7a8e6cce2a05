/*
 * Shows the release notes file from the documentation folder in a read-only text box, read whole
 * as UTF-8. Launch reads the file first and builds the window only when the file opens.
 */
#include "desktop/shell/TfrmVersiones.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

bool TfrmVersiones::Launch(const tValoresArranque& valores, QWidget* padre)
{
    const QString ruta = valores.carpetaDocumentacion + "versiones.txt";
    QFile fichero(ruta);
    // A missing or unreadable file gets an error naming its full path, and Launch returns false.
    if (!fichero.open(QIODevice::ReadOnly)) {
        QMessageBox::critical(padre, QStringLiteral("Zentoria"), "No se puede abrir el fichero " + ruta);
        return false;
    }
    TfrmVersiones ventana(QString::fromUtf8(fichero.readAll()), padre);
    return ventana.exec() == QDialog::Accepted;
}

TfrmVersiones::TfrmVersiones(const QString& notas, QWidget* padre) : QDialog(padre)
{
    setObjectName("TfrmVersiones");
    setWindowTitle("Control de versiones");
    auto* reditVersiones = new QPlainTextEdit(notas);
    reditVersiones->setObjectName("reditVersiones");
    reditVersiones->setReadOnly(true);
    // There is only an OK button, wired to accept, so Launch returns true unless the window is
    // closed another way.
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(reditVersiones);
    principal->addWidget(botones);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    resize(720, 520);
}
