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

const char* const kAyuda = R"(<p>Escriba los <b>8 primeros caracteres</b> (los de la izquierda) del CIF, NIF o NIE y pulse <b>Verificar</b>.</p>
<p>El valor correcto, con su carácter de control, aparece en la casilla <b>CIF-NIF-NIE</b> y se copia al portapapeles.</p>
<p>Cálculo según la Orden EHA/451/2008, de 20 de febrero.</p>)";

} // namespace

TFrameNIF::TFrameNIF(QWidget* padre) : QWidget(padre)
{
    setObjectName("TFrameNIF");
    auto* seccion = new QGroupBox(QStringLiteral("Verificar un CIF-NIF y NIE."));
    auto* rejilla = new QGridLayout(seccion);
    edt1 = AnadeCampo(rejilla, 0, 0, "Valor a verificar (8 primeros caracteres)", "edt1", 8);
    edt2 = AnadeCampo(rejilla, 2, 0, "CIF-NIF-NIE (disponible en el portapapeles)", "edt2", 0, true);
    auto* btnCalcuDig = CreaBoton("Verificar", "btnCalcuDig");
    auto* btnLimpiar = CreaBoton("Limpiar", "btnLimpiar");
    rejilla->addLayout(FilaDeBotones({btnCalcuDig, btnLimpiar}), 4, 0);

    DisponSeccionesYAyuda(this, {seccion}, kAyuda);

    new TFiltroDigitos(edt1, true);
    LimpiaAlSalir(edt1);
    connect(edt1, &QLineEdit::returnPressed, this, &TFrameNIF::btnCalcuDigClick);
    connect(btnCalcuDig, &QPushButton::clicked, this, &TFrameNIF::btnCalcuDigClick);
    connect(btnLimpiar, &QPushButton::clicked, this, [this] { edt1->clear(); edt2->clear(); });
}

void TFrameNIF::btnCalcuDigClick()
{
    edt1->setText(LimpiaValor(edt1->text()));
    const auto resultado = CalculaNIF(edt1->text());
    if (!resultado) return;
    if (!resultado->mensaje.isEmpty()) {
        MuestraMensaje(this, resultado->mensaje);
        return;
    }
    edt2->setText(resultado->mostrado);
    CopiaAlPortapapeles(resultado->portapapeles);
}
