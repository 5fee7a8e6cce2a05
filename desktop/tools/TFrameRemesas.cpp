/*
 * Offers two groups, AEB file identification and AEB file adjustment, laid out with the help text.
 * Both handlers ask for a file through the injected dialogos_, so tests can replace the system
 * dialogs. Identification shows the name of the norm that IdentificaFichero recognises. Adjustment
 * identifies the file first and refuses files with no known norm. It then asks where to save and
 * passes the norm's record length, source and destination to AjustaFichero, showing success or
 * failure.
 */
#include "desktop/tools/TFrameRemesas.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/tools/Ajuste.h"
#include "desktop/tools/Controles.h"

namespace {

const char* const kAyuda = R"(<p>La <b>identificación</b> reconoce, por sus dos primeras líneas, la norma AEB de un fichero plano:</p>
<ul>
<li>Adeudos: 19, 19AxoV, 19Dev, 1914, 1914CCL, 1914REJ, 1914DEV, 1944, 1944CCL, 1944REJ y 1944DEV.</li>
<li>Abonos: 34, 3401, 341, 3411, 3412 y 3414.</li>
<li>Otros: 32, 57, 58, 60, 63, 67 y 68.</li>
</ul>
<p>El <b>ajuste</b> escribe una copia del fichero en la que cada registro tiene la longitud de su norma y termina en CR LF; los caracteres de control que bloquean la lectura (NUL) se cambian por blancos. El fichero original no se modifica.</p>)";

} // namespace

tDialogosFichero DialogosDelSistema()
{
    // Qt's static file dialogs return an empty string when cancelled, which the handlers treat as
    // doing nothing. The save dialog gets no caption and the proposed name as its starting path.
    return {[](QWidget* padre) { return QFileDialog::getOpenFileName(padre); },
            [](QWidget* padre, const QString& propuesto) { return QFileDialog::getSaveFileName(padre, {}, propuesto); }};
}

TFrameRemesas::TFrameRemesas(QWidget* padre, tDialogosFichero dialogos) : QWidget(padre), dialogos_(std::move(dialogos))
{
    setObjectName("TFrameRemesas");
    auto* identificacion = new QGroupBox(QStringLiteral("Identificación de fichero normativo AEB"));
    auto* rejillaId = new QGridLayout(identificacion);
    edtFichero = AnadeCampo(rejillaId, 0, 0, "Nombre del fichero a identificar", "edtFichero", 200, true);
    auto* btnIdentificador = CreaBoton("Identificar fichero", "btnIdentificador");
    rejillaId->addLayout(FilaDeBotones({btnIdentificador}), 2, 0);

    auto* ajuste = new QGroupBox(QStringLiteral("Ajuste de ficheros a la normativa AEB"));
    auto* rejillaAjuste = new QGridLayout(ajuste);
    edtajuste = AnadeCampo(rejillaAjuste, 0, 0, "Nombre del fichero a ajustar", "edtajuste", 200, true);
    auto* btnAjustar = CreaBoton("Ajustar fichero", "btnAjustar");
    rejillaAjuste->addLayout(FilaDeBotones({btnAjustar}), 2, 0);

    DisponSeccionesYAyuda(this, {identificacion, ajuste}, kAyuda);

    connect(btnIdentificador, &QPushButton::clicked, this, &TFrameRemesas::btnIdentificadorClick);
    connect(btnAjustar, &QPushButton::clicked, this, &TFrameRemesas::btnAjustarClick);
}

void TFrameRemesas::btnIdentificadorClick()
{
    const QString fichero = dialogos_.abrir(this);
    // A cancelled dialog leaves the field and everything else unchanged.
    if (fichero.isEmpty()) return;
    edtFichero->setText(fichero);
    // The norm name comes as std::string and is shown as the whole message.
    MuestraMensaje(this, QString::fromStdString(IdentificaFichero(fichero).nombre));
}

void TFrameRemesas::btnAjustarClick()
{
    const QString fichero = dialogos_.abrir(this);
    if (fichero.isEmpty()) return;
    edtajuste->setText(fichero);
    // Identified once, and both the length and the name come from this result.
    const tNormaAEB norma = IdentificaFichero(fichero);
    // A length of zero is how an unknown norm shows up here, and AjustaFichero is then never
    // called.
    if (norma.longitud == 0) {
        MuestraMensaje(this, QStringLiteral("El fichero no se ha podido ajustar: no es de ninguna norma conocida."));
        return;
    }
    // The suffix is appended to the full path, so "/tmp/r.txt" is proposed as
    // "/tmp/r.txt(Ajustado)".
    const QString salida = dialogos_.guardar(this, fichero + "(Ajustado)");
    // Cancelling the save dialog ends the adjustment silently, after the field already shows the
    // source file.
    if (salida.isEmpty()) return;
    // AjustaFichero only reports success or failure, which picks between the two messages.
    MuestraMensaje(this, AjustaFichero(norma.longitud, fichero, salida)
                             ? "Fichero de la norma «" + QString::fromStdString(norma.nombre) + "» ajustado correctamente."
                             : QStringLiteral("El fichero no se ha podido ajustar."));
}
