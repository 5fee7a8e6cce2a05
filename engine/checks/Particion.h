// Cutting a large XML payment file into small complete documents, one folder
// per payment-information block, so that each can be verified on its own.
// Part of UtilesGlobales. The input is the normalised file: one element per
// line, no indentation, so every tag of interest is a whole line.
#pragma once

#include "shared/Norma.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Lines that delimit the root and a transaction in each XML norm.
struct tEtiquetasNorma {
    std::string_view raizCierre;
    std::string_view transaccionAbre;
    std::string_view transaccionCierra;
};

// U19 is the direct-debit file; any other norm is the credit transfer.
const tEtiquetasNorma& DevuelveEtiquetasNorma(tNorma norma);

struct tParticion {
    // The parts hold the file as it is written: its structure is the one the
    // cutter knows (every block and transaction opened and closed in place,
    // the root closed once at the end, nothing else between or after). When
    // false the cut stopped where the file left that structure, and only the
    // whole file can be judged.
    bool fiel = false;
    // Parts written, over all blocks.
    int32_t numeroDeFicheros = 0;
    // Each block's folder, in the order of the file (which is also name order).
    std::vector<std::string> directorios;
};

// Cuts `Fichero` into parts of at most maxDocumentosBloque transactions, each
// holding the group header, its block's header and the closing tags. Every
// block gets a folder of its own inside `directorioPartes` (named by
// DevuelveNombreDirectorioBloque), its parts numbered 000001.xml, 000002.xml...
// A block without transactions still gets one part, so the verifier sees it.
// False when the input cannot be read or a part cannot be written.
bool parteFichero(const std::string& Fichero, const std::string& directorioPartes, tNorma norma,
                  int32_t maxDocumentosBloque, tParticion& particion);

// The folder name of the block met `ordinal`-th (from 1): the ordinal and the
// identifier joined by "_". The ordinal keeps apart blocks of the same
// identifier; the identifier loses the characters a path cannot hold and is
// cut short, so the name never climbs out of its folder.
std::string DevuelveNombreDirectorioBloque(int32_t ordinal, std::string_view IdentificadorPmtInf);

// Name of a block's part `numero` (from 1): "000001.xml".
std::string DevuelveNombreParte(int32_t numero);

// Deletes every file in the folder; the folder itself stays. False when one
// cannot be deleted.
bool borraDirectorioYFicheros(const std::string& nombreDirectorio);
