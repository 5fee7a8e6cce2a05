/*
 * Reads one Norma 34.14 file line by line through tRecorridoPlano. TipoRegistro classifies each
 * line, ValidoOrden checks it against kOrden, and Procesa sends it to a handler. Each handler
 * counts the block's records, transfers and amounts and runs the Campos34S field checks against
 * estado_, which the originator header fills first. A block total hands that block's figures and
 * the originator's to CierraNivel. The file total checks the originator's figures and writes the
 * reports; when no file total arrives, CierraSinTotal writes them instead. VerificarNormaE34S runs
 * one verifier per request and turns its code into the response.
 */
#include "engine/flat/verif34s/verif34S.h"

#include <array>

#include "engine/checks/UtilesGlobales.h"
#include "engine/flat/verif34s/Campos34S.h"
#include "engine/flat/CamposPlanos.h"
#include "engine/flat/verif34s/Estado34S.h"
#include "engine/flat/HallazgosPlanos.h"
#include "engine/flat/OrdenRegistros.h"
#include "engine/flat/RecorridoPlano.h"
#include "engine/flat/verif34s/Registros34S.h"
#include "engine/flat/ReglasPlanas.h"
#include "engine/flat/Cedentes.h"
#include "engine/reports/Catalogo.h"
#include "shared/Codificacion.h"

namespace verif34S {

namespace {

using enum tRegistroSEPA;

// SEPA transfer blocks come first, then other transfers, then cheques; a
// kind may be absent or give several blocks in a row.
constexpr tFilaOrden<tRegistroSEPA> kOrden[] = {
    {Inicial, Tipos({CabOrd})},
    {CabOrd, Tipos({CabSct, CabOtr, CabChq})},
    {CabSct, Tipos({SctObl})},
    {CabOtr, Tipos({OtrObl})},
    {CabChq, Tipos({ChqObl})},
    {SctObl, Tipos({SctObl, SctOpc, SctOpc2, SctOpc3, TotSct})},
    {SctOpc, Tipos({SctObl, SctOpc2, SctOpc3, TotSct})},
    {SctOpc2, Tipos({SctObl, SctOpc3, TotSct})},
    {SctOpc3, Tipos({SctObl, TotSct})},
    {OtrObl, Tipos({OtrObl, OtrOpc, TotOtr})},
    {OtrOpc, Tipos({OtrObl, TotOtr})},
    {ChqObl, Tipos({ChqObl, ChqOpc, TotChq})},
    {ChqOpc, Tipos({ChqObl, TotChq})},
    {TotSct, Tipos({CabSct, CabOtr, CabChq, TotOrd})},
    {TotOtr, Tipos({CabOtr, CabChq, TotOrd})},
    {TotChq, Tipos({CabChq, TotOrd})},
};

// Headers and totals, which the first five characters identify without a data number.
struct tTipoPorCodigo {
    std::string_view codigo;
    tRegistroSEPA tipo;
};

// Searched before kIndividuales, so a header or total line never needs a numeric data number in
// characters 11-13.
constexpr tTipoPorCodigo kCabecerasYTotales[] = {
    {"01ORD", CabOrd}, {"02CHQ", CabChq}, {"02OTR", CabOtr}, {"02SCT", CabSct},
    {"04CHQ", TotChq}, {"04OTR", TotOtr}, {"04SCT", TotSct}, {"99ORD", TotOrd},
};

// The individual records by their code and data number.
struct tTipoPorDato {
    std::string_view codigo;
    // The data number read from characters 11-13; for example "03SCT" with 003 is SctOpc, and with
    // 005 it is SctOpc3.
    int64_t dato;
    tRegistroSEPA tipo;
};

// One code may appear with several data numbers, each a different kind; a code with a data number
// missing from this table reads as Invalido.
constexpr tTipoPorDato kIndividuales[] = {
    {"03CHQ", 8, ChqObl}, {"03CHQ", 9, ChqOpc},  {"03OTR", 6, OtrObl},  {"03OTR", 7, OtrOpc},
    {"03SCT", 2, SctObl}, {"03SCT", 3, SctOpc}, {"03SCT", 4, SctOpc2}, {"03SCT", 5, SctOpc3},
};

// The totals' findings, by block kind in tBloque's order, then the file's.
constexpr std::array<tCodigosCifras, 3> kCifrasBloque = {{
    {{345, 346, 6}, {347, 348, 23}, {349, 350, 31}},
    {{353, 354, 6}, {355, 356, 23}, {357, 358, 31}},
    {{366, 367, 6}, {368, 369, 23}, {370, 371, 31}},
}};
// Each triple ends with the first position of the total's field it checks (6 amounts, 23
// transfers, 31 records), as LeeTotal reads them.
constexpr tCodigosCifras kCifrasOrdenante = {{372, 373, 6}, {374, 375, 23}, {376, 377, 31}};

// The summary's norm code of a transfer file.
constexpr const char* kNormaTransferencias = "3414";

// Positions of the optional records' data, tested for being blank.
tRegistroOpcional LeeOpcional(std::string_view l) { return LeeRegistroOpcional(l, 600); }
// Data 007 is tested as blank only over positions 14-52, while data 005 and 009 use 14-600 through
// LeeOpcional.
tRegistroOpcional LeeOpcionalOtra(std::string_view l) { return LeeRegistroOpcional(l, 52); }

// One run over one file.
class tVerificador : public tRecorridoPlano<tRegistroSEPA, tEstado34S> {
public:
    using tRecorridoPlano::tRecorridoPlano;

    // Returns 30 when the walk fails, else the anotador's code, or kInformesNoEscritos when a
    // report could not be written.
    int32_t Ejecuta();

private:
    tRegistroSEPA TipoRegistro(std::string_view linea) const override { return verif34S::TipoRegistro(linea); }
    bool ValidoOrden(tRegistroSEPA ultimo, tRegistroSEPA nuevo) const override
    {
        return verif34S::ValidoOrden(ultimo, nuevo);
    }
    // Always returns true, so no record's findings stop the walk.
    bool Procesa(tRegistroSEPA tipo, std::string_view linea) override;
    void FalloDeLectura() override;
    void FueraDeOrden() override;

    void ProcesaCabeceraOrdenante(std::string_view linea);
    void ProcesaCabeceraBloque(tBloque bloque, std::string_view linea);
    template <class tRegistro>
    void ProcesaTransferencia(tBloque bloque, std::string_view linea, tRegistro (*lee)(std::string_view),
                              void (*comprueba)(const tRegistro&, const tEstado34S&, tAnotador&),
                              std::string_view tRegistro::*importe);
    template <class tRegistro>
    void ProcesaOpcional(tBloque bloque, std::string_view linea, tRegistro (*lee)(std::string_view),
                         void (*comprueba)(const tRegistro&, const tEstado34S&, tAnotador&));
    void ProcesaTotalBloque(tBloque bloque, std::string_view linea);
    void ProcesaTotalOrdenante(std::string_view linea);
    void CierraSinTotal();
    void EscribeInformes();

    // Indexed in tBloque's order (Sct 0, Otr 1, Chq 2), the same index kCifrasBloque uses.
    tCifras& Bloque(tBloque bloque) { return bloques_[static_cast<std::size_t>(bloque)]; }

    // The current block of each kind (ContadorregistrosSepa, ContadorTransferenciasSepa,
    // ContadorImporteSepa...), and the file's (...Ord).
    std::array<tCifras, 3> bloques_;
    tCifras ordenante_;

    bool tieneInformes_ = false;
    bool fueraDeOrden_ = false;
    // Starts true, and EscribeInformes overwrites it before Ejecuta reads it on either path.
    bool informesEscritos_ = true;
};

int32_t tVerificador::Ejecuta()
{
    // A failed walk returns at once and writes no report.
    if (!Recorre()) return 30;
    if (!tieneInformes_) CierraSinTotal();
    else informesEscritos_ = EscribeHallazgosTrasElTotal() && informesEscritos_;
    return informesEscritos_ ? anotador_.codigo : kInformesNoEscritos;
}

bool tVerificador::Procesa(tRegistroSEPA tipo, std::string_view linea)
{
    switch (tipo) {
    case CabOrd: ProcesaCabeceraOrdenante(linea); break;
    case CabSct: ProcesaCabeceraBloque(tBloque::Sct, linea); break;
    case CabOtr: ProcesaCabeceraBloque(tBloque::Otr, linea); break;
    case CabChq: ProcesaCabeceraBloque(tBloque::Chq, linea); break;
    case SctObl:
        // The member pointer names the amount field that ProcesaTransferencia adds to the block's
        // sum.
        ProcesaTransferencia(tBloque::Sct, linea, LeeTransferenciaSepa, CompruebaTransferenciaSepa,
                             &tTransferenciaSepa::ImporteTrans);
        break;
    case SctOpc: ProcesaOpcional(tBloque::Sct, linea, LeeIdentificaciones, CompruebaIdentificacionesOrdenante); break;
    case SctOpc2:
        ProcesaOpcional(tBloque::Sct, linea, LeeIdentificaciones, CompruebaIdentificacionesBeneficiario);
        break;
    case SctOpc3: ProcesaOpcional(tBloque::Sct, linea, LeeOpcional, CompruebaOpcional); break;
    case OtrObl:
        ProcesaTransferencia(tBloque::Otr, linea, LeeTransferenciaOtra, CompruebaTransferenciaOtra,
                             &tTransferenciaOtra::ImporteTrans);
        break;
    // Data 007 also goes through the check that tests finding 560 when its short span is blank.
    case OtrOpc: ProcesaOpcional(tBloque::Otr, linea, LeeOpcionalOtra, CompruebaOpcionalConDatos); break;
    case ChqObl: ProcesaTransferencia(tBloque::Chq, linea, LeeCheque, CompruebaCheque, &tCheque::ImporteChq); break;
    case ChqOpc: ProcesaOpcional(tBloque::Chq, linea, LeeOpcional, CompruebaOpcional); break;
    case TotSct: ProcesaTotalBloque(tBloque::Sct, linea); break;
    case TotOtr: ProcesaTotalBloque(tBloque::Otr, linea); break;
    case TotChq: ProcesaTotalBloque(tBloque::Chq, linea); break;
    case TotOrd: ProcesaTotalOrdenante(linea); break;
    // These kinds reach no handler; the walk deals with invalid lines.
    case Inicial:
    case Invalido: break;
    }
    return true;
}

// A file has one originator: a finding before its header, or after the
// file's total, creates its node.
void tVerificador::FalloDeLectura()
{
    // Ensures an originator node exists, so the finding has a place even before the header is
    // read.
    CreaNodoSiFalta();
    anotador_.AnotaAvisoSinConsultar(51, 0);
}

void tVerificador::FueraDeOrden()
{
    CreaNodoSiFalta();
    // Remembering the out-of-order line keeps CierraSinTotal from reporting 66 a second time.
    anotador_.Anota(66, 0);
    fueraDeOrden_ = true;
}

void tVerificador::ProcesaCabeceraOrdenante(std::string_view linea)
{
    ++ordenante_.registros;
    InsertarOrdenante(Listaord_, anotador_.nodo);
    CompruebaLongitud();

    const tCabeceraOrdenante r = LeeCabeceraOrdenante(linea);
    // estado_ must be filled before the header's checks and before any later record, since those
    // checks read the version and the originator's identification.
    estado_.version_general = r.version;
    // Only version "34156" marks immediate execution; any other version leaves it false.
    estado_.ejecucionRapida = r.version == "34156";
    estado_.IdentifOrdenanteNif = r.IdentifOrdenanteNif;
    estado_.IdentifOrdenanteSufijo = r.IdentifOrdenanteSufijo;
    CompruebaCabeceraOrdenante(r, estado_, anotador_);

    // The account's domestic digits (CCCDat) come from a valid account, or
    // from one reported as wrong.
    const std::string_view cuenta = r.CuentaOrdenante;
    const bool cuentaValida = CorrectaCCC(cuenta, false) || verificaCodigoIBAN(cuenta);
    // An account already reported with finding 305 still yields domestic digits, while an empty
    // account never does.
    const bool conCCC = cuentaValida || (!cuenta.empty() && anotador_.Informado(305));
    // For a Spanish IBAN (country letters, two check digits, then twenty digits), positions 5-24
    // are those twenty digits.
    const std::string_view CCCDat = conCCC ? Campo(cuenta, 5, 24) : std::string_view{};

    // InsertarOrdenante above has just set anotador_.nodo to the new originator.
    tRegCedentes& ordenante = *anotador_.nodo;
    // Tax number and suffix joined, for example "A12345678" and "000" give "A12345678000".
    ordenante.Nif = Cp1252AUtf8(std::string(r.IdentifOrdenanteNif) + std::string(r.IdentifOrdenanteSufijo));
    ordenante.Nombre = Cp1252AUtf8(r.NombreOrdenante);
    // Characters 5-8 of the domestic digits, after the four bank digits.
    ordenante.oficina = Cp1252AUtf8(Campo(CCCDat, 5, 8));
    ordenante.FechaCargo = DevuelveFechaDDMMAA(r.FechaEjecucionOrdenes);
    ordenante.FechaSop = DevuelveFechaDDMMAA(r.FechaCreacion);
    ordenante.CCC = Cp1252AUtf8(CCCDat);
    ordenante.Iban = Cp1252AUtf8(cuenta);
}

void tVerificador::ProcesaCabeceraBloque(tBloque bloque, std::string_view linea)
{
    ++Bloque(bloque).registros;
    CompruebaLongitud();
    CompruebaCabeceraBloque(bloque, LeeCabeceraBloque(linea), estado_, anotador_);
}

template <class tRegistro>
void tVerificador::ProcesaTransferencia(tBloque bloque, std::string_view linea, tRegistro (*lee)(std::string_view),
                                        void (*comprueba)(const tRegistro&, const tEstado34S&, tAnotador&),
                                        std::string_view tRegistro::*importe)
{
    tCifras& cifras = Bloque(bloque);
    ++cifras.registros;
    // elementos counts transfers, while registros also counts headers and optional records.
    ++cifras.elementos;
    CompruebaLongitud();
    const tRegistro r = lee(linea);
    comprueba(r, estado_, anotador_);
    int64_t valor = 0;
    // Only an amount that EsImportePositivo accepts is added, so a rejected amount leaves the
    // block's sum unchanged.
    if (EsImportePositivo(r.*importe, valor)) SumaAcotada(cifras.importe, valor);
}

template <class tRegistro>
void tVerificador::ProcesaOpcional(tBloque bloque, std::string_view linea, tRegistro (*lee)(std::string_view),
                                   void (*comprueba)(const tRegistro&, const tEstado34S&, tAnotador&))
{
    // An optional record counts as a record of its block but not as a transfer.
    ++Bloque(bloque).registros;
    CompruebaLongitud();
    comprueba(lee(linea), estado_, anotador_);
}

void tVerificador::ProcesaTotalBloque(tBloque bloque, std::string_view linea)
{
    CompruebaLongitud();
    const tTotal r = LeeTotal(linea);
    // Compares the total's three fields with the current block's figures and passes the
    // originator's along, raising the block kind's codes from kCifrasBloque.
    CierraNivel({r.Totimportes, r.TotTransferencias, r.TotRegistros}, Bloque(bloque), ordenante_,
                kCifrasBloque[static_cast<std::size_t>(bloque)], anotador_, nullptr);
}

void tVerificador::ProcesaTotalOrdenante(std::string_view linea)
{
    CompruebaLongitud();
    const tTotal r = LeeTotal(linea);
    // Only the file total carries MarcaOrigen.
    CompruebaTotalFichero(r.MarcaOrigen, {r.Totimportes, r.TotTransferencias, r.TotRegistros}, ordenante_,
                          kCifrasOrdenante);
    EscribeInformes();
    // Tells Ejecuta that the reports exist, so it does not close the file again.
    tieneInformes_ = true;
}

// The file ended, or reading stopped, before its total: a file cut short
// must not pass, so unless a line out of place already said so, the missing
// total is an error.
void tVerificador::CierraSinTotal()
{
    // A file cut short must still fail; when 66 was already raised for a line out of place, it is
    // not raised again.
    if (!fueraDeOrden_) {
        CreaNodoSiFalta();
        anotador_.AnotaErrorSinConsultar(66, 0);
    }
    EscribeInformes();
}

void tVerificador::EscribeInformes()
{
    // Whether the reports were written rests on the detailed report alone.
    informesEscritos_ = EscribeInformeDetallado();
    // A summary that cannot be written leaves the result as it is.
    EscribeResumen(kNormaTransferencias);
    // The list is released only after both reports have read it.
    LiberaLista();
}


} // namespace

tRegistroSEPA TipoRegistro(std::string_view linea)
{
    const std::string_view codigo = Campo(linea, 1, 5);
    for (const auto& fila : kCabecerasYTotales)
        if (fila.codigo == codigo) return fila.tipo;
    int64_t dato = 0;
    // A data number that is not numeric makes the line Invalido without searching kIndividuales.
    if (!CampoNumerico(Campo(linea, 11, 13), dato)) return Invalido;
    for (const auto& fila : kIndividuales)
        if (fila.codigo == codigo && fila.dato == dato) return fila.tipo;
    return Invalido;
}

bool ValidoOrden(tRegistroSEPA Ultimoregistro, tRegistroSEPA nuevo)
{
    // The allowed successors come from kOrden's row for the last valid kind.
    return PermitidoTras<tRegistroSEPA>(kOrden, Ultimoregistro, nuevo);
}

} // namespace verif34S

tRespuestaVerificacion VerificarNormaE34S(const tPeticionVerificacion& peticion)
{
    // The verifier lives only for this call; a code of 0 means the file passed.
    const int32_t codigo = verif34S::tVerificador(peticion, kCatalogo34S).Ejecuta();
    return {.correcta = codigo == 0, .codigo = codigo};
}
