// Reading the elements that pain.008.001.02 and pain.001.001.03 share into
// the verifiers' records: a party's identification, its postal address, an
// agent, the remittance information, and whether the group header says
// anything at all.
#pragma once

#include <string>
#include <string_view>

#include "engine/xml/TiposComunes.h"
#include "shared/Tipos.h"

struct tOpcionesParte {
    // The party's name goes into the record too.
    bool conNombre = false;
    // An organisation without Othr counts as identified by BIC (the ultimate
    // debtor of a direct debit).
    bool bicSinOtras = false;
};

// Party rule: the name (when asked for) and the identification of a party
// element. An organisation or a private person with several Othr is
// identified by the last one.
tInformacionOrdyBenef LeeParte(const TiposComunes::IXMLPartyIdentification32& elemento, tOpcionesParte opciones);

// A postal address: its country, its first two address lines and whether it has more than two.
struct tDireccionLeida {
    std::string pais;
    std::string primeraLinea;
    std::string segundaLinea;
    bool masDeDosLineas = false;
};
tDireccionLeida LeeDireccion(const TiposComunes::IXMLPostalAddress6& direccion);

// An agent's BIC counts when it is not blank, its other identification when
// that has child elements; each is taken only when it counts.
struct tEntidadLeida {
    std::string bic;
    bool existeBic = false;
    std::string otra;
    bool existeOtra = false;
};
tEntidadLeida LeeEntidad(const TiposComunes::IXMLBranchAndFinancialInstitutionIdentification4& agente);

// Remittance information: its unstructured lines and the creditor
// reference of its last structured item.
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
