/*
 * Records the flat verifiers' findings and checks the figures that total records declare. Every
 * tAnotador entry point ends in InsertarError or InsertarAviso, with the 64-bit line narrowed by
 * LineaDeNodo, and then in AplicaResultado, which sets codigo. Guarda asks the severity file
 * first, while the SinConsultar methods store without asking. CompruebaCifras compares each
 * declared figure with the counted one and adds each counted figure that parsed to the node.
 * CierraNivel wraps it for a total record, then passes the level's figures upward and resets them.
 */
#include "engine/flat/HallazgosPlanos.h"

#include <algorithm>
#include <limits>

#include "engine/checks/UtilesGlobales.h"
#include "engine/flat/CamposPlanos.h"
#include "engine/reports/Errores.h"
#include "shared/Codificacion.h"

namespace {

// The nodes keep 32-bit line numbers; a longer file shows its last line.
int32_t LineaDeNodo(int64_t linea)
{
    return static_cast<int32_t>(std::clamp<int64_t>(linea, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

bool tAnotador::Informado(int32_t code) const
{
    std::string tipo;
    // Only whether the code is reported matters here, so the severity written into tipo is not
    // used.
    return CompruebaErrorEnEncuesta19y34S(ficheroEncuesta_, code, tipo);
}

void tAnotador::Anota(int32_t code, int32_t columna, tResultado resultado)
{
    AnotaEn(nodo, linea, code, columna, resultado);
}

void tAnotador::AnotaEn(tRegCedentes* destino, int64_t numeroLinea, int32_t code, int32_t columna,
                        tResultado resultado)
{
    Guarda(destino, numeroLinea, code, columna, resultado, code);
}

void tAnotador::AnotaComo(int32_t code, int32_t preguntado, int32_t columna, tResultado resultado)
{
    Guarda(nodo, linea, code, columna, resultado, preguntado);
}

void tAnotador::Guarda(tRegCedentes* destino, int64_t numeroLinea, int32_t code, int32_t columna,
                       tResultado resultado, int32_t preguntado)
{
    std::string tipo;
    // The severity is looked up under preguntado while code is what gets stored; an unreported
    // code leaves both the node and codigo untouched.
    if (!CompruebaErrorEnEncuesta19y34S(ficheroEncuesta_, preguntado, tipo)) return;
    const auto codigo16 = static_cast<uint16_t>(code);
    // Any severity other than "AVISO" is stored as an error.
    if (tipo == "AVISO") InsertarAviso(codigo16, LineaDeNodo(numeroLinea), destino, columna);
    else InsertarError(codigo16, LineaDeNodo(numeroLinea), destino, columna);
    AplicaResultado(code, resultado);
}

void tAnotador::AnotaErrorSinConsultar(int32_t code, int32_t columna, tResultado resultado)
{
    InsertarError(static_cast<uint16_t>(code), LineaDeNodo(linea), nodo, columna);
    AplicaResultado(code, resultado);
}

void tAnotador::AnotaAvisoSinConsultar(int32_t code, int32_t columna, tResultado resultado)
{
    InsertarAviso(static_cast<uint16_t>(code), LineaDeNodo(linea), nodo, columna);
    AplicaResultado(code, resultado);
}

void tAnotador::AnotaAvisoConDatosSinConsultar(int32_t code, int32_t columna, std::string_view nombre,
                                               std::string_view cuenta, std::string_view referencia,
                                               tResultado resultado)
{
    // The texts come as 8-bit bytes from the file and nodes hold UTF-8, so each is converted.
    InsertarAvisoCCC(static_cast<uint16_t>(code), LineaDeNodo(linea), nodo, columna, Cp1252AUtf8(nombre),
                     Cp1252AUtf8(cuenta), Cp1252AUtf8(referencia));
    AplicaResultado(code, resultado);
}

void tAnotador::AplicaResultado(int32_t code, tResultado resultado)
{
    // Each reported finding overwrites codigo, so the last one decides the result; with Uno, code
    // 45 leaves codigo at 1.
    codigo = resultado == tResultado::Uno ? 1 : code;
}

void tCifras::Suma(const tCifras& otras)
{
    SumaAcotada(importe, otras.importe);
    SumaAcotada(elementos, otras.elementos);
    SumaAcotada(registros, otras.registros);
}

namespace {

// True when the declared figure is a number.
bool CompruebaCifra(std::string_view declarada, int64_t contada, const tCodigosCifra& codigos, tAnotador& anotador)
{
    int64_t valor = 0;
    // A figure that is not a number gets only noNumerico and no comparison, and the false return
    // keeps its count off the node.
    if (!CampoNumerico(declarada, valor)) {
        anotador.Anota(codigos.noNumerico, codigos.columna);
        return false;
    }
    if (valor != contada) anotador.Anota(codigos.distinto, codigos.columna);
    return true;
}

} // namespace

void CompruebaCifras(const tCifrasDeclaradas& declaradas, const tCifras& contadas, const tCodigosCifras& codigos,
                     tAnotador& anotador, tRegCedentes* nodo)
{
    const bool importe = CompruebaCifra(declaradas.importe, contadas.importe, codigos.importe, anotador);
    const bool elementos = CompruebaCifra(declaradas.elementos, contadas.elementos, codigos.elementos, anotador);
    const bool registros = CompruebaCifra(declaradas.registros, contadas.registros, codigos.registros, anotador);
    // A node may close several groups (debits may follow a creditor-date total
    // without a new header): it keeps the sum of them all.
    if (nodo == nullptr) return;
    if (importe) SumaAcotada(nodo->Importe, contadas.importe);
    if (elementos) SumaAcotada(nodo->recib, contadas.elementos);
    if (registros) SumaAcotada(nodo->reg, contadas.registros);
}

void CierraNivel(const tCifrasDeclaradas& declaradas, tCifras& nivel, tCifras& superior, const tCodigosCifras& codigos,
                 tAnotador& anotador, tRegCedentes* nodo)
{
    // The total record counts itself before the comparison, so 3 records read so far are compared
    // as 4.
    ++nivel.registros;
    CompruebaCifras(declaradas, nivel, codigos, anotador, nodo);
    // The level above receives the figures with the total record included; the reset starts the
    // next group at zero.
    superior.Suma(nivel);
    nivel = {};
}
