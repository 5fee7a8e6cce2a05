/*
 * Recognises which AEB banking norm a flat file follows from its first two lines, and rewrites a
 * file so that each record has the norm's fixed length. IdentificaFichero reads the start of two
 * lines and runs them through the kReglas table. Each row is a test paired with a norm name and
 * record length, and the last matching row wins. AjustaFichero uses such a length to copy a file
 * record by record, padding or splitting each record into pieces ended by CR LF.
 */
#include "desktop/tools/Ajuste.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include <QFile>
#include <QFileInfo>

#include "engine/checks/Cuentas.h"

namespace {

// Only the first characters of a line take part in a test.
constexpr std::size_t kBytesPorLinea = 32;
// Input is read in blocks of this many bytes; a record that crosses a block boundary is carried
// over in registro.
constexpr qint64 kTamanoBloque = 57'344;
constexpr char kCR = 13, kLF = 10, kCtrlZ = 26;

// Characters desde.. (1-based) of a line; shorter when the line is.
std::string_view Trozo(std::string_view linea, std::size_t desde, std::size_t cuantos)
{
    // desde is 1-based; a start past the end gives an empty piece, and substr shortens cuantos at
    // the end: Trozo("0356", 3, 5) gives "56".
    if (desde > linea.size()) return {};
    return linea.substr(desde - 1, cuantos);
}

// The first `cifras` characters read as a number when they are all digits.
std::optional<int> Valor(std::string_view linea, std::size_t cifras)
{
    const std::string_view trozo = Trozo(linea, 1, cifras);
    if (!EsNumerico(trozo)) return std::nullopt;
    int valor = 0;
    // No rule takes more than four characters, so the value fits an int; "0356" with 4 digits
    // gives 356.
    std::from_chars(trozo.data(), trozo.data() + trozo.size(), valor);
    return valor;
}

using tPrueba = std::function<bool(const tLineasAEB&)>;

tPrueba ValorEs(std::size_t cifras, int valor)
{
    return [=](const tLineasAEB& l) { return Valor(l.primera, cifras) == valor; };
}

// The value test and a text at characters desde.. of the first line.
tPrueba ValorYPrimera(std::size_t cifras, int valor, std::size_t desde, std::string_view texto)
{
    return [=](const tLineasAEB& l) { return Valor(l.primera, cifras) == valor && Trozo(l.primera, desde, texto.size()) == texto; };
}

tPrueba ValorYSegunda(int valor, std::string_view inicio)
{
    // Tests the first four characters of the first line and the first four of the second; a
    // one-line file has an empty second line and fails.
    return [=](const tLineasAEB& l) { return Valor(l.primera, 4) == valor && Trozo(l.segunda, 1, 4) == inicio; };
}

struct tReglaNorma {
    tPrueba cumple;
    const char* nombre;
    int longitud;
};

// In order; a later row that matches replaces what an earlier one set, so a
// general row stands before the specific ones that refine it.
const tReglaNorma kReglas[] = {
    {ValorEs(4, 120), "Recaudación de tributos norma 60 AEB", 100},
    {ValorYSegunda(170, "6070"), "Cobros por ventanilla norma 57 AEB", 100},
    {ValorEs(4, 265), "Efectos norma 32 AEB", 150},
    {ValorEs(4, 356), "Transferencias y cheques norma E34 AEB", 72},
    {ValorYPrimera(4, 356, 16, "34016"), "Transferencias y cheques norma E34-01 AEB", 72},
    {ValorEs(4, 359), "Pagos domiciliados norma 68 AEB", 100},
    {ValorEs(4, 362), "Transferencias y cheques norma 34-1 AEB", 72},
    {ValorYPrimera(4, 362, 17, "34112"), "Transferencias y cheques norma 34-11 AEB", 72},
    {ValorEs(4, 365), "Devoluciones de efectos norma 32 AEB", 150},
    {ValorEs(4, 5120), "Notificaciones de adeudos por domiciliación 19 AEB", 162},
    {ValorEs(4, 5170), "Anticipos de crédito norma 58 AEB", 162},
    {ValorEs(4, 5180), "Comunicación de datos relativos a cheques y pagarés norma 67 AEB", 162},
    {ValorYSegunda(5180, "5380"), "Adeudos por domiciliación norma 19 AEB", 162},
    {ValorEs(4, 5190), "Devoluciones de adeudos por domiciliación 19 AEB", 162},
    {ValorEs(4, 5195), "Devoluciones de anticipos de crédito norma 58 AEB", 162},
    {ValorEs(3, 21), "Presentación masiva de tributos norma NRC", 256},
    {ValorEs(3, 22), "Devoluciones de presentaciones masivas de tributos norma NRC", 256},
    {ValorYPrimera(2, 1, 3, "19143"), "Adeudos directos SEPA norma 19-14 presentaciones Core AEB", 600},
    {ValorYPrimera(2, 1, 3, "19154"), "Adeudos directos SEPA norma 19-14 presentaciones Cor1 AEB", 600},
    {ValorYPrimera(2, 1, 3, "19445"), "Adeudos directos SEPA norma 19-44 presentaciones B2B AEB", 600},
    {ValorYPrimera(2, 1, 6, "34145"), "Transferencias y cheques SEPA norma 34-14 AEB", 600},
    {ValorYPrimera(2, 1, 6, "34156"), "Transferencias y cheques SEPA norma 34-14 AEB (Abonos en el mismo día)", 600},
    {ValorEs(2, 11), "Movimientos de cuentas norma 43 AEB", 87},
    {ValorYPrimera(2, 31, 3, "19143"), "Adeudos directos SEPA norma 19-14 anulaciones Core AEB", 72},
    {ValorYPrimera(2, 31, 3, "19445"), "Adeudos directos SEPA norma 19-44 anulaciones B2B AEB", 72},
    {ValorYPrimera(2, 31, 3, "19154"), "Adeudos directos SEPA norma 19-14 anulaciones Cor1 AEB", 72},
    {[](const tLineasAEB& l) {
         // Norm 63 has no leading number: the first three characters must be "4" and two spaces,
         // and character 24 must be "1" or "3".
         const std::string_view control = Trozo(l.primera, 24, 1);
         return Trozo(l.primera, 1, 3) == "4  " && (control == "1" || control == "3");
     },
     "Embargos norma 63 AEB", 400},
};

// Reads the first two lines of a file, each kept to its first bytes.
std::optional<tLineasAEB> LeePrimerasLineas(const QString& fichero)
{
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    tLineasAEB lineas;
    std::string* actual = &lineas.primera;
    bool trasCR = false;
    char c;
    while (f.getChar(&c)) {
        // An LF right after a CR is skipped, so CR LF, CR alone and LF alone each end exactly one
        // line.
        if (c == kLF && trasCR) { trasCR = false; continue; } // the LF of a CR LF
        trasCR = c == kCR;
        if (c == kCR || c == kLF) {
            // The end of the second line stops reading; an empty or one-line file still returns
            // lines, with the missing ones empty.
            if (actual == &lineas.segunda) break;
            actual = &lineas.segunda;
        } else if (actual->size() < kBytesPorLinea) {
            *actual += c;
        }
    }
    return lineas;
}

// Writes one record as pieces of `longitud` bytes, each padded and ended by CR LF.
bool EscribeRegistro(QFile& salida, std::string_view registro, int longitud)
{
    const std::size_t n = static_cast<std::size_t>(longitud);
    for (std::size_t inicio = 0; inicio < registro.size(); inicio += n) {
        // With longitud 72, a 150-byte record gives pieces at 0, 72 and 144; the last 6 bytes are
        // padded with 66 spaces, giving three lines of 74 bytes. An empty record writes nothing.
        std::string pieza(registro.substr(inicio, n));
        pieza.resize(n, ' ');
        pieza += "\r\n";
        if (salida.write(pieza.data(), static_cast<qint64>(pieza.size())) != static_cast<qint64>(pieza.size()))
            return false;
    }
    return true;
}

bool EsElMismoFichero(const QString& a, const QString& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(a.toStdString(), b.toStdString(), ec);
}

} // namespace

tNormaAEB IdentificaLineas(const tLineasAEB& lineas)
{
    tNormaAEB norma;
    for (const tReglaNorma& regla : kReglas)
        if (regla.cumple(lineas)) norma = {regla.nombre, regla.longitud};
    return norma;
}

tNormaAEB IdentificaFichero(const QString& fichero)
{
    const auto lineas = LeePrimerasLineas(fichero);
    return lineas ? IdentificaLineas(*lineas) : tNormaAEB{};
}

bool AjustaFichero(int longitud, const QString& entrada, const QString& salida)
{
    // The same-file check comes before opening the output, because the Truncate open would
    // otherwise empty the input before it is read.
    if (longitud <= 0 || EsElMismoFichero(entrada, salida)) return false;
    QFile origen(entrada);
    if (!origen.open(QIODevice::ReadOnly)) return false;
    QFile destino(salida);
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;

    std::string registro; // carried across blocks until its end is read
    for (;;) {
        QByteArray bloque = origen.read(kTamanoBloque);
        if (bloque.isEmpty()) {
            if (origen.error() != QFileDevice::NoError) return false;
            break;
        }
        bloque.replace('\0', ' ');
        for (char c : bloque) {
            // Ctrl-Z ends the data: the record read so far is written, and anything after it is
            // ignored.
            if (c == kCtrlZ) return EscribeRegistro(destino, registro, longitud) && destino.flush();
            if (c != kCR && c != kLF) {
                registro += c;
                continue;
            }
            // Since an empty record writes nothing, the LF of a CR LF and any blank lines produce
            // no output lines.
            if (!EscribeRegistro(destino, registro, longitud)) return false;
            registro.clear();
        }
    }
    // A last record with no line end is still written.
    return EscribeRegistro(destino, registro, longitud) && destino.flush();
}
