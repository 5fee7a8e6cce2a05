// A valid pain.001.001.03 remittance for the verifier's tests, built through
// the engine's typed view so that one line changes one element:
//
//   remesa.Transferencia(0, 1).Get_PmtId().Set_EndToEndId("");
//   Quita(remesa.Bloque(1), "CtrlSum");
//
// An element set through the view is created at its place in the schema's
// order, so a change keeps the file schema-valid unless it means not to.
// Three blocks: SEPA transfers (3), non-SEPA transfers (2) and cheques (2),
// with real IBANs, BICs and tax identifiers.
#pragma once

#include <string>

#include "engine/xml/pain001/pain00100103.h"
#include "tests/support/VerificacionXml.h"

using namespace pain00100103;

class tRemesa34 {
public:
    static constexpr int kBloques = 3;
    static constexpr int kBloqueSepa = 0;
    static constexpr int kBloqueNoSepa = 1;
    static constexpr int kBloqueCheques = 2;
    static constexpr int kTransferenciasPorBloque[kBloques] = {3, 2, 2};

    tRemesa34();

    IXMLGroupHeader32 Cabecera() const { return Raiz().Get_GrpHdr(); }
    // Block k and transaction j of block k, both from 0.
    IXMLPaymentInstructionInformation3 Bloque(int k) const { return Raiz().Get_PmtInf().Get_Item(k); }
    IXMLCreditTransferTransactionInformation10 Transferencia(int k, int j) const
    {
        return Bloque(k).Get_CdtTrfTxInf().Get_Item(j);
    }
    IXMLCustomerCreditTransferInitiationV03 Raiz() const { return documento_.Get_CstmrCdtTrfInitn(); }

    // Sets every NbOfTxs and CtrlSum to what the transactions hold, after a
    // change of amounts or transactions that should not raise a totals finding.
    void RecalculaTotales() const;

    // Writes the file as the filter leaves it. Returns the text written.
    std::string Escribe(const std::string& ruta) const { return EscribePorLineas(documento_, ruta); }

private:
    IXMLDocumento34 documento_;
};

// The creditor account of a transfer, given by IBAN with its agent's BIC.
void CuentaBeneficiario(const IXMLCreditTransferTransactionInformation10& t, const char* iban, const char* bic);
