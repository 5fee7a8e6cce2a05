// Runs the pain.008 verifier on a test remittance in a temporary folder and
// keeps what it left: the result, the findings, the summary and the totals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reports/ListadoAvisos.h"
#include "tests/support/Ficheros.h"
#include "tests/verif19xml/Remesa19.h"

struct tVerificacion19 {
    bool resultado = false;
    std::vector<tFilaAviso> avisos;
    // The file as verified, to find the lines findings point at.
    std::string texto;
    std::string resumen;
    int64_t documentos = 0;
    int64_t centimos = 0;

    // The codes of the findings, in order.
    std::vector<std::string> Codigos() const;
    // The findings with that code.
    std::vector<tFilaAviso> Con(std::string_view codigo) const;
};

class ConVerificador19 : public ConCarpetaTemporal {
protected:
    // Verifies the remittance as "remesa.xml" in the folder.
    tVerificacion19 Verifica(const tRemesa19& remesa, bool omitirErroresDeTotales = false);
    // Verifies a file given as text.
    tVerificacion19 VerificaTexto(const std::string& texto, bool omitirErroresDeTotales = false);

    // Grades a code in the settings folder of the following verifications
    // ("E", "A", or anything else to silence it); the first call makes a
    // private copy of the build's settings folder.
    void CambiaSeveridad(int codigo, std::string_view severidad);

    std::string dirpub_ = kCarpetaPub;

private:
    tVerificacion19 VerificaFichero(const std::string& fichero, bool omitirErroresDeTotales);
};

// A row as the findings file shows it, to print in a failed expectation.
std::string ComoTexto(const std::vector<tFilaAviso>& avisos);
