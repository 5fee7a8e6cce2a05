// Field checks of the Norma 19.14 headers and individual records. Each runs
// its record's rules in order and records what fails through the anotador.
#pragma once

#include "engine/flat/HallazgosPlanos.h"
#include "engine/flat/verif19s/Estado19S.h"
#include "engine/flat/verif19s/Registros19S.h"

namespace verif19S {

void CompruebaCabeceraPresentador(const tCabeceraPresentador& r, const tEstado19S& e, tAnotador& a);
void CompruebaCabeceraAcreedor(const tCabeceraAcreedor& r, const tEstado19S& e, tAnotador& a);
void CompruebaAdeudo(const tAdeudo& r, const tEstado19S& e, tAnotador& a);
void CompruebaOpcionalUltimoAcreedor(const tOpcionalUltimoAcreedor& r, const tEstado19S& e, tAnotador& a);
void CompruebaOpcionalTexto(const tOpcionalTexto& r, const tEstado19S& e, tAnotador& a);
void CompruebaOpcionalModificacion(const tOpcionalModificacion& r, const tEstado19S& e, tAnotador& a);
void CompruebaOpcionalContacto(const tOpcionalContacto& r, const tEstado19S& e, tAnotador& a);

} // namespace verif19S
