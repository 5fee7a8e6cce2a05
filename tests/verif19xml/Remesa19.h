// A valid pain.008.001.02 remittance for the verifier's tests, built through
// the engine's typed view so that one line changes one element:
//
//   remesa.Adeudo(0, 1).Get_PmtId().Set_InstrId(std::string(36, 'X'));
//   Quita(remesa.Bloque(1).Get_CtrlSum());
//   remesa.Cabecera().Get_InitgPty().Get_Id().Get_OrgId().Set_BICOrBEI("CAIXESBBXXX");
//
// An element set through the view is created at its place in the schema's
// order, so a change keeps the file schema-valid unless it means not to.
// Two CORE blocks, of 3 and 2 transactions, with real IBANs, BICs and
// creditor identifiers; collection dates 30 days after today.
#pragma once

#include <string>
#include <string_view>

#include "engine/xml/pain008/pain00800102.h"
#include "tests/support/VerificacionXml.h"

using namespace pain00800102;

class tRemesa19 {
public:
    static constexpr int kBloques = 2;
    static constexpr int kAdeudosPorBloque[kBloques] = {3, 2};

    tRemesa19();

    IXMLGroupHeader39 Cabecera() const { return Raiz().Get_GrpHdr(); }
    // Block k and transaction j of block k, both from 0.
    IXMLPaymentInstructionInformation4 Bloque(int k) const { return Raiz().Get_PmtInf().Get_Item(k); }
    IXMLDirectDebitTransactionInformation9 Adeudo(int k, int j) const
    {
        return Bloque(k).Get_DrctDbtTxInf().Get_Item(j);
    }
    IXMLCustomerDirectDebitInitiationV02 Raiz() const { return documento_.Get_CstmrDrctDbtInitn(); }

    // Sets every NbOfTxs and CtrlSum to what the transactions hold, after a
    // change of amounts or transactions that should not raise a totals finding.
    void RecalculaTotales() const;

    // Adds that many transactions to block k, each with identifiers of its
    // own, and recomputes the totals: a file as large as a test needs.
    void AnadeAdeudos(int k, int cuantos) const;

    // Writes the file as the filter leaves it: the declaration, then one
    // element per line, CR LF. Returns the text written.
    std::string Escribe(const std::string& ruta) const;

private:
    IXMLDocumento19 documento_;
};
