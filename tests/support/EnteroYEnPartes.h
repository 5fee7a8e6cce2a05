// One XML remittance verified whole and in parts, as the entry point would
// verify it below and above the split threshold, to compare the two
// judgements. Shared by the tests and the differential fuzz target.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

// What a verification concluded: the verdict and the codes of its findings.
struct tDictamen {
    bool correcta = false;
    std::set<std::string> codigos;
    bool operator==(const tDictamen&) const = default;
};

// "CORRECTA" or "ERRÓNEA" followed by the codes, for messages.
std::string DescribeDictamen(const tDictamen& dictamen);

struct tEnteroYEnPartes {
    tDictamen entero;
    tDictamen enPartes;
};

// Filters `contenido` as the engine filters an XML file of norm "U19" or
// "U34" (settings folder `rutaPub`), then verifies it whole and in parts of
// at most `documentosPartix` transactions, each in a folder of its own inside
// `carpeta`, which is left empty.
tEnteroYEnPartes VerificaEnteroYEnPartes(const std::filesystem::path& carpeta, const std::string& contenido,
                                         std::string_view norma, const std::string& rutaPub,
                                         int32_t documentosPartix);
