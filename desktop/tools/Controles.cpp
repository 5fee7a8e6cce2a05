/*
 * Builds the widgets and behaviour the calculator frames share. Fields, captions, buttons and
 * button rows are created without a parent and are reparented once they sit in a layout on a
 * widget. The key filter starts out as a child of its field and the help panel as a child of its
 * frame.
 */
#include "desktop/tools/Controles.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "desktop/tools/LimpiezaTexto.h"

QLineEdit* AnadeCampo(QGridLayout* rejilla, int fila, int columna, const QString& titulo, const char* nombre,
                      int maxLength, bool soloLectura, int columnas)
{
    auto* etiqueta = new QLabel(titulo);
    auto* campo = new QLineEdit;
    campo->setObjectName(nombre);
    // Zero or less keeps Qt's default maximum.
    if (maxLength > 0) campo->setMaxLength(maxLength);
    campo->setReadOnly(soloLectura);
    // A result, not a field to type in: set apart with the palette's own shade.
    if (soloLectura) campo->setStyleSheet("QLineEdit { background: palette(alternate-base); }");
    etiqueta->setBuddy(campo);
    rejilla->addWidget(etiqueta, fila, columna, 1, columnas);
    // The caption takes row fila and the field row fila + 1, so callers step rows by two.
    rejilla->addWidget(campo, fila + 1, columna, 1, columnas);
    return campo;
}

QPushButton* CreaBoton(const QString& texto, const char* nombre)
{
    auto* boton = new QPushButton(texto);
    boton->setObjectName(nombre);
    return boton;
}

QHBoxLayout* FilaDeBotones(std::initializer_list<QPushButton*> botones)
{
    auto* fila = new QHBoxLayout;
    for (QPushButton* b : botones) fila->addWidget(b);
    fila->addStretch();
    return fila;
}

// As a child of the field, the filter is deleted with it, so callers need not keep the pointer.
TFiltroDigitos::TFiltroDigitos(QLineEdit* campo, bool primeroLibre, int posicionLibre)
    : QObject(campo), primeroLibre_(primeroLibre), posicionLibre_(posicionLibre)
{
    campo->installEventFilter(this);
}

bool TFiltroDigitos::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only key presses are filtered; releases and other events pass, which leaves the frames' own
    // release filters working.
    if (evento->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* campo = static_cast<QLineEdit*>(objeto);
    const QString texto = tecla->text();
    // Keys without a printable character (arrows, Enter, backspace) and the shortcuts pass.
    if (texto.size() != 1 || !texto[0].isPrint() || (tecla->modifiers() & Qt::ControlModifier)) return false;
    if (primeroLibre_ && campo->text().isEmpty()) return false;
    // Both tests must hold: with posicionLibre 4, a key is free when the field holds 4 characters
    // and the cursor is after them; the default -1 never matches.
    if (campo->text().size() == posicionLibre_ && campo->cursorPosition() == posicionLibre_) return false;
    const auto admitido = FiltraCaracterDigito(texto[0]);
    if (admitido == texto[0]) return false;
    // Swallowed, or typed as another character ("." as ",").
    if (admitido) campo->insert(QString(*admitido));
    // Returning true swallows the original key; a "." has already been inserted as ",".
    return true;
}

void MuestraMensaje(QWidget* padre, const QString& texto)
{
    QMessageBox caja(QMessageBox::Information, QStringLiteral("Zentoria"), texto, QMessageBox::Ok, padre);
    // exec blocks until the box is closed.
    caja.exec();
}

void CopiaAlPortapapeles(const QString& texto) { QApplication::clipboard()->setText(texto); }

void DisponSeccionesYAyuda(QWidget* frame, std::initializer_list<QWidget*> secciones, const char* ayudaHtml,
                           const char* nombreAyuda)
{
    auto* columna = new QVBoxLayout;
    for (QWidget* seccion : secciones) columna->addWidget(seccion);
    columna->addStretch();
    auto* ayuda = new QTextBrowser(frame);
    ayuda->setObjectName(nombreAyuda);
    ayuda->setHtml(QString::fromUtf8(ayudaHtml));
    ayuda->setFrameShape(QFrame::NoFrame);
    ayuda->setStyleSheet("QTextBrowser { background: palette(alternate-base); border-left: 3px solid palette(link); "
                         "padding: 6px; }");
    auto* principal = new QHBoxLayout(frame);
    principal->setContentsMargins(0, 0, 0, 0);
    // The sections get three parts of the width and the help two.
    principal->addLayout(columna, 3);
    principal->addWidget(ayuda, 2);
}

void LimpiaAlSalir(QLineEdit* campo)
{
    // editingFinished fires on Enter and on losing focus; the field as context object ends the
    // connection with it.
    QObject::connect(campo, &QLineEdit::editingFinished, campo, [campo] { campo->setText(LimpiaValor(campo->text())); });
}
