// What the Norma 19.14 verifier remembers while it reads one file, shared by
// the driver and the field checks.
#pragma once

#include <cstdint>
#include <string>

#include "engine/flat/NormasAdeudo.h"

namespace verif19S {

struct tEstado19S {
    // Settings folder with the reference tables.
    std::string dirpub;
    // Processing date dd/mm/yyyy; empty switches the collection date check off.
    std::string fechaProceso;
    // Whether the severity file reports 561 and 565; both steer other checks.
    bool informa561 = false;
    bool informa565 = false;

    // From the presenter header.
    std::string ModeloPre;
    std::string norma;
    std::string Version;
    std::string version_general;

    // From the last creditor header.
    std::string identif_acreedor;
    std::string fecha_cobro_acre;

    // From the last debit (003), for its optional records.
    std::string Refadeudo;
    std::string RefMandato;
    std::string tipoadeudo;
    int64_t lineaParaErrorDeRegistroDeMandato = 0;
};

} // namespace verif19S
