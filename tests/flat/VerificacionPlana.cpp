#include "tests/flat/VerificacionPlana.h"

#include "engine/entry/ContextoEjecucion.h"
#include "engine/flat/verif19S.h"
#include "engine/flat/verif34S.h"

void ConVerificadorPlano::SetUp()
{
    ConCarpetaTemporal::SetUp();
    ReiniciaContexto();
    PreparaCarpetaPub(Carpeta());
    EscribeEncuesta(Encuesta());
}

int32_t ConVerificadorPlano::Verifica(const std::string& contenido)
{
    EscribeFichero(Remesa(), contenido);
    return VerificaEn(Remesa());
}

int32_t ConVerificadorPlano::VerificaEn(const std::string& ruta)
{
    return verificador_(ruta, Encuesta(), Carpeta(), Carpeta(), Carpeta(), Carpeta(), remesa_, false, Carpeta());
}

std::vector<std::string> ConVerificadorPlano::LineasResumen() const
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

ConVerificador19S::ConVerificador19S()
    : ConVerificadorPlano(VerificarNormaE19S, "EncuestaZentoria19S.ini", "remesa.c19")
{
}

ConVerificador34S::ConVerificador34S()
    : ConVerificadorPlano(VerificarNormaE34S, "EncuestaZentoria34S.ini", "remesa.c34")
{
}
