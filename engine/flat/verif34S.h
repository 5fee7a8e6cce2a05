// Verifier of flat Norma 34.14 SEPA credit-transfer files (norm code "E34S"):
// one originator header, then SEPA transfer, other transfer and cheque
// blocks in that order, each with its header, records and total, and the
// file total.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// Verifies the file and appends its reports beside it: the findings to
// Fichero + ".txt", the summary (norm "3414") to Fichero + "(Dat).txt". The
// run-wide processing date Contexto().fechaProceso (dd/mm/yyyy) steers the
// execution date comparison; empty switches it off. Returns 0 when the
// remittance passed, else the result the last reported finding gave.
int32_t VerificarNormaE34S(const std::string& Fichero, const std::string& FicheroEncuesta, const std::string& DirHost,
                           const std::string& DirErr, const std::string& DirInfOk, const std::string& DirInfNok,
                           const std::string& NuevoNombre, bool convertido, const std::string& dirpub);
