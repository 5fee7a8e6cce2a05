#include "engine/flat/verif19s/verif19S.h"

#include "engine/checks/UtilesGlobales.h"
#include "engine/flat/CamposPlanos.h"
#include "engine/flat/Cedentes.h"
#include "engine/flat/HallazgosPlanos.h"
#include "engine/flat/Informes19SEPA.h"
#include "engine/flat/LectorLineas.h"
#include "engine/flat/OrdenRegistros.h"
#include "engine/flat/verif19s/Campos19S.h"
#include "engine/flat/verif19s/Estado19S.h"
#include "engine/flat/verif19s/Registros19S.h"
#include "engine/reports/Catalogo.h"
#include "shared/Codificacion.h"
#include "shared/NombresInformes.h"

namespace verif19S {

namespace {

using enum tRegistroSEPA;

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

constexpr tNormaPorVersion kNormas[] = {
    {"01", "19143", "19SP"}, {"01", "19154", "19CP"}, {"01", "19445", "19BP"},
    {"31", "19143", "19SA"}, {"31", "19154", "19CA"}, {"31", "19445", "19BA"},
};

bool EsVersionAceptada(std::string_view version)
{
    return version == "19143" || version == "19445" || version == "19154";
}

// The individual records by their data number (characters 8-10).
tRegistroSEPA TipoIndividual(std::string_view linea)
{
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

constexpr tCodigosCifras kCifrasAcreedorFecha = {{276, 277, 46}, {278, 279, 63}, {280, 281, 71}};
constexpr tCodigosCifras kCifrasAcreedor = {{283, 284, 38}, {285, 286, 55}, {287, 288, 63}};
constexpr tCodigosCifras kCifrasPresentacion = {{289, 290, 3}, {291, 292, 20}, {293, 294, 28}};

// The result when a report file cannot be written: the remittance cannot pass.
constexpr int32_t kInformesNoEscritos = -1;

// One run over one file.
class tVerificador {
public:
    explicit tVerificador(const tPeticionVerificacion& peticion)
        : nombres_(DevuelveNombresDerivados(peticion.Fichero)), fichero_(peticion.Fichero),
          nuevoNombre_(peticion.NombreFichero), anotador_(peticion.rutaPub + kCatalogo19S)
    {
        estado_.dirpub = peticion.rutaPub;
        estado_.fechaProceso = peticion.fechaProceso;
    }

    int32_t Ejecuta();

private:
    // False when reading stops after this line.
    bool ProcesaLinea(const tLectorLineas& lector);
    void CompruebaLongitud();

    void ProcesaCabeceraPresentador(std::string_view linea);
    void ProcesaCabeceraAcreedor(std::string_view linea);
    void ProcesaAdeudo(std::string_view linea);
    template <class tRegistro>
    void ProcesaOpcional(std::string_view linea, tRegistro (*lee)(std::string_view),
                         void (*comprueba)(const tRegistro&, const tEstado19S&, tAnotador&));
    void ProcesaTotalAcreedorFecha(std::string_view linea);
    void ProcesaTotalAcreedor(std::string_view linea);
    bool ProcesaTotalPresentacion(std::string_view linea);
    void CierraSinTotal();

    bool EscribeInformeDetallado();
    bool EscribeResumen();

    tNombresDerivados nombres_;
    std::string fichero_;
    std::string nuevoNombre_;
    tAnotador anotador_;
    tEstado19S estado_;
    tListaCedentes Listaord_;
    tRegistroSEPA Ultimoregistro_ = Inicial;
    int64_t Numeroregistros_ = 0;
    std::size_t longitudLinea_ = 0;
    // The creation date of the presenter header, for every creditor's node.
    std::string fechaConfeccion_;

    // ContadorRegistrosAcreeFecha, ContadorAdeudosAcreeFecha, ContadorImportesAcreeFecha...
    tCifras acreedorFecha_;
    // ...ContadorRegistrosAcree, ContadorAdeudosAcree, ContadorImportesAcree...
    tCifras acreedor_;
    // ...and ContadorRegistros, ContadorAdeudos, ContadorImportes.
    tCifras presentacion_;

    bool AvisaDelError_ = true;
    // Reading stopped at a record out of place, already reported as 066.
    bool registroInvalido_ = false;
    bool TieneInformes_ = false;
    bool informesEscritos_ = true;
};

int32_t tVerificador::Ejecuta()
{
    nerrortot = 0;
    navisotot = 0;
    tLectorLineas lector(fichero_);
    if (!lector.Abierto()) {
        InsertarAviso(30, 1, nullptr, 0);
        return 30;
    }
    InicializarOrdenante(Listaord_);
    estado_.informa561 = anotador_.Informado(561);
    estado_.informa565 = anotador_.Informado(565);

    for (bool leyendo = true; leyendo;) {
        switch (lector.Siguiente()) {
        case tLectorLineas::tLectura::Linea: leyendo = ProcesaLinea(lector); break;
        case tLectorLineas::tLectura::Fallo: anotador_.Anota(51, 0); leyendo = false; break;
        case tLectorLineas::tLectura::Fin: leyendo = false; break;
        }
    }
    if (!TieneInformes_) CierraSinTotal();
    return informesEscritos_ ? anotador_.codigo : kInformesNoEscritos;
}

bool tVerificador::ProcesaLinea(const tLectorLineas& lector)
{
    ++Numeroregistros_;
    anotador_.linea = Numeroregistros_;
    longitudLinea_ = lector.Longitud();
    const std::string_view linea = lector.Texto();
    const tRegistroSEPA tipo = TipoRegistro(linea, estado_.ModeloPre);
    if (tipo == Invalido || !ValidoOrden(Ultimoregistro_, tipo)) {
        // A blank line ends the file quietly; the missing total says the rest.
        if (!lector.EsBlanca()) {
            anotador_.Anota(66, 0);
            registroInvalido_ = true;
        }
        return false;
    }
    Ultimoregistro_ = tipo;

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

// Only the first line longer than a record is reported in a run.
void tVerificador::CompruebaLongitud()
{
    if (!AvisaDelError_ || longitudLinea_ <= kLongitudRegistro) return;
    anotador_.Anota(572, 601);
    AvisaDelError_ = false;
}

void tVerificador::ProcesaCabeceraPresentador(std::string_view linea)
{
    estado_.norma = devuelveNorma(linea);
    anotador_.codigo = 0;
    nerrortot = 0;
    navisotot = 0;
    presentacion_.registros = 1;
    InsertarOrdenante(Listaord_, anotador_.nodo);
    CompruebaLongitud();

    const tCabeceraPresentador r = LeeCabeceraPresentador(linea);
    estado_.Version = r.Version;
    // An unknown version is always worth a warning, whatever the severity file says.
    if (!EsVersionAceptada(r.Version)) anotador_.AnotaAvisoSinConsultar(530, 3);
    else estado_.version_general = r.Version;
    estado_.ModeloPre = Campo(linea, 1, 2) == "01" ? "PRE" : "SOL";
    CompruebaCabeceraPresentador(r, estado_, anotador_);

    tRegCedentes& presentador = *anotador_.nodo;
    presentador.Nif = Cp1252AUtf8(std::string(r.NifIdentificador) + std::string(r.CodigoComercial));
    presentador.Identificador = Cp1252AUtf8(r.Identif_presentador);
    presentador.Nombre = Cp1252AUtf8(r.Nombrepresentador);
    presentador.oficina = Cp1252AUtf8(r.Oficina_pre);
    presentador.tipo = 'P';
    fechaConfeccion_ = r.Fecha_Confeccion_pre;
}

void tVerificador::ProcesaCabeceraAcreedor(std::string_view linea)
{
    ++acreedorFecha_.registros;
    InsertarOrdenante(Listaord_, anotador_.nodo);
    CompruebaLongitud();

    const tCabeceraAcreedor r = LeeCabeceraAcreedor(linea);
    CompruebaCabeceraAcreedor(r, estado_, anotador_);
    estado_.identif_acreedor = r.identif_acreedor;
    estado_.fecha_cobro_acre = r.fecha_cobro_acre;

    tRegCedentes& acreedor = *anotador_.nodo;
    acreedor.Identificador = Cp1252AUtf8(r.identif_acreedor);
    acreedor.Nif = Cp1252AUtf8(std::string(r.NifIdentificador) + std::string(r.CodigoComercial));
    acreedor.Nombre = Cp1252AUtf8(r.Nombre_acreedor);
    acreedor.oficina = Cp1252AUtf8(Campo(r.CCCDat, 5, 8));
    acreedor.CCC = Cp1252AUtf8(r.CCCDat);
    acreedor.Iban = Cp1252AUtf8(r.Cuenta_acreedor);
    if (FormatoFechaSepa(r.fecha_cobro_acre)) acreedor.FechaCargo = DevuelveFechaDDMMAA(r.fecha_cobro_acre);
    acreedor.FechaSop = DevuelveFechaDDMMAA(fechaConfeccion_);
    Listaord_.front().FechaCargo = acreedor.FechaCargo;
}

void tVerificador::ProcesaAdeudo(std::string_view linea)
{
    ++acreedorFecha_.registros;
    ++acreedorFecha_.elementos;
    estado_.lineaParaErrorDeRegistroDeMandato = Numeroregistros_;
    CompruebaLongitud();

    const tAdeudo r = LeeAdeudo(linea);
    CompruebaAdeudo(r, estado_, anotador_);
    int64_t importe = 0;
    if (CampoNumerico(r.ImporteAdeudo, importe) && importe > 0) SumaAcotada(acreedorFecha_.importe, importe);
    // The optional records that follow refer to this debit.
    estado_.Refadeudo = r.Refadeudo;
    estado_.RefMandato = r.RefMandato;
    estado_.tipoadeudo = r.tipoadeudo;
}

template <class tRegistro>
void tVerificador::ProcesaOpcional(std::string_view linea, tRegistro (*lee)(std::string_view),
                                   void (*comprueba)(const tRegistro&, const tEstado19S&, tAnotador&))
{
    ++acreedorFecha_.registros;
    CompruebaLongitud();
    comprueba(lee(linea), estado_, anotador_);
}

void tVerificador::ProcesaTotalAcreedorFecha(std::string_view linea)
{
    // The total counts itself.
    ++acreedorFecha_.registros;
    CompruebaLongitud();
    const tTotalAcreedorFecha r = LeeTotalAcreedorFecha(linea);
    if (r.identifAcreedorTotAcreeFecha != estado_.identif_acreedor) anotador_.Anota(274, 3);
    if (r.fechaCobroTot != estado_.fecha_cobro_acre) anotador_.Anota(275, 38);
    CompruebaCifras({r.totimportesAcreeFecha, r.TotAdeudosAcreeFecha, r.TotRegistrosAcreeFecha}, acreedorFecha_,
                    kCifrasAcreedorFecha, anotador_, anotador_.nodo);
    acreedor_.Suma(acreedorFecha_);
    acreedorFecha_ = {};
}

void tVerificador::ProcesaTotalAcreedor(std::string_view linea)
{
    ++acreedor_.registros;
    CompruebaLongitud();
    const tTotalAcreedor r = LeeTotalAcreedor(linea);
    if (r.identifAcreedorTotAcree != estado_.identif_acreedor) anotador_.Anota(282, 3);
    CompruebaCifras({r.TotImportesAcree, r.TotAdeudosAcree, r.TotRegistrosAcree}, acreedor_, kCifrasAcreedor,
                    anotador_, nullptr);
    presentacion_.Suma(acreedor_);
    acreedor_ = {};
}

bool tVerificador::ProcesaTotalPresentacion(std::string_view linea)
{
    ++presentacion_.registros;
    CompruebaLongitud();
    const tTotalPresentacion r = LeeTotalPresentacion(linea);
    tRegCedentes& presentador = Listaord_.front();
    presentador.OrigenZedoziv = NormalizaCadena(Cp1252AUtf8(r.MarcaOrigen), 12);
    // The file's totals belong to the presenter.
    anotador_.nodo = &presentador;
    CompruebaCifras({r.TotImportes, r.TotAdeudos, r.TotRegistros}, presentacion_, kCifrasPresentacion, anotador_,
                    &presentador);
    presentador.FechaCargo = Cp1252AUtf8(estado_.fecha_cobro_acre);

    informesEscritos_ = EscribeInformeDetallado() && EscribeResumen();
    LiberarOrdenantes(Listaord_);
    anotador_.nodo = nullptr;
    presentacion_ = {};
    TieneInformes_ = true;
    return informesEscritos_;
}

// The file ended (or reading stopped) before its total record.
void tVerificador::CierraSinTotal()
{
    // The record that stopped the reading is the fault; the missing total is
    // its consequence, at the same line. A deployment that silences 066 still
    // sees the file fail.
    if (!registroInvalido_ || !anotador_.Informado(66)) anotador_.AnotaErrorSinConsultar(66, 0);
    informesEscritos_ = EscribeResumen() && EscribeInformeDetallado();
    LiberarOrdenantes(Listaord_);
    anotador_.nodo = nullptr;
}

bool tVerificador::EscribeInformeDetallado()
{
    return Informes19SEPA::InformeDetalladoCSV(nombres_.FicheroLog, Listaord_,
                                               anotador_.FicheroEncuesta());
}

bool tVerificador::EscribeResumen()
{
    // The engine verifies files as given: the adjustment of old flat files is the desktop's.
    return Informes19SEPA::DatosFicheroBase(nombres_.FicheroDat, nuevoNombre_, Listaord_, estado_.norma,
                                            anotador_.codigo, nuevoNombre_, false);
}

} // namespace

tRegistroSEPA TipoRegistro(std::string_view linea, std::string_view ModeloPre)
{
    const std::string_view codigo = Campo(linea, 1, 2);
    if (codigo.size() != 2 || !EsNumerico(codigo)) return Invalido;
    const bool presentacion = ModeloPre == "PRE";
    const bool anulacion = ModeloPre == "SOL";
    switch ((codigo[0] - '0') * 10 + (codigo[1] - '0')) {
    case 1:
    case 31: return CabPre;
    case 2:
    case 32: return CabAcre;
    case 3: return presentacion ? TipoIndividual(linea) : Invalido;
    case 33: return anulacion ? TipoIndividual(linea) : Invalido;
    case 4: return presentacion ? TotAcreFecha : Invalido;
    case 34: return anulacion ? TotAcreFecha : Invalido;
    case 5: return presentacion ? TotAcre : Invalido;
    case 35: return anulacion ? TotAcre : Invalido;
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

tResultadoVerificacion VerificarNormaE19S(const tPeticionVerificacion& peticion)
{
    const int32_t codigo = verif19S::tVerificador(peticion).Ejecuta();
    return {.correcta = codigo == 0, .codigo = codigo};
}
