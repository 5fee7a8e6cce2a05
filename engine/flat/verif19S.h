// Verifier of flat Norma 19.14 SEPA direct-debit files (norm code "E19S"):
// presentations (records 01 to 05 and 99) and cancellation requests (31 to
// 35 and 99).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// Verifies the file and appends its reports beside it: the findings to
// Fichero + ".txt", the summary to Fichero + "(Dat).txt". The run-wide
// processing date Contexto().fechaProceso (dd/mm/yyyy) steers the collection
// date comparison; empty switches it off. Returns 0 when the remittance
// passed, else the result the last reported finding gave.
int32_t VerificarNormaE19S(const std::string& Fichero, const std::string& FicheroEncuesta, const std::string& DirHost,
                           const std::string& DirErr, const std::string& DirInfOk, const std::string& DirInfNok,
                           const std::string& NuevoNombre, bool convertido, const std::string& dirpub);
