/*
 * Lays out the account calculator's four sections beside its help panel and wires each button to a
 * slot. The sections are CCC, IBAN from a CCC, IBAN verification and random IBAN. Each slot reads
 * its fields, calls the computations of CalculosCuentas and writes the result back, copying it to
 * the clipboard where there is one. Typed CCC fields are filtered to digits and cleaned on
 * leaving; the random source passed in serves both generators.
 */
#include "desktop/tools/TFrameCuentas.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/tools/CalculosCuentas.h"
#include "desktop/tools/Controles.h"
#include "desktop/tools/LimpiezaTexto.h"

namespace {

// Shown read-only in the right-hand panel named "rchGuiaBurros".
const char* const kAyuda = R"(<p><b>CCC (Código de Cuenta Cliente)</b>: 20 dígitos.</p>
<ul>
<li>Entidad: 4 dígitos.</li>
<li>Oficina: 4 dígitos.</li>
<li>Dígitos de control: 2, calculados a partir de los otros 18.</li>
<li>Número de cuenta: 10 dígitos.</li>
</ul>
<p><b>IBAN</b>: hasta 34 caracteres.</p>
<ul>
<li>Código de país ISO 3166: 2 letras.</li>
<li>Dígitos de control: 2.</li>
<li>Cuenta: hasta 30 letras o dígitos; en España, el CCC.</li>
</ul>
<p><b>¡ATENCIÓN!</b> Se puede calcular el IBAN de cualquier país independientemente de que dicho país trabaje o no con IBAN.</p>
<p>El resultado de calcular un IBAN o un CCC se copia al portapapeles y puede pegarse en otras aplicaciones.</p>
<p><i>La información sobre países y zona SEPA se ofrece solo a título informativo.</i></p>)";

} // namespace

// paises is only read to fill the combo; the frame keeps no copy of it.
TFrameCuentas::TFrameCuentas(const std::vector<tPais>& paises, QWidget* padre, tAleatorio aleatorio)
    : QWidget(padre), aleatorio_(std::move(aleatorio))
{
    setObjectName("TFrameCuentas");

    auto* ccc = new QGroupBox(QStringLiteral("Cálculo de CCC"));
    auto* rejillaCCC = new QGridLayout(ccc);
    Entidadedit = AnadeCampo(rejillaCCC, 0, 0, "Entidad (4)", "Entidadedit", 4);
    oficinaedit = AnadeCampo(rejillaCCC, 0, 1, "Oficina (4)", "oficinaedit", 4);
    numeroedit = AnadeCampo(rejillaCCC, 0, 2, QStringLiteral("N.º de cuenta (10 dígitos)"), "numeroedit", 10);
    // The result spans the three columns on rows 2 and 3, so the buttons go to row 4.
    edt2 = AnadeCampo(rejillaCCC, 2, 0, "Resultado (disponible en el portapapeles)", "edt2", 0, true, 3);
    auto* BtnCCC = CreaBoton("Calcular CCC", "BtnCCC");
    auto* btnCCCAleatorio = CreaBoton("CCC aleatorio", "btnCCCAleatorio");
    auto* btnLimpiarCCC = CreaBoton("Limpiar", "btnLimpiarCCC");
    rejillaCCC->addLayout(FilaDeBotones({BtnCCC, btnCCCAleatorio, btnLimpiarCCC}), 4, 0, 1, 3);
    // Only the account column grows with the frame.
    rejillaCCC->setColumnStretch(2, 1);

    auto* iban = new QGroupBox(QStringLiteral("Cálculo de IBAN"));
    auto* rejillaIban = new QGridLayout(iban);
    edtCuenta = AnadeCampo(rejillaIban, 0, 0, QStringLiteral("Introduzca un CCC (20 dígitos)"), "edtCuenta", 20);
    // 30 holds the grouped Spanish IBAN: 24 characters plus 4 blanks.
    edtIban = AnadeCampo(rejillaIban, 0, 1, "IBAN (disponible en el portapapeles)", "edtIban", 30, true);
    auto* btnIban = CreaBoton("Calcular IBAN", "btnIban");
    auto* btnLimpiarIban = CreaBoton("Limpiar", "btnLimpiarIban");
    rejillaIban->addLayout(FilaDeBotones({btnIban, btnLimpiarIban}), 2, 0, 1, 2);

    auto* verificacion = new QGroupBox(QStringLiteral("Verificación de IBAN"));
    auto* rejillaVerif = new QGridLayout(verificacion);
    edtIbanVerif = AnadeCampo(rejillaVerif, 0, 0, "Introduzca un IBAN nacional o extranjero a verificar",
                              "edtIbanVerif", 34);
    auto* btnVerificarIban = CreaBoton("Verificar IBAN", "btnVerificarIban");
    auto* btnLimpiarIban2 = CreaBoton("Limpiar", "btnLimpiarIban2");
    rejillaVerif->addLayout(FilaDeBotones({btnVerificarIban, btnLimpiarIban2}), 2, 0);

    auto* generador = new QGroupBox(QStringLiteral("Generador de IBAN aleatorio"));
    auto* rejillaGen = new QGridLayout(generador);
    cboxPaises = new QComboBox;
    cboxPaises->setObjectName("cboxPaises");
    // The entries are columns of fixed width: name, then the code.
    cboxPaises->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const tPais& pais : paises) cboxPaises->addItem(EntradaComboPaises(pais));
    rejillaGen->addWidget(new QLabel(QStringLiteral("Elija un país de la lista desplegable")), 0, 0);
    rejillaGen->addWidget(cboxPaises, 1, 0);
    // 34 holds a body of up to 29 digits plus the country and check digits.
    edtCuerpoIban = AnadeCampo(rejillaGen, 2, 0, "IBAN aleatorio (disponible en el portapapeles)", "edtCuerpoIban", 34, true);
    auto* btnCalcularIBANCalculado = CreaBoton("Calcular IBAN", "btnCalcularIBANCalculado");
    auto* btnLimpiarIBANCalculado = CreaBoton("Limpiar", "btnLimpiarIBANCalculado");
    rejillaGen->addLayout(FilaDeBotones({btnCalcularIBANCalculado, btnLimpiarIBANCalculado}), 4, 0);

    DisponSeccionesYAyuda(this, {ccc, iban, verificacion, generador}, kAyuda, "rchGuiaBurros");

    // edtIbanVerif gets neither, as an IBAN holds letters; it is cleaned when verified.
    for (QLineEdit* campo : {Entidadedit, oficinaedit, numeroedit, edtCuenta}) {
        new TFiltroDigitos(campo);
        LimpiaAlSalir(campo);
    }
    // Enter moves on; so does a complete entity or branch.
    for (QLineEdit* campo : {Entidadedit, oficinaedit, numeroedit}) {
        connect(campo, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        // The account is left out: the jump at four characters would cut its 10 digits short.
        if (campo != numeroedit) campo->installEventFilter(this);
    }
    // Enter in the CCC or verification field runs its button's calculation.
    connect(edtCuenta, &QLineEdit::returnPressed, this, &TFrameCuentas::btnIbanClick);
    connect(edtIbanVerif, &QLineEdit::returnPressed, this, &TFrameCuentas::btnVerificarIbanClick);

    connect(BtnCCC, &QPushButton::clicked, this, &TFrameCuentas::BtnCCCClick);
    connect(btnCCCAleatorio, &QPushButton::clicked, this, &TFrameCuentas::btnCCCAleatorioClick);
    connect(btnIban, &QPushButton::clicked, this, &TFrameCuentas::btnIbanClick);
    connect(btnVerificarIban, &QPushButton::clicked, this, &TFrameCuentas::btnVerificarIbanClick);
    connect(btnCalcularIBANCalculado, &QPushButton::clicked, this, &TFrameCuentas::btnCalcularIBANCalculadoClick);
    connect(cboxPaises, &QComboBox::currentIndexChanged, this, &TFrameCuentas::cboxPaisesChange);
    connect(btnLimpiarCCC, &QPushButton::clicked, this, [this] {
        for (QLineEdit* campo : {Entidadedit, oficinaedit, numeroedit, edt2}) campo->clear();
    });
    connect(btnLimpiarIban, &QPushButton::clicked, this, [this] { edtCuenta->clear(); edtIban->clear(); });
    connect(btnLimpiarIban2, &QPushButton::clicked, edtIbanVerif, &QLineEdit::clear);
    connect(btnLimpiarIBANCalculado, &QPushButton::clicked, edtCuerpoIban, &QLineEdit::clear);
    // The combo was filled before this connection, so the first tooltip is set by hand.
    cboxPaisesChange();
}

bool TFrameCuentas::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    // On release the character is already in the field; a key with no text, such as an arrow or
    // Shift, does not move focus.
    if (evento->type() == QEvent::KeyRelease && campo && campo->text().size() == 4 &&
        !static_cast<QKeyEvent*>(evento)->text().isEmpty())
        focusNextChild();
    // false lets the field handle the release as usual.
    return false;
}

void TFrameCuentas::BtnCCCClick()
{
    const tResultadoCCC resultado = CalculaCCC({Entidadedit->text(), oficinaedit->text(), numeroedit->text()});
    // The fields show the cleaned, zero-padded values: "21" becomes "0021".
    Entidadedit->setText(resultado.campos.entidad);
    oficinaedit->setText(resultado.campos.oficina);
    numeroedit->setText(resultado.campos.numero);
    edt2->setText(resultado.mostrado);
    CopiaAlPortapapeles(resultado.portapapeles);
}

void TFrameCuentas::btnCCCAleatorioClick()
{
    // Fills the fields only; the result appears on "Calcular CCC".
    const tCamposCCC campos = GeneraCCCAleatorio(aleatorio_);
    Entidadedit->setText(campos.entidad);
    oficinaedit->setText(campos.oficina);
    numeroedit->setText(campos.numero);
}

void TFrameCuentas::btnIbanClick()
{
    // The field is cleaned first, so what it shows is what was checked.
    edtCuenta->setText(LimpiaValor(edtCuenta->text()));
    const tResultadoIban resultado = CalculaIbanDeCCC(edtCuenta->text());
    edtIban->setText(resultado.mostrado);
    // An invalid CCC leaves the clipboard as it was.
    if (!resultado.portapapeles.isEmpty()) CopiaAlPortapapeles(resultado.portapapeles);
}

void TFrameCuentas::btnVerificarIbanClick()
{
    edtIbanVerif->setText(LimpiaValor(edtIbanVerif->text()));
    // The message box is modal; the cleaned value stays in the field.
    MuestraMensaje(this, VerificaIban(edtIbanVerif->text()));
}

void TFrameCuentas::btnCalcularIBANCalculadoClick()
{
    // The code sits at characters 49-50 of the entry, as EntradaComboPaises wrote it.
    const QString iban = GeneraIbanAleatorio(CodigoDeEntradaCombo(cboxPaises->currentText()), aleatorio_);
    edtCuerpoIban->setText(iban);
    CopiaAlPortapapeles(iban);
}

// The tooltip is the full name without its padding.
void TFrameCuentas::cboxPaisesChange() { cboxPaises->setToolTip(cboxPaises->currentText().left(49).trimmed()); }
