// Checks of the group header of a pain.001.001.03 message.
#pragma once

#include "engine/xmlcomun/ReglasXml.h"
#include "engine/verif34xml/Datos34Xml.h"

// Message identification, creation date and time, declared count and sum,
// and the initiating party. Nothing when the root holds nothing (the schema
// reports it); only the missing group header when there is none.
void compruebaDatosCabeceraRemesa(const tDatosCabecera34& datos, tRegistroHallazgos& registro);
