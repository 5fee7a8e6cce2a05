// AEB identification and adjustment on generated files.
#include <QtTest>

#include "desktop/tools/Ajuste.h"

namespace {

// An unreadable file yields a marker text rather than an empty array, so a missing output never
// passes for an expected empty one.
QByteArray Lee(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se puede leer>");
}

// QVERIFY and QCOMPARE return from this helper only: a failed write marks the test failed, but the
// caller goes on.
void Escribe(const QString& ruta, const QByteArray& contenido)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(contenido), contenido.size());
}

// A record as the adjustment writes it: padded to n and ended by CR LF.
QByteArray Registro(const QByteArray& texto, int n) { return texto.leftJustified(n, ' ', true) + "\r\n"; }

} // namespace

// Each slot builds its files in carpeta_, which lives as long as the test object. File names
// repeat across data rows and are overwritten because Escribe truncates.
class AjusteTest : public QObject {
    Q_OBJECT
private slots:
    void IdentificaLineas_data();
    void IdentificaLineas();
    void IdentificaFicheroLeeLaSegundaLineaConCualquierFinal_data();
    void IdentificaFicheroLeeLaSegundaLineaConCualquierFinal();
    void FicheroQueNoExisteEsDesconocido();
    void AjustaFichero_data();
    void AjustaFichero();
    void RegistroQueCruzaElFinDeUnBloque();
    void NuncaEscribeSobreLaEntrada();
    void FallosDeAperturaDevuelvenFalso();

private:
    QTemporaryDir carpeta_;
};

// Each row gives a file's first two lines and the norm name and record length expected; every
// "Fichero desconocido" row expects length 0.
void AjusteTest::IdentificaLineas_data()
{
    QTest::addColumn<QByteArray>("primera");
    QTest::addColumn<QByteArray>("segunda");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("longitud");
    const auto fila = [](const char* caso, const char* l1, const char* l2, const char* nombre, int longitud) {
        QTest::newRow(caso) << QByteArray(l1) << QByteArray(l2) << QString::fromUtf8(nombre) << longitud;
    };
    fila("norma 60; el 01 que sigue no cambia nada", "0120A0000001", "", "Recaudación de tributos norma 60 AEB", 100);
    fila("norma 57", "0170B", "6070X", "Cobros por ventanilla norma 57 AEB", 100);
    // Paired rows pin the second-line rule: 0170 followed by 6070 is norm 57 and by 6071 unknown.
    // Likewise 5180 followed by 5380 is norm 19, otherwise norm 67.
    fila("0170 sin 6070 detrás", "0170B", "6071X", "Fichero desconocido", 0);
    fila("norma 32", "0265", "", "Efectos norma 32 AEB", 150);
    fila("E34", "0356", "", "Transferencias y cheques norma E34 AEB", 72);
    // The same prefixes with more text after them select the E34-01 and 34-11 variants, so
    // identification reads past the first four characters.
    fila("E34-01", "0356XXXXXXXXXXX34016", "", "Transferencias y cheques norma E34-01 AEB", 72);
    fila("norma 68", "0359", "", "Pagos domiciliados norma 68 AEB", 100);
    fila("34-1", "0362", "", "Transferencias y cheques norma 34-1 AEB", 72);
    fila("34-11", "0362XXXXXXXXXXXX34112", "", "Transferencias y cheques norma 34-11 AEB", 72);
    fila("devoluciones 32", "0365", "", "Devoluciones de efectos norma 32 AEB", 150);
    fila("notificaciones 19", "5120", "", "Notificaciones de adeudos por domiciliación 19 AEB", 162);
    fila("58", "5170", "", "Anticipos de crédito norma 58 AEB", 162);
    fila("5180 con 5380: norma 19", "5180", "5380", "Adeudos por domiciliación norma 19 AEB", 162);
    fila("5180 sin 5380: norma 67", "5180", "5680", "Comunicación de datos relativos a cheques y pagarés norma 67 AEB", 162);
    fila("devoluciones 19", "5190", "", "Devoluciones de adeudos por domiciliación 19 AEB", 162);
    fila("devoluciones 58", "5195", "", "Devoluciones de anticipos de crédito norma 58 AEB", 162);
    fila("NRC", "021X", "", "Presentación masiva de tributos norma NRC", 256);
    fila("devoluciones NRC", "022X", "", "Devoluciones de presentaciones masivas de tributos norma NRC", 256);
    // Lines starting 01 are told apart by what follows; "01ORD99999" shows that an unrecognised
    // tail gives unknown rather than a fallback norm.
    fila("19.14 CORE", "0119143001", "", "Adeudos directos SEPA norma 19-14 presentaciones Core AEB", 600);
    fila("19.14 COR1", "0119154001", "", "Adeudos directos SEPA norma 19-14 presentaciones Cor1 AEB", 600);
    fila("19.44 B2B", "0119445001", "", "Adeudos directos SEPA norma 19-44 presentaciones B2B AEB", 600);
    fila("34.14", "01ORD34145", "", "Transferencias y cheques SEPA norma 34-14 AEB", 600);
    fila("34.14 mismo día", "01ORD34156", "", "Transferencias y cheques SEPA norma 34-14 AEB (Abonos en el mismo día)", 600);
    fila("01 sin versión", "01ORD99999", "", "Fichero desconocido", 0);
    fila("norma 43", "11XXXX", "", "Movimientos de cuentas norma 43 AEB", 87);
    fila("anulación CORE", "3119143", "", "Adeudos directos SEPA norma 19-14 anulaciones Core AEB", 72);
    fila("anulación B2B", "3119445", "", "Adeudos directos SEPA norma 19-44 anulaciones B2B AEB", 72);
    fila("anulación COR1", "3119154", "", "Adeudos directos SEPA norma 19-14 anulaciones Cor1 AEB", 72);
    // For lines starting "4", the last character decides: 1 and 3 are norm 63, while 2 is unknown.
    fila("embargos, control 1", "4  XXXXXXXXXXXXXXXXXXXX1", "", "Embargos norma 63 AEB", 400);
    fila("embargos, control 3", "4  XXXXXXXXXXXXXXXXXXXX3", "", "Embargos norma 63 AEB", 400);
    fila("4 con control 2", "4  XXXXXXXXXXXXXXXXXXXX2", "", "Fichero desconocido", 0);
    // Neither XML nor an empty file matches any prefix, so both give unknown with length 0.
    fila("XML", "<?xml version=\"1.0\"?>", "<Document>", "Fichero desconocido", 0);
    fila("vacío", "", "", "Fichero desconocido", 0);
}

void AjusteTest::IdentificaLineas()
{
    QFETCH(QByteArray, primera);
    QFETCH(QByteArray, segunda);
    QFETCH(QString, nombre);
    QFETCH(int, longitud);
    // The :: reaches the global function hidden by the slot of the same name.
    const tNormaAEB norma = ::IdentificaLineas({primera.toStdString(), segunda.toStdString()});
    QCOMPARE(QString::fromStdString(norma.nombre), nombre);
    QCOMPARE(norma.longitud, longitud);
}

void AjusteTest::IdentificaFicheroLeeLaSegundaLineaConCualquierFinal_data()
{
    // 5180 is norm 19 when the second line starts with 5380, else norm 67.
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<bool>("norma19");
    QTest::newRow("CR LF") << QByteArray("5180AAAA\r\n5380BBBB\r\n") << true;
    QTest::newRow("LF") << QByteArray("5180AAAA\n5380BBBB\n") << true;
    // A bare CR also ends the first line.
    QTest::newRow("CR") << QByteArray("5180AAAA\r5380BBBB") << true;
    // A first line of 100,000 bytes, far beyond any record length, must not stop the second line
    // being found.
    QTest::newRow("primera línea larga") << QByteArray("5180" + QByteArray(100000, 'A') + "\n5380") << true;
    // The empty line counts as the second line, so the 5380 line is not seen and norm 19 is not
    // chosen.
    QTest::newRow("línea vacía en medio") << QByteArray("5180AAAA\r\n\r\n5380BBBB\r\n") << false;
    QTest::newRow("una sola línea") << QByteArray("5180AAAA") << false;
}

void AjusteTest::IdentificaFicheroLeeLaSegundaLineaConCualquierFinal()
{
    QFETCH(QByteArray, contenido);
    QFETCH(bool, norma19);
    const QString ruta = carpeta_.filePath("remesa.txt");
    Escribe(ruta, contenido);
    // Both norms 19 and 67 expect 162-byte records, so the length holds in every row and only the
    // name tells them apart.
    QCOMPARE(IdentificaFichero(ruta).longitud, 162);
    QCOMPARE(IdentificaFichero(ruta).nombre.starts_with("Adeudos por domiciliación norma 19"), norma19);
    // Identification must leave the file byte for byte as written.
    QCOMPARE(Lee(ruta), contenido);
}

void AjusteTest::FicheroQueNoExisteEsDesconocido()
{
    // A missing path gives the unknown norm, not an error.
    const tNormaAEB norma = IdentificaFichero(carpeta_.filePath("no-existe.txt"));
    QCOMPARE(norma.nombre, std::string(kFicheroDesconocido));
    QCOMPARE(norma.longitud, 0);
}

void AjusteTest::AjustaFichero_data()
{
    QTest::addColumn<int>("longitud");
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QByteArray>("salida");
    const QByteArray l598(598, 'A');
    // Lines of 598 bytes are padded to 600, and LF becomes CR LF.
    QTest::newRow("LF y líneas de 598 a 600") << 600 << (l598 + "\n" + l598 + "\n") << (Registro(l598, 600) + Registro(l598, 600));
    const QByteArray l1300 = QByteArray(600, 'a') + QByteArray(600, 'b') + QByteArray(100, 'c');
    // A line longer than the record is cut into 600-byte records, and only the last piece is
    // padded.
    QTest::newRow("línea de 1300 en tres registros") << 600 << l1300
        << (Registro(QByteArray(600, 'a'), 600) + Registro(QByteArray(600, 'b'), 600) + Registro(QByteArray(100, 'c'), 600));
    // Ctrl-Z ends the input: nothing after it is written, not even the rest of its line.
    QTest::newRow("Ctrl-Z termina el fichero") << 10 << QByteArray("UNO\r\nDOS\x1a" "BASURA\r\nMAS") << (Registro("UNO", 10) + Registro("DOS", 10));
    // The explicit length 7 keeps the NUL in the array; NUL becomes a blank while the tab is
    // copied as is.
    QTest::newRow("NUL a blanco, tabulador se queda") << 10 << QByteArray("A\0B\tC\r\n", 7) << Registro("A B\tC", 10);
    // Empty lines vanish, whatever mix of CR and LF makes them.
    QTest::newRow("líneas vacías desaparecen") << 5 << QByteArray("\r\n\r\nA\r\n\n\r\rB") << (Registro("A", 5) + Registro("B", 5));
    QTest::newRow("solo CR") << 5 << QByteArray("A\rB\r") << (Registro("A", 5) + Registro("B", 5));
    // A line of only blanks is not empty, so it is kept and padded.
    QTest::newRow("línea de blancos se queda") << 4 << QByteArray("  \r\nX") << (Registro("  ", 4) + Registro("X", 4));
    // A line exactly twice the record length gives two full records and no empty third one.
    QTest::newRow("longitud exacta") << 3 << QByteArray("ABCDEF\n") << (Registro("ABC", 3) + Registro("DEF", 3));
    // Empty input must still produce an empty output file; Lee's marker would expose a missing
    // one.
    QTest::newRow("vacío") << 600 << QByteArray() << QByteArray();
}

void AjusteTest::AjustaFichero()
{
    QFETCH(int, longitud);
    QFETCH(QByteArray, entrada);
    QFETCH(QByteArray, salida);
    const QString origen = carpeta_.filePath("entrada.txt");
    const QString destino = carpeta_.filePath("entrada.txt(Ajustado)");
    Escribe(origen, entrada);
    QVERIFY(::AjustaFichero(longitud, origen, destino));
    QCOMPARE(Lee(destino), salida);
    // Reading the input again proves the adjustment only reads it.
    QCOMPARE(Lee(origen), entrada);
}

void AjusteTest::RegistroQueCruzaElFinDeUnBloque()
{
    // Lines of 599 bytes plus LF: a record crosses every 57,344-byte block end.
    QByteArray entrada, esperada;
    for (int i = 0; i < 300; ++i) {
        // Each line holds its index zero-padded to 599, so a record split or duplicated at a block
        // end shows in the comparison. 300 lines of 600 bytes make 180,000 bytes, crossing three
        // block ends.
        const QByteArray linea = QByteArray::number(i).rightJustified(599, '0');
        entrada += linea + "\n";
        esperada += Registro(linea, 600);
    }
    const QString origen = carpeta_.filePath("grande.txt");
    Escribe(origen, entrada);
    QVERIFY(::AjustaFichero(600, origen, carpeta_.filePath("grande.txt(Ajustado)")));
    QCOMPARE(Lee(carpeta_.filePath("grande.txt(Ajustado)")), esperada);
}

void AjusteTest::NuncaEscribeSobreLaEntrada()
{
    const QString origen = carpeta_.filePath("mismo.txt");
    const QByteArray contenido("0119143001\nCORTA\n");
    Escribe(origen, contenido);
    // Both the same path and a spelling of it through "/./" must be refused, and the input must
    // stay unchanged.
    QVERIFY(!::AjustaFichero(600, origen, origen));
    QVERIFY(!::AjustaFichero(600, origen, carpeta_.path() + "/./mismo.txt"));
    QCOMPARE(Lee(origen), contenido);
}

void AjusteTest::FallosDeAperturaDevuelvenFalso()
{
    const QString origen = carpeta_.filePath("bien.txt");
    Escribe(origen, "A\n");
    // A missing input must fail without creating the output file.
    QVERIFY(!::AjustaFichero(600, carpeta_.filePath("no-existe.txt"), carpeta_.filePath("salida.txt")));
    QVERIFY(!QFile::exists(carpeta_.filePath("salida.txt")));
    // An output inside a folder that does not exist must fail too.
    QVERIFY(!::AjustaFichero(600, origen, carpeta_.filePath("no-existe/salida.txt")));
}

// Runs with a core application only, since the adjustment works on files.
QTEST_GUILESS_MAIN(AjusteTest)
#include "AjusteTest.moc"
