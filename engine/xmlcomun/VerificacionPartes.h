// Identification checks of a party by the SEPA rules of its role, shared by
// both XML verifiers: each verifier gives the codes of each role (figure) in a
// table, and records through tParte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/xmlcomun/ReglasXml.h"
#include "engine/xmlcomun/DatosParte.h"

enum class tLugarEsquema : bool { NombreEsquema, Codigo };

// The codes of one kind of identification (private person or organisation)
// by its other identifications (Othr).
struct tCodigosOtra {
    int32_t varias; // more than one Othr
    int32_t sinId;
    int32_t sinEsquema; // a scheme name with neither code nor proprietary name
    int32_t ambos;      // a scheme name with both
    // What the two scheme findings point at: the scheme name, or its code.
    tLugarEsquema lugarEsquema;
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
// esPresentador) and records each failure where it was read.
void CompruebaReferenciaAcreedor(const std::string& identificador, bool esPresentador, const tPosicionXml& posicion,
                                 tRegistroHallazgos& registro);

// Records the findings of one party, each where the value it judges was read.
class tParte {
public:
    tParte(tRegistroHallazgos& registro, tPosicionXml posicion) : registro_(registro), posicion_(std::move(posicion))
    {
    }

    void Registra(int32_t codigo, tCampoXml campo) { registro_.Registra(codigo, posicion_, campo); }

    // The presenter's identification follows the rules of a creditor identifier.
    void CompruebaIdentificadorPresentador(const std::string& identificador)
    {
        CompruebaReferenciaAcreedor(identificador, true, posicion_, registro_);
    }

private:
    tRegistroHallazgos& registro_;
    tPosicionXml posicion_;
};

// Checks the name (when the figure has a code for it) and the identification
// of an ultimate party or a debtor.
void CompruebaOtraParte(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte);

// What the structured-address rule finds in a party's address in a block
// requested on that date: nothing, an address in free lines only, or one
// without its town or its country. Free lines without a country, and more
// than two lines, keep their own findings and draw no second one.
enum class tFaltaDireccion { Ninguna, SoloLineas, Incompleta };
tFaltaDireccion DevuelveFaltaDireccion(const tDireccionParte& direccion, std::string_view fechaSolicitada);
