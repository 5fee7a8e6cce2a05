// Verifier of flat Norma 19.14 SEPA direct-debit files (norm code "E19S"):
// presentations (records 01 to 05 and 99) and cancellation requests (31 to
// 35 and 99).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reports/Verificador.h"

namespace verif19S {

enum class tRegistroSEPA {
    Inicial,
    Invalido,
    CabPre,
    CabAcre,
    IndObl,
    IndOpt1,
    IndOpt2,
    IndOpt3,
    IndOpt4,
    TotAcreFecha,
    TotAcre,
    TotPre
};

// Kind of a line by its record code (and data number); ModeloPre is "PRE"
// after a 01 header, "SOL" after a 31 header, empty before any header.
tRegistroSEPA TipoRegistro(std::string_view linea, std::string_view ModeloPre);

// The new kind may follow the last valid one.
bool ValidoOrden(tRegistroSEPA Ultimoregistro, tRegistroSEPA nuevo);

// "19SP", "19CP", "19BP" (presentations) or "19SA", "19CA", "19BA"
// (cancellation requests) from a presenter header; empty for another.
std::string devuelveNorma(std::string_view linea);

} // namespace verif19S

// Verifies the file and appends its reports beside it: the detailed
// findings to its findings file, the summary to its summary file. The
// processing date steers the collection date comparison. The result's code
// is 0 when the remittance passed, else the code the last reported finding gave.
tRespuestaVerificacion VerificarNormaE19S(const tPeticionVerificacion& peticion);
