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

// The group header is absent, or holds nothing but empty MsgId, CreDtTm,
// NbOfTxs and CtrlSum (the header of both messages has these children).
template <class tInicio>
bool EsCabeceraVacia(const tInicio& inicio)
{
    if (!inicio.Existe("GrpHdr")) return true;
    const auto cabecera = inicio.Get_GrpHdr();
    int conocidos = 0;
    for (const std::string_view nombre : {"MsgId", "CreDtTm", "NbOfTxs", "CtrlSum"}) {
        const VistaXml::tPresencia presencia = cabecera.Presencia(nombre);
        if (presencia == VistaXml::tPresencia::ConContenido) return false;
        conocidos += presencia == VistaXml::tPresencia::Vacio;
    }
    return conocidos == cabecera.NumeroHijos();
}
