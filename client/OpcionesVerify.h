// zentoria-verify's command line: the options, their reading and the help text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/VerificaFichero.h"

struct tOpciones {
    tAjustesVerificacion ajustes;
    std::vector<std::string> ficheros; // as given: files, folders, "-" for standard input
    bool json = false;
    std::string catalogo; // the norm whose messages are listed instead of verifying
    unsigned trabajos = 1;
    bool recursivo = false;  // a folder's sub-folders too
    bool silencioso = false; // only each file's verdict line
    bool sinColor = false;
    bool ayuda = false;
    bool version = false;
};

// Thrown for a bad command line; the message says what is wrong.
struct tErrorDeUso {
    std::string mensaje;
};

// The options of argv; throws tErrorDeUso for a bad command line. Any
// argument after "--", "-" alone and any not starting with "-" is a file.
tOpciones LeeOpciones(int argc, char** argv);

// What --help prints.
std::string_view DevuelveAyuda();
