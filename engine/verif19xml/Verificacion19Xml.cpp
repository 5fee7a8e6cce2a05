#include "engine/verif19xml/Verificacion19Xml.h"

#include <exception>

#include "engine/checks/Cadenas.h"
#include "engine/reports/HallazgosXsd.h"
#include "engine/verif19xml/Recorrido19Xml.h"
#include "engine/xml/XmlValidatorUnit.h"
#include "engine/xml/pain008/pain00800102.h"

bool VerificaEstructura19(const std::string& afichero, std::vector<std::string>& alistaErrores, bool& ErrorEstructura,
                          std::vector<std::string>& ListaErroresXSD, const std::string& dirpub)
{
    ErrorEstructura = false;
    bool legible = false;
    // A bad declaration is reported by the walk; such a file is not validated.
    if (!CompruebaDeclaracionXml(afichero, legible)) return false;
    try {
        TXmlValidator validador;
        const bool valido = validador.ValidateXml(afichero, dirpub + kEsquema19Xml, ListaErroresXSD);
        const std::string resultado = validador.GetValidationResult();
        if (!valido && RecortaBlancos(resultado).empty()) ErrorEstructura = true;
        else alistaErrores.push_back(resultado);
        return valido;
    } catch (const std::exception&) {
        return false;
    }
}

bool Verifica19SepaXML(const std::string& aFicheroRemesa, const std::string& aFicheroInf, const std::string& FicheroLog,
                       tListaAvisos& ListaDeAvisos, const std::string& dirpub, bool omitirErroresDeTotales,
                       int64_t& totalDocumentosPorFichero, int64_t& totalImportePorFichero)
{
    std::vector<std::string> listaErrores;
    std::vector<std::string> ListaErroresXSD;
    bool DesEstructurado = false;
    bool resultadoValidacion = true;
    const bool resultadoXSD =
        VerificaEstructura19(aFicheroRemesa, listaErrores, DesEstructurado, ListaErroresXSD, dirpub);
    // Every file that is a document gets its value checks, valid or not.
    if (resultadoXSD || !DesEstructurado)
        resultadoValidacion =
            CompruebaValoresXsd19(aFicheroRemesa, aFicheroInf, ListaDeAvisos, dirpub, omitirErroresDeTotales,
                                  totalDocumentosPorFichero, totalImportePorFichero, DesEstructurado) == 0;
    escribeResumenVerificacion(ListaErroresXSD, aFicheroRemesa, ListaDeAvisos);
    EscribeErroresXsd(ListaDeAvisos, FicheroLog);
    return resultadoXSD && resultadoValidacion;
}
