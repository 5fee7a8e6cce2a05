// Fixtures that verify a flat file in a private folder, with its own settings
// folder, and read back the result and the reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reports/Verificador.h"
#include "tests/flat/Presentacion19S.h"
#include "tests/flat/Presentacion34S.h"
#include "tests/support/Ficheros.h"

class ConVerificadorPlano : public ConCarpetaTemporal {
protected:
    ConVerificadorPlano(tVerificador verificador, std::string encuesta, std::string remesa)
        : verificador_(verificador), encuesta_(std::move(encuesta)), remesa_(std::move(remesa))
    {
    }
    void SetUp() override;

    std::string Encuesta() const { return Ruta(encuesta_); }
    std::string Remesa() const { return Ruta(remesa_); }
    std::string InformeDetallado() const { return Remesa() + ".txt"; }
    std::string Resumen() const { return Remesa() + "(Dat).txt"; }

    // Writes the file and verifies it; the verifier's result code.
    int32_t Verifica(const std::string& contenido);
    // Verifies a file already in place under that name; the verifier's result code.
    int32_t VerificaFichero(const std::string& fichero, const std::string& nombre);

    // The processing date handed to the verifier; empty leaves the date comparison out.
    std::string fechaProceso_;

    std::vector<tHallazgo> Hallazgos() const { return LeeHallazgos(InformeDetallado()); }
    // The summary lines without their CR LF.
    std::vector<std::string> LineasResumen() const;

private:
    tVerificador verificador_;
    std::string encuesta_;
    std::string remesa_;
};

class ConVerificador19S : public ConVerificadorPlano {
protected:
    ConVerificador19S();
    using ConVerificadorPlano::Verifica;
    int32_t Verifica(tPresentacion19& presentacion) { return Verifica(presentacion.Texto()); }
};

class ConVerificador34S : public ConVerificadorPlano {
protected:
    ConVerificador34S();
    using ConVerificadorPlano::Verifica;
    int32_t Verifica(tPresentacion34& presentacion) { return Verifica(presentacion.Texto()); }
};
