/*
 * Implements the Norma 19.14 fixture. SetUp prepares a fresh temporary folder with its settings
 * file before any run. Verifica writes the text at the remittance path and returns the 19.14
 * verifier's result code. LineasResumen reads back the summary that the verifier leaves beside the
 * remittance.
 */
#include "tests/flat/Verificacion19S.h"

#include "engine/flat/verif19s/verif19S.h"
#include "shared/Llamada.h"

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
    return VerificaFichero(Remesa(), "remesa.c19");
}

int32_t ConVerificador19S::VerificaFichero(const std::string& fichero, const std::string& nombre)
{
    tListaAvisos avisos;
    return VerificarNormaE19S({.Fichero = fichero,
                               .NombreFichero = nombre,
                               .rutaPub = Carpeta(),
                               .fechaProceso = fechaProceso_,
                               .ListaDeAvisos = avisos})
        .codigo;
}

std::vector<std::string> ConVerificador19S::LineasResumen() const
{
    std::vector<std::string> lineas;
    const std::string texto = LeeFichero(Resumen());
    for (std::size_t inicio = 0; inicio < texto.size();) {
        // The text is split only on CR LF. A lone LF stays inside its line, a last line without CR
        // LF is kept whole, and text ending in CR LF gives no empty last line.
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
