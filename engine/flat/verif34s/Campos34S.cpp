/*
 * Checks the field values of read Norma 34.14 records and reports each finding to a tAnotador as a
 * code and a column. Most rules are rows of tRegla tables, each holding a code, a column, a weight
 * (kCodigo or kUno) and a predicate that is true when the finding applies; AplicaReglas runs them.
 * Rules that depend on several fields at once are written out as functions. Every public check
 * except the originator header's starts with CompruebaVersion. The checks only read the record and
 * the tEstado34S, whose originator data, processing date, immediate-execution flag and dirpub the
 * caller provides.
 */
#include "engine/flat/verif34s/Campos34S.h"

#include "engine/checks/Referencias.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/flat/ReglasPlanas.h"
#include "shared/Tipos.h"

namespace verif34S {

namespace {

template <class tRegistro>
using tRegla34 = tRegla<tRegistro, tEstado34S>;

// Every record after the originator header first repeats its version.
template <class tRegistro>
void CompruebaVersion(const tRegistro& r, const tEstado34S& e, tAnotador& a)
{
    // Compared with version_general from the state, not with a fixed list.
    if (r.versionTMP != e.version_general) a.Anota(539, 6);
}

// Exact one-character matches, so "01" or " 1" fail.
bool EsUnoDosOTres(std::string_view valor) { return valor == "1" || valor == "2" || valor == "3"; }

bool EsAoB(std::string_view identificacion) { return identificacion == "A" || identificacion == "B"; }

bool AlgunoNoVacio(std::string_view a, std::string_view b, std::string_view c)
{
    return !a.empty() || !b.empty() || !c.empty();
}

// An execution date far ahead: a warning beyond 10 days, an error beyond 41.
constexpr tFechaLejana kEjecucionLejana = {10, 534, 41, 535};

// Only this header tests its version against the two accepted values; later records compare theirs
// with version_general.
const tRegla34<tCabeceraOrdenante> kReglasOrdenante[] = {
    {538, 3, kCodigo, [](const auto& r, const auto&) { return r.version != "34145" && r.version != "34156"; }},
    {532, 11, kCodigo, [](const auto& r, const auto&) { return r.numeroDato != "001"; }, 538},
    {299, 78, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.NombreOrdenante); }},
    {300, 14, kCodigo, [](const auto& r, const auto&) { return !Verificar_CIF_NIF(r.IdentifOrdenanteNif, "NO"); }},
    {301, 23, kCodigo, [](const auto& r, const auto&) { return !esAlfaNumerico(r.IdentifOrdenanteSufijo); }},
    {302, 26, kUno, [](const auto& r, const auto&) { return !CompruebaFechaCreacion(r.FechaCreacion); }},
    {303, 34, kCodigo, [](const auto& r, const auto&) { return !CompruebaFechaEjecucion(r.FechaEjecucionOrdenes); }},
    {535, 36, kCodigo,
     [](const auto& r, const auto& e) {
         // Both far-date rules test the format first, so a malformed date yields only 303.
         // CodigoFechaLejana returns a single code, so at most one of 535 and 534 is reported: a
         // date 20 days ahead gives 534 alone.
         return CompruebaFechaEjecucion(r.FechaEjecucionOrdenes) &&
                CodigoFechaLejana(r.FechaEjecucionOrdenes, e.fechaProceso, kEjecucionLejana) == 535;
     }},
    {534, 36, kUno,
     [](const auto& r, const auto& e) {
         return CompruebaFechaEjecucion(r.FechaEjecucionOrdenes) &&
                CodigoFechaLejana(r.FechaEjecucionOrdenes, e.fechaProceso, kEjecucionLejana) == 534;
     }},
    {304, 42, kCodigo, [](const auto& r, const auto&) { return !EsAoB(r.IdentifcuentaOrdenante); }},
    {305, 43, kCodigo,
     [](const auto& r, const auto&) {
         // An empty account passes. A filled one fails only if it is neither a valid domestic
         // account nor a valid IBAN.
         return !r.CuentaOrdenante.empty() && !CorrectaCCC(r.CuentaOrdenante, false) &&
                !verificaCodigoIBAN(r.CuentaOrdenante);
     }},
    {306, 77, kUno, [](const auto& r, const auto&) { return r.DetalleCargo != "0" && r.DetalleCargo != "1"; }},
    {245, 288, kUno,
     [](const auto& r, const auto&) {
         // A bad country counts only when some part of the address is given.
         return !compruebaIso(r.IsoOrdenante) &&
                AlgunoNoVacio(r.DireccionOrdenante, r.PlazaOrdenante, r.ProvinciaOrdenante);
     }},
};

// The codes of a block header: tax number and suffix against the originator's.
struct tCodigosBloque {
    int32_t nif;
    int32_t sufijo;
};

// The codes for the tax number and the suffix differ by block, for example 351 and 352 for other
// transfers. The trailing return gives {0, 0} only for a value outside the enum.
constexpr tCodigosBloque CodigosBloque(tBloque bloque)
{
    switch (bloque) {
    case tBloque::Sct: return {308, 309};
    case tBloque::Otr: return {351, 352};
    case tBloque::Chq: return {359, 360};
    }
    return {};
}

const tRegla34<tTransferenciaSepa> kReglasSepa[] = {
    {312, 95, kCodigo, [](const auto& r, const auto&) { return r.ClaveGastos != "3"; }},
    {313, 107, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.NombreBenef); }},
    // A missing country weighs less than a wrong one.
    {314, 317, kUno, [](const auto& r, const auto&) { return r.IsoBenef.empty(); }},
    {314, 317, kCodigo, [](const auto& r, const auto&) { return !r.IsoBenef.empty() && !compruebaIso(r.IsoBenef); }},
    {315, 494, kUno,
     [](const auto& r, const auto& e) {
         // An empty type or purpose passes; a filled one is looked up in the kFicheroTipos or
         // kFicheroPropositos list, with dirpub passed along.
         return !r.TipoTrans.empty() && !CompruebaTipoPropositoMotivoPlano(e.dirpub, r.TipoTrans, kFicheroTipos);
     }},
    {316, 498, kUno,
     [](const auto& r, const auto& e) {
         return !r.PropositoTrans.empty() &&
                !CompruebaTipoPropositoMotivoPlano(e.dirpub, r.PropositoTrans, kFicheroPropositos);
     }},
};

// Kept apart from kReglasSepa so that the amount is checked after the account.
const tRegla34<tTransferenciaSepa> kReglasImporteSepa[] = {
    {310, 84, kCodigo, [](const auto& r, const auto&) { return !EsImporteNumerico(r.ImporteTrans); }},
    {311, 84, kCodigo, [](const auto& r, const auto&) { return EsImporteNoPositivo(r.ImporteTrans); }},
};

// The beneficiary's account decides which identification it must carry: "B"
// for a domestic account, "A" for an IBAN. A transfer without an account is
// only a warning, one that names the transfer.
void CompruebaCuentaSepa(const tTransferenciaSepa& r, const tEstado34S& e, tAnotador& a)
{
    // A blank account ends the check after the warning, so the ES test for immediate execution
    // never sees it. The warning carries the beneficiary's name, the account and the originator's
    // reference.
    if (EsBlanco(r.CuentaBenef)) {
        if (!EsAoB(r.IdentifCuentaBenef)) a.Anota(318, 49, kUno);
        a.AnotaAvisoConDatosSinConsultar(317, 50, r.NombreBenef, r.CuentaBenef, r.referenciaOrdenante, kUno);
        return;
    }
    // Immediate execution needs an account that starts with "ES".
    if (e.ejecucionRapida && Trozo(r.CuentaBenef, 1, 2) != "ES") a.Anota(552, 49, kUno);
    // The domestic test runs first, so an account that passes both tests must be marked "B".
    if (CorrectaCCC(r.CuentaBenef, false)) {
        if (r.IdentifCuentaBenef != "B") a.Anota(318, 49, kUno);
    } else if (verificaCodigoIBAN(r.CuentaBenef)) {
        if (r.IdentifCuentaBenef != "A") a.Anota(318, 49, kUno);
    } else {
        a.Anota(317, 50, kUno);
        if (!EsAoB(r.IdentifCuentaBenef)) a.Anota(318, 49, kUno);
    }
}

void CompruebaBicSepa(const tTransferenciaSepa& r, const tEstado34S& e, tAnotador& a)
{
    // Trozo takes a start and a length; here it takes the first two characters, the account's
    // country.
    const std::string_view paisCuenta = Trozo(r.CuentaBenef, 1, 2);
    // A country outside SEPA stops the BIC checks after 553.
    if (!EsSepa(paisCuenta)) {
        a.Anota(553, 50);
        return;
    }
    // An empty BIC or "NOTPROVIDED" skips both BIC checks.
    if (r.BicBenef.empty() || r.BicBenef == "NOTPROVIDED") return;
    if (!compruebaBICsegunNorma(r.BicBenef)) a.Anota(425, 96);
    // Characters 5-6 of a BIC are its country code, compared here with the account's country.
    if (!CoincideIban_Bic(paisCuenta, Trozo(r.BicBenef, 5, 2), e.dirpub)) a.Anota(427, 96);
}

// The codes and columns of one identified party of data 003 or 004, row by
// row: the name of an ultimate party, the type, the organisation's code and
// issuer, the private person's code (two rows) and issuer. A code of 0 skips
// the row.
struct tCodigosParte {
    int32_t nombre, columnaNombre;
    int32_t tipo, columnaTipo;
    // Type "0" with a code or issuer given.
    int32_t tipoCero;
    int32_t codigoOrg, columnaCodigoOrg;
    int32_t emisorOrg, columnaEmisorOrg;
    int32_t codigoPerAoI, columnaCodigoPerAoI;
    int32_t codigoPer, columnaCodigoPer;
    int32_t emisorPer, columnaEmisorPer;
};

// Worked example for the originator: there is no name row; the type gives 320 at column 49; an
// organisation's code gives 321 at 50 and its issuer 322 at 86; a person's code gives 323 at 86 or
// 121 and the issuer 324 at 157. A tipoCero of 0 leaves type "0" with data unreported.
constexpr tCodigosParte kOrdenante = {0, 0, 320, 49, 0, 321, 50, 322, 86, 323, 86, 323, 121, 324, 157};
// The ultimate originator adds a name check, 325 at column 192, and reuses 326 for type "0" with
// data.
constexpr tCodigosParte kUltimoOrdenante = {325, 192, 326, 262, 326, 327, 263, 327, 263,
                                            329, 334, 329, 334, 330, 370};
constexpr tCodigosParte kBeneficiario = {0, 0, 331, 49, 331, 332, 50, 332, 50, 334, 50, 334, 121, 335, 157};
constexpr tCodigosParte kUltimoBeneficiario = {336, 192, 337, 262, 337, 332, 50, 332, 50,
                                               334, 50, 334, 334, 335, 157};

void CompruebaParte(const tCodigosParte& c, const tIdentificacion& p, std::string_view nombre, tAnotador& a)
{
    // Any of the four code or issuer fields counts as data.
    const bool conDatos = !p.CodigoOrg.empty() || !p.EmisorOrg.empty() || !p.CodigoPer.empty() ||
                          !p.EmisorPer.empty();
    const bool organizacion = p.Tipo == "1";
    const bool persona = p.Tipo == "2";
    // Only tables with a name code check the name, and only for type "1" or "2".
    // CompruebaIdentificaciones passes an empty name for the party itself.
    if (c.nombre != 0 && nombre.empty() && (organizacion || persona)) a.Anota(c.nombre, c.columnaNombre, kUno);
    if (!compruebaTipo(p.Tipo)) a.Anota(c.tipo, c.columnaTipo, kUno);
    // A test separate from compruebaTipo: an empty type together with data.
    if (p.Tipo.empty() && conDatos) a.Anota(c.tipo, c.columnaTipo, kUno);
    if (p.Tipo == "0" && conDatos && c.tipoCero != 0) a.Anota(c.tipoCero, c.columnaTipo, kUno);
    if (organizacion) {
        // An organisation is named by its BIC ("A") or another identifier ("I").
        const char inicial = CaracterEn(p.CodigoOrg, 1);
        if (!p.CodigoOrg.empty() && inicial != 'A' && inicial != 'I') a.Anota(c.codigoOrg, c.columnaCodigoOrg, kUno);
        // The up to 35 characters after "A", trimmed, must form a valid BIC.
        if (inicial == 'A' && !compruebaBICsegunNorma(RecortaBlancos(Trozo(p.CodigoOrg, 2, 35))))
            a.Anota(c.codigoOrg, c.columnaCodigoOrg, kUno);
        // An organisation's issuer is allowed only with an "I" code.
        if (!p.EmisorOrg.empty() && inicial != 'I') a.Anota(c.emisorOrg, c.columnaEmisorOrg, kUno);
    }
    if (persona) {
        // A private person is named by "J" and a Spanish tax number.
        const char inicial = CaracterEn(p.CodigoPer, 1);
        if (inicial == 'A' || inicial == 'I') a.Anota(c.codigoPerAoI, c.columnaCodigoPerAoI, kUno);
        // The tax number is read from characters 2-10, the nine characters after the "J".
        if ((!p.CodigoPer.empty() && inicial != 'J') || !Verificar_CIF_NIF(Trozo(p.CodigoPer, 2, 9), "NO"))
            a.Anota(c.codigoPer, c.columnaCodigoPer, kUno);
        // A person's issuer is allowed only with a "J" code.
        if (!p.EmisorPer.empty() && inicial != 'J') a.Anota(c.emisorPer, c.columnaEmisorPer, kUno);
    }
}

void CompruebaIdentificaciones(const tCodigosParte& parte, const tCodigosParte& ultimo, const tIdentificaciones& r,
                               const tEstado34S& e, tAnotador& a)
{
    CompruebaVersion(r, e, a);
    CompruebaParte(parte, r.parte, {}, a);
    CompruebaParte(ultimo, r.ultimo, r.NombreUltimo, a);
    // Blank data after the identifications gives 560 at column 46, as CompruebaOpcionalConDatos
    // does.
    if (EsBlanco(r.datos)) a.Anota(560, 46);
}

// The two 387 rows exclude each other: a BIC whose characters 5-6 name a SEPA country is refused
// outright, and any other BIC must be well formed.
const tRegla34<tTransferenciaOtra> kReglasOtra[] = {
    {380, 95, kCodigo, [](const auto& r, const auto&) { return !EsUnoDosOTres(r.ClaveGastos); }},
    {381, 107, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.NombreBenef); }},
    {384, 332, kCodigo, [](const auto& r, const auto&) { return !EsUnoDosOTres(r.PropositoTrans); }},
    // A bank inside SEPA takes a SEPA transfer; outside it, the BIC must be well formed.
    {387, 96, kCodigo, [](const auto& r, const auto&) { return EsSepa(Trozo(r.BicBenef, 5, 2)); }, 425},
    {387, 96, kCodigo,
     [](const auto& r, const auto&) { return !EsSepa(Trozo(r.BicBenef, 5, 2)) && !compruebaBICsegunNorma(r.BicBenef); },
     425},
    {386, 49, kUno, [](const auto& r, const auto&) { return !EsAoB(r.IdentifCuentaBenef); }},
};

const tRegla34<tTransferenciaOtra> kReglasCuentaOtra[] = {
    {385, 50, kCodigo,
     [](const auto& r, const auto&) {
         // The two 385 rows exclude each other. A blank account is always reported; a filled one
         // is reported only when it is marked "A", lies outside SEPA and is not a valid IBAN.
         return !EsBlanco(r.CuentaBenef) && r.IdentifCuentaBenef == "A" && !EsSepa(Trozo(r.CuentaBenef, 1, 2)) &&
                !verificaCodigoIBAN(r.CuentaBenef);
     }},
    {385, 50, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.CuentaBenef); }},
    {378, 84, kCodigo, [](const auto& r, const auto&) { return !EsImporteNumerico(r.ImporteTrans); }},
    {379, 84, kCodigo, [](const auto& r, const auto&) { return EsImporteNoPositivo(r.ImporteTrans); }},
};

// Besides the version, a cheque is checked only by these five rules; it carries no account or BIC
// checks.
const tRegla34<tCheque> kReglasCheque[] = {
    {361, 14, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.RefOrdenanteChq); }},
    {362, 119, kCodigo, [](const auto& r, const auto&) { return !EsImporteNumerico(r.ImporteChq); }},
    {363, 119, kCodigo, [](const auto& r, const auto&) { return EsImporteNoPositivo(r.ImporteChq); }},
    {364, 130, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.NombreBenefChq); }},
    {365, 342, kCodigo, [](const auto& r, const auto&) { return !EsUnoDosOTres(r.PropositoChq); }},
};

} // namespace

void CompruebaCabeceraOrdenante(const tCabeceraOrdenante& r, const tEstado34S& e, tAnotador& a)
{
    // There is no CompruebaVersion call here; rule 538 tests the header's own version against the
    // two accepted values instead.
    AplicaReglas(kReglasOrdenante, r, e, a);
}

void CompruebaCabeceraBloque(tBloque bloque, const tCabeceraBloque& r, const tEstado34S& e, tAnotador& a)
{
    // The immediate-execution version "34156" carries SEPA transfers only.
    if (bloque != tBloque::Sct && e.ejecucionRapida) a.Anota(552, 6);
    CompruebaVersion(r, e, a);
    const tCodigosBloque codigos = CodigosBloque(bloque);
    // Tax number and suffix must equal the originator header's, as kept in the state; the finding
    // codes depend on the block.
    if (r.IdentifOrdenanteNif != e.IdentifOrdenanteNif) a.Anota(codigos.nif, 11);
    if (r.IdentifOrdenanteSufijo != e.IdentifOrdenanteSufijo) a.Anota(codigos.sufijo, 20);
}

void CompruebaTransferenciaSepa(const tTransferenciaSepa& r, const tEstado34S& e, tAnotador& a)
{
    CompruebaVersion(r, e, a);
    AplicaReglas(kReglasSepa, r, e, a);
    CompruebaCuentaSepa(r, e, a);
    AplicaReglas(kReglasImporteSepa, r, e, a);
    CompruebaBicSepa(r, e, a);
}

void CompruebaIdentificacionesOrdenante(const tIdentificaciones& r, const tEstado34S& e, tAnotador& a)
{
    CompruebaIdentificaciones(kOrdenante, kUltimoOrdenante, r, e, a);
}

void CompruebaIdentificacionesBeneficiario(const tIdentificaciones& r, const tEstado34S& e, tAnotador& a)
{
    CompruebaIdentificaciones(kBeneficiario, kUltimoBeneficiario, r, e, a);
}

void CompruebaOpcional(const tRegistroOpcional& r, const tEstado34S& e, tAnotador& a)
{
    // These optional records are checked for their version only.
    CompruebaVersion(r, e, a);
}

void CompruebaOpcionalConDatos(const tRegistroOpcional& r, const tEstado34S& e, tAnotador& a)
{
    // The version comes first, then 560 at column 46 for blank data.
    CompruebaOpcional(r, e, a);
    if (EsBlanco(r.datos)) a.Anota(560, 46);
}

void CompruebaTransferenciaOtra(const tTransferenciaOtra& r, const tEstado34S& e, tAnotador& a)
{
    CompruebaVersion(r, e, a);
    AplicaReglas(kReglasOtra, r, e, a);
    // A transfer to a SEPA IBAN is always refused here, whatever the severity file says.
    if (!EsBlanco(r.CuentaBenef) && r.IdentifCuentaBenef == "A" && EsSepa(Trozo(r.CuentaBenef, 1, 2)))
        a.AnotaErrorSinConsultar(428, 50);
    // Runs after 428, so a SEPA IBAN marked "A" also meets the 385 rows, and the first of them
    // lets it pass.
    AplicaReglas(kReglasCuentaOtra, r, e, a);
}

void CompruebaCheque(const tCheque& r, const tEstado34S& e, tAnotador& a)
{
    CompruebaVersion(r, e, a);
    AplicaReglas(kReglasCheque, r, e, a);
}

} // namespace verif34S
