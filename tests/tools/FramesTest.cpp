// The calculators' frames driven as a person would: type, press, read the
// result, the clipboard and the message boxes.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "desktop/tools/Ajuste.h"
#include "desktop/tools/CalculosCuentas.h"
#include "desktop/tools/ListaPaises.h"
#include "desktop/tools/TFrameCuentas.h"
#include "desktop/tools/TFrameIdentificador.h"
#include "desktop/tools/TFrameNIF.h"
#include "desktop/tools/TFramePaises.h"
#include "desktop/tools/TFrameRemesas.h"
#include "engine/checks/Cuentas.h"
#include "shared/Tipos.h"
#include "tests/support/VentanasModales.h"

namespace {

const QString kCarpetaPub = QStringLiteral(ZENTORIA_PUB_DIR);

// Reads back what a frame copied, so each test can check the clipboard against the result it
// expects the frame to show.
QString Portapapeles() { return QApplication::clipboard()->text(); }

// Looks up a line edit by object name, so a misspelt name in a test surfaces here instead of as a
// null dereference later.
QLineEdit* Campo(QWidget* frame, const char* nombre)
{
    auto* campo = frame->findChild<QLineEdit*>(nombre);
    // qFatal stops the whole test run, not just the current test function, so any field named in
    // the tests must exist in the frame under test.
    if (campo == nullptr) qFatal("no field %s", nombre);
    return campo;
}

// Empties a field and types into it, key by key.
void Escribe(QWidget* frame, const char* nombre, const QString& texto)
{
    QLineEdit* campo = Campo(frame, nombre);
    campo->clear();
    // Sending the text one key at a time runs the field's own input filtering, as a user's typing
    // would; the rows that expect letters to be dropped or a dot to become a comma depend on this.
    QTest::keyClicks(campo, texto);
}

// Presses a button by object name with a real left click, so the frame reacts exactly as it would
// to the mouse.
void Pulsa(QWidget* frame, const char* boton) { QTest::mouseClick(frame->findChild<QPushButton*>(boton), Qt::LeftButton); }

QString Texto(QWidget* frame, const char* nombre) { return Campo(frame, nombre)->text(); }

// Shows the frame at a fixed size and waits until it is the active window, because key clicks and
// focus checks only behave reliably on an active window.
void Muestra(QWidget* frame)
{
    frame->resize(935, 682);
    frame->show();
    QApplication::setActiveWindow(frame);
    QVERIFY(QTest::qWaitForWindowActive(frame));
}

} // namespace

// Each slot builds a fresh frame, so state left by one test never leaks into the next; only
// paises_ and the temporary folder are shared.
class FramesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void CalcularCCC_data();
    void CalcularCCC();
    void EntidadYOficinaCompletasPasanAlCampoSiguiente();
    void CCCAleatorio();
    void CalcularIbanConEnter_data();
    void CalcularIbanConEnter();
    void VerificarIban_data();
    void VerificarIban();
    void IbanAleatorioDelPaisElegido();
    void LimpiarVaciaSoloSuSeccion();

    void VerificarNIF_data();
    void VerificarNIF();
    void NIFQueNoSePuedeCompletarLoDiceYNoCopiaNada();

    void CalcularIdentificador_data();
    void CalcularIdentificador();
    void VerificarIdentificador_data();
    void VerificarIdentificador();

    void ListaDePaisesSigueLaTablaDelMotor();
    void BuscarPais_data();
    void BuscarPais();
    void LaListaSeRecorreConLasTeclas();
    void CambiarElTextoDesactivaContinuar();

    void IdentificarFicheroAEB_data();
    void IdentificarFicheroAEB();
    void AjustarFicheroAEB();
    void AjustarFicheroDesconocidoOCancelado();

private:
    // Country table loaded once in initTestCase and handed to every TFrameCuentas and TFramePaises
    // the tests construct.
    std::vector<tPais> paises_;
    // Temporary folder that holds the AEB files written by the tests and also serves as a folder
    // with no country-names file in it.
    QTemporaryDir carpeta_;
};

void FramesTest::initTestCase() { paises_ = DevuelvePaises(kCarpetaPub); }

// ---- Cuentas IBAN-CCC ----

void FramesTest::CalcularCCC_data()
{
    QTest::addColumn<QString>("entidad");
    QTest::addColumn<QString>("oficina");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("mostrado");
    // Short entity and office are padded to four digits, e.g. "21" becomes "0021", and the check
    // digits are computed from the padded values.
    QTest::newRow("campos cortos rellenos con ceros") << "21" << "418" << "123456789" << "0021 0418 01 0123456789";
    QTest::newRow("letras tragadas al escribir") << "12a34" << "56b78" << "01234x56789" << "1234 5678 01 0123456789";
    QTest::newRow("punto escrito como coma") << "1.2" << "5678" << "0123456789" << "01,2 5678 ?? 0123456789";
}

void FramesTest::CalcularCCC()
{
    QFETCH(QString, entidad);
    QFETCH(QString, oficina);
    QFETCH(QString, numero);
    QFETCH(QString, mostrado);
    TFrameCuentas frame(paises_);
    Muestra(&frame);
    Escribe(&frame, "Entidadedit", entidad);
    Escribe(&frame, "oficinaedit", oficina);
    Escribe(&frame, "numeroedit", numero);
    Pulsa(&frame, "BtnCCC");
    QCOMPARE(Texto(&frame, "edt2"), mostrado);
    // The first nine characters of the shown result are entity, blank, office; e.g. "0021 0418 01
    // 0123456789" gives "0021 0418", so the edits must hold the padded values afterwards.
    QCOMPARE(Texto(&frame, "Entidadedit") + ' ' + Texto(&frame, "oficinaedit"), mostrado.left(9));
    QCOMPARE(Texto(&frame, "numeroedit"), mostrado.right(10));
    // The clipboard gets the shown result without blanks, e.g. "00210418010123456789".
    QCOMPARE(Portapapeles(), QString(mostrado).remove(' '));
}

void FramesTest::EntidadYOficinaCompletasPasanAlCampoSiguiente()
{
    TFrameCuentas frame(paises_);
    Muestra(&frame);
    Campo(&frame, "Entidadedit")->setFocus();
    // Typed into whatever holds focus, so the test proves that completing four digits moves focus
    // rather than merely filling the field.
    QTest::keyClicks(QApplication::focusWidget(), "2100");
    QCOMPARE(QApplication::focusWidget(), Campo(&frame, "oficinaedit"));
    QTest::keyClicks(QApplication::focusWidget(), "0418");
    QCOMPARE(QApplication::focusWidget(), Campo(&frame, "numeroedit"));
    QTest::keyClicks(QApplication::focusWidget(), "0200051332");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return on the account number must leave that field, after which all three edits still hold
    // the typed digits.
    QVERIFY(QApplication::focusWidget() != Campo(&frame, "numeroedit"));
    QCOMPARE(Texto(&frame, "Entidadedit") + Texto(&frame, "oficinaedit") + Texto(&frame, "numeroedit"),
             QString("210004180200051332"));
}

void FramesTest::CCCAleatorio()
{
    TFrameCuentas frame(paises_);
    Muestra(&frame);
    Pulsa(&frame, "btnCCCAleatorio");
    const QRegularExpression digitos("^[0-9]+$");
    // Each random part must have its full fixed length, contain only digits and not be all zeros,
    // which the toLongLong() >= 1 check rejects.
    for (auto [nombre, longitud] : {std::pair{"Entidadedit", 4}, {"oficinaedit", 4}, {"numeroedit", 10}}) {
        QCOMPARE(Texto(&frame, nombre).size(), longitud);
        QVERIFY(digitos.match(Texto(&frame, nombre)).hasMatch());
        QVERIFY(Texto(&frame, nombre).toLongLong() >= 1);
    }
}

void FramesTest::CalcularIbanConEnter_data()
{
    QTest::addColumn<QString>("ccc");
    QTest::addColumn<QString>("iban");
    QTest::newRow("válido") << "21000418450200051332" << "ES91 2100 0418 45 0200051332";
    QTest::newRow("veinte ceros") << "00000000000000000000" << u"NO ES UN CCC VÁLIDO"_qs;
}

void FramesTest::CalcularIbanConEnter()
{
    QFETCH(QString, ccc);
    QFETCH(QString, iban);
    TFrameCuentas frame(paises_);
    Muestra(&frame);
    QApplication::clipboard()->setText("antes");
    Escribe(&frame, "edtCuenta", ccc);
    QTest::keyClick(Campo(&frame, "edtCuenta"), Qt::Key_Return);
    QCOMPARE(Texto(&frame, "edtIban"), iban);
    // Only a real IBAN, recognised here by its "ES" prefix, is copied without blanks; an error
    // text leaves the clipboard untouched.
    QCOMPARE(Portapapeles(), iban.startsWith("ES") ? QString(iban).remove(' ') : QString("antes"));
}

void FramesTest::VerificarIban_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<QString>("mensaje");
    // A lowercase IBAN written with blanks is expected to be accepted as it stands.
    QTest::newRow("alemán correcto") << "de89 3704 0044 0532 0130 00" << "El IBAN introducido es correcto.";
    // Here the IBAN check digits agree but the embedded CCC does not, which gets its own message.
    QTest::newRow("español con el CCC mal") << "ES4200120345040000067890" << u"El IBAN es técnicamente correcto, pero el CCC es erróneo."_qs;
    QTest::newRow("erróneo") << "ES9121000418450200051333" << u"El IBAN introducido es erróneo."_qs;
}

void FramesTest::VerificarIban()
{
    QFETCH(QString, iban);
    QFETCH(QString, mensaje);
    TFrameCuentas frame(paises_);
    Muestra(&frame);
    Escribe(&frame, "edtIbanVerif", iban);
    // Return in the field and the verify button must each raise exactly one box carrying the same
    // message.
    QCOMPARE(RespondeMensajes([&] { QTest::keyClick(Campo(&frame, "edtIbanVerif"), Qt::Key_Return); }),
             QStringList{mensaje});
    QCOMPARE(RespondeMensajes([&] { Pulsa(&frame, "btnVerificarIban"); }), QStringList{mensaje});
}

void FramesTest::IbanAleatorioDelPaisElegido()
{
    TFrameCuentas frame(paises_);
    Muestra(&frame);
    auto* combo = frame.findChild<QComboBox*>("cboxPaises");
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->itemText(0).size(), 51);
    const int alemania = combo->findText("ALEMANIA", Qt::MatchStartsWith);
    QVERIFY(alemania >= 0);
    combo->setCurrentIndex(alemania);
    // The tooltip carries the selected country's name without the padding and code.
    QCOMPARE(combo->toolTip(), QString("ALEMANIA"));
    Pulsa(&frame, "btnCalcularIBANCalculado");
    const QString iban = Texto(&frame, "edtCuerpoIban");
    // The generated German IBAN is checked with the engine's own verifier, not with the frame's
    // output.
    QCOMPARE(::VerificaIban(iban), u"El IBAN introducido es correcto."_qs);
    QCOMPARE(Portapapeles(), iban);
    // Spain's is a CCC with its check digits: the program's own check passes it.
    combo->setCurrentIndex(combo->findText(u"ESPAÑA"_qs, Qt::MatchStartsWith));
    Pulsa(&frame, "btnCalcularIBANCalculado");
    // A Spanish result must be 24 characters; it is then fed back through the frame's own verify
    // button.
    QCOMPARE(Texto(&frame, "edtCuerpoIban").size(), 24);
    QCOMPARE(RespondeMensajes([&] {
                 Escribe(&frame, "edtIbanVerif", Texto(&frame, "edtCuerpoIban"));
                 Pulsa(&frame, "btnVerificarIban");
             }),
             QStringList{"El IBAN introducido es correcto."});
}

void FramesTest::LimpiarVaciaSoloSuSeccion()
{
    TFrameCuentas frame(paises_);
    Muestra(&frame);
    const std::vector<std::pair<const char*, std::vector<const char*>>> secciones = {
        {"btnLimpiarCCC", {"Entidadedit", "oficinaedit", "numeroedit", "edt2"}},
        {"btnLimpiarIban", {"edtCuenta", "edtIban"}},
        {"btnLimpiarIban2", {"edtIbanVerif"}},
        {"btnLimpiarIBANCalculado", {"edtCuerpoIban"}},
    };
    // For each clear button: fill every field of every section with "1", press it, and expect only
    // that button's fields to be empty.
    for (const auto& [boton, campos] : secciones) {
        for (const auto& [_, todos] : secciones)
            for (const char* nombre : todos) Campo(&frame, nombre)->setText("1");
        Pulsa(&frame, boton);
        for (const auto& [otro, todos] : secciones)
            for (const char* nombre : todos) QCOMPARE(Texto(&frame, nombre), QString(otro == boton ? "" : "1"));
    }
}

// ---- NIF - CIF - NIE ----

void FramesTest::VerificarNIF_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("valor");    // edt1 afterwards
    QTest::addColumn<QString>("mostrado"); // empty: a message instead
    QTest::addColumn<QString>("mensaje");  // empty: none
    const QString pideOcho = u"Escriba los 8 primeros caracteres del NIF, NIE o CIF, o los 9 para comprobar su carácter de control."_qs;
    // Eight characters are completed with the control character, shown after a blank and copied
    // without it.
    QTest::newRow("NIF") << "12345678" << "12345678" << "12345678 Z" << "";
    QTest::newRow("NIE en minúscula") << "x1234567" << "X1234567" << "X1234567 L" << "";
    // After the first character, letters are expected to be dropped while typing, so "Q12a3b4567"
    // ends up as "Q1234567".
    QTest::newRow("tras el primero, solo dígitos") << "Q12a3b4567" << "Q1234567" << "Q1234567 D" << "";
    QTest::newRow("CIF") << "A1234567" << "A1234567" << "A1234567 4" << "";
    QTest::newRow("completo y correcto") << "12345678z" << "12345678Z" << "12345678 Z" << "12345678Z es correcto.";
    // A wrong control character still produces the correct completed value in edt2, plus a message
    // naming the right one.
    QTest::newRow("letra equivocada") << "12345678a" << "12345678A" << "12345678 Z"
                                      << u"El carácter de control de 12345678A no es correcto: debe ser Z (12345678Z)."_qs;
    QTest::newRow("siete caracteres") << "1234567" << "1234567" << "" << pideOcho;
}

void FramesTest::VerificarNIF()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, valor);
    QFETCH(QString, mostrado);
    QFETCH(QString, mensaje);
    TFrameNIF frame;
    Muestra(&frame);
    Escribe(&frame, "edt1", tecleado);
    const QStringList mensajes = RespondeMensajes([&] { QTest::keyClick(Campo(&frame, "edt1"), Qt::Key_Return); });
    QCOMPARE(Texto(&frame, "edt1"), valor);
    QCOMPARE(Texto(&frame, "edt2"), mostrado);
    QCOMPARE(mensajes, mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
    // The clipboard is checked only when a result is shown; rows with a message instead leave it
    // unchecked.
    if (!mostrado.isEmpty()) QCOMPARE(Portapapeles(), QString(mostrado).remove(' '));
    Pulsa(&frame, "btnLimpiar");
    QVERIFY(Texto(&frame, "edt1").isEmpty() && Texto(&frame, "edt2").isEmpty());
}

void FramesTest::NIFQueNoSePuedeCompletarLoDiceYNoCopiaNada()
{
    TFrameNIF frame;
    Muestra(&frame);
    Escribe(&frame, "edt1", "12345678");
    Pulsa(&frame, "btnCalcuDig");
    for (const char* pegado : {"A12345B7", "T1234567"}) {
        QApplication::clipboard()->setText(pegado);
        Campo(&frame, "edt1")->clear();
        QTest::keyClick(Campo(&frame, "edt1"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Texto(&frame, "edt1"), QString(pegado));
        const QStringList mensajes = RespondeMensajes([&] { Pulsa(&frame, "btnCalcuDig"); });
        QCOMPARE(mensajes.size(), 1);
        QVERIFY(mensajes[0].startsWith(u"No se puede calcular el carácter de control de «"_qs + pegado));
        // Neither the previous result nor a blank one stays to be taken for this one.
        QCOMPARE(Texto(&frame, "edt2"), QString());
        // The clipboard still holding the pasted text shows that nothing was copied for an input
        // that cannot be completed.
        QCOMPARE(Portapapeles(), QString(pegado));
    }
}

// ---- Identificador SEPA ----

void FramesTest::CalcularIdentificador_data()
{
    QTest::addColumn<QString>("nif");
    QTest::addColumn<QString>("sufijo");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<int>("mensajes");
    QTest::newRow("NIF y 000, en minúscula") << "12345678z" << "000" << "ES58 000 12345678Z" << 0;
    // The lowercase suffix is uppercased and a result is produced, yet one message box is still
    // expected.
    QTest::newRow("sufijo con letra") << "12345678Z" << "a01" << "ES58 A01 12345678Z" << 1;
    QTest::newRow("sufijo con guion") << "12345678Z" << "-01" << u"IDENTIFICADOR ERRÓNEO"_qs << 1;
    QTest::newRow("NIF mal: el resultado anterior se queda") << "12345678A" << "000" << "anterior" << 1;
}

void FramesTest::CalcularIdentificador()
{
    QFETCH(QString, nif);
    QFETCH(QString, sufijo);
    QFETCH(QString, mostrado);
    QFETCH(int, mensajes);
    TFrameIdentificador frame;
    Muestra(&frame);
    // Pre-filling edt2 lets the failing row prove that the previous result stays when nothing
    // valid is computed.
    Campo(&frame, "edt2")->setText("anterior");
    QApplication::clipboard()->setText("antes");
    Escribe(&frame, "EdtNif", nif);
    Escribe(&frame, "edtSufijo", sufijo);
    const QStringList vistos = RespondeMensajes([&] { QTest::keyClick(Campo(&frame, "edtSufijo"), Qt::Key_Return); });
    QCOMPARE(vistos.size(), mensajes);
    QCOMPARE(Texto(&frame, "edt2"), mostrado);
    QCOMPARE(Portapapeles(), mostrado.startsWith("ES") ? QString(mostrado).remove(' ') : QString("antes"));
    if (mostrado == "anterior") QCOMPARE(frame.focusWidget(), Campo(&frame, "EdtNif"));
}

void FramesTest::VerificarIdentificador_data()
{
    QTest::addColumn<QString>("identificador");
    QTest::addColumn<QString>("veredicto");
    // Lowercase letters and blanks in the identifier are expected to be accepted.
    QTest::newRow("español, escrito con blancos") << "es58 000 12345678z" << "Identificador correcto.";
    QTest::newRow("alemán") << "DE98ZZZ09999999999" << "Identificador correcto.";
    QTest::newRow("español con el NIF mal") << "ES5400012345678A" << u"Identificador erróneo."_qs;
}

void FramesTest::VerificarIdentificador()
{
    QFETCH(QString, identificador);
    QFETCH(QString, veredicto);
    TFrameIdentificador frame;
    Muestra(&frame);
    Escribe(&frame, "edtCuenta", identificador);
    // Each verification must raise exactly one box with the verdict.
    QCOMPARE(RespondeMensajes([&] { Pulsa(&frame, "btnbuscaident"); }), QStringList{veredicto});
    Pulsa(&frame, "btnLimpiarVerIdentif");
    QVERIFY(Texto(&frame, "edtCuenta").isEmpty());
}

// ---- Países (ISO 3166) ----

void FramesTest::ListaDePaisesSigueLaTablaDelMotor()
{
    // The count guards against the country list and the engine's table drifting apart.
    QCOMPARE(paises_.size(), std::size_t{246});
    for (const tPais& pais : paises_) {
        // Aland is in the table under Finland's code.
        const std::string codigo = pais.codigo == "AX" ? "FI" : pais.codigo.toStdString();
        // On failure QVERIFY2 prints the offending code, so a mismatch names the country.
        QVERIFY2(EsPaisDeLaTabla(codigo), qPrintable(pais.codigo));
        // Each country's SEPA flag must agree with the engine's own judgement for the same code.
        QCOMPARE(pais.sepa, EsSepa(codigo));
        // A name equal to the code means the names file had no entry for that country.
        QVERIFY2(pais.nombre != pais.codigo, qPrintable(pais.codigo + " sin nombre"));
    }
    const auto espana = std::find_if(paises_.begin(), paises_.end(), [](const tPais& p) { return p.codigo == "ES"; });
    QCOMPARE(EntradaComboPaises(*espana), u"ESPAÑA"_qs.leftJustified(49) + "ES");

    // Without the names file the codes stand for the names.
    const std::vector<tPais> sinNombres = DevuelvePaises(carpeta_.path() + "/");
    QCOMPARE(sinNombres.size(), paises_.size());
    QCOMPARE(sinNombres.front().nombre, sinNombres.front().codigo);
}

void FramesTest::BuscarPais_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("seleccionados"); // after "Buscar", then each "Seguir buscando"
    // The repeated last entry shows that "Seguir buscando" past the final match stays on it.
    QTest::newRow("AUSTR") << "AUSTR" << QStringList{"AUSTRALIA", "AUSTRIA", "TERRITORIOS AUSTRALES FRANCESES", "TERRITORIOS AUSTRALES FRANCESES"};
    QTest::newRow("en minúsculas") << "austria" << QStringList{"AUSTRIA", "AUSTRIA"};
    QTest::newRow("sin tilde") << "BELGICA" << QStringList{u"BÉLGICA"_qs};
    QTest::newRow("con tilde que el nombre no lleva") << u"japón"_qs << QStringList{u"JAPÓN"_qs};
    QTest::newRow("en inglés") << "germany" << QStringList{"ALEMANIA"};
    QTest::newRow("código ISO") << "es" << QStringList{u"ESPAÑA"_qs, u"ESPAÑA"_qs};
    QTest::newRow("nada") << "xyz" << QStringList{""};
    QTest::newRow("ZW es el último") << "ZW" << QStringList{"ZIMBABUE"};
}

void FramesTest::BuscarPais()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, seleccionados);
    TFramePaises frame(paises_);
    Muestra(&frame);
    auto* lista = frame.findChild<QTreeWidget*>("lstEntidades");
    auto* continuar = frame.findChild<QPushButton*>("btnContBuscar");
    // Continuing a search is disabled until a first search has been made.
    QVERIFY(!continuar->isEnabled());
    // Typed where it can be: the test's keyboard has no accented keys.
    if (std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 128; }))
        Escribe(&frame, "edtIdioma", texto);
    else
        Campo(&frame, "edtIdioma")->setText(texto);
    Pulsa(&frame, "btnBuscar");
    for (qsizetype i = 0; i < seleccionados.size(); ++i) {
        // The first pass reads the result of "Buscar"; each later pass presses "Seguir buscando"
        // first.
        if (i > 0) Pulsa(&frame, "btnContBuscar");
        QTreeWidgetItem* actual = lista->currentItem();
        QCOMPARE(actual ? actual->text(0) : QString(), seleccionados[i]);
    }
    QCOMPARE(continuar->isEnabled(), !seleccionados.first().isEmpty());
    // For "ZW" the match must also be the last row of the list, so searching reaches the list's
    // end.
    if (texto == "ZW") QCOMPARE(lista->indexOfTopLevelItem(lista->currentItem()), lista->topLevelItemCount() - 1);
}

void FramesTest::LaListaSeRecorreConLasTeclas()
{
    TFramePaises frame(paises_);
    Muestra(&frame);
    auto* lista = frame.findChild<QTreeWidget*>("lstEntidades");
    lista->setFocus();
    lista->setCurrentItem(lista->topLevelItem(0));
    QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(lista->indexOfTopLevelItem(lista->currentItem()), 1);
    QTest::keyClick(lista, Qt::Key_PageDown);
    // PageDown must move several rows at once, beyond the row Down reached.
    QVERIFY(lista->indexOfTopLevelItem(lista->currentItem()) > 2);
    QTest::keyClick(lista, Qt::Key_End);
    QCOMPARE(lista->indexOfTopLevelItem(lista->currentItem()), lista->topLevelItemCount() - 1);
    // A letter typed in the list goes on into the search.
    QTest::keyClicks(lista, "pe");
    QCOMPARE(Texto(&frame, "edtIdioma"), QString("pe"));
}

void FramesTest::CambiarElTextoDesactivaContinuar()
{
    TFramePaises frame(paises_);
    Muestra(&frame);
    Escribe(&frame, "edtIdioma", "ESP");
    Pulsa(&frame, "btnBuscar");
    QVERIFY(frame.findChild<QPushButton*>("btnContBuscar")->isEnabled());
    // Typing one more letter after a successful search must disable continuing, since the old
    // search no longer matches the text.
    QTest::keyClicks(Campo(&frame, "edtIdioma"), "A");
    QVERIFY(!frame.findChild<QPushButton*>("btnContBuscar")->isEnabled());
    // The countries frame's clear button must empty the search field.
    Pulsa(&frame, "btnLimpiarIban2");
    QVERIFY(Texto(&frame, "edtIdioma").isEmpty());
}

// ---- Ficheros AEB ----

void FramesTest::IdentificarFicheroAEB_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("norma");
    // Each row's first line determines the standard reported; an XML file is expected to be
    // reported as unknown.
    QTest::newRow("19.14 CORE") << QByteArray("0119143001ES00000000000000\r\n") << u"Adeudos directos SEPA norma 19-14 presentaciones Core AEB"_qs;
    QTest::newRow("34.14 mismo día") << QByteArray("01ORD34156001\n") << u"Transferencias y cheques SEPA norma 34-14 AEB (Abonos en el mismo día)"_qs;
    QTest::newRow("norma 60") << QByteArray("0120XXXX\r\n") << u"Recaudación de tributos norma 60 AEB"_qs;
    QTest::newRow("desconocido") << QByteArray("<?xml version=\"1.0\"?>\n") << "Fichero desconocido";
}

void FramesTest::IdentificarFicheroAEB()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QString, norma);
    const QString ruta = carpeta_.filePath("identificar.txt");
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
    f.close();
    // The first callback supplies the path the frame opens; the second receives the proposed save
    // name and returns where to save, here nothing.
    TFrameRemesas frame(nullptr, {[&](QWidget*) { return ruta; }, [](QWidget*, const QString&) { return QString(); }});
    Muestra(&frame);
    QCOMPARE(RespondeMensajes([&] { Pulsa(&frame, "btnIdentificador"); }), QStringList{norma});
    // The opened path must be shown in the file field.
    QCOMPARE(Texto(&frame, "edtFichero"), ruta);
}

void FramesTest::AjustarFicheroAEB()
{
    const QString ruta = carpeta_.filePath("remesa 1914.txt");
    // A 598-byte first line and a 1300-byte second line, each ending in a bare line feed, must
    // come out as four lines of 601 bytes.
    const QByteArray contenido = QByteArray("0119143001") + QByteArray(588, 'X') + "\n" + QByteArray(1300, 'Y') + "\n";
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
    f.close();
    QString propuesto;
    TFrameRemesas frame(nullptr, {[&](QWidget*) { return ruta; },
                                  [&](QWidget*, const QString& nombre) { propuesto = nombre; return nombre; }});
    Muestra(&frame);
    QCOMPARE(RespondeMensajes([&] { Pulsa(&frame, "btnAjustar"); }),
             QStringList{u"Fichero de la norma «Adeudos directos SEPA norma 19-14 presentaciones Core AEB» ajustado correctamente."_qs});
    QCOMPARE(propuesto, ruta + "(Ajustado)");
    QFile ajustado(propuesto);
    QVERIFY(ajustado.open(QIODevice::ReadOnly));
    const QList<QByteArray> registros = ajustado.readAll().split('\n');
    QCOMPARE(registros.size(), 5); // four records and what follows the last line end
    for (int i = 0; i < 4; ++i) QCOMPARE(registros[i].size(), 601);
    QFile original(ruta);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The adjusted copy is written next to the original, which must remain byte for byte as it
    // was.
    QCOMPARE(original.readAll(), contenido);
}

void FramesTest::AjustarFicheroDesconocidoOCancelado()
{
    const QString desconocido = carpeta_.filePath("desconocido.xml");
    QFile f(desconocido);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<?xml version=\"1.0\"?>\n");
    f.close();
    QString elegido = desconocido;
    bool pidioGuardar = false;
    TFrameRemesas frame(nullptr, {[&](QWidget*) { return elegido; },
                                  [&](QWidget*, const QString&) { pidioGuardar = true; return QString(); }});
    Muestra(&frame);
    QCOMPARE(RespondeMensajes([&] { Pulsa(&frame, "btnAjustar"); }),
             QStringList{u"El fichero no se ha podido ajustar: no es de ninguna norma conocida."_qs});
    // A file of no known standard is rejected before the save callback is ever asked for a name.
    QVERIFY(!pidioGuardar);

    elegido.clear(); // the open dialog cancelled
    Campo(&frame, "edtajuste")->clear();
    // With no file chosen, pressing adjust must show no box at all and leave the adjust field
    // empty.
    QCOMPARE(RespondeMensajes([&] { Pulsa(&frame, "btnAjustar"); }), QStringList{});
    QVERIFY(Texto(&frame, "edtajuste").isEmpty());
}

QTEST_MAIN(FramesTest)
#include "FramesTest.moc"
