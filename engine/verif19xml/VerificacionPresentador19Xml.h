// Checks of the group header (GrpHdr) of a pain.008.001.02 message and of its
// initiating party. The header's totals are compared by the walk.
#pragma once

#include "engine/verif19xml/Datos19Xml.h"
#include "engine/xmlcomun/ReglasXml.h"

void CompruebaValoresVerifPresentador19xml(const tDatosCabecera19& cabecera, tRegistroHallazgos& registro);
