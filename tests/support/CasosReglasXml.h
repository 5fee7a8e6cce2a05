// A table case for the rules of an XML verifier: one change to a valid
// remittance, every finding the file then gets, and where the first one points.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/VerificacionXml.h"

// A line of the verified file: from the zone's opening line (the n-th
// "<PmtInf>", "<DrctDbtTxInf>" or "<CdtTrfTxInf>" of the file), the first
// line that is the container's opening tag, then from there the first line
// that begins with `linea`. Without a container, `linea` is looked for from
// the zone's line.
struct tLineaEsperada {
    const char* zona = nullptr;
    int ocurrencia = 1;
    const char* contenedor = nullptr;
    const char* linea = nullptr;
};

// Block k (from 0), and the group header.
tLineaEsperada EnBloque(int k, const char* contenedor, const char* linea);
tLineaEsperada EnCabecera(const char* linea);

// The line's number as text; "" when the file has no such line.
std::string LineaEsperada(std::string_view texto, const tLineaEsperada& donde);

template <class tRemesa>
struct tCasoRegla {
    const char* nombre;
    std::function<void(const tRemesa&)> cambia;
    // Every finding's code, in order (schema and totals findings included).
    std::vector<std::string> codigos;
    tLineaEsperada donde = {};
    const char* marca = "";
};

template <class tRemesa>
void PrintTo(const tCasoRegla<tRemesa>& caso, std::ostream* salida)
{
    *salida << caso.nombre;
}

// The test's name: the case's.
inline constexpr auto NombreDelCaso = [](const auto& info) { return std::string(info.param.nombre); };

// The verification gave the case's codes, and its first finding has the
// case's line and block marker.
void CompruebaResultadoDelCaso(const tVerificacionXml& v, const std::vector<std::string>& codigos,
                               const tLineaEsperada& donde, const char* marca);

// A fixture of table cases: changes the valid remittance as the case says,
// verifies it and checks the result.
template <class tRemesa, class tVerificador>
class ConCasosReglas : public tVerificador, public ::testing::WithParamInterface<tCasoRegla<tRemesa>> {
protected:
    void CompruebaCaso()
    {
        const tCasoRegla<tRemesa>& caso = this->GetParam();
        tRemesa remesa;
        caso.cambia(remesa);
        CompruebaResultadoDelCaso(this->Verifica(remesa), caso.codigos, caso.donde, caso.marca);
    }
};
