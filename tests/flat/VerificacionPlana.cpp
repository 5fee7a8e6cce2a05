/*
 * Implements the shared flat-file fixture. The 19.14 and 34.14 fixtures differ only in the
 * verifier, settings file and remittance name they pass to the base constructor, and they reuse
 * its SetUp, its verification and its summary reading. SetUp prepares a fresh folder with its
 * settings file, and every later verification depends on it.
 */
#include "tests/flat/VerificacionPlana.h"

#include "engine/flat/verif19s/verif19S.h"
#include "engine/flat/verif34s/verif34S.h"
#include "engine/reports/Catalogo.h"
#include "shared/Llamada.h"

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
    return VerificaFichero(Remesa(), remesa_);
}

int32_t ConVerificadorPlano::VerificaFichero(const std::string& fichero, const std::string& nombre)
{
    // The verifier's warnings go into this local list and are discarded with it. The tests read
    // the findings from the detailed report instead.
    tListaAvisos avisos;
    return verificador_({.Fichero = fichero,
                         .NombreFichero = nombre,
                         .rutaPub = Carpeta(),
                         .fechaProceso = fechaProceso_,
                         .ListaDeAvisos = avisos})
        .codigo;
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
    : ConVerificadorPlano(VerificarNormaE19S, kCatalogo19S, "remesa.c19")
{
}

ConVerificador34S::ConVerificador34S()
    : ConVerificadorPlano(VerificarNormaE34S, kCatalogo34S, "remesa.c34")
{
}
