// Reading what both messages share into the verifiers' records: parties,
// their addresses and identifications, agents, remittance information, and
// whether the group header says anything at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/xml/TiposComunes.h"
#include "shared/Tipos.h"

// Party rule: the identification of a party element that has child elements.
// The name is kept for the ultimate parties only; the debtor's and the
// presenter's go to their own records.
struct tOpcionesParte {
    bool conNombre = false;
    // The ultimate debtor as an organisation counts as identified by BIC when it has no Othr.
    bool bicSinOtras = false;
};

// The identification of a party element.
tInformacionOrdyBenef LeeParte(const TiposComunes::IXMLPartyIdentification32& elemento, tOpcionesParte opciones);

// An agent's BIC counts when it is not blank, its other identification when
// that has child elements; each is taken only when it counts.
void LeeEntidad(const TiposComunes::IXMLBranchAndFinancialInstitutionIdentification4& agente, std::string& bic,
                bool& existeBic, std::string& otra, bool& existeOtra);

// A postal address: its country, its first two address lines and whether it has more than two.
struct tDireccionLeida {
    std::string pais;
    std::string primeraLinea;
    std::string segundaLinea;
    bool masDeDosLineas = false;
};
tDireccionLeida LeeDireccion(const TiposComunes::IXMLPostalAddress6& direccion);

// Remittance information: its unstructured lines and the creditor reference
// of its last structured item.
struct tConceptoLeido {
    int32_t lineas = 0;        // how many Ustrd
    std::string todas;         // every Ustrd, one after another
    std::string ultima;        // the last Ustrd
    bool estructurado = false; // at least one Strd
    std::string codigo;        // CdtrRefInf/Tp/CdOrPrtry/Cd
    std::string emisor;        // CdtrRefInf/Tp/Issr
    std::string referencia;    // CdtrRefInf/Ref
};
tConceptoLeido LeeConcepto(const TiposComunes::IXMLRemittanceInformation5& concepto);

// The opening of a payment-information block, alike in both messages: its
// identification, payment method, batch booking (false when it cannot be
// read), declared count and sum, and whether those two are there at all.
struct tInicioBloque {
    std::string& identificacion;
    std::string& metodo;
    bool& apunte;
    std::string& documentos;
    std::string& importes;
    bool& existeDocumentos;
    bool& existeImportes;
};
template <class tPago>
void LeeInicioBloque(const tPago& pago, const tInicioBloque& inicio)
{
    inicio.existeDocumentos = pago.Existe("NbOfTxs");
    inicio.existeImportes = pago.Existe("CtrlSum");
    inicio.identificacion = pago.Get_PmtInfId();
    inicio.metodo = pago.Get_PmtMtd();
    inicio.apunte = pago.Existe("BtchBookg") && pago.Get_BtchBookg().value_or(false);
    inicio.documentos = pago.Get_NbOfTxs();
    inicio.importes = pago.Get_CtrlSum();
}

// The group header's values, alike in both messages: whether it says
// anything at all (it is absent or holds nothing but empty MsgId, CreDtTm,
// NbOfTxs and CtrlSum), whether its CtrlSum carries a value (also true
// without a header), and the four values.
struct tInicioCabecera {
    bool& vacia;
    bool& existeImportes;
    std::string& mensaje;
    std::string& fechaHora;
    std::string& documentos;
    std::string& importes;
};
template <class tInicio>
void LeeInicioCabecera(const tInicio& inicio, const tInicioCabecera& c)
{
    c.vacia = true;
    if (inicio.Existe("GrpHdr")) {
        const auto cabecera = inicio.Get_GrpHdr();
        int conocidos = 0;
        for (const std::string_view nombre : {"MsgId", "CreDtTm", "NbOfTxs", "CtrlSum"}) {
            const VistaXml::tPresencia presencia = cabecera.Presencia(nombre);
            if (presencia == VistaXml::tPresencia::ConContenido) c.vacia = false;
            conocidos += presencia == VistaXml::tPresencia::Vacio;
        }
        if (conocidos != cabecera.NumeroHijos()) c.vacia = false;
    }
    const auto cabecera = inicio.Get_GrpHdr();
    c.existeImportes = c.vacia || cabecera.Presencia("CtrlSum") == VistaXml::tPresencia::ConContenido;
    c.mensaje = cabecera.Get_MsgId();
    c.fechaHora = cabecera.Get_CreDtTm();
    c.documentos = cabecera.Get_NbOfTxs();
    c.importes = cabecera.Get_CtrlSum();
}
