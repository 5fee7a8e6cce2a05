// The line of a finding in the verified XML file (one element per line), as
// text: "0" when the file cannot be read, empty when the element's zone is
// not in the file. Both lookups work on the line index of the file, built
// once per verification.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Line of the element that a value check names. The search zone is the
// element `EtiquetaZona` ("GrpHdr", "PmtInf", "Dbtr"...): `TipoError` "1" in
// the group header, "2" in block `NumeroOrdenante`, "3" in its transaction
// `Numerotransferencia` (both from 0; `TipoFichero` "34XML" for credit
// transfers, anything else for direct debits). The target is the line
// `EtiquetaErrorIni` + `CadenaABuscar` + `EtiquetaErrorFin`; with a blank
// value, the element empty or opening a line. Letter case is ignored. When the
// target is not in the zone, the zone's first line.
std::string DevuelveLineaError(const std::string& EtiquetaZona, const std::string& CadenaABuscar,
                               const std::string& EtiquetaErrorIni, const std::string& EtiquetaErrorFin,
                               const std::string& fichero, const std::string& TipoError,
                               const std::string& TipoFichero, int64_t NumeroOrdenante, int64_t Numerotransferencia);

// Line of the element that a schema error's path names, one step per element
// as an opening tag and its position among its like ("<PmtInf>[2]"): each
// step is the n-th line opening with that exact tag after the previous step's
// line. Empty when the file ends first.
std::string DevuelveLineaErrorXSD(const std::vector<std::string>& ListaEtiquetas, const std::string& Fichero);
