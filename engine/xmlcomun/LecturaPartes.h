// Reading the parties and agents of either message into the verifiers'
// records: the party elements and their identifications are of the types
// both schemas share.
#pragma once

#include <string>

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
