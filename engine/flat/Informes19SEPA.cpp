#include "engine/flat/Informes19SEPA.h"

#include <algorithm>
#include <array>

#include "engine/checks/UtilesGlobales.h"
#include "engine/reports/Errores.h"
#include "engine/reports/FicherosTexto.h"
#include "engine/flat/NormasAdeudo.h"
#include "shared/Codificacion.h"

namespace Informes19SEPA {

namespace {

constexpr std::array<std::size_t, 25> kSeparadores = {9,   20,  33,  42,  83,  99,  104, 117, 126,
                                                      137, 142, 146, 148, 189, 205, 218, 227, 238,
                                                      259, 266, 273, 324, 341, 358, 383};

// Every text goes through LimitaACp1252 before it is cut or padded: a
// character the 8-bit files lack becomes one "?", so the columns stay put.

// Text fields: padded with spaces or cut.
void EscribeTexto(std::string& linea, std::string_view texto, std::size_t ancho, std::size_t posicion)
{
    escribeEnArray(linea, NormalizaCadena(LimitaACp1252(texto), static_cast<int>(ancho)), ancho, posicion);
}

// Fields read as digits (branch, dates): every other character becomes "0".
void EscribeDigitos(std::string& linea, std::string_view texto, std::size_t ancho, std::size_t posicion)
{
    std::string valor = NormalizaCadena(LimitaACp1252(texto), static_cast<int>(ancho));
    SustituyeCaracteresNoNumericos(valor, static_cast<int>(ancho));
    escribeEnArray(linea, valor, ancho, posicion);
}

// Accounts: 20 digits of a domestic account, or the country and 22 digits of
// an IBAN; zeros when the digits are not all digits.
void EscribeCuenta(std::string& linea, std::string_view cuenta, int digitos, bool esIban, std::size_t posicion)
{
    const int ancho = esIban ? digitos + 2 : digitos;
    const std::string valor = NormalizaCadena(LimitaACp1252(cuenta), ancho);
    const std::string normalizada = CompruebaFormatoCuentasDat(valor, digitos, esIban);
    escribeEnArray(linea, normalizada, static_cast<std::size_t>(ancho), posicion);
}

// Zeros on the left. A value wider than its field would lose its leading
// digits, so it is written as the largest value the field holds.
void EscribeNumero(std::string& linea, int64_t valor, std::size_t ancho, std::size_t posicion)
{
    std::string texto = NormalizaLongInt(valor, static_cast<int>(ancho));
    if (texto.size() > ancho) texto.assign(ancho, '9');
    SustituyeCaracteresNoNumericos(texto, static_cast<int>(ancho));
    escribeEnArray(linea, texto, ancho, posicion);
}

// The three figures of a party (amount, items, records); a party without
// amount leaves them blank, on every line, rather than showing another's.
void EscribeCifras(std::string& linea, const tRegCedentes& parte, std::size_t posImporte, std::size_t posRecibos,
                   std::size_t posRegistros)
{
    if (parte.Importe > 0) {
        EscribeNumero(linea, parte.Importe, 12, posImporte);
        EscribeNumero(linea, parte.recib, 8, posRecibos);
        EscribeNumero(linea, parte.reg, 10, posRegistros);
        return;
    }
    escribeEnArray(linea, std::string(12, ' '), 12, posImporte);
    escribeEnArray(linea, std::string(8, ' '), 8, posRecibos);
    escribeEnArray(linea, std::string(10, ' '), 10, posRegistros);
}

// The parts of a line every line of the presentation shares.
std::string LineaBase(const std::string& NombreFichero)
{
    std::string linea(kLongitudResumen, ' ');
    EscribeNumero(linea, 1, 8, 1);
    for (std::size_t posicion : kSeparadores) escribeEnArray(linea, ";", 1, posicion);
    escribeEnArray(linea, DevuelveFechaProcesoHoy(), 10, 10);
    // Cut to its 50 places: a longer name would run over the next fields.
    EscribeTexto(linea, NombreFichero, 50, 274);
    return linea;
}

void EscribeCabecera(std::string& linea, const tRegCedentes& cabeza, const std::string& Norma, int32_t codigo,
                     const std::string& NumFichero)
{
    EscribeTexto(linea, cabeza.OrigenZedoziv, 12, 21);
    escribeEnArray(linea, LimitaACp1252(NumFichero), 8, 34);
    // Only the direct-debit norms name the presenter in the head part of a line.
    if (EsNormaAdeudo(Norma)) {
        EscribeTexto(linea, cabeza.Nombre, 40, 43);
        EscribeTexto(linea, cabeza.Nif, 15, 84);
        EscribeTexto(linea, cabeza.Identificador, 16, 325);
    }
    EscribeDigitos(linea, cabeza.oficina, 4, 100);
    EscribeCifras(linea, cabeza, 105, 118, 127);
    EscribeTexto(linea, Norma, 4, 138);
    EscribeNumero(linea, codigo, 3, 143);
    escribeEnArray(linea, "N", 1, 147);
}

void EscribeParte(std::string& linea, const tRegCedentes& nodo, bool convertido)
{
    EscribeTexto(linea, nodo.Nombre, 40, 149);
    EscribeTexto(linea, nodo.Nif, 15, 190);
    EscribeCifras(linea, nodo, 206, 219, 228);
    EscribeCuenta(linea, nodo.CCC, 20, false, 239);
    EscribeDigitos(linea, nodo.FechaSop, 6, 260);
    EscribeDigitos(linea, nodo.FechaCargo, 6, 267);
    EscribeTexto(linea, nodo.Identificador, 16, 342);
    EscribeCuenta(linea, nodo.Iban, 22, true, 359);
    escribeEnArray(linea, convertido ? "1" : "0", 1, 384);
}

void AnadeLineaDetalle(std::string& contenido, char tipo, const tRegErrores& entrada, const std::string& nif,
                       const std::string& ficheroError)
{
    std::string linea(1, tipo);
    linea += ';';
    linea += NormalizaLongInt(entrada.codigo, 3);
    linea += ';';
    linea += NormalizaCadena(LimitaACp1252(Errores19SEPA::devuelveError(ficheroError, entrada.codigo)), 200);
    linea += ';';
    linea += NormalizaCadena(NormalizaNum64(entrada.reg, 0), 10);
    linea += ';';
    linea += NormalizaCadena(NormalizaNum64(entrada.col, 0), 4);
    linea += ';';
    linea += nif;
    linea += ';';
    linea += LimitaACp1252(entrada.CCC_Librado);
    linea += ';';
    linea += LimitaACp1252(entrada.Nombre_Librado);
    linea += ';';
    linea += LimitaACp1252(entrada.Ref_Librado);
    linea += "\r\n";
    contenido += linea;
}

} // namespace

void escribeEnArray(std::string& linea, std::string_view aCadena, std::size_t aLongitud, std::size_t aIEscribe)
{
    std::string valor(aCadena);
    if (valor != ";") std::replace(valor.begin(), valor.end(), ';', ' ');
    SobreEscribeCadena(linea, valor, static_cast<int>(aIEscribe), static_cast<int>(aLongitud));
}

bool InformeDetalladoCSV(const std::string& NFInf, const tListaCedentes& ListaOrd, const std::string& ficheroError)
{
    if (ListaOrd.empty()) return true;
    std::string contenido;
    for (const tRegCedentes& nodo : ListaOrd) {
        const std::string nif = NormalizaCaracter(LimitaACp1252(nodo.Nif), ' ', 16, true);
        for (const tRegErrores& aviso : nodo.ListaAviso) AnadeLineaDetalle(contenido, 'A', aviso, nif, ficheroError);
        for (const tRegErrores& error : nodo.ListaErr) AnadeLineaDetalle(contenido, 'E', error, nif, ficheroError);
    }
    return AnadeAFichero(NFInf, contenido);
}

bool DatosFicheroBase(const std::string& NFBase, const std::string& NombreFichero, const tListaCedentes& ListaOrd,
                      const std::string& Norma, int32_t codigo, const std::string& NumFichero, bool convertido)
{
    std::string linea = LineaBase(NombreFichero);
    if (ListaOrd.empty()) {
        EscribeTexto(linea, Norma, 4, 138);
        escribeEnArray(linea, NormalizaLongInt(codigo, 3), 3, 143);
        return AnadeAFichero(NFBase, Utf8ACp1252(linea) + "\r\n");
    }
    const tRegCedentes& cabeza = ListaOrd.front();
    EscribeCabecera(linea, cabeza, Norma, codigo, NumFichero);
    // The presenter alone describes itself; otherwise each originator has a line.
    const auto primero = cabeza.nced == 1 ? ListaOrd.begin() : std::next(ListaOrd.begin());
    std::string contenido;
    for (auto nodo = primero; nodo != ListaOrd.end(); ++nodo) {
        EscribeParte(linea, *nodo, convertido);
        contenido += Utf8ACp1252(linea);
        contenido += "\r\n";
    }
    return AnadeAFichero(NFBase, contenido);
}

} // namespace Informes19SEPA
