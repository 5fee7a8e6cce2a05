/*
 * Walks a loaded credit-transfer message once, in document order. The group header is read and
 * checked first, then each payment block and, inside it, each transaction, while counts and cent
 * sums are kept per block and for the whole file. tRecorrido34 is the walker given to the shared
 * RecorreMensajeXml template. Besides Recorre, it exposes the document type, the loading functions
 * and getters that are read after the walk. Two tMismoDia trackers carry the same-day state across
 * all blocks, so the file-wide same-day and totals checks run only after the last block.
 */
#include "engine/verif34xml/Recorrido34Xml.h"

#include <vector>

#include "engine/checks/UtilesGlobales.h"
#include "engine/xmlcomun/ReglasXml.h"
#include "engine/verif34xml/Datos34Xml.h"
#include "engine/verif34xml/Lectura34Xml.h"
#include "engine/verif34xml/VerificacionCabecera34Xml.h"
#include "engine/verif34xml/VerificacionPago34Xml.h"
#include "engine/verif34xml/VerificacionTransferencia34Xml.h"
#include "engine/xmlcomun/VerificacionXml.h"
#include "engine/xmlcomun/TotalesXml.h"
#include "engine/xml/pain001/pain00100103.h"

using namespace pain00100103;

namespace {

// Matched whole against a local instrument code; every other code counts as ordinary.
constexpr std::string_view kMismoDia = "SDCL";
// The literal is closed right after the hex escapes so the next letter is not taken as one more
// hex digit; both same-day trackers report it under 3001.
constexpr char kMezclaMismoDia[] =
    "NO PUEDEN MEZCLARSE EN LA MISMA REMESA ABONOS PARA EL MISMO D\xC3\x8D" "A CON ABONOS ORDINARIOS.";
// Recorded at most once, by CompruebaMismoDia, when both trackers ended as same-day.
constexpr char kMismoDiaEnOrdenanteYAdeudo[] =
    "El Instrumento local SDCL no puede venir conjuntamente en el ordenante y el adeudo";

// Same-day transfers ("SDCL") cannot travel with ordinary ones: the file's
// first transaction decides which kind the file is, once for the local
// instrument of the blocks and once for that of the transactions that carry
// their own.
struct tMismoDia {
    bool visto = false;
    // Fixed by the first code and never changed afterwards, so after the walk it tells whether the
    // file started as same-day.
    bool esMismoDia = false;

    // False when the code goes against the kind the file started with.
    bool Coincide(std::string_view codigo)
    {
        const bool mismoDia = codigo == kMismoDia;
        // Example: codes SDCL, SDCL, then any other code give true, true, false; had the first
        // been another code, every later SDCL would give false.
        if (!visto) {
            visto = true;
            esMismoDia = mismoDia;
        }
        return esMismoDia == mismoDia;
    }
};

class tRecorrido34 {
public:
    using tDocumento = IXMLDocumento34;
    static constexpr int32_t kDeclaracionErronea = 2233;
    static IXMLDocumento34 NewDocument() { return pain00100103::NewDocument(); }
    static bool LoadDocument(const std::string& fichero, IXMLDocumento34& documento, std::string& fallo)
    {
        return pain00100103::LoadDocument(fichero, documento, fallo);
    }

    // With omitirErroresDeTotales the totals are still summed and the declared ones still kept;
    // only their comparisons are skipped.
    tRecorrido34(tRegistroHallazgos& registro, bool omitirErroresDeTotales)
        : registro_(registro), omitirErroresDeTotales_(omitirErroresDeTotales)
    {
    }

    void Recorre(const IXMLDocumento34& documento)
    {
        const auto inicio = documento.Get_CstmrCdtTrfInitn();
        // Block and transaction places are chained to this one by pointer, so it must stay alive,
        // as a member does, while they are used.
        indicadoresCabecera_.lugares = tLugaresXml(inicio.Linea());
        // The zone object lives until Recorre returns, so it spans the header checks, every block
        // and the final checks.
        const tEnZonaXml zona(registro_, indicadoresCabecera_.lugares);
        LeeCabecera34(inicio, cabecera_, indicadoresCabecera_);
        compruebaDatosCabeceraRemesa({cabecera_, indicadoresCabecera_}, registro_);
        const auto pagos = inicio.Get_PmtInf();
        const int numeroBloques = pagos.Count();
        // Blocks go in document order; the zero-based index i is the number used for their
        // positions.
        for (int i = 0; i < numeroBloques; ++i) RecorreBloque(pagos.Get_Item(i), i);
        CompruebaMismoDia(numeroBloques);
        CompruebaTotalesFichero();
    }

    // The last block's totals: a part of a split file holds one block.
    const tTotales& TotalesUltimoBloque() const { return bloque_; }
    const tTotalesDeclarados& DeclaradoUltimoBloque() const { return declaradoBloque_; }

    // The file's count is always compared, its sum when it carries a value.
    tTotalesDeclarados DeclaradoFichero() const
    {
        tTotalesDeclarados declarado{.documentos = cabecera_.NumeroOperaciones};
        if (indicadoresCabecera_.ExisteCtrlSumCabeceraRem) declarado.importe = cabecera_.ControlSuma;
        return declarado;
    }

    std::vector<std::string> Resumen() const
    {
        const tInformacionOrdyBenef& iniciadora = cabecera_.parteIniciadora;
        std::vector<std::string> lineas{LineaResumen({iniciadora.nombre, iniciadora.identificacionPersonaJuridica}, fichero_.documentos,
                                                     fichero_.centimos)};
        lineas.insert(lineas.end(), lineasBloques_.begin(), lineasBloques_.end());
        return lineas;
    }

private:
    // Reads the block, derives its payment method from PmtMtd and the first transaction's IBAN,
    // and sets the block's class before the block rules run, because those rules read both.
    void RecorreBloque(const IXMLPaymentInstructionInformation3& elemento, int numero)
    {
        tBloqueCabeceraInformacionDelPago pago;
        tIndicadoresPago34 indicadores;
        indicadores.lugares = tLugaresXml(elemento.Linea(), &indicadoresCabecera_.lugares);
        const tEnZonaXml zona(registro_, indicadores.lugares);
        LeePago34(elemento, pago, indicadores);
        indicadores.MetodoPago = ExtraeMetodoPago(pago.MetodoDePago, IbanPrimeraTransferencia(elemento),
                                                  registro_.dirpub());
        FijaClaseDeBloque(pago);
        const tDatosPago34 bloque{pago, indicadores, numero, registro_.dirpub()};
        compruebaDatosInformacionDelPago(bloque, registro_);

        // Reset per block, so after the walk it holds the last block's totals.
        bloque_ = {};
        tComprobadosBloque34 comprobados;
        // Each transaction starts from the kind the previous one ended with, beginning as a SEPA
        // transfer; the transaction checks may change it.
        std::string clase = kTransferenciaSepa;
        const auto transferencias = elemento.Get_CdtTrfTxInf();
        const int numeroTransferencias = transferencias.Count();
        bool avanza = true;
        // Stops at the first transaction whose checks return false; later ones are neither read
        // nor counted.
        for (int j = 0; j < numeroTransferencias && avanza; ++j) {
            tBloqueInformacionTransferenciaIndividual transferencia;
            transferencia.esSepa = clase;
            tIndicadoresTransferencia34 indicadoresTransferencia;
            const auto t = transferencias.Get_Item(j);
            indicadoresTransferencia.lugares = tLugaresXml(t.Linea(), &indicadores.lugares);
            const tEnZonaXml zonaTransferencia(registro_, indicadoresTransferencia.lugares);
            // Tested once per transaction: a block without transactions is never tested, and a
            // mismatching block records the finding once for each transaction walked.
            CompruebaMismoDiaBloque(pago, numero);
            LeeTipoDePago34(t, transferencia, indicadoresTransferencia);
            // Only a transaction carrying its own payment type touches the transaction tracker.
            if (indicadoresTransferencia.ExistePmtTpInfEnInfoTransferencia)
                CompruebaMismoDiaTransferencia(transferencia, numero);
            LeeTransferencia34(t, transferencia, indicadoresTransferencia);
            avanza = compruebaDatosInformacionTransferencia(bloque, transferencia, indicadoresTransferencia, j,
                                                            comprobados, registro_);
            clase = transferencia.esSepa;
            SumaAcotada(bloque_.centimos, devuelveImporteNumerico(transferencia.Importe));
            ++bloque_.documentos;
        }
        // Only the kind the block's last walked transaction ended with counts; an empty block
        // never sets it.
        contieneOtrosPagos_ = contieneOtrosPagos_ || (numeroTransferencias > 0 && clase != kTransferenciaSepa);

        lineasBloques_.push_back(LineaResumen({pago.DatosDelOrdenante.nombre, pago.Iban, pago.FechaDeEjecucion},
                                              bloque_.documentos, bloque_.centimos));
        fichero_.documentos += bloque_.documentos;
        SumaAcotada(fichero_.centimos, bloque_.centimos);
        // Compared after the block's transactions are summed, so the block's declared figures meet
        // its counted ones.
        CompruebaTotalesBloque(pago, indicadores, numero);
    }

    void CompruebaMismoDiaBloque(const tBloqueCabeceraInformacionDelPago& pago, int numero)
    {
        const std::string& codigo = pago.TipoDePago.CodigoInstrumentoLocal;
        if (!mismoDiaOrdenante_.Coincide(codigo))
            RegistraPropio(kMezclaMismoDia, PosicionBloque(numero), codigo);
    }

    void CompruebaMismoDiaTransferencia(const tBloqueInformacionTransferenciaIndividual& t, int bloque)
    {
        const std::string& codigo = t.TipoDePago.CodigoInstrumentoLocal;
        if (!mismoDiaLibrado_.Coincide(codigo)) RegistraPropio(kMezclaMismoDia, PosicionBloque(bloque), codigo);
    }

    // "3001" is always an error.
    void RegistraPropio(const char* mensaje, const tPosicionXml& posicion, tCampoXml campo)
    {
        registro_.RegistraErrorEn("3001", mensaje, posicion, campo);
        // Keeps the line of this finding's field for the 3002 finding recorded after the walk.
        lineaPropia_ = std::to_string(registro_.Linea(campo));
    }

    void CompruebaTotalesBloque(const tBloqueCabeceraInformacionDelPago& pago, const tIndicadoresPago34& indicadores,
                                int numero)
    {
        // Both are optional in a block: compared only when the block has them.
        const tTotalesLeidos leidos{pago.ControlSuma, indicadores.ExisteCtrlSumOrdenante, pago.NumeroOperaciones,
                                    indicadores.ExisteEtiquetaNbOfTxs};
        // Kept even when comparisons are skipped, since the answer reads it through
        // DeclaradoUltimoBloque.
        declaradoBloque_ = DevuelveDeclarados(leidos);
        if (omitirErroresDeTotales_) return;
        const std::string* registrado =
            CompruebaTotales(leidos, bloque_, kTotalesTransferencias.importeBloque,
                             kTotalesTransferencias.documentosBloque, PosicionBloque(numero), registro_);
        if (registrado != nullptr) lineaPropia_ = std::to_string(registro_.Linea(*registrado));
    }

    // After the whole file: SDCL in both the blocks and the transactions, and
    // same-day transfers travelling with cheques or non-SEPA transfers.
    void CompruebaMismoDia(int numeroBloques)
    {
        // The mark of the last block; empty when the file has no blocks.
        const std::string marca = numeroBloques > 0 ? PosicionBloque(numeroBloques - 1).marca : "";
        // Only the trackers' final kinds matter here, that is the kinds of the first block code
        // and first transaction code seen.
        const bool ordenante = mismoDiaOrdenante_.esMismoDia;
        const bool librado = mismoDiaLibrado_.esMismoDia;
        // The line is the last one this walk pointed at itself.
        if (ordenante && librado) registro_.RegistraError("3002", kMismoDiaEnOrdenanteYAdeudo, lineaPropia_, marca);
        // Recorded at line zero, with the last block's mark, when either tracker is same-day and
        // some block ended on cheques or non-SEPA transfers.
        if ((ordenante || librado) && contieneOtrosPagos_) registro_.RegistraEnLineaCero(2227, marca);
    }

    void CompruebaTotalesFichero()
    {
        if (omitirErroresDeTotales_) return;
        // Unlike a block's, the header's count is passed as present, so it is always compared.
        CompruebaTotales({cabecera_.ControlSuma, indicadoresCabecera_.ExisteCtrlSumCabeceraRem,
                          cabecera_.NumeroOperaciones, true},
                         fichero_, kTotalesTransferencias.importeFichero, kTotalesTransferencias.documentosFichero,
                         PosicionCabecera(), registro_);
    }

    tRegistroHallazgos& registro_;
    const bool omitirErroresDeTotales_;
    tBloqueCabeceraRemesa cabecera_;
    tIndicadoresCabecera34 indicadoresCabecera_;
    tMismoDia mismoDiaOrdenante_;
    tMismoDia mismoDiaLibrado_;
    // Some block's transfers are cheques or non-SEPA transfers.
    bool contieneOtrosPagos_ = false;
    std::string lineaPropia_;
    tTotales bloque_;
    tTotalesDeclarados declaradoBloque_;
    tTotales fichero_;
    std::vector<std::string> lineasBloques_;
};

} // namespace

// Instantiates the shared message walk with this file's walker, passing the request through
// unchanged.
int32_t CompruebaValoresXsd34(const tPeticionVerificacion& peticion, const std::string& ficheroDat,
                              const tDeclaracionXml& declaracion, tRespuestaVerificacion& respuesta)
{
    return RecorreMensajeXml<tRecorrido34>(peticion, ficheroDat, declaracion, respuesta);
}
