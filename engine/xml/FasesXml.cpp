/*
 * Runs an XML file through a schema phase, a value phase and an output phase, and provides the
 * schema validator as a ready-made schema phase. The DesEstructurado flag from the schema phase
 * decides whether the value walk runs. The summary and the findings file are written after both
 * phases, whatever they returned.
 */
#include "engine/xml/FasesXml.h"

#include <exception>

#include "engine/checks/Cadenas.h"
#include "engine/reports/HallazgosXsd.h"
#include "engine/xml/XmlValidatorUnit.h"

bool VerificaPorFases(const tFasesXml& fases, const std::string& FicheroXml, const std::string& FicheroDat,
                      const std::string& FicheroLog, tListaAvisos& ListaDeAvisos, const std::string& dirpub,
                      bool omitirErroresDeTotales, int64_t& totalDocumentosPorFichero,
                      int64_t& totalImportePorFichero)
{
    std::vector<std::string> listaErrores;
    std::vector<std::string> ListaErroresXSD;
    bool DesEstructurado = false;
    bool resultadoValidacion = true;
    const bool resultadoXSD = fases.estructura(FicheroXml, listaErrores, DesEstructurado, ListaErroresXSD, dirpub);
    // Every file that is a document gets its value checks, valid or not.
    if (resultadoXSD || !DesEstructurado)
        resultadoValidacion = fases.valores(FicheroXml, FicheroDat, ListaDeAvisos, dirpub, omitirErroresDeTotales,
                                            totalDocumentosPorFichero, totalImportePorFichero, DesEstructurado) == 0;
    // Schema errors are turned into findings only after the walk has recorded its own, so they
    // follow them in the list.
    escribeResumenVerificacion(ListaErroresXSD, FicheroXml, fases.espacioNombres, ListaDeAvisos);
    EscribeErroresXsd(ListaDeAvisos, FicheroLog);
    // A skipped walk leaves resultadoValidacion true, but resultadoXSD is already false then, so
    // the result is still false.
    return resultadoXSD && resultadoValidacion;
}

bool ValidaContraEsquema(const std::string& afichero, const std::string& esquema, std::vector<std::string>& alista,
                         bool& ErrorEstructura, std::vector<std::string>& ListaErroresXSD)
{
    ErrorEstructura = false;
    try {
        TXmlValidator validador;
        const bool valido = validador.ValidateXml(afichero, esquema, ListaErroresXSD);
        const std::string resultado = validador.GetValidationResult();
        // A failure with blank result text means the file could not be validated at all; any other
        // result text goes to alista, including that of a success.
        if (!valido && RecortaBlancos(resultado).empty()) ErrorEstructura = true;
        else alista.push_back(resultado);
        return valido;
    } catch (const std::exception&) {
        // ErrorEstructura stays false here, so a throwing validator still lets the value walk run.
        return false;
    }
}
