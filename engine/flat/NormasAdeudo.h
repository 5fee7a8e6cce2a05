// The direct-debit norm codes of the flat presentations, kept in one place:
// the Norma 19.14 verifier derives them from the presenter header and the
// flat reports tell a direct-debit summary from a transfer one by them.
#pragma once

#include <string_view>

inline bool EsNormaPresentacion(std::string_view norma)
{
    return norma == "19SP" || norma == "19BP" || norma == "19CP";
}

inline bool EsNormaAnulacion(std::string_view norma)
{
    return norma == "19SA" || norma == "19BA" || norma == "19CA";
}

inline bool EsNormaAdeudo(std::string_view norma) { return EsNormaPresentacion(norma) || EsNormaAnulacion(norma); }
