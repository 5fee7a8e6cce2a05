// Identification checks of a party by the SEPA rules of its role, shared by
// both XML verifiers: each verifier gives the codes of each role (figure) in a
// table, and records through tParte.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/xmlcomun/ReglasXml.h"
#include "shared/Tipos.h"

// The codes of one kind of identification (private person or organisation)
// by its other identifications (Othr).
struct tCodigosOtra {
    int32_t varias; // more than one Othr
    int32_t sinId;
    int32_t sinEsquema; // a scheme name with neither code nor proprietary name
    int32_t ambos;      // a scheme name with both
    std::string_view etiquetaEsquema;
};

// The codes of one figure among the ultimate creditors and the debtors,
// which share one rule set.
struct tCodigosFigura {
    int32_t nombre;          // 0: the name is checked elsewhere
    bool nombreEnBlanco;     // a name of blanks counts as missing (else only an empty one)
    bool lugarEnBlanco;      // the same for the city and country of birth
    int32_t nacimientoYOtra; // both birth data and an identification
    int32_t fechaNacimiento;
    int32_t lugarNacimiento;
    tCodigosOtra fisica;
    int32_t juridicaBicYOtra;
    tCodigosOtra juridica;
};

// Checks a creditor identifier (the presenter's, by its own rules, when
// esPresentador) and records each failure at the <Id> inside `contenedor`.
void CompruebaReferenciaAcreedor(std::string_view identificador, bool esPresentador, std::string_view contenedor,
                                 const tPosicionXml& posicion, tRegistroHallazgos& registro);

// Records the findings of one party at its element.
class tParte {
public:
    tParte(tRegistroHallazgos& registro, tPosicionXml posicion, std::string_view elemento)
        : registro_(registro), posicion_(std::move(posicion)), elemento_(elemento)
    {
    }

    void Registra(int32_t codigo, std::string_view etiqueta, std::string_view valor = {})
    {
        registro_.Registra(codigo, posicion_, {elemento_, etiqueta, valor});
    }

    // The presenter's identification follows the rules of a creditor identifier.
    void CompruebaIdentificadorPresentador(std::string_view identificador)
    {
        CompruebaReferenciaAcreedor(identificador, true, elemento_, posicion_, registro_);
    }

private:
    tRegistroHallazgos& registro_;
    tPosicionXml posicion_;
    std::string_view elemento_;
};

// Checks the name (when the figure has a code for it) and the identification
// of an ultimate party or a debtor.
void CompruebaOtraParte(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte);
