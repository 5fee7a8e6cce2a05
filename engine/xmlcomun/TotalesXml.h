// Totals the XML verifiers count while they walk a message and compare with
// the declared ones, and the lines of their summary files.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reports/Verificador.h"
#include "engine/xmlcomun/ReglasXml.h"

// The findings of declared totals that differ from the counted ones: a
// block's sum and count, the file's sum and count.
struct tCodigosTotales {
    int32_t importeBloque;
    int32_t documentosBloque;
    int32_t importeFichero;
    int32_t documentosFichero;
};
inline constexpr tCodigosTotales kTotalesAdeudos{1082, 1083, 1084, 1085};
inline constexpr tCodigosTotales kTotalesTransferencias{2082, 2083, 2084, 2085};

struct tTotales {
    int64_t documentos = 0;
    int64_t centimos = 0;
};

// Which declared totals disagree with the ones counted. A declared count
// that is not a number counts as 0, as the norms read it; a declared sum
// that is not an amount in cents (one too large among them) never agrees,
// an empty one declares 0.
struct tTotalesDiscrepantes {
    bool documentos = false;
    bool importe = false;
};
tTotalesDiscrepantes ComparaTotales(const tTotalesDeclarados& declarados, const tTotales& contados);

// The totals a block or the file declares, as the walk read them (the fields
// themselves, whose lines a finding takes), and whether each is there to be compared.
struct tTotalesLeidos {
    const std::string& importe;
    bool conImporte;
    const std::string& documentos;
    bool conDocumentos;
};

// What tTotalesLeidos declares.
tTotalesDeclarados DevuelveDeclarados(const tTotalesLeidos& leidos);

// Records the sum's code, then the count's, where the declared total differs
// from the counted one. The last field recorded; null when none was.
const std::string* CompruebaTotales(const tTotalesLeidos& leidos, const tTotales& contados, int32_t codigoImporte,
                                    int32_t codigoDocumentos, const tPosicionXml& posicion,
                                    tRegistroHallazgos& registro);

// A summary line: the texts, each followed by ";", then the transactions and the cents.
std::string LineaResumen(std::initializer_list<std::string_view> textos, int64_t documentos, int64_t centimos);
