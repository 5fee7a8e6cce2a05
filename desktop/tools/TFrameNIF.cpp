/*
 * Builds a single group in which the user types eight or nine characters of a tax identifier and
 * gets the complete value with its control character. Enter in the input field or the button runs
 * the same handler. The handler cleans the input, writes it back and passes it to CalculaNIF. It
 * then shows the returned text, copies it to the clipboard and shows at most one message.
 */
#include "desktop/tools/TFrameNIF.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/tools/CalculosNIF.h"
#include "desktop/tools/Controles.h"
#include "desktop/tools/LimpiezaTexto.h"

namespace {

const char* const kAyuda = R"(<p>Escriba los <b>8 primeros caracteres</b> (los de la izquierda) del NIF, NIE o CIF y pulse <b>Verificar</b>: se calcula su carácter de control.</p>
<p>Si escribe los <b>9 caracteres</b>, se comprueba el carácter de control y, si no es correcto, se indica cuál debe ser.</p>
<p>El valor correcto, con su carácter de control, aparece en la casilla <b>NIF-NIE-CIF</b> y se copia al portapapeles.</p>
<p>Cálculo según la Orden EHA/451/2008, de 20 de febrero.</p>)";

} // namespace

TFrameNIF::TFrameNIF(QWidget* padre) : QWidget(padre)
{
    setObjectName("TFrameNIF");
    auto* seccion = new QGroupBox(QStringLiteral("Verificar un NIF, NIE o CIF"));
    auto* rejilla = new QGridLayout(seccion);
    edt1 = AnadeCampo(rejilla, 0, 0, QStringLiteral("Valor a verificar (8 primeros caracteres, o los 9)"), "edt1", 9);
    edt2 = AnadeCampo(rejilla, 2, 0, "NIF-NIE-CIF (disponible en el portapapeles)", "edt2", 0, true);
    auto* btnCalcuDig = CreaBoton("Verificar", "btnCalcuDig");
    auto* btnLimpiar = CreaBoton("Limpiar", "btnLimpiar");
    rejilla->addLayout(FilaDeBotones({btnCalcuDig, btnLimpiar}), 4, 0);

    DisponSeccionesYAyuda(this, {seccion}, kAyuda);

    // The first character may be a letter, and so may the ninth, the control.
    new TFiltroDigitos(edt1, true, 8);
    // The input is cleaned again when Enter or the button runs the handler, so both paths see the
    // same value.
    LimpiaAlSalir(edt1);
    connect(edt1, &QLineEdit::returnPressed, this, &TFrameNIF::btnCalcuDigClick);
    connect(btnCalcuDig, &QPushButton::clicked, this, &TFrameNIF::btnCalcuDigClick);
    // Clearing empties both the input and the result, but the clipboard keeps its last copy.
    connect(btnLimpiar, &QPushButton::clicked, this, [this] { edt1->clear(); edt2->clear(); });
}

void TFrameNIF::btnCalcuDigClick()
{
    // Cleaned before the calculation, and shown so, so the input field matches what CalculaNIF
    // received.
    edt1->setText(LimpiaValor(edt1->text()));
    const tResultadoNIF resultado = CalculaNIF(edt1->text());
    // Never a stale or blank result on screen or on the clipboard.
    edt2->setText(resultado.mostrado);
    // Copied only when the result has clipboard text, so a failed check does not overwrite the
    // clipboard.
    if (!resultado.portapapeles.isEmpty()) CopiaAlPortapapeles(resultado.portapapeles);
    // A result with no message shows nothing, leaving the updated fields as the only feedback.
    if (!resultado.mensaje.isEmpty()) MuestraMensaje(this, resultado.mensaje);
}
