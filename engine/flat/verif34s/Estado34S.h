// What the Norma 34.14 verifier remembers while it reads one file, shared by
// the driver and the field checks.
#pragma once

#include <string>

namespace verif34S {

struct tEstado34S {
    // Settings folder with the reference tables.
    std::string dirpub;
    // Processing date dd/mm/yyyy; empty switches the execution date check off.
    std::string fechaProceso;

    // From the originator header: its version whatever it is, whether it is
    // the immediate-execution one, and the originator's tax number and suffix.
    std::string version_general;
    bool ejecucionRapida = false;
    std::string IdentifOrdenanteNif;
    std::string IdentifOrdenanteSufijo;
};

} // namespace verif34S
