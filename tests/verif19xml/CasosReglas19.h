// A table case for the block and transaction rules: one change to the valid
// remittance, every finding the file then gets, and where the first one points.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/verif19xml/Verifica19.h"

// A line of the verified file: from the zone's opening line (the n-th
// "<PmtInf>" or "<DrctDbtTxInf>" of the file), the first line that is the
// container's opening tag, then from there the first line that begins with
// `linea`. Without a container, `linea` is looked for from the zone's line.
struct tLineaEsperada {
    const char* zona = nullptr;
    int ocurrencia = 1;
    const char* contenedor = nullptr;
    const char* linea = nullptr;
};

// Block k, transaction j of block k (both from 0).
tLineaEsperada EnBloque(int k, const char* contenedor, const char* linea);
tLineaEsperada EnAdeudo(int k, int j, const char* contenedor, const char* linea);

// The line's number as text; "" when the file has no such line.
std::string LineaEsperada(std::string_view texto, const tLineaEsperada& donde);

struct tCasoRegla19 {
    const char* nombre;
    std::function<void(const tRemesa19&)> cambia;
    // Every finding's code, in order (schema and totals findings included).
    std::vector<std::string> codigos;
    tLineaEsperada donde = {};
    const char* marca = "";
};

void PrintTo(const tCasoRegla19& caso, std::ostream* salida);
std::string NombreDelCaso(const ::testing::TestParamInfo<tCasoRegla19>& info);

class ConCasosReglas19 : public ConVerificador19, public ::testing::WithParamInterface<tCasoRegla19> {
protected:
    // Changes the valid remittance as the case says and verifies it: the codes
    // are the case's, and the first finding has its line and block marker.
    void CompruebaCaso();
};
