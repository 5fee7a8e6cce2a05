// Totals the XML verifiers count while they walk a message and compare with
// the declared ones, and the lines of their summary files.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct tTotales {
    int64_t documentos = 0;
    int64_t centimos = 0;
};

// A summary line: the texts, each followed by ";", then the transactions and the cents.
std::string LineaResumen(std::initializer_list<std::string_view> textos, int64_t documentos, int64_t centimos);
