/*
 * Verifies a flat Norma 19.14 direct-debit file in one pass driven by the tRecorridoPlano base.
 * For each line, TipoRegistro names its kind, ValidoOrden checks that kind against kOrden, and
 * Procesa hands the line to one handler that reads it, checks its fields and updates the run
 * state. The presenter header sets ModeloPre, which decides whether the 03-05 codes or the 33-35
 * codes are recognised after it. Debits and optional records feed the creditor-date counts, and
 * each total record passes its figures together with the current and the enclosing level. Reports
 * are written at the 99 record, or by CierraSinTotal when reading ends without one.
 */
#include "engine/flat/verif19s/verif19S.h"

#include <string>
#include <unordered_set>

#include "engine/checks/UtilesGlobales.h"
#include "engine/flat/CamposPlanos.h"
#include "engine/flat/Cedentes.h"
#include "engine/flat/HallazgosPlanos.h"
#include "engine/flat/OrdenRegistros.h"
#include "engine/flat/RecorridoPlano.h"
#include "engine/flat/verif19s/Campos19S.h"
#include "engine/flat/verif19s/Estado19S.h"
#include "engine/flat/verif19s/Registros19S.h"
#include "engine/reports/Catalogo.h"
#include "shared/Codificacion.h"

namespace verif19S {

namespace {

using enum tRegistroSEPA;

// Each row lists the kinds that may follow its kind. Optional records must rise in data number
// after their debit, and each may appear at most once. For example, 003, 005, 004 is out of order
// at the 004, because the IndOpt2 row lacks IndOpt1. TotPre has no row of its own.
constexpr tFilaOrden<tRegistroSEPA> kOrden[] = {
    {Inicial, Tipos({CabPre})},
    {CabPre, Tipos({CabAcre})},
    {CabAcre, Tipos({IndObl})},
    {IndObl, Tipos({IndObl, IndOpt1, IndOpt2, IndOpt3, IndOpt4, TotAcreFecha})},
    {IndOpt1, Tipos({IndObl, IndOpt2, IndOpt3, IndOpt4, TotAcreFecha})},
    {IndOpt2, Tipos({IndObl, IndOpt3, IndOpt4, TotAcreFecha})},
    {IndOpt3, Tipos({IndObl, IndOpt4, TotAcreFecha})},
    {IndOpt4, Tipos({IndObl, TotAcreFecha})},
    {TotAcreFecha, Tipos({CabAcre, IndObl, TotAcre})},
    {TotAcre, Tipos({CabAcre, TotPre})},
};

struct tNormaPorVersion {
    std::string_view codigoRegistro;
    std::string_view version;
    std::string_view norma;
};

// Gives the norm name by record code and version: a 31 header with version 19154 gives "19CA". Any
// pair not listed gives an empty norm.
constexpr tNormaPorVersion kNormas[] = {
    {"01", "19143", "19SP"}, {"01", "19154", "19CP"}, {"01", "19445", "19BP"},
    {"31", "19143", "19SA"}, {"31", "19154", "19CA"}, {"31", "19445", "19BA"},
};

// The same three versions that kNormas lists.
bool EsVersionAceptada(std::string_view version)
{
    return version == "19143" || version == "19445" || version == "19154";
}

// The individual records by their data number (characters 8-10).
tRegistroSEPA TipoIndividual(std::string_view linea)
{
    // A data number that is not numeric, or any number outside 3-7, makes the line Invalido.
    int64_t dato = 0;
    if (!CampoNumerico(Campo(linea, 8, 10), dato)) return Invalido;
    switch (dato) {
    case 3: return IndObl;
    case 4: return IndOpt1;
    case 5: return IndOpt2;
    case 6: return IndOpt3;
    case 7: return IndOpt4;
    default: return Invalido;
    }
}

// Reported at column 46, where the mandate reference starts.
constexpr int32_t kCodigoMandatoUnicoRepetido = 600;

// One triple per figure, for amounts, debits and records. The third number of each triple is the
// column where that figure starts in the total record, as 46, 63 and 71 do in the creditor-date
// total.
constexpr tCodigosCifras kCifrasAcreedorFecha = {{276, 277, 46}, {278, 279, 63}, {280, 281, 71}};
constexpr tCodigosCifras kCifrasAcreedor = {{283, 284, 38}, {285, 286, 55}, {287, 288, 63}};
constexpr tCodigosCifras kCifrasPresentacion = {{289, 290, 3}, {291, 292, 20}, {293, 294, 28}};

// One run over one file.
class tVerificador : public tRecorridoPlano<tRegistroSEPA, tEstado19S> {
public:
    using tRecorridoPlano::tRecorridoPlano;

    int32_t Ejecuta();

private:
    // ModeloPre is empty until a presenter header is processed, so before it only 01/31, 02/32 and
    // 99 lines get a valid kind.
    tRegistroSEPA TipoRegistro(std::string_view linea) const override
    {
        return verif19S::TipoRegistro(linea, estado_.ModeloPre);
    }
    bool ValidoOrden(tRegistroSEPA ultimo, tRegistroSEPA nuevo) const override
    {
        return verif19S::ValidoOrden(ultimo, nuevo);
    }
    bool Procesa(tRegistroSEPA tipo, std::string_view linea) override;
    // Reports 051 at column 0, first making a node if the file's total was already processed.
    void FalloDeLectura() override
    {
        NodoTrasElTotal();
        anotador_.Anota(51, 0);
    }
    // The flag lets CierraSinTotal avoid a second 066 for the same stop.
    void FueraDeOrden() override
    {
        NodoTrasElTotal();
        anotador_.Anota(66, 0);
        fueraDeOrden_ = true;
    }
    // Before the presenter there is no node, and the findings are only
    // counted; after the file's total they are written as a 34.14 file's are.
    void NodoTrasElTotal()
    {
        if (TieneInformes_) CreaNodoSiFalta();
    }

    void ProcesaCabeceraPresentador(std::string_view linea);
    void ProcesaCabeceraAcreedor(std::string_view linea);
    void ProcesaAdeudo(std::string_view linea);
    void CompruebaMandatoUnico(const tAdeudo& r);
    template <class tRegistro>
    void ProcesaOpcional(std::string_view linea, tRegistro (*lee)(std::string_view),
                         void (*comprueba)(const tRegistro&, const tEstado19S&, tAnotador&));
    void ProcesaTotalAcreedorFecha(std::string_view linea);
    void ProcesaTotalAcreedor(std::string_view linea);
    bool ProcesaTotalPresentacion(std::string_view linea);
    void CierraSinTotal();


    // The creation date of the presenter header, for every creditor's node.
    std::string fechaConfeccion_;

    // ContadorRegistrosAcreeFecha, ContadorAdeudosAcreeFecha, ContadorImportesAcreeFecha...
    tCifras acreedorFecha_;
    // ...ContadorRegistrosAcree, ContadorAdeudosAcree, ContadorImportesAcree...
    tCifras acreedor_;
    // ...and ContadorRegistros, ContadorAdeudos, ContadorImportes.
    tCifras presentacion_;

    // Creditor and reference of every one-off (OOFF) mandate of the file's debits.
    std::unordered_set<std::string> mandatosUnicos_;

    // Reading stopped at a line out of place, already reported as 066.
    bool fueraDeOrden_ = false;
    // Set once the 99 record has written the reports; Ejecuta then writes the later findings
    // instead of calling CierraSinTotal.
    bool TieneInformes_ = false;
    // A failed write leaves it false, and Ejecuta then returns kInformesNoEscritos instead of the
    // finding code.
    bool informesEscritos_ = true;
};

int32_t tVerificador::Ejecuta()
{
    // Both answers are read once, before any line is read, and kept in the state for the checks.
    estado_.informa561 = anotador_.Informado(561);
    estado_.informa565 = anotador_.Informado(565);
    // A failed walk returns 30 without writing any report here.
    if (!Recorre()) return 30;
    if (!TieneInformes_) CierraSinTotal();
    else informesEscritos_ = EscribeHallazgosTrasElTotal() && informesEscritos_;
    return informesEscritos_ ? anotador_.codigo : kInformesNoEscritos;
}

// Only the 99 record can return false, when its reports could not be written. Inicial and Invalido
// lines do nothing here.
bool tVerificador::Procesa(tRegistroSEPA tipo, std::string_view linea)
{
    switch (tipo) {
    case CabPre: ProcesaCabeceraPresentador(linea); break;
    case CabAcre: ProcesaCabeceraAcreedor(linea); break;
    case IndObl: ProcesaAdeudo(linea); break;
    case IndOpt1:
        ProcesaOpcional(linea, LeeOpcionalUltimoAcreedor, CompruebaOpcionalUltimoAcreedor);
        break;
    case IndOpt2: ProcesaOpcional(linea, LeeOpcionalTexto, CompruebaOpcionalTexto); break;
    case IndOpt3: ProcesaOpcional(linea, LeeOpcionalModificacion, CompruebaOpcionalModificacion); break;
    case IndOpt4: ProcesaOpcional(linea, LeeOpcionalContacto, CompruebaOpcionalContacto); break;
    case TotAcreFecha: ProcesaTotalAcreedorFecha(linea); break;
    case TotAcre: ProcesaTotalAcreedor(linea); break;
    case TotPre: return ProcesaTotalPresentacion(linea);
    case Inicial:
    case Invalido: break;
    }
    return true;
}

void tVerificador::ProcesaCabeceraPresentador(std::string_view linea)
{
    // Empty when the code and version pair is not in kNormas.
    estado_.norma = devuelveNorma(linea);
    // Resets the finding code and the findings' totals, so each presenter header starts the
    // findings afresh.
    anotador_.codigo = 0;
    TotalesHallazgos() = {};
    // The header is the presentation level's first record.
    presentacion_.registros = 1;
    InsertarOrdenante(Listaord_, anotador_.nodo);
    CompruebaLongitud();

    const tCabeceraPresentador r = LeeCabeceraPresentador(linea);
    // The raw version is always kept, but version_general is set only for an accepted one.
    estado_.Version = r.Version;
    // An unknown version is always worth a warning, whatever the severity file says.
    if (!EsVersionAceptada(r.Version)) anotador_.AnotaAvisoSinConsultar(530, 3);
    else estado_.version_general = r.Version;
    // Only 01 and 31 lines reach here, so any other code than "01" means a 31 header.
    estado_.ModeloPre = Campo(linea, 1, 2) == "01" ? "PRE" : "SOL";
    CompruebaCabeceraPresentador(r, estado_, anotador_);

    tRegCedentes& presentador = *anotador_.nodo;
    // The tax number comes first and then the commercial code, the reverse of their order in the
    // line.
    presentador.Nif = Cp1252AUtf8(std::string(r.NifIdentificador) + std::string(r.CodigoComercial));
    presentador.Identificador = Cp1252AUtf8(r.Identif_presentador);
    presentador.Nombre = Cp1252AUtf8(r.Nombrepresentador);
    presentador.oficina = Cp1252AUtf8(r.Oficina_pre);
    presentador.tipo = 'P';
    fechaConfeccion_ = r.Fecha_Confeccion_pre;
}

void tVerificador::ProcesaCabeceraAcreedor(std::string_view linea)
{
    // The header itself counts as a record of the creditor-date level.
    ++acreedorFecha_.registros;
    InsertarOrdenante(Listaord_, anotador_.nodo);
    CompruebaLongitud();

    const tCabeceraAcreedor r = LeeCabeceraAcreedor(linea);
    CompruebaCabeceraAcreedor(r, estado_, anotador_);
    // Kept for the totals records, which must repeat both, and for the one-off mandate key.
    estado_.identif_acreedor = r.identif_acreedor;
    estado_.fecha_cobro_acre = r.fecha_cobro_acre;

    tRegCedentes& acreedor = *anotador_.nodo;
    acreedor.Identificador = Cp1252AUtf8(r.identif_acreedor);
    acreedor.Nif = Cp1252AUtf8(std::string(r.NifIdentificador) + std::string(r.CodigoComercial));
    acreedor.Nombre = Cp1252AUtf8(r.Nombre_acreedor);
    acreedor.oficina = Cp1252AUtf8(Campo(r.CCCDat, 5, 8));
    acreedor.CCC = Cp1252AUtf8(r.CCCDat);
    acreedor.Iban = Cp1252AUtf8(r.Cuenta_acreedor);
    // The charge date is set only when the collection date is in SEPA format; the support date
    // always comes from the presenter's creation date.
    if (FormatoFechaSepa(r.fecha_cobro_acre)) acreedor.FechaCargo = DevuelveFechaDDMMAA(r.fecha_cobro_acre);
    acreedor.FechaSop = DevuelveFechaDDMMAA(fechaConfeccion_);
    // The first node of Listaord_ takes the latest creditor's charge date, and the 99 record
    // overwrites it again.
    Listaord_.front().FechaCargo = acreedor.FechaCargo;
}

void tVerificador::ProcesaAdeudo(std::string_view linea)
{
    // A debit counts both as a record and as an element.
    ++acreedorFecha_.registros;
    ++acreedorFecha_.elementos;
    estado_.lineaParaErrorDeRegistroDeMandato = Numeroregistros_;
    CompruebaLongitud();

    const tAdeudo r = LeeAdeudo(linea);
    CompruebaAdeudo(r, estado_, anotador_);
    CompruebaMandatoUnico(r);
    int64_t importe = 0;
    // Amounts that do not parse, or that are zero or negative, add nothing to the sum.
    if (CampoNumerico(r.ImporteAdeudo, importe) && importe > 0) SumaAcotada(acreedorFecha_.importe, importe);
    // The optional records that follow refer to this debit.
    estado_.Refadeudo = r.Refadeudo;
    estado_.RefMandato = r.RefMandato;
    estado_.tipoadeudo = r.tipoadeudo;
}

// A one-off mandate is used once: its reference, unique within its creditor,
// in a second OOFF debit of a presentation is an error at that debit.
void tVerificador::CompruebaMandatoUnico(const tAdeudo& r)
{
    // Checked only in presentations, only for OOFF debits, and only when the reference is not
    // blank.
    if (estado_.ModeloPre != "PRE" || r.tipoadeudo != "OOFF" || EsBlanco(r.RefMandato)) return;
    std::string clave = estado_.identif_acreedor;
    // The key is the creditor, a newline, then the reference. Creditor "A" with reference "BC"
    // thus stays distinct from creditor "AB" with "C". The set is never cleared during the run, so
    // a repeat under another collection date still counts.
    clave.append(1, '\n').append(r.RefMandato);
    if (!mandatosUnicos_.insert(std::move(clave)).second) anotador_.Anota(kCodigoMandatoUnicoRepetido, 46);
}

template <class tRegistro>
void tVerificador::ProcesaOpcional(std::string_view linea, tRegistro (*lee)(std::string_view),
                                   void (*comprueba)(const tRegistro&, const tEstado19S&, tAnotador&))
{
    // Optional records count as records but not as elements, so only debits raise the debit
    // figure.
    ++acreedorFecha_.registros;
    CompruebaLongitud();
    // The read record points into the line and is used at once, while the line is still alive.
    comprueba(lee(linea), estado_, anotador_);
}

void tVerificador::ProcesaTotalAcreedorFecha(std::string_view linea)
{
    CompruebaLongitud();
    const tTotalAcreedorFecha r = LeeTotalAcreedorFecha(linea);
    // Columns 3 and 38 are where the identifier and the date start in this record.
    if (r.identifAcreedorTotAcreeFecha != estado_.identif_acreedor) anotador_.Anota(274, 3);
    if (r.fechaCobroTot != estado_.fecha_cobro_acre) anotador_.Anota(275, 38);
    // Only this level passes the current node; the creditor total passes nullptr instead.
    CierraNivel({r.totimportesAcreeFecha, r.TotAdeudosAcreeFecha, r.TotRegistrosAcreeFecha}, acreedorFecha_,
                acreedor_, kCifrasAcreedorFecha, anotador_, anotador_.nodo);
}

void tVerificador::ProcesaTotalAcreedor(std::string_view linea)
{
    CompruebaLongitud();
    const tTotalAcreedor r = LeeTotalAcreedor(linea);
    if (r.identifAcreedorTotAcree != estado_.identif_acreedor) anotador_.Anota(282, 3);
    CierraNivel({r.TotImportesAcree, r.TotAdeudosAcree, r.TotRegistrosAcree}, acreedor_, presentacion_,
                kCifrasAcreedor, anotador_, nullptr);
}

bool tVerificador::ProcesaTotalPresentacion(std::string_view linea)
{
    CompruebaLongitud();
    const tTotalPresentacion r = LeeTotalPresentacion(linea);
    // The file's totals belong to the presenter.
    CompruebaTotalFichero(r.MarcaOrigen, {r.TotImportes, r.TotAdeudos, r.TotRegistros}, presentacion_,
                          kCifrasPresentacion);
    // Replaces the charge date set at each creditor header with the last creditor's collection
    // date, converted but not reformatted with DevuelveFechaDDMMAA.
    Listaord_.front().FechaCargo = Cp1252AUtf8(estado_.fecha_cobro_acre);

    // The summary is written only if the detailed report was. The list is freed either way.
    informesEscritos_ = EscribeInformeDetallado() && EscribeResumen(estado_.norma);
    LiberaLista();
    TieneInformes_ = true;
    return informesEscritos_;
}

// The file ended (or reading stopped) before its total record.
void tVerificador::CierraSinTotal()
{
    // The line that stopped the reading is the fault; the missing total is
    // its consequence, at the same line. A deployment that silences 066
    // still sees the file fail.
    if (!fueraDeOrden_ || !anotador_.Informado(66)) anotador_.AnotaErrorSinConsultar(66, 0);
    // Here the summary comes before the detailed report, and the detailed report is skipped if the
    // summary fails.
    informesEscritos_ = EscribeResumen(estado_.norma) && EscribeInformeDetallado();
    LiberaLista();
}

} // namespace

tRegistroSEPA TipoRegistro(std::string_view linea, std::string_view ModeloPre)
{
    const std::string_view codigo = Campo(linea, 1, 2);
    // A code that is not two digits makes the line Invalido.
    if (codigo.size() != 2 || !EsNumerico(codigo)) return Invalido;
    const bool presentacion = ModeloPre == "PRE";
    const bool anulacion = ModeloPre == "SOL";
    // Builds the two-digit number from the characters, so "34" gives 34.
    switch ((codigo[0] - '0') * 10 + (codigo[1] - '0')) {
    case 1:
    case 31: return CabPre;
    case 2:
    case 32: return CabAcre;
    // Before any presenter header ModeloPre is empty, so both 03 and 33 give Invalido.
    case 3: return presentacion ? TipoIndividual(linea) : Invalido;
    case 33: return anulacion ? TipoIndividual(linea) : Invalido;
    case 4: return presentacion ? TotAcreFecha : Invalido;
    case 34: return anulacion ? TotAcreFecha : Invalido;
    case 5: return presentacion ? TotAcre : Invalido;
    case 35: return anulacion ? TotAcre : Invalido;
    // 99 closes either kind of file.
    case 99: return TotPre;
    default: return Invalido;
    }
}

bool ValidoOrden(tRegistroSEPA Ultimoregistro, tRegistroSEPA nuevo)
{
    return PermitidoTras<tRegistroSEPA>(kOrden, Ultimoregistro, nuevo);
}

std::string devuelveNorma(std::string_view linea)
{
    const std::string_view codigo = Campo(linea, 1, 2);
    const std::string_view version = Campo(linea, 3, 7);
    for (const auto& fila : kNormas)
        if (fila.codigoRegistro == codigo && fila.version == version) return std::string(fila.norma);
    return {};
}

} // namespace verif19S

tRespuestaVerificacion VerificarNormaE19S(const tPeticionVerificacion& peticion)
{
    // The verifier is a temporary; the code from Ejecuta is the only result kept.
    const int32_t codigo = verif19S::tVerificador(peticion, kCatalogo19S).Ejecuta();
    // Any code other than 0, including 30 from a failed walk, marks the file as not correct.
    return {.correcta = codigo == 0, .codigo = codigo};
}
