// The engine's two exports, as libzentoria_engine.so gives them, and the
// call of procesaFichero with UTF-8 arguments.
#pragma once

#include <string>

#include "desktop/verify/VerificaFichero.h"

extern "C" {
bool procesaFichero(const char16_t* Fichero, const char16_t* NombreFichero, const char16_t* Norma,
                    const char16_t* rutaPub, const char16_t* DirSalidaPlano, const char16_t* tamanoPartix,
                    const char16_t* documentosPartix);
const char16_t* dameVersion();
}

// procesaFichero with its arguments converted to UTF-16.
bool LlamaProcesaFichero(const tArgumentosMotor& argumentos);

// dameVersion as UTF-8.
std::string DevuelveVersionMotor();
