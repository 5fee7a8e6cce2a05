// Verifier of flat Norma 34.14 SEPA credit-transfer files (norm code "E34S"):
// one originator header, then SEPA transfer, other transfer and cheque
// blocks in that order, each with its header, records and total, and the
// file total.
#pragma once

#include <string_view>

#include "engine/reports/Verificador.h"

namespace verif34S {

enum class tRegistroSEPA {
    Inicial,
    Invalido,
    CabOrd,
    CabChq,
    CabOtr,
    CabSct,
    ChqObl,
    ChqOpc,
    OtrObl,
    OtrOpc,
    SctObl,
    SctOpc,
    SctOpc2,
    SctOpc3,
    TotChq,
    TotOtr,
    TotSct,
    TotOrd
};

// Kind of a line by its characters 1-5 and, for the individual records, the
// data number in characters 11-13.
tRegistroSEPA TipoRegistro(std::string_view linea);

// The new kind may follow the last valid one.
bool ValidoOrden(tRegistroSEPA Ultimoregistro, tRegistroSEPA nuevo);

} // namespace verif34S

// Verifies the file and appends its reports beside it: the detailed
// findings to its findings file, the summary (norm "3414") to its summary
// file. The processing date steers the execution date comparison. The
// result's code is 0 when the remittance passed, else the code the last
// reported finding gave.
tRespuestaVerificacion VerificarNormaE34S(const tPeticionVerificacion& peticion);
