// A fixture that verifies a Norma 19.14 file in a private folder, with its
// own settings folder, and reads back the result and the reports.
#pragma once

#include <string>
#include <vector>

#include "tests/flat/Presentacion19S.h"
#include "tests/support/Ficheros.h"

class ConVerificador19S : public ConCarpetaTemporal {
protected:
    void SetUp() override;

    std::string Encuesta() const { return Ruta("EncuestaZentoria19S.ini"); }
    std::string Remesa() const { return Ruta("remesa.c19"); }
    std::string InformeDetallado() const { return Remesa() + ".txt"; }
    std::string Resumen() const { return Remesa() + "(Dat).txt"; }

    // Writes the file and verifies it; the result of the verifier.
    int32_t Verifica(const std::string& contenido);
    int32_t Verifica(tPresentacion19& presentacion) { return Verifica(presentacion.Texto()); }
    // Verifies a file already in place under that name; the verifier's result.
    int32_t VerificaFichero(const std::string& fichero, const std::string& nombre);

    // The processing date handed to the verifier; empty leaves the date comparison out.
    std::string fechaProceso_;

    std::vector<tHallazgo> Hallazgos() const { return LeeHallazgos(InformeDetallado()); }
    // The summary lines without their CR LF.
    std::vector<std::string> LineasResumen() const;
};
