/*
 * Builds the creditor identifier tool from a calculation group, a verification group and an empty
 * international panel, laid out with the help text. The calculation reads the tax identifier and
 * the suffix, cleans both with LimpiaValor and passes them to CalculaIdentificador. The returned
 * result then decides what appears in the result field, what goes to the clipboard, which messages
 * are shown and where the focus goes. The verification cleans the identifier field and only shows
 * the messages from VerificaIdentificador. The line edits are the only state the handlers share.
 */
#include "desktop/tools/TFrameIdentificador.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/tools/CalculosIdentificador.h"
#include "desktop/tools/Controles.h"
#include "desktop/tools/LimpiezaTexto.h"

namespace {

const char* const kAyuda = R"(<p>Esta herramienta calcula el <b>código de identificación AT-02</b> del acreedor (adeudos directos SEPA) a partir de un CIF, NIF o NIE español y un sufijo de tres caracteres, y valida un identificador español ya formado.</p>
<p>De los identificadores internacionales solo se comprueba que sean técnicamente correctos: país ISO y dígitos de control.</p>
<p><b>Cálculo</b>: escriba el CIF, NIF o NIE completo (9 caracteres) y el sufijo (3) y pulse <b>Calcular identificador</b>; el resultado se copia al portapapeles.</p>
<p><b>Verificación</b>: escriba el identificador completo y pulse <b>Verificar identificador</b>.</p>)";

} // namespace

TFrameIdentificador::TFrameIdentificador(QWidget* padre) : QWidget(padre)
{
    setObjectName("TFrameIdentificador");
    auto* calculo = new QGroupBox(QStringLiteral("Emisor de adeudos SEPA: Cálculo del identificador"));
    auto* rejilla = new QGridLayout(calculo);
    rejilla->addWidget(new QLabel("Introduzca un CIF, NIF o NIE y un sufijo"), 0, 0, 1, 2);
    EdtNif = AnadeCampo(rejilla, 1, 0, "CIF, NIF o NIE (9)", "EdtNif", 9);
    edtSufijo = AnadeCampo(rejilla, 1, 1, "Sufijo (3)", "edtSufijo", 3);
    rejilla->setColumnStretch(0, 3);
    rejilla->setColumnStretch(1, 1);
    edt2 = AnadeCampo(rejilla, 3, 0, "Resultado (disponible en el portapapeles)", "edt2", 0, true, 2);
    auto* btnIdentificador = CreaBoton("Calcular identificador", "btnIdentificador");
    auto* btnLimpiarIdentif = CreaBoton("Limpiar", "btnLimpiarIdentif");
    rejilla->addLayout(FilaDeBotones({btnIdentificador, btnLimpiarIdentif}), 5, 0, 1, 2);

    auto* verificacion = new QGroupBox(QStringLiteral("Verificación de identificador de emisor SEPA"));
    auto* rejillaVerif = new QGridLayout(verificacion);
    edtCuenta = AnadeCampo(rejillaVerif, 0, 0, "Identificador", "edtCuenta", 35);
    auto* btnbuscaident = CreaBoton("Verificar identificador", "btnbuscaident");
    auto* btnLimpiarVerIdentif = CreaBoton("Limpiar", "btnLimpiarVerIdentif");
    rejillaVerif->addLayout(FilaDeBotones({btnbuscaident, btnLimpiarVerIdentif}), 2, 0);

    // Identifiers of other countries: a panel the main window always hides.
    auto* pnlIdenInter = new QGroupBox(QStringLiteral("Identificadores internacionales"));
    pnlIdenInter->setObjectName("pnlIdenInter");

    DisponSeccionesYAyuda(this, {calculo, verificacion, pnlIdenInter}, kAyuda);

    // Enter in either input field runs the same calculation as the button.
    for (QLineEdit* campo : {EdtNif, edtSufijo}) {
        LimpiaAlSalir(campo);
        connect(campo, &QLineEdit::returnPressed, this, &TFrameIdentificador::btnIdentificadorClick);
    }
    LimpiaAlSalir(edtCuenta);
    connect(btnIdentificador, &QPushButton::clicked, this, &TFrameIdentificador::btnIdentificadorClick);
    connect(btnbuscaident, &QPushButton::clicked, this, &TFrameIdentificador::btnbuscaidentClick);
    // Clears both inputs and the result; the verification group has its own button that clears
    // only its own field.
    connect(btnLimpiarIdentif, &QPushButton::clicked, this, [this] {
        for (QLineEdit* campo : {EdtNif, edtSufijo, edt2}) campo->clear();
    });
    connect(btnLimpiarVerIdentif, &QPushButton::clicked, edtCuenta, &QLineEdit::clear);
}

void TFrameIdentificador::btnIdentificadorClick()
{
    // The cleaned text is written back first, because the calculation reads the fields again and
    // the user then sees exactly what was used.
    EdtNif->setText(LimpiaValor(EdtNif->text()));
    edtSufijo->setText(LimpiaValor(edtSufijo->text()));
    const tResultadoIdentificador resultado = CalculaIdentificador(EdtNif->text(), edtSufijo->text());
    // When validation fails, the result field and the clipboard keep whatever they held before.
    if (!resultado.validacionFallida) {
        edt2->setText(resultado.mostrado);
        // An empty clipboard text leaves the clipboard untouched while the shown result is still
        // written.
        if (!resultado.portapapeles.isEmpty()) CopiaAlPortapapeles(resultado.portapapeles);
    }
    // Messages are shown one after another, in the order the calculation returned them, after the
    // result field has been updated.
    for (const QString& mensaje : resultado.mensajes) MuestraMensaje(this, mensaje);
    // The focus returns to the tax identifier only after every message has been dismissed.
    if (resultado.validacionFallida) EdtNif->setFocus();
}

void TFrameIdentificador::btnbuscaidentClick()
{
    edtCuenta->setText(LimpiaValor(edtCuenta->text()));
    // Verification writes nothing but the cleaned text: its whole outcome is the list of messages.
    for (const QString& mensaje : VerificaIdentificador(edtCuenta->text()).mensajes) MuestraMensaje(this, mensaje);
}
