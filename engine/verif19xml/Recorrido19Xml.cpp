/*
 * Walks a pain.008.001.02 document for RecorreMensajeXml. It reads and checks the group header,
 * then each PmtInf block, then each of that block's transactions. Transaction counts and amounts
 * in cents are summed per block and per file, compared with the declared totals, and turned into
 * summary lines. Places are chained: each block's places are built with the header's, and each
 * transaction's with its block's. PrimerCodigoLocal_ is written only while the first block is
 * walked. Every block and transaction check receives a reference to it.
 */
#include "engine/verif19xml/Recorrido19Xml.h"

#include <vector>

#include "engine/checks/UtilesGlobales.h"
#include "engine/verif19xml/Datos19Xml.h"
#include "engine/verif19xml/Lectura19Xml.h"
#include "engine/verif19xml/VerificacionAcreedor19Xml.h"
#include "engine/verif19xml/VerificacionAdeudo19Xml.h"
#include "engine/verif19xml/VerificacionPresentador19Xml.h"
#include "engine/xml/pain008/pain00800102.h"
#include "engine/xmlcomun/ReglasXml.h"
#include "engine/xmlcomun/TotalesXml.h"
#include "engine/xmlcomun/VerificacionXml.h"

using namespace pain00800102;

namespace {

class tRecorrido19 {
public:
    using tDocumento = IXMLDocumento19;
    static constexpr int32_t kDeclaracionErronea = 1233;
    static IXMLDocumento19 NewDocument() { return pain00800102::NewDocument(); }
    static bool LoadDocument(const std::string& fichero, IXMLDocumento19& documento, std::string& fallo)
    {
        return pain00800102::LoadDocument(fichero, documento, fallo);
    }

    tRecorrido19(tRegistroHallazgos& registro, bool omitirErroresDeTotales)
        : registro_(registro), omitirErroresDeTotales_(omitirErroresDeTotales)
    {
    }

    void Recorre(const IXMLDocumento19& documento)
    {
        const auto inicio = documento.Get_CstmrDrctDbtInitn();
        cabecera_.lugares = tLugaresXml(inicio.Linea());
        const tEnZonaXml zona(registro_, cabecera_.lugares);
        LeeCabecera(inicio, presentador_, cabecera_);
        CompruebaValoresVerifPresentador19xml({presentador_, cabecera_}, registro_);
        const auto pagos = inicio.Get_PmtInf();
        const int numeroBloques = pagos.Count();
        // Blocks are walked in file order; PrimerCodigoLocal_ depends on that order.
        for (int i = 0; i < numeroBloques; ++i) {
            RecorreBloque(pagos.Get_Item(i), i);
            // Cleared after the first block, so no later block or transaction can change the
            // shared local instrument.
            primerAcreedor_ = false;
        }
        // File totals are compared only after every block has been added.
        CompruebaTotalesFichero();
    }

    // The last block's totals: a part of a split file holds one block.
    const tTotales& TotalesUltimoBloque() const { return bloque_; }
    const tTotalesDeclarados& DeclaradoUltimoBloque() const { return declaradoBloque_; }

    // Without a group header nothing is compared; its count always is.
    tTotalesDeclarados DeclaradoFichero() const
    {
        if (cabecera_.NoExisteGrpHdr) return {};
        // The document count is always declared; the amount is declared only when CtrlSum holds a
        // value.
        tTotalesDeclarados declarado{.documentos = presentador_.documentos};
        if (cabecera_.ExisteCtrlSumPresentador) declarado.importe = presentador_.importes;
        return declarado;
    }

    std::vector<std::string> Resumen() const
    {
        // The first line sums the whole file under the presenter; one line per block follows, in
        // walk order.
        std::vector<std::string> lineas{LineaResumen(
            {presentador_.nombrePresentador, presentador_.OpcionalesPresentador.identificacionPersonaJuridica},
            fichero_.documentos, fichero_.centimos)};
        lineas.insert(lineas.end(), lineasBloques_.begin(), lineasBloques_.end());
        return lineas;
    }

private:
    void RecorreBloque(const IXMLPaymentInstructionInformation4& pago, int numero)
    {
        tAcreedores acreedor;
        tIndicadoresBloque19 indicadores;
        indicadores.lugares = tLugaresXml(pago.Linea(), &cabecera_.lugares);
        const tEnZonaXml zona(registro_, indicadores.lugares);
        LeeBloque(pago, acreedor, indicadores);
        // Only a first block with its own PmtInf sets the shared instrument. Its transactions may
        // overwrite it later, and the block's checks have already run by then.
        if (primerAcreedor_ && indicadores.existePmtTpInfEnPmtInf) PrimerCodigoLocal_ = acreedor.CodigoLocalTipoPago;
        const tDatosBloque19 bloque{acreedor, indicadores, numero, PrimerCodigoLocal_, cabecera_.es_FSDD};
        CompruebaValoresVerifAcreedor19xml(bloque, registro_);

        // Reset per block, so after the walk it holds only the last block's sums.
        bloque_ = {};
        const auto adeudos = pago.Get_DrctDbtTxInf();
        const int numeroAdeudos = adeudos.Count();
        for (int j = 0; j < numeroAdeudos; ++j) RecorreAdeudo(adeudos.Get_Item(j), bloque, acreedor, j);

        lineasBloques_.push_back(LineaResumen({acreedor.Nombre_ordenante, acreedor.cuenta, acreedor.fechaCobro},
                                              bloque_.documentos, bloque_.centimos));
        // Block totals are added to the file's only after all of the block's transactions are
        // counted.
        fichero_.documentos += bloque_.documentos;
        SumaAcotada(fichero_.centimos, bloque_.centimos);
        CompruebaTotalesBloque(acreedor, indicadores, numero);
    }

    void RecorreAdeudo(const IXMLDirectDebitTransactionInformation9& transaccion, const tDatosBloque19& bloque,
                       tAcreedores& acreedor, int numero)
    {
        tDeudores deudor;
        tIndicadoresAdeudo19 indicadores;
        indicadores.lugares = tLugaresXml(transaccion.Linea(), &bloque.indicadores.lugares);
        const tEnZonaXml zona(registro_, indicadores.lugares);
        LeeAdeudo(transaccion, numero == 0, deudor, indicadores);
        // The block record is changed in place. Because bloque refers to that record, this
        // transaction's checks see its own creditor identifier.
        if (!bloque.indicadores.ReferenciaAcreedorEnCabeceraAcreedor)
            TomaIdentificadorDeAdeudo(transaccion, acreedor, indicadores.lugares);
        if (primerAcreedor_ && indicadores.existePmtTpInfEnDrctDbtTxInf)
            PrimerCodigoLocal_ = deudor.CodigoLocalTipoPago;
        const tDatosAdeudo19 datos{bloque, deudor, indicadores, numero};
        // The payment type may sit in the block or in the transaction: it is checked for each transaction.
        compruebaValoresPaymentTypeInfo(datos, registro_);
        CompruebaValoresVerifAdeudo19xml(datos, registro_);
        // The amount text is converted by devuelveImporteNumerico and added in cents; each
        // transaction counts as one document.
        SumaAcotada(bloque_.centimos, devuelveImporteNumerico(deudor.importe));
        ++bloque_.documentos;
    }

    void CompruebaTotalesBloque(const tAcreedores& acreedor, const tIndicadoresBloque19& indicadores, int numero)
    {
        const tTotalesLeidos leidos{acreedor.importes, indicadores.ExisteCtrlSumAcreedor, acreedor.documentos,
                                    indicadores.ExisteEtiquetaNbOfTxs};
        // The declared block totals are stored even when total errors are omitted, so callers can
        // still read them.
        declaradoBloque_ = DevuelveDeclarados(leidos);
        if (omitirErroresDeTotales_) return;
        CompruebaTotales(leidos, bloque_, kTotalesAdeudos.importeBloque, kTotalesAdeudos.documentosBloque,
                         PosicionBloque(numero), registro_);
    }

    void CompruebaTotalesFichero()
    {
        if (omitirErroresDeTotales_ || cabecera_.NoExisteGrpHdr) return;
        // The true stands for NbOfTxs being present, so the file's document count is always
        // compared.
        CompruebaTotales({presentador_.importes, cabecera_.ExisteCtrlSumPresentador, presentador_.documentos, true},
                         fichero_, kTotalesAdeudos.importeFichero, kTotalesAdeudos.documentosFichero,
                         PosicionCabecera(), registro_);
    }

    tRegistroHallazgos& registro_;
    const bool omitirErroresDeTotales_;
    tPresentador presentador_;
    tIndicadoresCabecera19 cabecera_;
    bool primerAcreedor_ = true;
    std::string PrimerCodigoLocal_;
    tTotales bloque_;
    tTotalesDeclarados declaradoBloque_;
    tTotales fichero_;
    std::vector<std::string> lineasBloques_;
};

} // namespace

int32_t CompruebaValoresXsd19(const tPeticionVerificacion& peticion, const std::string& ficheroDat,
                              const tDeclaracionXml& declaracion, tRespuestaVerificacion& respuesta)
{
    return RecorreMensajeXml<tRecorrido19>(peticion, ficheroDat, declaracion, respuesta);
}
