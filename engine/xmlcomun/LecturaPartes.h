// Reading what both messages share into the verifiers' records: parties,
// their addresses and identifications, agents, remittance information, and
// whether the group header says anything at all. Each value read is noted in
// the zone's places with the line it came from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/xml/TiposComunes.h"
#include "engine/xmlcomun/LugaresXml.h"
#include "engine/xmlcomun/DatosParte.h"

// Party rule: the identification of a party element that has child elements.
// The name is kept for the ultimate parties only; the debtor's and the
// presenter's go to their own records.
struct tOpcionesParte {
    bool conNombre = false;
    // The ultimate debtor as an organisation counts as identified by BIC when it has no Othr.
    bool bicSinOtras = false;
};

// The identification of a party element, read into parte (emptied first).
void LeeParte(const TiposComunes::IXMLPartyIdentification32& elemento, tOpcionesParte opciones,
              tInformacionOrdyBenef& parte, tLugaresXml& lugares);

// An agent's BIC counts when it is not blank, its other identification when
// that has child elements; each is taken only when it counts. The two facts
// are noted at the institution's identification and at the Othr.
void LeeEntidad(const TiposComunes::IXMLBranchAndFinancialInstitutionIdentification4& agente, std::string& bic,
                bool& existeBic, std::string& otra, bool& existeOtra, tLugaresXml& lugares);

// Where a postal address is read to: its country, its first two address
// lines and whether it has more than two (noted at the first), and which
// elements it gives, for the structured-address rule.
struct tDireccionLeida {
    std::string& pais;
    std::string& primeraLinea;
    std::string& segundaLinea;
    bool& masDeDosLineas;
    tDireccionParte& postal;
};
void LeeDireccion(const TiposComunes::IXMLPostalAddress6& direccion, const tDireccionLeida& leida,
                  tLugaresXml& lugares);

// A purpose's code and proprietary name.
void LeeProposito(const TiposComunes::IXMLPurpose2Choice& proposito, std::string& codigo, std::string& propietario,
                  tLugaresXml& lugares);

// Regulatory reporting, which no SEPA payment admits: whether the first one has content, noted at it.
void LeeRegistroBalanza(const VistaXml::TXMLListaNodos<TiposComunes::IXMLRegulatoryReporting3>& informes,
                        bool& existe, tLugaresXml& lugares);

// Where remittance information is read to: its unstructured lines and the
// creditor reference of its last structured item. The count and the texts
// are noted at the first Ustrd (or RmtInf), the structured facts at the Strd.
struct tConceptoLeido {
    int32_t& lineas;      // how many Ustrd
    std::string& todas;   // every Ustrd, one after another
    std::string& ultima;  // the last Ustrd
    bool& estructurado;   // at least one Strd
    std::string& codigo;  // CdtrRefInf/Tp/CdOrPrtry/Cd
    std::string& emisor;  // CdtrRefInf/Tp/Issr
    std::string& referencia; // CdtrRefInf/Ref
};
void LeeConcepto(const TiposComunes::IXMLRemittanceInformation5& concepto, const tConceptoLeido& leido,
                 tLugaresXml& lugares);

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
void LeeInicioBloque(const tPago& pago, const tInicioBloque& inicio, tLugaresXml& lugares)
{
    inicio.existeDocumentos = pago.Existe("NbOfTxs");
    inicio.existeImportes = pago.Existe("CtrlSum");
    lugares.Lee(inicio.identificacion, pago.Lee_PmtInfId());
    lugares.Lee(inicio.metodo, pago.Lee_PmtMtd());
    inicio.apunte = pago.Existe("BtchBookg") && pago.Get_BtchBookg().value_or(false);
    lugares.Lee(inicio.documentos, pago.Lee_NbOfTxs());
    lugares.Lee(inicio.importes, pago.Lee_CtrlSum());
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
void LeeInicioCabecera(const tInicio& inicio, const tInicioCabecera& c, tLugaresXml& lugares)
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
    lugares.Anota(c.vacia, inicio.Linea());
    lugares.Lee(c.mensaje, cabecera.Lee_MsgId());
    lugares.Lee(c.fechaHora, cabecera.Lee_CreDtTm());
    lugares.Lee(c.documentos, cabecera.Lee_NbOfTxs());
    lugares.Lee(c.importes, cabecera.Lee_CtrlSum());
}
