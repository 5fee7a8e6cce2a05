// Colour in zentoria-verify's text output, for a person at a terminal.
#pragma once

#include <string>

#include "client/VerificaFichero.h"

// True when standard output is a terminal that shows colour, unless
// --no-color was given or NO_COLOR is set (and not empty), as
// https://no-color.org asks.
bool EsSalidaEnColor(bool sinColor);

// The finding's line with its leading ERROR (red) or AVISO (yellow) coloured.
std::string ColoreaHallazgo(const std::string& linea);

// The verdict line in its colour: green correct, yellow warnings, red the rest.
std::string ColoreaVeredicto(tVeredicto veredicto, const std::string& linea);
