// What zentoria-verify verifies, from the names on its command line: files
// as given, the payment files of a folder, and standard input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/CopiaDeTrabajo.h"

// One file to verify: the name the output shows and the path it is read from.
struct tFicheroIndicado {
    std::string nombre;
    std::string ruta;
};

class tEntradas {
public:
    // "-" is standard input, read once, here, into a private folder; a
    // folder stands for its payment files (recognised by content; hidden
    // entries left out), sorted by name, and for those of its sub-folders
    // when recursivo. Anything else is a file, verified as given.
    tEntradas(const std::vector<std::string>& argumentos, bool recursivo);

    const std::vector<tFicheroIndicado>& Ficheros() const { return ficheros_; }
    // The folders given that hold no payment file.
    const std::vector<std::string>& CarpetasSinRemesas() const { return carpetasSinRemesas_; }

private:
    std::string LeeEntradaEstandar();
    void AnadeCarpeta(const std::string& carpeta, bool recursivo);

    std::unique_ptr<tCarpetaTrabajo> carpetaEntrada_; // holds the copy of standard input
    std::string rutaEntrada_;
    std::vector<tFicheroIndicado> ficheros_;
    std::vector<std::string> carpetasSinRemesas_;
};
