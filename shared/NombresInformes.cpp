#include "shared/NombresInformes.h"

tNombresDerivados DevuelveNombresDerivados(const std::string& Fichero)
{
    const auto con = [&](std::string_view sufijo) { return Fichero + std::string(sufijo); };
    return {con(kSufijoResumen), con(kSufijoHallazgos), con(kSufijoAjuste), con(kSufijoFiltrado), Fichero + "_Copia"};
}
