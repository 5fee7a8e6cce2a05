// Entry point of the engine: verifies one payment file.
#pragma once

#include <string>

// Filters the file in place, normalises XML, runs the verifier of the norm
// ("E19S", "E34S", "U19", "U34") and leaves the reports beside the file.
// True when the remittance passed verification. DirSalidaPlano is part of
// the export for its callers; every report lies beside the file.
bool ProcesaFichero(const std::string& Fichero, const std::string& NombreFichero, const std::string& Norma,
                    const std::string& rutaPub, const std::string& DirSalidaPlano, const std::string& tamanoPartix,
                    const std::string& documentosPartix);
