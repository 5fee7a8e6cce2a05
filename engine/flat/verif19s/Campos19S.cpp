/*
 * Field checks for each kind of Norma 19.14 record. Most checks are rows of per-record rule
 * tables, run in table order by AplicaReglas against the record and tEstado19S. Checks whose
 * findings depend on one another are written as functions: the debtor's account and BIC, party
 * identifications, the debtor's account identification and the mandate-modification sequence type.
 * The optional records compare their references with the last debit's Refadeudo and RefMandato,
 * which the state holds. Findings are recorded through tAnotador. The lambdas marked
 * kCodigoDevuelto return a finding code, 0 when nothing was found, instead of a bool.
 */
#include "engine/flat/verif19s/Campos19S.h"

#include "engine/checks/Referencias.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/flat/ReglasPlanas.h"
#include "shared/Tipos.h"

namespace verif19S {

namespace {

// Every 19.14 rule sees the same state type, whatever record it checks.
template <class tRegistro>
using tRegla19 = tRegla<tRegistro, tEstado19S>;

// Every record after the presenter header repeats the file's version.
template <class tRegistro>
tRegla19<tRegistro> ReglaVersion()
{
    // version_general comes from the presenter header, so any later record whose version differs
    // is flagged.
    return {531, 3, kCodigo, [](const tRegistro& r, const tEstado19S& e) { return r.versionTMP != e.version_general; }};
}

// Only whether the field parses matters; the value is discarded.
bool EsNumero(std::string_view campo)
{
    int64_t valor = 0;
    return CampoNumerico(campo, valor);
}

// Lets the ISO country be demanded only when some part of an address is given.
bool AlgunoNoVacio(std::string_view a, std::string_view b, std::string_view c)
{
    return !a.empty() || !b.empty() || !c.empty();
}

// Trimmed, so a padded "1" or "2" still counts as an identification type.
bool EsTipoConIdentificacion(std::string_view tipo)
{
    tipo = RecortaBlancos(tipo);
    return tipo == "1" || tipo == "2";
}

bool EsTipoSinIdentificacion(std::string_view tipo)
{
    tipo = RecortaBlancos(tipo);
    return tipo.empty() || tipo == "0";
}

// Turns the out-parameter into a return value; it stays 0 when the check sets no code.
int32_t CodigoReferenciaAcreedor(std::string_view referencia, bool esPresentador)
{
    int32_t codigo = 0;
    CompruebaRefPresentadorAcreedorPlano(referencia, esPresentador, codigo);
    return codigo;
}

int32_t CodigoIdentificadorFichero(std::string_view identificador)
{
    int32_t codigo = 0;
    bool esError = false;
    // Only the code is kept; the error flag is not consulted.
    CompruebaIdentificadorFichero(identificador, codigo, esError);
    return codigo;
}

// How far the collection date lies after the processing date: 537 beyond 31
// days, 536 beyond 10.
int32_t CodigoCobroLejano(std::string_view fechaCobro, const tEstado19S& e)
{
    // A collection date 20 days after processing passes 10 but not 31 and gives 536. At 40 days it
    // gives 537, and 536 is not drawn.
    return CodigoFechaLejana(fechaCobro, e.fechaProceso, {10, 536, 31, 537});
}

// The two rules on Identif_fichero_pre exclude each other: a blank identifier gives 239, and a
// non-blank one is checked for its own code.
const tRegla19<tCabeceraPresentador> kReglasPresentador[] = {
    {kCodigoDevuelto, 11, kCodigo,
     [](const auto& r, const auto&) { return CodigoReferenciaAcreedor(r.Identif_presentador, true); }},
    {155, 46, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.Nombrepresentador); }},
    {410, 116, kUno,
     [](const auto& r, const auto&) { return !CompruebaFechaCreacionEjecucion(r.Fecha_Confeccion_pre); }},
    {239, 124, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.Identif_fichero_pre); }},
    {kCodigoDevuelto, 124, kCodigo,
     [](const auto& r, const auto&) {
         return EsBlanco(r.Identif_fichero_pre) ? 0 : CodigoIdentificadorFichero(r.Identif_fichero_pre);
     }},
    {114, 159, kCodigo, [](const auto& r, const auto&) { return !EsNumero(r.Entidad_pre); }},
    {103, 163, kCodigo, [](const auto& r, const auto&) { return !EsNumero(r.Oficina_pre); }},
};

// The rules for 537 and 536 each call CodigoCobroLejano, which returns a single code, so at most
// one of them fires.
const tRegla19<tCabeceraAcreedor> kReglasAcreedor[] = {
    ReglaVersion<tCabeceraAcreedor>(),
    // The identifier is taken with its trailing blanks (the totals compare it
    // so); they are no part of the national identifier.
    {kCodigoDevuelto, 11, kCodigo,
     [](const auto& r, const auto&) { return CodigoReferenciaAcreedor(RecortaDerecha(r.identif_acreedor), false); }},
    {79, 46, kCodigo, [](const auto& r, const auto&) { return !FormatoFechaSepa(r.fecha_cobro_acre); }},
    {541, 46, kUno, [](const auto& r, const auto&) { return esFindeSemanaFecha(r.fecha_cobro_acre); }},
    {537, 46, kCodigo, [](const auto& r, const auto& e) { return CodigoCobroLejano(r.fecha_cobro_acre, e) == 537; }},
    {536, 46, kUno, [](const auto& r, const auto& e) { return CodigoCobroLejano(r.fecha_cobro_acre, e) == 536; }},
    {115, 54, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.Nombre_acreedor); }},
    {240, 300, kCodigo,
     [](const auto& r, const auto& e) { return !EsBlanco(r.Identif_fichero_ord) && EsNormaPresentacion(e.norma); }},
    {kCodigoDevuelto, 300, kCodigo,
     [](const auto& r, const auto& e) {
         // In a presentation, an identifier gives 240. In a cancellation, a blank one gives 239
         // and a filled one is checked. Under any other norm, none of the three fire.
         if (EsBlanco(r.Identif_fichero_ord) || !EsNormaAnulacion(e.norma)) return 0;
         return CodigoIdentificadorFichero(r.Identif_fichero_ord);
     }},
    {239, 300, kCodigo,
     [](const auto& r, const auto& e) { return EsBlanco(r.Identif_fichero_ord) && EsNormaAnulacion(e.norma); }},
    {245, 264, kUno,
     [](const auto& r, const auto&) {
         // A creditor with no address need not give a country.
         return !compruebaIso(r.Iso_Acreedor) &&
                AlgunoNoVacio(r.Direccion_acreedor, r.Plaza_Acreedor, r.Provincia_Acreedor);
     }},
    {502, 266, kCodigo,
     [](const auto& r, const auto&) { return !r.Cuenta_acreedor.empty() && !verificaCodigoIBAN(r.Cuenta_acreedor); }},
    {189, 266, kCodigo, [](const auto& r, const auto&) { return r.Cuenta_acreedor.empty(); }},
};

// 249 fires when the amount does not parse, and 250 only when it is all digits but not above 0.
const tRegla19<tAdeudo> kReglasAdeudo[] = {
    ReglaVersion<tAdeudo>(),
    {246, 11, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.Refadeudo); }},
    {247, 46, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.RefMandato); }},
    {248, 81, kCodigo, [](const auto& r, const auto&) { return !CompruebaTipoAdeudo(r.tipoadeudo); }},
    {259, 85, kUno,
     [](const auto& r, const auto& e) {
         return !CompruebaTipoPropositoMotivoPlano(e.dirpub, r.Categoriaproposito, kFicheroTipos);
     }},
    {249, 89, kCodigo, [](const auto& r, const auto&) { return !EsNumero(r.ImporteAdeudo); }},
    {250, 89, kCodigo, [](const auto& r, const auto&) { return EsImporteNoPositivo(r.ImporteAdeudo); }},
    {298, 100, kCodigo, [](const auto& r, const auto&) { return !compruebaFechaMandato(r.FechaFirma); }},
    {564, 100, kCodigo,
     [](const auto& r, const auto& e) {
         // 564 applies only when Version is "19445".
         return e.Version == "19445" && !FechaMandato_Superior_2009(r.FechaFirma, false);
     }},
};

const tRegla19<tAdeudo> kReglasDeudor[] = {
    {252, 119, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.NombreDeudor); }},
    {424, 329, kUno,
     [](const auto& r, const auto&) {
         return !compruebaIso(r.IsoDeudor) && AlgunoNoVacio(r.Direccion, r.Plaza, r.Provincia);
     }},
};

const tRegla19<tAdeudo> kReglasMotivos[] = {
    {258, 438, kUno,
     [](const auto& r, const auto& e) {
         return !CompruebaTipoPropositoMotivoPlano(e.dirpub, r.PropositoAdeudo, kFicheroPropositos);
     }},
    {392, 582, kUno,
     [](const auto& r, const auto& e) { return EsNormaPresentacion(e.norma) && !EsBlanco(r.MotivoRechazo); }},
    {393, 582, kCodigo,
     [](const auto& r, const auto& e) {
         return !EsNormaPresentacion(e.norma) &&
                !CompruebaTipoPropositoMotivoPlano(e.dirpub, r.MotivoRechazo, kFicheroMotivoRechazo);
     }},
};

// "NOTPROVIDED" is taken as absent, the same as an empty field.
bool SinDato(std::string_view valor) { return valor.empty() || valor == "NOTPROVIDED"; }

// Without an account only a Spanish BIC may name the debtor's bank; with a
// SEPA account the BIC must be well formed and of the account's country.
void CompruebaCuentaYBicDeudor(const tAdeudo& r, const tEstado19S& e, tAnotador& a)
{
    const bool hayBic = !SinDato(r.BicDeudor);
    if (SinDato(RecortaBlancos(r.CuentaDeudor))) {
        // Positions 5-6 of a BIC are its country, so "AAAAESBB" passes here when its format is
        // valid.
        if (hayBic && !(compruebaBICsegunNorma(r.BicDeudor) && Trozo(r.BicDeudor, 5, 2) == "ES")) a.Anota(567, 108);
        return;
    }
    const std::string_view paisCuenta = Trozo(r.CuentaDeudor, 1, 2);
    if (!EsSepa(paisCuenta)) {
        a.Anota(568, 404);
        return;
    }
    // A SEPA account with no BIC raises nothing more.
    if (!hayBic) return;
    if (!compruebaBICsegunNorma(r.BicDeudor)) a.Anota(251, 108);
    // A malformed BIC and a country mismatch can both be reported for the same debit.
    if (!CoincideIban_Bic(paisCuenta, Trozo(r.BicDeudor, 5, 2), e.dirpub)) a.Anota(566, 108);
}

// The codes and columns of one identified party (type, code, issuer).
struct tParteIdentificada {
    // One row per party: its number for compruebaCodigo, the type's finding code and column, the
    // code's column, and the issuer's finding code and column.
    int32_t parte;         // 1 debtor, 2 ultimate creditor, 3 account holder
    int32_t codigoTipo;
    int32_t columnaTipo;
    int32_t columnaCodigo;
    int32_t codigoEmisor;
    int32_t columnaEmisor;
};

void CompruebaIdentificacionParte(const tParteIdentificada& p, std::string_view tipo, std::string_view codigo,
                                  std::string_view emisor, tAnotador& a)
{
    // A bad type is reported. With type 1 or 2, the issuer is checked only when the code passes;
    // with blank or 0 but a code or issuer given, the type finding is raised again.
    if (!compruebaTipo(tipo)) a.Anota(p.codigoTipo, p.columnaTipo, kUno);
    if (EsTipoConIdentificacion(tipo)) {
        int32_t fallo = 0;
        // compruebaCodigo supplies its own finding code through fallo.
        if (!compruebaCodigo(p.parte, codigo, RecortaBlancos(tipo), fallo)) a.Anota(fallo, p.columnaCodigo, kUno);
        else if (!compruebaEmisor(emisor, codigo, RecortaBlancos(tipo))) a.Anota(p.codigoEmisor, p.columnaEmisor, kUno);
    } else if (EsTipoSinIdentificacion(tipo) && (!EsBlanco(codigo) || !EsBlanco(emisor))) {
        a.Anota(p.codigoTipo, p.columnaTipo, kUno);
    }
}

// Party 1 is the debtor, per the field note above.
constexpr tParteIdentificada kDeudor = {1, 253, 331, 332, 255, 368};
constexpr tParteIdentificada kUltimoAcreedor = {2, 263, 151, 152, 265, 188};
constexpr tParteIdentificada kTitularCuenta = {3, 267, 293, 294, 269, 330};

// A debit without the debtor's account: when the severity file reports 561
// the case is graded here, always as an error.
void CompruebaIdentificacionCuenta(const tAdeudo& r, const tEstado19S& e, tAnotador& a)
{
    const bool cuentaAoB = r.IdentifCuentaDeudor == "A" || r.IdentifCuentaDeudor == "B";
    // With no account and 561 reported, there are three outcomes. An A or B identifier with an
    // address, town and province, whose town starts with five digits such as "28001 ...", gives
    // 561. Any other A or B gives 562, and anything else gives 256. The return skips the IBAN
    // checks.
    if (SinDato(r.CuentaDeudor) && e.informa561) {
        const bool direccionCompleta = !r.Direccion.empty() && !r.Plaza.empty() && !r.Provincia.empty() &&
                                       EsNumerico(Trozo(r.Plaza, 1, 5));
        if (direccionCompleta && cuentaAoB) a.AnotaErrorSinConsultar(561, 403, kUno);
        else if (cuentaAoB) a.AnotaErrorSinConsultar(562, 189, kUno);
        else a.AnotaErrorSinConsultar(256, 403, kUno);
        return;
    }
    if (r.CuentaDeudor.empty()) {
        a.Anota(256, 404);
        return;
    }
    if (!verificaCodigoIBAN(r.CuentaDeudor)) a.Anota(256, 404);
    else if (r.IdentifCuentaDeudor != "A") a.Anota(257, 403, kUno);
}

// The references must repeat those of the debit the record belongs to.
const tRegla19<tOpcionalUltimoAcreedor> kReglasReferenciasUltimoAcreedor[] = {
    ReglaVersion<tOpcionalUltimoAcreedor>(),
    {260, 11, kCodigo, [](const auto& r, const auto& e) { return r.refadeudoOpt1 != e.Refadeudo; }},
    {261, 46, kCodigo, [](const auto& r, const auto& e) { return r.refmandatoOpt1 != e.RefMandato; }},
};

const tRegla19<tOpcionalTexto> kReglasTexto[] = {
    ReglaVersion<tOpcionalTexto>(),
    {272, 11, kCodigo, [](const auto& r, const auto& e) { return r.refadeudoOpt3 != e.Refadeudo; }},
    {273, 46, kCodigo, [](const auto& r, const auto& e) { return r.refmandatoOpt3 != e.RefMandato; }},
    {560, 46, kCodigo, [](const auto& r, const auto&) { return EsBlanco(r.Texto); }},
};

constexpr std::string_view kSinMandatoPrevio = "SMNDA";

const tRegla19<tOpcionalModificacion> kReglasModificacion[] = {
    ReglaVersion<tOpcionalModificacion>(),
    {270, 11, kCodigo, [](const auto& r, const auto& e) { return r.refadeudoOpt2 != e.Refadeudo; }},
    {271, 46, kCodigo, [](const auto& r, const auto& e) { return r.refmandatoOpt2 != e.RefMandato; }},
    {419, 81, kUno,
     [](const auto& r, const auto&) {
         // 419 fires only when all five original fields are empty.
         return r.referenciaUnicaOriginal.empty() && r.nombreAcreedorOriginal.empty() &&
                r.identifAcreedorOriginal.empty() && r.cuentaDeudorOriginal.empty() && r.EntidadDeudorOriginal.empty();
     }},
};

const tRegla19<tOpcionalModificacion> kReglasEntidadOriginal[] = {
    {430, 221, kCodigo,
     [](const auto& r, const auto&) {
         // SMNDA with an original account gives 430. Any original entity other than SMNDA gives
         // 431.
         return r.EntidadDeudorOriginal == kSinMandatoPrevio && !r.cuentaDeudorOriginal.empty();
     }},
    {431, 255, kCodigo,
     [](const auto& r, const auto&) {
         return !r.EntidadDeudorOriginal.empty() && r.EntidadDeudorOriginal != kSinMandatoPrevio;
     }},
};

// The 565 rule fires on every contact record. 559 applies only when the severity file does not
// report 565 and the norm is 19BP or 19BA.
const tRegla19<tOpcionalContacto> kReglasContacto[] = {
    {565, 1, kUno, [](const auto&, const auto&) { return true; }},
    {559, 1, kUno,
     [](const auto&, const auto& e) { return !e.informa565 && (e.norma == "19BP" || e.norma == "19BA"); }},
    ReglaVersion<tOpcionalContacto>(),
    {571, 561, kCodigo, [](const auto& r, const auto&) { return !EsBlanco(r.movil) && !compruebaMovil(r.movil); }},
    {570, 511, kCodigo, [](const auto& r, const auto&) { return !EsBlanco(r.email) && !CompruebaEmail(r.email); }},
};

} // namespace

void CompruebaCabeceraPresentador(const tCabeceraPresentador& r, const tEstado19S& e, tAnotador& a)
{
    // Presenter header rules, run in table order.
    AplicaReglas(kReglasPresentador, r, e, a);
}

void CompruebaCabeceraAcreedor(const tCabeceraAcreedor& r, const tEstado19S& e, tAnotador& a)
{
    // Creditor header rules, run in table order.
    AplicaReglas(kReglasAcreedor, r, e, a);
}

void CompruebaAdeudo(const tAdeudo& r, const tEstado19S& e, tAnotador& a)
{
    // Findings of a debit come in this order: the fields, the account and BIC, the debtor's name
    // and country, the debtor's identification, the account identification, and then the purposes
    // and reasons.
    AplicaReglas(kReglasAdeudo, r, e, a);
    CompruebaCuentaYBicDeudor(r, e, a);
    AplicaReglas(kReglasDeudor, r, e, a);
    CompruebaIdentificacionParte(kDeudor, r.TipoIdentifDeudor, r.CodigoIdentifDeudor, r.EmisorIdentifDeudor, a);
    CompruebaIdentificacionCuenta(r, e, a);
    AplicaReglas(kReglasMotivos, r, e, a);
}

void CompruebaOpcionalUltimoAcreedor(const tOpcionalUltimoAcreedor& r, const tEstado19S& e, tAnotador& a)
{
    AplicaReglas(kReglasReferenciasUltimoAcreedor, r, e, a);
    // A party identified by type 1 or 2 must also have a name.
    if (r.NombreultAcreedor.empty() && EsTipoConIdentificacion(r.TipoUltAcreedor)) a.Anota(262, 81, kUno);
    CompruebaIdentificacionParte(kUltimoAcreedor, r.TipoUltAcreedor, r.CodigoUltAcreedor, r.EmisorUltAcreedor, a);
    if (r.NombreTituDom.empty() && EsTipoConIdentificacion(r.TipoTituDom)) a.Anota(266, 223, kUno);
    CompruebaIdentificacionParte(kTitularCuenta, r.TipoTituDom, r.CodigoTituDom, r.EmisorTituDom, a);
}

void CompruebaOpcionalTexto(const tOpcionalTexto& r, const tEstado19S& e, tAnotador& a)
{
    // Text-record rules, including the reference match with the last debit.
    AplicaReglas(kReglasTexto, r, e, a);
}

void CompruebaOpcionalModificacion(const tOpcionalModificacion& r, const tEstado19S& e, tAnotador& a)
{
    AplicaReglas(kReglasModificacion, r, e, a);
    // The finding points at the debit's own record, where the sequence type is.
    if (r.EntidadDeudorOriginal == kSinMandatoPrevio && e.tipoadeudo != "FRST")
        a.AnotaEn(a.nodo, e.lineaParaErrorDeRegistroDeMandato, 429, 81, kCodigo);
    // Run after the sequence-type check, so its findings follow that one.
    AplicaReglas(kReglasEntidadOriginal, r, e, a);
}

void CompruebaOpcionalContacto(const tOpcionalContacto& r, const tEstado19S& e, tAnotador& a)
{
    // Contact-record rules, run in table order.
    AplicaReglas(kReglasContacto, r, e, a);
}

} // namespace verif19S
