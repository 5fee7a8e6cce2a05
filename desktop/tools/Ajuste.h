// Unit Ajuste: which flat AEB norm a file follows, from its first two lines,
// and the rewriting of a file into its norm's fixed record length.
#pragma once

#include <string>

#include <QString>

inline constexpr const char* kFicheroDesconocido = "Fichero desconocido";

struct tNormaAEB {
    std::string nombre = kFicheroDesconocido; // UTF-8
    int longitud = 0;                         // record length; 0 when unknown
};

// The first two lines of a file as identification reads them: split at CR,
// LF or CR LF, each kept to its first bytes (no test looks further).
struct tLineasAEB {
    std::string primera;
    std::string segunda;
};

// The norm of two first lines, by the identification table.
tNormaAEB IdentificaLineas(const tLineasAEB& lineas);

// The norm of a file; "Fichero desconocido" and 0 when it cannot be read.
tNormaAEB IdentificaFichero(const QString& fichero);

// Writes entrada to salida as records of exactly `longitud` bytes, each ended
// by CR LF: CR, LF and Ctrl-Z end a record, empty lines disappear, Ctrl-Z ends
// the file, a long line is cut into records, a short one padded with blanks
// and every NUL byte becomes a blank. False when a file cannot be opened, read
// or written, or when salida is entrada itself, which is never overwritten.
bool AjustaFichero(int longitud, const QString& entrada, const QString& salida);
