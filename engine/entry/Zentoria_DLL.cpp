#include "engine/entry/Zentoria_DLL.h"

#include "engine/entry/ContextoEjecucion.h"

bool ProcesaFichero(const std::string& Fichero, const std::string& NombreFichero, const std::string& Norma,
                    const std::string& rutaPub, const std::string& DirSalidaPlano, const std::string& tamanoPartix,
                    const std::string& documentosPartix)
{
    (void)Fichero; (void)NombreFichero; (void)Norma; (void)rutaPub; (void)DirSalidaPlano; (void)tamanoPartix;
    (void)documentosPartix;
    ReiniciaContexto();
    return false;
}
