/*
 * Applies the per-transaction rule table of a pain.008 verification through AplicaReglas, at the
 * position of the transaction's block. CompruebaValoresVerifAdeudo19xml wraps the transaction, the
 * settings folder and whether finding 1218 is reported in a tDatosReglaAdeudo and runs
 * kReglasAdeudo row by row. Rows with .cuando and .comprobacion branch into the original-mandate
 * table, the creditor-identifier check or the party checks of CompruebaAdicionales19Sepa. Many
 * rules read the block's record and indicators as well as the transaction's, such as the block's
 * local instrument, collection date and creditor identifier.
 */
#include "engine/verif19xml/VerificacionAdeudo19Xml.h"

#include <string>
#include <vector>

#include "engine/checks/Cadenas.h"
#include "engine/checks/Referencias.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/verif19xml/VerificacionAcreedor19Xml.h"
#include "engine/verif19xml/VerificacionAdicionales19Xml.h"
#include "engine/xmlcomun/CamposXml.h"
#include "engine/xmlcomun/VerificacionPartes.h"
#include "shared/Codificacion.h"
#include "shared/Tipos.h"

namespace {

// Character limits: 35 for the instruction id (1192), 70 for names (1104, 1110, 1111), 25 for a
// structured reference (1115), 640 for unstructured text (1230); 6 unstructured lines already
// count as excessive for 1230.
constexpr std::size_t kLargoMaximoInstruccion = 35;
constexpr std::size_t kLargoMaximoNombre = 70;
constexpr std::size_t kLargoMaximoReferencia = 25;
constexpr std::size_t kLargoMaximoConcepto = 640;
constexpr int32_t kLineasConceptoExcesivas = 6;
// Written in an amendment instead of the debtor's former account or agent
// when the debtor moved to another bank under the same mandate.
constexpr std::string_view kOtraEntidad = "SMNDA";
// The warning on a debtor without account: a deployment that reports it
// admits such debits instead of rejecting their account as an IBAN.
constexpr int32_t kAdeudoSinCuenta = 1218;

// What the transaction's rules read: the transaction with its block, the
// settings folder (reference tables, creditor identifiers) and whether
// debtors without account are admitted.
struct tDatosReglaAdeudo {
    const tDatosAdeudo19& datos;
    const std::string& dirpub;
    bool aceptaIndomiciliados;

    const tDeudores& adeudo() const { return datos.adeudo; }
    const tAcreedores& acreedor() const { return datos.bloque.acreedor; }
    const tIndicadoresBloque19& indicadoresBloque() const { return datos.bloque.indicadores; }
    const tIndicadoresAdeudo19& indicadores() const { return datos.indicadores; }
    // The mandate as it stood before an amendment, read by kReglasMandatoOriginal.
    const tInformacionMandato& mandato() const { return datos.adeudo.InformacionMandatoOriginal; }
    // The block's local instrument, also when the transaction has its own.
    const std::string& CodigoLocalBloque() const { return datos.bloque.acreedor.CodigoLocalTipoPago; }
    // Every position passed in this file is the block's, the original-mandate table's included.
    tPosicionXml posicion() const { return PosicionBloque(datos.bloque.NumeroAcreedor); }
};

using tReglaAdeudo = tReglaXml<tDatosReglaAdeudo>;

// Field selectors: the value each finding is reported against; DireccionPostal gives the address's
// presence flag, not its text.
tCampoXml Importe(const tDatosReglaAdeudo& d) { return d.adeudo().importe; }
tCampoXml Bic(const tDatosReglaAdeudo& d) { return d.adeudo().bic; }
tCampoXml Cuenta(const tDatosReglaAdeudo& d) { return d.adeudo().cuenta; }
tCampoXml NombreDeudor(const tDatosReglaAdeudo& d) { return d.adeudo().nombreDeudor; }
tCampoXml DireccionPostal(const tDatosReglaAdeudo& d) { return d.adeudo().direccionPostal.existe; }
tFaltaDireccion FaltaDireccion(const tDatosReglaAdeudo& d)
{
    // The debtor's address is classified with the block's collection date, as the creditor's is.
    return DevuelveFaltaDireccion(d.adeudo().direccionPostal, d.acreedor().fechaCobro);
}
tCampoXml ReferenciaAcreedor(const tDatosReglaAdeudo& d) { return d.indicadores().ReferenciaAcreedorEnAdeudo; }
tCampoXml ContenidoMandatoOriginal(const tDatosReglaAdeudo& d)
{
    return d.indicadores().ErrorDeContenidoInformacionMandatoOriginal;
}
tCampoXml IdentificadorOriginal(const tDatosReglaAdeudo& d) { return d.mandato().IdentificadorAcreedorOriginal; }
tCampoXml CuentaOriginal(const tDatosReglaAdeudo& d) { return d.mandato().CuentaDeudorOriginal; }
tCampoXml EntidadOriginal(const tDatosReglaAdeudo& d) { return d.mandato().EntidadDeudorOriginal; }
tCampoXml ConceptoNoEstructurado(const tDatosReglaAdeudo& d) { return d.adeudo().conceptoNoEstructurado; }
tCampoXml ReferenciaConcepto(const tDatosReglaAdeudo& d) { return d.adeudo().ReferenciaConcepto; }

bool IdentificadorAcreedorValido(std::string_view identificador)
{
    // Valid when DevuelveErroresRefAcreedorXML returns no errors.
    return DevuelveErroresRefAcreedorXML(identificador, false).empty();
}

// Checks of the mandate as it was before an amendment.
const tReglaAdeudo kReglasMandatoOriginal[] = {
    {1090, IdentificadorOriginal,
     [](const auto& d) {
         const std::string& identificador = d.mandato().IdentificadorAcreedorOriginal;
         // A blank former identifier is not checked; a non-blank one must come back without
         // errors.
         return !EsBlanco(identificador) && !IdentificadorAcreedorValido(identificador);
     }},
    {1235, CuentaOriginal,
     [](const auto& d) {
         // Former account and agent both "SMNDA" gives 1235 and, because the agent is then
         // non-empty, 1236 as well.
         return d.mandato().CuentaDeudorOriginal == kOtraEntidad && d.mandato().EntidadDeudorOriginal == kOtraEntidad;
     }},
    {1236, EntidadOriginal,
     [](const auto& d) {
         // With a former account of "SMNDA", any former agent is reported; only an empty agent
         // passes.
         return d.mandato().CuentaDeudorOriginal == kOtraEntidad && !d.mandato().EntidadDeudorOriginal.empty();
     }},
    // COR1 collections admit no "SMNDA" for the former account or agent.
    {1089, CuentaOriginal,
     [](const auto& d) {
         const std::string& cuenta = d.mandato().CuentaDeudorOriginal;
         // "SMNDA" as former account escapes the IBAN check except under a COR1 block; e.g.
         // "SMNDA" in a CORE block passes, in a COR1 block it gives 1089.
         return !EsBlanco(cuenta) && !verificaCodigoIBAN(cuenta) &&
                (cuenta != kOtraEntidad || d.CodigoLocalBloque() == "COR1");
     }},
    {1108, EntidadOriginal,
     [](const auto& d) {
         const std::string& entidad = d.mandato().EntidadDeudorOriginal;
         return !entidad.empty() && entidad != kOtraEntidad &&
                (!compruebaBICsegunNorma(entidad) || d.CodigoLocalBloque() == "COR1");
     }},
    // A former account of another bank (characters 5-8 of an IBAN) needs "SMNDA".
    {1106, CuentaOriginal,
     [](const auto& d) {
         const std::string& cuenta = d.mandato().CuentaDeudorOriginal;
         // Example: former "ES0011112222333344445555" has "1111" at characters 5-8; if the current
         // account has other digits there, 1106 is reported.
         return cuenta != kOtraEntidad && !EsBlanco(cuenta) && Trozo(cuenta, 5, 4) != Trozo(d.adeudo().cuenta, 5, 4);
     }},
    {1088, EntidadOriginal,
     [](const auto& d) {
         const std::string& entidad = d.mandato().EntidadDeudorOriginal;
         // "SMNDA" as former agent is reported when the block's sequence type is not "FRST".
         return entidad == kOtraEntidad && !CompruebaIdentificacionEntidadyTipoSecuencia(d.acreedor(), entidad);
     }},
    {1109, [](const auto& d) { return tCampoXml(d.indicadores().VieneInfoAcreedorOriginalVacio); },
     [](const auto& d) { return d.indicadores().VieneInfoAcreedorOriginalVacio; }},
    {1193, [](const auto& d) { return tCampoXml(d.indicadores().IdentificacionPersonaJuridicaInfoAcreedorOriginal); },
     [](const auto& d) { return d.indicadores().IdentificacionPersonaJuridicaInfoAcreedorOriginal; }, kSiNo},
    {1101, [](const auto& d) { return tCampoXml(d.mandato().PropietarioIdentificadorAcreedorOriginal); },
     [](const auto& d) {
         // Tests emptiness, not blankness: an identifier of spaces still needs the scheme "SEPA".
         return !d.mandato().IdentificadorAcreedorOriginal.empty() &&
                d.mandato().PropietarioIdentificadorAcreedorOriginal != "SEPA";
     },
     kSiNo},
};

void CompruebaMandatoOriginal(const tDatosReglaAdeudo& d, tRegistroHallazgos& registro)
{
    // Reached only for transactions with an amendment block.
    AplicaReglas(kReglasMandatoOriginal, d, registro, d.posicion());
}

// The creditor identifier sits in the transaction only; in the block, the
// block's checks see it.
bool IdentificadorSoloEnAdeudo(const tDatosReglaAdeudo& d)
{
    // When the block header holds the identifier this is false and the block's own rules check it;
    // both places give 1095.
    return !d.indicadoresBloque().ReferenciaAcreedorEnCabeceraAcreedor && d.indicadores().ReferenciaAcreedorEnAdeudo;
}

// ... as a private identification with a single Othr.
bool IdentificadorPrivadoEnAdeudo(const tDatosReglaAdeudo& d)
{
    // Same shape as the block's private-branch test, with the legal-person flag taken from the
    // transaction: fewer than 2 items and no legal-person branch.
    return IdentificadorSoloEnAdeudo(d) && d.acreedor().itemsPersonaFisica < 2 &&
           !d.indicadores().ReferenciaAcreedorEnIdentificacionJuridicaDeAdeudo;
}

// The block's record holds the transaction's identifier when the block has none.
void CompruebaIdentificadorAcreedor(const tDatosReglaAdeudo& d, tRegistroHallazgos& registro)
{
    CompruebaReferenciaAcreedor(d.acreedor().identifPrivAcreedor, false, d.posicion(), registro);
}

void CompruebaParte(int32_t figura, const tInformacionOrdyBenef& parte, const tDatosReglaAdeudo& d,
                    tRegistroHallazgos& registro)
{
    // Passes the address of the block's ultimate-creditor flag, which the block-level call leaves
    // null; the pointer is valid for this call only.
    CompruebaAdicionales19Sepa(figura, parte, &d.indicadoresBloque().ExisteBloqueUltimoOrdenanteCabPago,
                               d.datos.bloque.NumeroAcreedor, registro);
}

void CompruebaUltimoAcreedor(const tDatosReglaAdeudo& d, tRegistroHallazgos& registro)
{
    CompruebaParte(kFiguraUltimoAcreedorAdeudo, d.adeudo().opcionalesUltimoAcreedor, d, registro);
}

void CompruebaDeudor(const tDatosReglaAdeudo& d, tRegistroHallazgos& registro)
{
    CompruebaParte(kFiguraDeudor, d.adeudo().opcionalesDeudor, d, registro);
}

void CompruebaUltimoDeudor(const tDatosReglaAdeudo& d, tRegistroHallazgos& registro)
{
    CompruebaParte(kFiguraUltimoDeudor, d.adeudo().OpcionalesUltimoDeudor, d, registro);
}

// An empty string counts as no account, as does kNoFacilitado; this gates 1224 and 1225 and,
// through CuentaSepa, the BIC checks.
bool SinCuenta(const tDatosReglaAdeudo& d) { return d.adeudo().cuenta.empty() || d.adeudo().cuenta == kNoFacilitado; }
std::string_view PaisCuenta(const tDatosReglaAdeudo& d) { return Trozo(d.adeudo().cuenta, 1, 2); }
// A BIC's country is in its characters 5-6.
std::string_view PaisBic(const tDatosReglaAdeudo& d) { return Trozo(d.adeudo().bic, 5, 2); }
// Example: "FR76..." gives "FR" and EsSepa decides; no account is never SEPA.
bool CuentaSepa(const tDatosReglaAdeudo& d) { return !SinCuenta(d) && EsSepa(PaisCuenta(d)); }

// A BIC given for a SEPA account, to be checked with it.
bool BicDeCuentaSepa(const tDatosReglaAdeudo& d)
{
    const std::string& bic = d.adeudo().bic;
    // The BIC is checked only with a SEPA account, a real value (neither empty nor kNoFacilitado)
    // and the tag present; this gates 1042 and 1226.
    return CuentaSepa(d) && !bic.empty() && bic != kNoFacilitado && d.indicadores().existeBicDeudor;
}

// The account must be a valid IBAN unless debtors without account are admitted and this is one.
bool CuentaExigida(const tDatosReglaAdeudo& d)
{
    // Example: with 1218 reported and account kNoFacilitado, 1043 and 1205 are skipped; an empty
    // account is still checked.
    return !(d.aceptaIndomiciliados && d.adeudo().cuenta == kNoFacilitado);
}

bool SoloConceptoEstructurado(const tDatosReglaAdeudo& d)
{
    return d.indicadores().ExisteConceptoEstructurado && !d.indicadores().ExisteConceptoNoEstructurado;
}

bool SoloConceptoNoEstructurado(const tDatosReglaAdeudo& d)
{
    return d.indicadores().ExisteConceptoNoEstructurado && !d.indicadores().ExisteConceptoEstructurado;
}

bool VariasLineasDeConcepto(const tDatosReglaAdeudo& d)
{
    // Two or more unstructured lines without a structured part feed 1229, 1112 and 1230.
    return SoloConceptoNoEstructurado(d) && d.indicadores().ItemsConceptoDesectructurado >= 2;
}

// One row per rule, in the order the checks run.
const tReglaAdeudo kReglasAdeudo[] = {
    {1192, [](const auto& d) { return tCampoXml(d.adeudo().identifInstrucion); },
     [](const auto& d) {
         // Blanks that RecortaBlancos removes don't count toward the 35-character limit.
         return NumeroCaracteres(RecortaBlancos(d.adeudo().identifInstrucion)) > kLargoMaximoInstruccion;
     }},
    {1038,
     [](const auto& d) { return tCampoXml(d.adeudo().identifExtremoAExtremo); },
     [](const auto& d) { return EsBlanco(d.adeudo().identifExtremoAExtremo); }},
    {1215, Importe,
     [](const auto& d) { return CompruebaCadenaDeImporteErronea(d.adeudo().importe); }},
    {1039, Importe,
     [](const auto& d) { return !CompruebaImporteAdmitido(d.adeudo().importe); }, kSiNo},
    {1093, Importe,
     [](const auto& d) { return d.adeudo().importe == "0" || d.adeudo().importe == "0.00"; }},
    {1098, [](const auto& d) { return tCampoXml(d.adeudo().divisa); },
     [](const auto& d) { return d.adeudo().divisa != "EUR"; }},
    {1207, [](const auto& d) { return tCampoXml(d.indicadores().ExisteGastosAdeudo); },
     [](const auto& d) { return d.indicadoresBloque().ExisteGastosAcreedor && d.indicadores().ExisteGastosAdeudo; }},
    {1035, [](const auto& d) { return tCampoXml(d.adeudo().gastos); },
     [](const auto& d) { return d.indicadores().ExisteGastosAdeudo && d.adeudo().gastos != "SLEV"; }},
    {1040,
     [](const auto& d) { return tCampoXml(d.adeudo().ref_mandato); },
     [](const auto& d) { return EsBlanco(d.adeudo().ref_mandato); }},
    {1041, [](const auto& d) { return tCampoXml(d.adeudo().fecha_firma); },
     [](const auto& d) { return !CompruebaFechaFirma(d.adeudo().fecha_firma); }},
    {1206, [](const auto& d) { return tCampoXml(d.adeudo().fecha_firma); },
     [](const auto& d) { return FechaFirmaMayorQueFechaCobro(d.adeudo().fecha_firma, d.acreedor().fechaCobro); }},
    {1220, [](const auto& d) { return tCampoXml(d.adeudo().fecha_firma); },
     [](const auto& d) {
         // 1220 applies to B2B blocks only, judged by the block's local instrument even when the
         // transaction gives its own.
         return d.CodigoLocalBloque() == "B2B" && !FechaMandato_Superior_2009(d.adeudo().fecha_firma, true);
     }},
    // An amendment must say what the mandate was, and only an amendment may.
    {1099, ContenidoMandatoOriginal,
     [](const auto& d) {
         // A content error in the original-mandate information without an amendment block gives
         // 1099; with one, 1100 below.
         return !d.indicadores().ExisteBloqueModificacionDeudor &&
                d.indicadores().ErrorDeContenidoInformacionMandatoOriginal;
     }},
    {1100, ContenidoMandatoOriginal,
     [](const auto& d) {
         return d.indicadores().ExisteBloqueModificacionDeudor &&
                d.indicadores().ErrorDeContenidoInformacionMandatoOriginal;
     },
     kSiNo},
    {.cuando = [](const auto& d) { return d.indicadores().ExisteBloqueModificacionDeudor; },
     .enlace = kSiNo,
     .comprobacion = CompruebaMandatoOriginal},
    // The creditor identifier: in the block or in the transaction, not both.
    {1095, ReferenciaAcreedor,
     [](const auto& d) {
         // 1095 and 1094 make the identifier's place exclusive: both places or neither are
         // reported.
         return d.indicadores().ReferenciaAcreedorEnAdeudo &&
                d.indicadoresBloque().ReferenciaAcreedorEnCabeceraAcreedor;
     }},
    {1094, ReferenciaAcreedor,
     [](const auto& d) {
         return !d.indicadores().ReferenciaAcreedorEnAdeudo &&
                !d.indicadoresBloque().ReferenciaAcreedorEnCabeceraAcreedor;
     }},
    {1194, [](const auto& d) { return tCampoXml(d.acreedor().itemsPersonaFisica); },
     [](const auto& d) { return IdentificadorSoloEnAdeudo(d) && d.acreedor().itemsPersonaFisica >= 2; }},
    {1133, [](const auto& d) { return tCampoXml(d.indicadores().ReferenciaAcreedorEnIdentificacionJuridicaDeAdeudo); },
     [](const auto& d) {
         // Checked only when the identifier is in the transaction alone; in the block, the block
         // rules' 1133 covers it.
         return IdentificadorSoloEnAdeudo(d) && d.indicadores().ReferenciaAcreedorEnIdentificacionJuridicaDeAdeudo;
     },
     kSiNo},
    {.cuando = IdentificadorSoloEnAdeudo, .enlace = kSiNo, .comprobacion = CompruebaIdentificadorAcreedor},
    {1036, [](const auto& d) { return tCampoXml(d.acreedor().identifPrivPropAcreedor); },
     [](const auto& d) { return IdentificadorPrivadoEnAdeudo(d) && d.acreedor().identifPrivPropAcreedor != "SEPA"; }},
    {.cuando = [](const auto& d) { return d.indicadores().aExisteBloqueUltimoOrdenanteInfPago; },
     .comprobacion = CompruebaUltimoAcreedor},
    {1110, [](const auto& d) { return tCampoXml(d.adeudo().opcionalesUltimoAcreedor.nombre); },
     [](const auto& d) {
         // Runs whether or not the ultimate-creditor block exists, like the block's 1110.
         return NumeroCaracteres(d.adeudo().opcionalesUltimoAcreedor.nombre) > kLargoMaximoNombre;
     }},
    // The debtor's agent and account.
    {1208, [](const auto& d) { return tCampoXml(d.indicadores().existeBicDeudor); },
     [](const auto& d) { return d.indicadores().existeBicDeudor && d.indicadores().existeOthrEnDbtrAgt; }},
    {1224, Bic,
     [](const auto& d) {
         const std::string& bic = d.adeudo().bic;
         // Without an account, a given BIC must be Spanish; e.g. "AAAAFRBBXXX" has "FR" at
         // characters 5-6 and gives 1224.
         return SinCuenta(d) && !bic.empty() && bic != kNoFacilitado && PaisBic(d) != "ES";
     }},
    {1225, Bic, [](const auto& d) { return !SinCuenta(d) && !EsSepa(PaisCuenta(d)); }},
    {1042, Bic,
     [](const auto& d) { return BicDeCuentaSepa(d) && !compruebaBICsegunNorma(d.adeudo().bic); }},
    {1226, Bic,
     [](const auto& d) { return BicDeCuentaSepa(d) && !CoincideIban_Bic(PaisCuenta(d), PaisBic(d), d.dirpub); }},
    {1044, Bic,
     [](const auto& d) {
         // 1044 is a SEPA account whose present BIC tag holds kNoFacilitado.
         return CuentaSepa(d) && d.adeudo().bic == kNoFacilitado && d.indicadores().existeBicDeudor;
     }},
    {1209, [](const auto& d) { return tCampoXml(d.adeudo().identifDeudor); },
     [](const auto& d) {
         const std::string& identificacion = d.adeudo().identifDeudor;
         // Another identification under an Othr debtor agent is reported unless it is empty or
         // kNoFacilitado.
         return !identificacion.empty() && identificacion != kNoFacilitado && d.indicadores().existeOthrEnDbtrAgt;
     }},
    // The debtor.
    {1086, NombreDeudor, [](const auto& d) { return EsBlanco(d.adeudo().nombreDeudor); }},
    {1104, NombreDeudor,
     [](const auto& d) { return NumeroCaracteres(d.adeudo().nombreDeudor) > kLargoMaximoNombre; }},
    {1232, [](const auto& d) { return tCampoXml(d.adeudo().movil); },
     [](const auto& d) { return d.indicadores().tieneMovil && !compruebaMovil(d.adeudo().movil); }},
    {1231, [](const auto& d) { return tCampoXml(d.adeudo().email); },
     [](const auto& d) { return d.indicadores().tieneEmail && !CompruebaEmail(d.adeudo().email); }},
    {1200, [](const auto& d) { return tCampoXml(d.adeudo().isoPais); },
     [](const auto& d) { return !EsBlanco(d.adeudo().direccion) && EsBlanco(d.adeudo().isoPais); }},
    {1067, [](const auto& d) { return tCampoXml(d.adeudo().isoPais); },
     [](const auto& d) { return !EsBlanco(d.adeudo().isoPais) && !compruebaIso(d.adeudo().isoPais); }},
    {1107,
     [](const auto& d) { return tCampoXml(d.indicadores().MasDeDosLineasDeDireccionAdeudo); },
     [](const auto& d) { return d.indicadores().MasDeDosLineasDeDireccionAdeudo; }},
    {1240, DireccionPostal, [](const auto& d) { return FaltaDireccion(d) == tFaltaDireccion::SoloLineas; }},
    {1241, DireccionPostal, [](const auto& d) { return FaltaDireccion(d) == tFaltaDireccion::Incompleta; }},
    {.cuando = [](const auto& d) { return d.indicadores().aExisteBloqueDeudorInfPago; },
     .comprobacion = CompruebaDeudor},
    // A debtor without account must be reachable by post: a first address
    // line and a second one that starts with a postal code.
    {1218, Cuenta,
     [](const auto& d) {
         // Example: account kNoFacilitado, a first address line, and a second line "12345 ..."
         // whose characters 1-5 are numeric gives 1218.
         return d.adeudo().cuenta == kNoFacilitado && !EsBlanco(d.adeudo().direccion) &&
                EsNumerico(Trozo(d.adeudo().direccion2, 1, 5));
     }},
    {1219,
     [](const auto& d) { return tCampoXml(d.adeudo().direccion2); },
     [](const auto& d) { return d.adeudo().cuenta == kNoFacilitado; }, kSiNo},
    {1043, Cuenta,
     [](const auto& d) { return CuentaExigida(d) && !verificaCodigoIBAN(d.adeudo().cuenta); }},
    {1205, Bic,
     [](const auto& d) { return CuentaExigida(d) && PaisCuenta(d) != "ES" && PaisBic(d) == "ES"; }},
    {.cuando = [](const auto& d) { return d.indicadores().aExisteBloqueUltimoDeudorInfPago; },
     .comprobacion = CompruebaUltimoDeudor},
    {1111, [](const auto& d) { return tCampoXml(d.adeudo().OpcionalesUltimoDeudor.nombre); },
     [](const auto& d) {
         return NumeroCaracteres(d.adeudo().OpcionalesUltimoDeudor.nombre) > kLargoMaximoNombre;
     }},
    {1195, [](const auto& d) { return tCampoXml(d.adeudo().propositoPrtry); },
     [](const auto& d) { return d.indicadores().ExistePropositoAdeudo && !EsBlanco(d.adeudo().propositoPrtry); }},
    {1087, [](const auto& d) { return tCampoXml(d.adeudo().proposito); },
     [](const auto& d) {
         // The purpose is looked up in dirpub + kFicheroPropositos only without a proprietary
         // purpose; with one, 1195 is reported instead.
         return d.indicadores().ExistePropositoAdeudo && EsBlanco(d.adeudo().propositoPrtry) &&
                !compruebaTipoPropositoMotivoXML(d.adeudo().proposito, d.dirpub + kFicheroPropositos);
     }},
    // Regulatory reporting is not admitted in SEPA direct debits.
    {1197,
     [](const auto& d) { return tCampoXml(d.indicadores().ExisteRegistroBalanza); },
     [](const auto& d) { return d.indicadores().ExisteRegistroBalanza; }},
    // Remittance information: structured or unstructured, not both.
    {1113, [](const auto& d) { return tCampoXml(d.indicadores().ExisteConceptoNoEstructurado); },
     [](const auto& d) {
         // Both kinds of remittance information give 1113, and then neither Solo helper holds, so
         // the rows from 1055 to 1230 stay silent.
         return d.indicadores().ExisteConceptoEstructurado && d.indicadores().ExisteConceptoNoEstructurado;
     }},
    {1055, [](const auto& d) { return tCampoXml(d.adeudo().CodigoConcepto); },
     [](const auto& d) { return SoloConceptoEstructurado(d) && d.adeudo().CodigoConcepto != "SCOR"; }},
    // A structured creditor reference is an ISO 11649 "RF" reference.
    {1114, ReferenciaConcepto,
     [](const auto& d) {
         const std::string& referencia = d.adeudo().ReferenciaConcepto;
         // Example: "RF18..." passes, "AB12..." gives 1114, and a blank reference is left to 1046.
         return SoloConceptoEstructurado(d) && !EsBlanco(referencia) && Trozo(referencia, 1, 2) != "RF";
     }},
    {1046, ReferenciaConcepto,
     [](const auto& d) { return SoloConceptoEstructurado(d) && EsBlanco(d.adeudo().ReferenciaConcepto); }},
    {1115, ReferenciaConcepto,
     [](const auto& d) {
         return SoloConceptoEstructurado(d) && NumeroCaracteres(d.adeudo().ReferenciaConcepto) > kLargoMaximoReferencia;
     }},
    {1046, ConceptoNoEstructurado,
     [](const auto& d) { return SoloConceptoNoEstructurado(d) && EsBlanco(d.adeudo().conceptoNoEstructurado); }},
    {1229, ConceptoNoEstructurado,
     [](const auto& d) { return VariasLineasDeConcepto(d) && d.CodigoLocalBloque() == "B2B"; }},
    {1112, ConceptoNoEstructurado, VariasLineasDeConcepto, kSiNo},
    {1230, ConceptoNoEstructurado,
     [](const auto& d) {
         // Example: 3 lines give 1112 (and 1229 under B2B); 6 lines, or more than 640 characters
         // after trimming, also give 1230. A single line is not measured against 640 here.
         return VariasLineasDeConcepto(d) &&
                (d.indicadores().ItemsConceptoDesectructurado >= kLineasConceptoExcesivas ||
                 NumeroCaracteres(RecortaBlancos(d.adeudo().conceptoNoEstructurado)) > kLargoMaximoConcepto);
     }},
};

} // namespace

void CompruebaValoresVerifAdeudo19xml(const tDatosAdeudo19& adeudo, tRegistroHallazgos& registro)
{
    // aceptaIndomiciliados is read once per transaction from whether 1218 is reported, and relaxes
    // the account checks through CuentaExigida.
    const tDatosReglaAdeudo datos{adeudo, registro.dirpub(), registro.EstaInformado(kAdeudoSinCuenta)};
    // Rows run in table order; the nested tables run inside their .comprobacion rows.
    AplicaReglas(kReglasAdeudo, datos, registro, datos.posicion());
}
