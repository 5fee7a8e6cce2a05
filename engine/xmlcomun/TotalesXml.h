// Totals the XML verifiers count while they walk a message and compare with
// the declared ones, and the lines of their summary files.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reports/Verificador.h"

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

// A summary line: the texts, each followed by ";", then the transactions and the cents.
std::string LineaResumen(std::initializer_list<std::string_view> textos, int64_t documentos, int64_t centimos);
