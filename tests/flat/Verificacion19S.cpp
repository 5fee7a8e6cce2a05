#include "tests/flat/Verificacion19S.h"

#include "engine/entry/ContextoEjecucion.h"
#include "engine/flat/verif19S.h"

void ConVerificador19S::SetUp()
{
    ConCarpetaTemporal::SetUp();
    ReiniciaContexto();
    PreparaCarpetaPub(Carpeta());
    EscribeEncuesta(Encuesta());
}

int32_t ConVerificador19S::Verifica(const std::string& contenido)
{
    EscribeFichero(Remesa(), contenido);
    return VerificarNormaE19S(Remesa(), Encuesta(), Carpeta(), Carpeta(), Carpeta(), Carpeta(), "remesa.c19", false,
                              Carpeta());
}

std::vector<std::string> ConVerificador19S::LineasResumen() const
{
    std::vector<std::string> lineas;
    const std::string texto = LeeFichero(Resumen());
    for (std::size_t inicio = 0; inicio < texto.size();) {
        const std::size_t fin = texto.find("\r\n", inicio);
        if (fin == std::string::npos) {
            lineas.push_back(texto.substr(inicio));
            break;
        }
        lineas.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 2;
    }
    return lineas;
}
