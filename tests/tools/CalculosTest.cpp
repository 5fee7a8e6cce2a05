// The calculators' computations, without a window.
#include <QtTest>

#include "desktop/tools/CalculosCuentas.h"
#include "desktop/tools/CalculosIdentificador.h"
#include "desktop/tools/CalculosNIF.h"
#include "desktop/tools/LimpiezaTexto.h"
#include "engine/checks/Cuentas.h"

namespace {

// A generator that always answers the lowest or the highest value asked for,
// and records the ranges it was asked.
struct tAleatorioFijo {
    // Chooses which end of every range the source returns: true for hasta, false for desde.
    bool alto;
    // Every (desde, hasta) pair asked for, in call order.
    QList<QPair<qint64, qint64>> pedidos;
    // The lambda captures this, so the struct must outlive the source it returns.
    tAleatorio Fuente()
    {
        return [this](qint64 desde, qint64 hasta) {
            pedidos.append({desde, hasta});
            return alto ? hasta : desde;
        };
    }
};

// Accepts exactly when CalculaDigitos on the UTF-8 text gives 1; the tests use it as a check on
// IBANs that is separate from VerificaIban's messages.
bool IbanValido(const QString& iban) { return CalculaDigitos(AUtf8(iban)) == 1; }

} // namespace

// Data-driven slots: each X_data adds rows, and X fetches them and compares them with the global
// function of the same name.
class CalculosTest : public QObject {
    Q_OBJECT
private slots:
    void quitaCaracteresWindows_data();
    void quitaCaracteresWindows();
    void LimpiaValor_data();
    void LimpiaValor();
    void FiltroDeDigitos_data();
    void FiltroDeDigitos();

    void CalculaCCC_data();
    void CalculaCCC();
    void CCCAleatorioEnSusRangos();
    void CalculaIbanDeCCC_data();
    void CalculaIbanDeCCC();
    void VerificaIban_data();
    void VerificaIban();
    void IbanAleatorio_data();
    void IbanAleatorio();

    void CalculaNIF_data();
    void CalculaNIF();

    void CalculaIdentificador_data();
    void CalculaIdentificador();
    void VerificaIdentificador_data();
    void VerificaIdentificador();
};

void CalculosTest::quitaCaracteresWindows_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    // Accented letters become the plain capital whatever their case, except Â and â, which the
    // last row shows untouched.
    QTest::newRow("vocales acentuadas, de cualquier caja") << u"ÁàÄãÅ éÊ íÎ óÕ úÜ"_qs << "AAAAA EE II OO UU";
    QTest::newRow("eñe y cedilla") << u"ñÑçÇ"_qs << "NNCC";
    // A double quote becomes "? " with a blank, ';' becomes '?', and the apostrophe becomes a
    // blank: a"b;c'd gives "a? b?c d".
    QTest::newRow("comillas, punto y coma, apóstrofo") << u"a\"b;c'd"_qs << "a? b?c d";
    // Each of the 14 symbols becomes a single '?'.
    QTest::newRow("símbolos") << u"€$%@\\`|!#&*ß~ð"_qs << QString(14, '?');
    QTest::newRow("lo que sigue igual") << u"AZaz09-,./+():Ââ"_qs << u"AZaz09-,./+():Ââ"_qs;
}

void CalculosTest::quitaCaracteresWindows()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(::quitaCaracteresWindows(texto), esperado);
}

void CalculosTest::LimpiaValor_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    // Blanks are dropped wherever they are, and the rest is upper-cased.
    QTest::newRow("blancos fuera") << "  21 00 0418 " << "21000418";
    QTest::newRow("a mayúsculas") << "es91 2100" << "ES912100";
    // The blank that quitaCaracteresWindows adds after the '?' for a double quote is dropped too,
    // leaving "X?Y".
    QTest::newRow("comillas: su blanco también cae") << "x\"y" << "X?Y";
    QTest::newRow("acentos") << u"  áb"_qs << "AB";
}

void CalculosTest::LimpiaValor()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(::LimpiaValor(texto), esperado);
}

void CalculosTest::FiltroDeDigitos_data()
{
    QTest::addColumn<QChar>("tecla");
    QTest::addColumn<QString>("escrito"); // empty when swallowed
    QTest::newRow("dígito") << QChar('7') << "7";
    QTest::newRow("coma") << QChar(',') << ",";
    // A full stop is written as a comma.
    QTest::newRow("punto como coma") << QChar('.') << ",";
    QTest::newRow("letra") << QChar('a') << "";
    QTest::newRow("blanco") << QChar(' ') << "";
    // Only ASCII digits pass: U+0663 is a digit in Unicode but is swallowed.
    QTest::newRow("dígito árabe-índico") << QChar(0x0663) << "";
}

void CalculosTest::FiltroDeDigitos()
{
    QFETCH(QChar, tecla);
    QFETCH(QString, escrito);
    const auto resultado = FiltraCaracterDigito(tecla);
    // An empty optional compares as an empty string, matching the swallowed rows.
    QCOMPARE(resultado ? QString(*resultado) : QString(), escrito);
}

void CalculosTest::CalculaCCC_data()
{
    QTest::addColumn<QString>("entidad");
    QTest::addColumn<QString>("oficina");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("mostrado");
    // mostrado is entity, office, two control digits and account, separated by blanks.
    QTest::newRow("completo") << "1234" << "5678" << "0123456789" << "1234 5678 01 0123456789";
    // Short parts are left-padded with zeros to 4, 4 and 10 digits.
    QTest::newRow("cortos, con ceros a la izquierda") << "21" << "418" << "123456789" << "0021 0418 01 0123456789";
    // When the remainder is 1 the control would be 10, and it is written as 1. Here the bank part
    // gives 1 and the all-zero account gives 0, so the digits show "10".
    QTest::newRow("resto 1: el dígito es 1, no 10") << "0000" << "0002" << "0000000000" << "0000 0002 10 0000000000";
    QTest::newRow("letra en la cuenta") << "1234" << "5678" << "01234A6789" << "1234 5678 ?? 01234A6789";
    // Blanks inside a part are removed before padding.
    QTest::newRow("escrito con blancos y minúsculas") << " 12 34" << "5678 " << "0123 456789" << "1234 5678 01 0123456789";
}

void CalculosTest::CalculaCCC()
{
    QFETCH(QString, entidad);
    QFETCH(QString, oficina);
    QFETCH(QString, numero);
    QFETCH(QString, mostrado);
    const tResultadoCCC resultado = ::CalculaCCC({entidad, oficina, numero});
    QCOMPARE(resultado.mostrado, mostrado);
    QCOMPARE(resultado.portapapeles, QString(mostrado).remove(' '));
    // The returned fields are the cleaned, padded parts, compared against the display's first 9
    // and last 10 characters.
    QCOMPARE(resultado.campos.entidad + ' ' + resultado.campos.oficina, mostrado.left(9));
    QCOMPARE(resultado.campos.numero, mostrado.right(10));
}

void CalculosTest::CCCAleatorioEnSusRangos()
{
    // A low and a high fixed source give the smallest and largest CCC the generator can make.
    tAleatorioFijo bajo{false, {}}, alto{true, {}};
    const tCamposCCC minimo = GeneraCCCAleatorio(bajo.Fuente());
    const tCamposCCC maximo = GeneraCCCAleatorio(alto.Fuente());
    // The fields hold no control digits: 0001, 0001 and 0000000001 come from the low ends, and
    // 9998, 9998 and 9999999998 from the high ones.
    QCOMPARE(minimo.entidad + minimo.oficina + minimo.numero, QString("000100010000000001"));
    QCOMPARE(maximo.entidad + maximo.oficina + maximo.numero, QString("999899989999999998"));
    // Only the low source's ranges are checked: entity, office and account are drawn in that
    // order, none of them able to be zero or all nines.
    const QList<QPair<qint64, qint64>> rangos{{1, 9998}, {1, 9998}, {1, 9999999998}};
    QCOMPARE(bajo.pedidos, rangos);
}

void CalculosTest::CalculaIbanDeCCC_data()
{
    QTest::addColumn<QString>("ccc");
    QTest::addColumn<QString>("mostrado");
    // A valid CCC is prefixed with ES and its two IBAN check digits, then grouped for display.
    QTest::newRow("válido") << "21000418450200051332" << "ES91 2100 0418 45 0200051332";
    // Check digits below 10 keep their leading zero, here ES04.
    QTest::newRow("dígitos del IBAN por debajo de 10") << "21000418450000000001" << "ES04 2100 0418 45 0000000001";
    QTest::newRow("veinte ceros") << "00000000000000000000" << u"NO ES UN CCC VÁLIDO"_qs;
    QTest::newRow("dígitos de control mal") << "21000418460200051332" << u"NO ES UN CCC VÁLIDO"_qs;
    QTest::newRow("corto") << "2100041845" << u"NO ES UN CCC VÁLIDO"_qs;
    QTest::newRow("vacío") << "" << u"NO ES UN CCC VÁLIDO"_qs;
}

void CalculosTest::CalculaIbanDeCCC()
{
    QFETCH(QString, ccc);
    QFETCH(QString, mostrado);
    const tResultadoIban resultado = ::CalculaIbanDeCCC(ccc);
    QCOMPARE(resultado.mostrado, mostrado);
    const bool valido = mostrado.startsWith("ES");
    // Invalid input leaves the clipboard empty; valid output is checked again with IbanValido.
    QCOMPARE(resultado.portapapeles, valido ? QString(mostrado).remove(' ') : QString());
    if (valido) QVERIFY(IbanValido(resultado.portapapeles));
}

void CalculosTest::VerificaIban_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<QString>("mensaje");
    const QString correcto = "El IBAN introducido es correcto.";
    QTest::newRow("alemán") << "DE89370400440532013000" << correcto;
    QTest::newRow("español") << "ES9121000418450200051332" << correcto;
    QTest::newRow("con blancos") << "ES91 2100 0418 4502 0005 1332" << correcto;
    // The check digits pass but the Spanish body's CCC fails, which gets a message of its own.
    QTest::newRow("español con el CCC mal") << "ES4200120345040000067890" << u"El IBAN es técnicamente correcto, pero el CCC es erróneo."_qs;
    QTest::newRow("un dígito cambiado") << "DE89370400440532013001" << u"El IBAN introducido es erróneo."_qs;
    // Mod 97 holds for any length: the country's length is checked too.
    QTest::newRow("alemán corto") << "DE5137040044053201300" << u"El IBAN introducido es erróneo: los IBAN de DE tienen 22 caracteres y este tiene 21."_qs;
    QTest::newRow("español largo") << "ES75210004184502000513320" << u"El IBAN introducido es erróneo: los IBAN de ES tienen 24 caracteres y este tiene 25."_qs;
    // US passes the check digits but is not a registry country, and this is reported apart from a
    // wrong IBAN.
    QTest::newRow("país sin IBAN") << "US64SVBKUS6S3300958879" << u"Los dígitos de control del IBAN son correctos, pero US no es un país del registro IBAN."_qs;
    // A hyphen is not dropped the way blanks are, so the IBAN is wrong.
    QTest::newRow("con un guion") << "DE89-370400440532013000" << u"El IBAN introducido es erróneo."_qs;
    QTest::newRow("vacío") << "" << u"El IBAN introducido es erróneo."_qs;
}

void CalculosTest::VerificaIban()
{
    QFETCH(QString, iban);
    QFETCH(QString, mensaje);
    QCOMPARE(::VerificaIban(iban), mensaje);
}

void CalculosTest::IbanAleatorio_data()
{
    QTest::addColumn<QString>("pais");
    QTest::addColumn<bool>("alto");
    QTest::addColumn<QString>("cuerpo");
    // For ES the low source gives CCC 0001 0001 0000000001, with its control digits 65 computed
    // and inserted.
    QTest::newRow("ES, un CCC válido") << "ES" << false << "00010001650000000001";
    QTest::newRow("ES, el más alto") << "ES" << true << "99989998169999999998";
    // Outside ES the body is digits filling the country's length after the four leading
    // characters: DE's 22 leaves 18 nines.
    QTest::newRow("DE, su longitud") << "DE" << true << QString(18, '9');
    QTest::newRow("NO, el más corto del registro") << "NO" << false << QString(11, '0');
    QTest::newRow("AX, la de Finlandia") << "AX" << true << QString(14, '9');
    // US, outside the registry, still gets a 21-digit body from the fixed source.
    QTest::newRow("US, fuera del registro") << "US" << false << QString(21, '0');
}

void CalculosTest::IbanAleatorio()
{
    QFETCH(QString, pais);
    QFETCH(bool, alto);
    QFETCH(QString, cuerpo);
    tAleatorioFijo fuente{alto, {}};
    const QString iban = GeneraIbanAleatorio(pais, fuente.Fuente());
    QCOMPARE(iban.left(2), pais);
    QCOMPARE(iban.mid(4), cuerpo);
    // Every generated IBAN, in the registry or not, must pass IbanValido.
    QVERIFY2(IbanValido(iban), qPrintable(iban));
    // Only registry countries, those with a non-zero DevuelveLongitudIban, must also get the
    // "correct" message.
    if (DevuelveLongitudIban(pais) != 0) QCOMPARE(::VerificaIban(iban), u"El IBAN introducido es correcto."_qs);
}

void CalculosTest::CalculaNIF_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("mostrado"); // empty: no result at all
    QTest::addColumn<QString>("mensaje");  // empty: none
    const QString pideOcho =
        u"Escriba los 8 primeros caracteres del NIF, NIE o CIF, o los 9 para comprobar su carácter de control."_qs;
    const QString noSePuede = u"No se puede calcular el carácter de control de «%1»: un NIF lleva 8 cifras; un NIE, "
                              u"una letra X, Y, Z, K, L o M y 7 cifras; un CIF, una letra de su clase (A-H, J, N, P-S, "
                              u"U-W) y 7 cifras."_qs;
    // mostrado puts a blank before the control character. 12345678 leaves 14 when divided by 23,
    // which the NIF letter table maps to Z.
    QTest::newRow("NIF") << "12345678" << "12345678 Z" << "";
    // X, Y and Z count as 0, 1 and 2 before the same division: 01234567 leaves 19 (L) and 11234567
    // leaves 10 (X), so one body gives three letters.
    QTest::newRow("NIE con X") << "X1234567" << "X1234567 L" << "";
    QTest::newRow("NIE con Y") << "Y1234567" << "Y1234567 X" << "";
    QTest::newRow("NIE con Z") << "Z1234567" << "Z1234567 R" << "";
    QTest::newRow("CIF de control numérico") << "A1234567" << "A1234567 4" << "";
    QTest::newRow("CIF de control letra") << "Q1234567" << "Q1234567 D" << "";
    // A computed control of 10 is written 0 for a CIF taking a digit and J for one taking a
    // letter.
    QTest::newRow("CIF con control 10") << "A0000000" << "A0000000 0" << "";
    QTest::newRow("CIF con control 10, letra") << "P0000000" << "P0000000 J" << "";
    // Nine characters are checked: a right one gets a confirmation, and a wrong one still shows
    // the computed control along with the corrected value.
    QTest::newRow("NIF completo y correcto") << "12345678Z" << "12345678 Z" << "12345678Z es correcto.";
    QTest::newRow("NIF con la letra mal") << "12345678A" << "12345678 Z"
                                          << u"El carácter de control de 12345678A no es correcto: debe ser Z (12345678Z)."_qs;
    QTest::newRow("CIF con el dígito mal") << "A12345670" << "A1234567 4"
                                           << u"El carácter de control de A12345670 no es correcto: debe ser 4 (A12345674)."_qs;
    // Text that fits no class gets the quoted explanation and no result.
    QTest::newRow("NIF que no es número") << "1234567A" << "" << noSePuede.arg("1234567A");
    QTest::newRow("primera letra sin clase") << "T1234567" << "" << noSePuede.arg("T1234567");
    QTest::newRow("CIF con una letra donde va un dígito") << "A12345B7" << "" << noSePuede.arg("A12345B7");
    // Lengths other than 8 or 9 get only the prompt.
    QTest::newRow("siete caracteres") << "1234567" << "" << pideOcho;
    QTest::newRow("diez caracteres") << "123456789A" << "" << pideOcho;
}

void CalculosTest::CalculaNIF()
{
    QFETCH(QString, valor);
    QFETCH(QString, mostrado);
    QFETCH(QString, mensaje);
    const tResultadoNIF resultado = ::CalculaNIF(valor);
    QCOMPARE(resultado.mensaje, mensaje);
    QCOMPARE(resultado.mostrado, mostrado);
    // Removing blanks also turns an empty display into an empty clipboard.
    QCOMPARE(resultado.portapapeles, QString(mostrado).remove(' '));
}

void CalculosTest::CalculaIdentificador_data()
{
    QTest::addColumn<QString>("nif");
    QTest::addColumn<QString>("sufijo");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QStringList>("mensajes");
    const QString avisoSufijo = QStringLiteral(
        "Aviso: la Norma 19.14 SEPA exige que el sufijo sea numérico, aunque algunas entidades financieras aceptan "
        "también letras. Consulte si su entidad tramita estos sufijos.");
    // The display is ES, the check digits, the suffix and the NIF. The next row keeps 58 with
    // suffix A01, so the suffix takes no part in the check digits.
    QTest::newRow("NIF y sufijo 000") << "12345678Z" << "000" << "ES58 000 12345678Z" << QStringList{};
    QTest::newRow("sufijo con letra: se calcula y avisa") << "12345678Z" << "A01" << "ES58 A01 12345678Z" << QStringList{avisoSufijo};
    // A hyphen in the suffix warns as letters do, but the identifier is then reported wrong.
    QTest::newRow("sufijo con guion") << "12345678Z" << "-01" << u"IDENTIFICADOR ERRÓNEO"_qs << QStringList{avisoSufijo};
    QTest::newRow("NIF de ocho caracteres") << "12345678" << "000" << ""
        << QStringList{u"Un NIF, NIE o CIF válido tiene 9 caracteres alfanuméricos."_qs};
    QTest::newRow("NIF con la letra mal") << "12345678A" << "000" << ""
        << QStringList{u"El NIF, NIE o CIF introducido no es correcto."_qs};
    QTest::newRow("sufijo corto") << "12345678Z" << "00" << ""
        << QStringList{u"Sufijo no válido: debe tener tres caracteres."_qs};
}

void CalculosTest::CalculaIdentificador()
{
    QFETCH(QString, nif);
    QFETCH(QString, sufijo);
    QFETCH(QString, mostrado);
    QFETCH(QStringList, mensajes);
    const tResultadoIdentificador resultado = ::CalculaIdentificador(nif, sufijo);
    QCOMPARE(resultado.mensajes, mensajes);
    // validacionFallida must be set exactly when nothing is displayed.
    QCOMPARE(resultado.validacionFallida, mostrado.isEmpty());
    QCOMPARE(resultado.mostrado, mostrado);
    // The clipboard is filled only for a computed ES identifier, so "IDENTIFICADOR ERRÓNEO" gives
    // none.
    QCOMPARE(resultado.portapapeles, mostrado.startsWith("ES") ? QString(mostrado).remove(' ') : QString());
}

void CalculosTest::VerificaIdentificador_data()
{
    QTest::addColumn<QString>("identificador");
    QTest::addColumn<QStringList>("mensajes");
    const QString correcto = "Identificador correcto.";
    const QString erroneo = u"Identificador erróneo."_qs;
    QTest::newRow("español calculado") << "ES5800012345678Z" << QStringList{correcto};
    // For other countries only the check digits are verified, not the national part.
    QTest::newRow("alemán: su identificación nacional no se mira") << "DE98ZZZ09999999999" << QStringList{correcto};
    // The check digits are right but the NIF letter A is wrong, so a Spanish identifier fails.
    QTest::newRow("español con los dígitos bien y el NIF mal") << "ES5400012345678A" << QStringList{erroneo};
    QTest::newRow("dígitos mal") << "ES5900012345678Z" << QStringList{erroneo};
    QTest::newRow("país que no existe") << "QQ98ZZZ09999999999" << QStringList{erroneo};
    QTest::newRow("vacío") << "" << QStringList{erroneo};
    // A hyphen stops the check digits being built, giving a message before the verdict.
    QTest::newRow("identificación con guion") << "DE98ZZZ0999-999999"
        << QStringList{u"No se han podido construir los dígitos de control"_qs, erroneo};
}

void CalculosTest::VerificaIdentificador()
{
    QFETCH(QString, identificador);
    QFETCH(QStringList, mensajes);
    QCOMPARE(::VerificaIdentificador(identificador).mensajes, mensajes);
}

// Runs with a core application only, since all the computations are plain functions.
QTEST_GUILESS_MAIN(CalculosTest)
#include "CalculosTest.moc"
