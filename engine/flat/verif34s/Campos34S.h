// Field checks of the Norma 34.14 headers and individual records. Each runs
// its record's rules in order and records what fails through the anotador.
#pragma once

#include "engine/flat/verif34s/Estado34S.h"
#include "engine/flat/HallazgosPlanos.h"
#include "engine/flat/verif34s/Registros34S.h"

namespace verif34S {

// The three kinds of block, in the order a file must give them.
enum class tBloque { Sct, Otr, Chq };

void CompruebaCabeceraOrdenante(const tCabeceraOrdenante& r, const tEstado34S& e, tAnotador& a);
void CompruebaCabeceraBloque(tBloque bloque, const tCabeceraBloque& r, const tEstado34S& e, tAnotador& a);
void CompruebaTransferenciaSepa(const tTransferenciaSepa& r, const tEstado34S& e, tAnotador& a);
// Data 003 (originator and ultimate originator) and 004 (beneficiary and
// ultimate beneficiary).
void CompruebaIdentificacionesOrdenante(const tIdentificaciones& r, const tEstado34S& e, tAnotador& a);
void CompruebaIdentificacionesBeneficiario(const tIdentificaciones& r, const tEstado34S& e, tAnotador& a);
// Data 005 and 009 (only the version) and 007 (version, then 560 when blank).
void CompruebaOpcional(const tRegistroOpcional& r, const tEstado34S& e, tAnotador& a);
void CompruebaOpcionalConDatos(const tRegistroOpcional& r, const tEstado34S& e, tAnotador& a);
void CompruebaTransferenciaOtra(const tTransferenciaOtra& r, const tEstado34S& e, tAnotador& a);
void CompruebaCheque(const tCheque& r, const tEstado34S& e, tAnotador& a);

} // namespace verif34S
