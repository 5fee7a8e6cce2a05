/*
 * Holds the rule tables for a pain.008 payment-information block and for the payment type
 * information each transaction sees, with the two entry points that apply them through
 * AplicaReglas. CompruebaValoresVerifAcreedor19xml wraps the block and the settings folder in a
 * tDatosReglaBloque and runs kReglasBloque. compruebaValoresPaymentTypeInfo first records where
 * PmtTpInf appears (1222, 1221), then lets DevuelveTipoPago pick the block's or the transaction's
 * values and runs kReglasTipoPago. Each row pairs a finding code with the field it reports and a
 * condition; rows with .cuando and .comprobacion run a nested check instead. Both views hold
 * references, so they live only for one call.
 */
#include "engine/verif19xml/VerificacionAcreedor19Xml.h"

#include <string>

#include "engine/checks/Cadenas.h"
#include "engine/checks/Referencias.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/verif19xml/VerificacionAdicionales19Xml.h"
#include "engine/xmlcomun/CamposXml.h"
#include "engine/xmlcomun/VerificacionPartes.h"
#include "shared/Codificacion.h"

namespace {

// Limits in characters: 70 for the creditor's and ultimate creditor's names (1103, 1110), 15 for
// the block's transaction count (1022), 18 for its control sum (1023).
constexpr std::size_t kLargoMaximoNombre = 70;
constexpr std::size_t kLargoMaximoDocumentos = 15;
constexpr std::size_t kLargoMaximoImportes = 18;

// What the block's rules read: the block and the settings folder, whose
// reference tables some rules look codes up in.
struct tDatosReglaBloque {
    const tDatosBloque19& bloque;
    const std::string& dirpub;

    const tAcreedores& acreedor() const { return bloque.acreedor; }
    const tIndicadoresBloque19& indicadores() const { return bloque.indicadores; }
};

using tReglaBloque = tReglaXml<tDatosReglaBloque>;

// Field selectors: each returns the value a finding is reported against, so rows that share one
// point at the same element even when their conditions differ.
tCampoXml Documentos(const tDatosReglaBloque& b) { return b.acreedor().documentos; }
tCampoXml Importes(const tDatosReglaBloque& b) { return b.acreedor().importes; }
tCampoXml Nombre(const tDatosReglaBloque& b) { return b.acreedor().Nombre_ordenante; }
tCampoXml Pais(const tDatosReglaBloque& b) { return b.acreedor().isoPais; }
// Gives the postal address's presence flag rather than its text, for 1240 and 1241.
tCampoXml DireccionPostal(const tDatosReglaBloque& b) { return b.acreedor().direccionPostal.existe; }
tFaltaDireccion FaltaDireccion(const tDatosReglaBloque& b)
{
    // The creditor's address is classified together with the block's collection date.
    return DevuelveFaltaDireccion(b.acreedor().direccionPostal, b.acreedor().fechaCobro);
}
tCampoXml Bic(const tDatosReglaBloque& b) { return b.acreedor().bic; }
tCampoXml ExisteBic(const tDatosReglaBloque& b) { return b.indicadores().ExisteBicAcreedor; }
tCampoXml OtraEntidad(const tDatosReglaBloque& b) { return b.indicadores().ExisteOthrEnCdtrAgt; }

// The creditor identifier sits in the block, as a private identification
// with a single Othr: the branch whose identifier and scheme are checked.
bool IdentificadorPrivadoEnBloque(const tDatosReglaBloque& b)
{
    // Example: identifier in the header, not under the legal-person branch, with
    // itemsPersonaFisica 1 gives true; with 2 it gives false and the block gets 1191 instead.
    return b.indicadores().ReferenciaAcreedorEnCabeceraAcreedor &&
           !b.indicadores().ReferenciaAcreedorEnIdentificacionJuridica && b.acreedor().itemsPersonaFisica <= 1;
}

void CompruebaIdentificadorAcreedor(const tDatosReglaBloque& b, tRegistroHallazgos& registro)
{
    CompruebaReferenciaAcreedor(b.acreedor().identifPrivAcreedor, false, PosicionBloque(b.bloque.NumeroAcreedor),
                                registro);
}

void CompruebaUltimoAcreedor(const tDatosReglaBloque& b, tRegistroHallazgos& registro)
{
    // nullptr goes where the transaction-level call passes the block's ultimate-creditor flag; the
    // block number locates any finding.
    CompruebaAdicionales19Sepa(kFiguraUltimoAcreedorBloque, b.acreedor().OpcionalesUltimoAcreedor, nullptr,
                               b.bloque.NumeroAcreedor, registro);
}

// One row per rule, in the order the checks run.
const tReglaBloque kReglasBloque[] = {
    {1021,
     [](const auto& b) { return tCampoXml(b.acreedor().MetodoPago); },
     [](const auto& b) { return b.acreedor().MetodoPago != "DD"; }},
    {1212, Documentos,
     [](const auto& b) { return cadenaConCerosOBlancosPorLaIzquierda(b.acreedor().documentos); }},
    {1022, Documentos,
     [](const auto& b) {
         const std::string& documentos = b.acreedor().documentos;
         // 1022 applies only when the NbOfTxs tag is present; e.g. a count of "1234567890123456"
         // is numeric but 16 characters, over the 15 allowed, so it is reported.
         return b.indicadores().ExisteEtiquetaNbOfTxs &&
                (!EsNumerico(documentos) || NumeroCaracteres(documentos) > kLargoMaximoDocumentos);
     },
     kSiNo},
    {1213, Importes,
     [](const auto& b) {
         // The control sum is looked at only when CtrlSum is present; a missing one raises nothing
         // here.
         return b.indicadores().ExisteCtrlSumAcreedor && CompruebaCadenaDeImporteErronea(b.acreedor().importes);
     }},
    {1023, Importes,
     [](const auto& b) {
         const std::string& importes = b.acreedor().importes;
         // 1023 also waits for CtrlSum; it reports a sum importeValido rejects or one over 18
         // characters, such as "1234567890123456.78" with 19.
         return b.indicadores().ExisteCtrlSumAcreedor &&
                (!importeValido(importes) || NumeroCaracteres(importes) > kLargoMaximoImportes);
     },
     kSiNo},
    // A collection date is a date alone, without a time part.
    {1028, [](const auto& b) { return tCampoXml(b.acreedor().fechaCobro); },
     [](const auto& b) { return !EsFechayHoraValida(b.acreedor().fechaCobro, "", false); }},
    {1029, Nombre, [](const auto& b) { return EsBlanco(b.acreedor().Nombre_ordenante); }},
    {1103, Nombre,
     [](const auto& b) { return NumeroCaracteres(b.acreedor().Nombre_ordenante) > kLargoMaximoNombre; }, kSiNo},
    {1198, Pais,
     [](const auto& b) { return !EsBlanco(b.acreedor().direccion) && EsBlanco(b.acreedor().isoPais); }},
    {1030, Pais,
     [](const auto& b) { return !EsBlanco(b.acreedor().isoPais) && !compruebaIso(b.acreedor().isoPais); }},
    {1105,
     [](const auto& b) { return tCampoXml(b.indicadores().MasDeDosLineasDeDireccion); },
     [](const auto& b) { return b.indicadores().MasDeDosLineasDeDireccion; }},
    {1240, DireccionPostal, [](const auto& b) { return FaltaDireccion(b) == tFaltaDireccion::SoloLineas; }},
    {1241, DireccionPostal, [](const auto& b) { return FaltaDireccion(b) == tFaltaDireccion::Incompleta; }},
    {1031,
     [](const auto& b) { return tCampoXml(b.acreedor().cuenta); },
     [](const auto& b) { return !verificaCodigoIBAN(b.acreedor().cuenta); }},
    {1033, Bic,
     [](const auto& b) { return b.indicadores().ExisteBicAcreedor && !compruebaBICsegunNorma(b.acreedor().bic); }},
    {1047, Bic, [](const auto& b) { return RecortaBlancos(b.acreedor().bic) == kNoFacilitado; },
     kSiNo},
    // The BIC's country (characters 5-6) must be one the IBAN's country is served from.
    {1034, ExisteBic,
     [](const auto& b) {
         // Example: account "ES91..." gives "ES", BIC "AAAAESBBXXX" gives "ES" from characters
         // 5-6, and CoincideIban_Bic checks this pair against the settings folder. Without a BIC
         // tag nothing is reported.
         return b.indicadores().ExisteBicAcreedor &&
                !CoincideIban_Bic(Trozo(b.acreedor().cuenta, 1, 2), Trozo(b.acreedor().bic, 5, 2), b.dirpub);
     },
     kSiNo},
    {1217, ExisteBic,
     [](const auto& b) { return b.indicadores().ExisteBicAcreedor && b.indicadores().ExisteOthrEnCdtrAgt; }},
    {1214, OtraEntidad, [](const auto& b) { return b.indicadores().ExisteOthrEnCdtrAgt; }},
    {1204, OtraEntidad,
     [](const auto& b) {
         // 1214 fires for any Othr agent; 1204 adds a second finding when that agent also carries
         // a creditor identification other than kNoFacilitado.
         return b.indicadores().ExisteOthrEnCdtrAgt && b.acreedor().identifAcreedor != kNoFacilitado;
     }},
    {.cuando = [](const auto& b) { return b.indicadores().ExisteBloqueUltimoOrdenanteCabPago; },
     .comprobacion = CompruebaUltimoAcreedor},
    {1110, [](const auto& b) { return tCampoXml(b.acreedor().OpcionalesUltimoAcreedor.nombre); },
     [](const auto& b) {
         // Runs whether or not the ultimate-creditor block exists.
         return NumeroCaracteres(b.acreedor().OpcionalesUltimoAcreedor.nombre) > kLargoMaximoNombre;
     }},
    {1035, [](const auto& b) { return tCampoXml(b.acreedor().gastos); },
     [](const auto& b) {
         const std::string& gastos = b.acreedor().gastos;
         // An empty charge-bearer value under a present tag passes; any value other than "SLEV"
         // gives 1035.
         return b.indicadores().ExisteGastosAcreedor && !gastos.empty() && gastos != "SLEV";
     }},
    // The creditor identifier of the block: a private identification, one
    // Othr, a valid identifier under the proprietary scheme "SEPA".
    {1133, [](const auto& b) { return tCampoXml(b.indicadores().ReferenciaAcreedorEnIdentificacionJuridica); },
     [](const auto& b) {
         // An identifier placed both in the header and under the legal-person identification gives
         // 1133 and rules out the private-branch checks below.
         return b.indicadores().ReferenciaAcreedorEnCabeceraAcreedor &&
                b.indicadores().ReferenciaAcreedorEnIdentificacionJuridica;
     }},
    {1191, [](const auto& b) { return tCampoXml(b.acreedor().itemsPersonaFisica); },
     [](const auto& b) {
         // More than one item under the identification gives 1191 and also keeps the
         // private-branch checks further down from running.
         return b.indicadores().ReferenciaAcreedorEnCabeceraAcreedor && b.acreedor().itemsPersonaFisica > 1;
     },
     kSiNo},
    {.cuando = IdentificadorPrivadoEnBloque, .comprobacion = CompruebaIdentificadorAcreedor},
    {1199, [](const auto& b) { return tCampoXml(b.acreedor().identifPrivPropAcreedorCodigo); },
     [](const auto& b) {
         // 1199 and 1036 run only on the private branch: a non-blank proprietary code there is
         // reported, and the scheme must be exactly "SEPA".
         return IdentificadorPrivadoEnBloque(b) && !EsBlanco(b.acreedor().identifPrivPropAcreedorCodigo);
     }},
    {1036, [](const auto& b) { return tCampoXml(b.acreedor().identifPrivPropAcreedor); },
     [](const auto& b) { return IdentificadorPrivadoEnBloque(b) && b.acreedor().identifPrivPropAcreedor != "SEPA"; },
     kSiNo},
};

// The payment type information a transaction is collected under, and what
// its rules compare it with.
struct tTipoPago19 {
    // All string members are references into the block's or the transaction's record, so a
    // tTipoPago19 must not outlive the tDatosAdeudo19 it came from.
    const std::string& CodigoTipopago;
    const std::string& CodigoLocalTipoPago;
    const std::string& TipoSecuencia;
    const std::string& CategoriaProposito;
    const std::string& PropietarioProposito;
    // Taken from the block (else from the transaction).
    bool deBloque;
    // Whether a purpose category tag is present at the chosen source; 1196 and 1027 test it before
    // looking at the values.
    bool existeCategoria;
    // Always the block's, whichever source the other members come from; e.g. "CORE" here and "B2B"
    // in CodigoLocalTipoPago gives 1097.
    const std::string& PrimerCodigoLocal;
    bool es_FSDD;
    const std::string& dirpub;
};

// The block's information prevails; a transaction's counts only in a block
// without one. Given nowhere, it is the block's that is missing.
tTipoPago19 DevuelveTipoPago(const tDatosAdeudo19& adeudo, const std::string& dirpub)
{
    const tDatosBloque19& bloque = adeudo.bloque;
    const auto tipo = [&](const auto& origen, bool deBloque, bool existeCategoria) {
        return tTipoPago19{.CodigoTipopago = origen.CodigoTipopago,
                           .CodigoLocalTipoPago = origen.CodigoLocalTipoPago,
                           .TipoSecuencia = origen.TipoSecuencia,
                           .CategoriaProposito = origen.CategoriaProposito,
                           .PropietarioProposito = origen.PropietarioProposito,
                           .deBloque = deBloque,
                           .existeCategoria = existeCategoria,
                           .PrimerCodigoLocal = bloque.PrimerCodigoLocal,
                           .es_FSDD = bloque.es_FSDD,
                           .dirpub = dirpub};
    };
    // Cases: block has PmtTpInf gives the block; block lacks it and the transaction has it gives
    // the transaction; neither gives the block, so the blank-code rows 1024, 1025 and 1026 report
    // against the block's values.
    if (bloque.indicadores.existePmtTpInfEnPmtInf || !adeudo.indicadores.existePmtTpInfEnDrctDbtTxInf)
        return tipo(bloque.acreedor, true, bloque.indicadores.ExisteCategoriaPropositoOrd);
    return tipo(adeudo.adeudo, false, adeudo.indicadores.existeCategoriaPropositoAdeudo);
}

using tReglaTipoPago = tReglaXml<tTipoPago19>;

tCampoXml CodigoTipopago(const tTipoPago19& t) { return t.CodigoTipopago; }
tCampoXml CodigoLocal(const tTipoPago19& t) { return t.CodigoLocalTipoPago; }
tCampoXml TipoSecuencia(const tTipoPago19& t) { return t.TipoSecuencia; }

// Exact, case-sensitive match of the three local instruments 1025 accepts.
bool EsInstrumentoLocal(std::string_view codigo) { return codigo == "COR1" || codigo == "CORE" || codigo == "B2B"; }

// A code that is missing points at the payment type information itself.
const tReglaTipoPago kReglasTipoPago[] = {
    {1024, CodigoTipopago,
     [](const auto& t) { return !EsBlanco(t.CodigoTipopago) && t.CodigoTipopago != "SEPA"; }},
    {1024, CodigoTipopago, [](const auto& t) { return EsBlanco(t.CodigoTipopago); }},
    {1234, CodigoLocal, [](const auto& t) { return t.deBloque && t.CodigoLocalTipoPago == "COR1"; }},
    {1025, CodigoLocal,
     [](const auto& t) { return !EsBlanco(t.CodigoLocalTipoPago) && !EsInstrumentoLocal(t.CodigoLocalTipoPago); }},
    {1025, CodigoLocal, [](const auto& t) { return EsBlanco(t.CodigoLocalTipoPago); }},
    {1217, CodigoLocal, [](const auto& t) { return t.es_FSDD && t.CodigoLocalTipoPago == "COR1"; }},
    // CORE, COR1 and B2B collections cannot be mixed in one file.
    {1097, CodigoLocal, [](const auto& t) { return t.CodigoLocalTipoPago != t.PrimerCodigoLocal; }},
    {1026, TipoSecuencia,
     [](const auto& t) { return !EsBlanco(t.TipoSecuencia) && !CompruebaTipoAdeudo(t.TipoSecuencia); }},
    {1026, TipoSecuencia, [](const auto& t) { return EsBlanco(t.TipoSecuencia); }},
    {1196, [](const auto& t) { return tCampoXml(t.PropietarioProposito); },
     [](const auto& t) { return t.existeCategoria && !EsBlanco(t.PropietarioProposito); }},
    {1027, [](const auto& t) { return tCampoXml(t.CategoriaProposito); },
     [](const auto& t) {
         // The category is looked up in the types table at dirpub + kFicheroTipos only without a
         // proprietary purpose; with one, 1196 is reported instead.
         return t.existeCategoria && EsBlanco(t.PropietarioProposito) &&
                !compruebaTipoPropositoMotivoXML(t.CategoriaProposito, t.dirpub + kFicheroTipos);
     }},
};

} // namespace

void CompruebaValoresVerifAcreedor19xml(const tDatosBloque19& bloque, tRegistroHallazgos& registro)
{
    // The view is built for this call only, and positions come from the block's NumeroAcreedor.
    AplicaReglas(kReglasBloque, tDatosReglaBloque{bloque, registro.dirpub()}, registro,
                 PosicionBloque(bloque.NumeroAcreedor));
}

void compruebaValoresPaymentTypeInfo(const tDatosAdeudo19& adeudo, tRegistroHallazgos& registro)
{
    const tDatosBloque19& bloque = adeudo.bloque;
    // Where PmtTpInf sits decides two findings: in both places gives 1222, only in the transaction
    // gives 1221; only in the block or nowhere gives neither.
    const bool enBloque = bloque.indicadores.existePmtTpInfEnPmtInf;
    const bool enAdeudo = adeudo.indicadores.existePmtTpInfEnDrctDbtTxInf;
    const tPosicionXml posicionBloque = PosicionBloque(bloque.NumeroAcreedor);
    if (enBloque && enAdeudo) registro.Registra(1222, posicionBloque, bloque.indicadores.existePmtTpInfEnPmtInf);
    if (!enBloque && enAdeudo)
        registro.Registra(1221, posicionBloque, adeudo.indicadores.existePmtTpInfEnDrctDbtTxInf);
    // The table runs for every transaction, so values taken from the block are evaluated again
    // each time.
    AplicaReglas(kReglasTipoPago, DevuelveTipoPago(adeudo, registro.dirpub()), registro, posicionBloque);
}

bool CompruebaIdentificacionEntidadyTipoSecuencia(const tAcreedores& acreedor, std::string_view entidadOriginal)
{
    // Example: sequence "RCUR" with agent "SMNDA" gives false, which leads the transaction checks
    // to 1088; "FRST" always gives true.
    return acreedor.TipoSecuencia == "FRST" || entidadOriginal != "SMNDA";
}
