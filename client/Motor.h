// The call of the engine's procesaFichero with UTF-8 arguments.
#pragma once

#include <string>

#include "client/VerificaFichero.h"

// procesaFichero with its arguments converted to UTF-16.
bool LlamaProcesaFichero(const tArgumentosMotor& argumentos);

// dameVersion as UTF-8.
std::string DevuelveVersionMotor();
