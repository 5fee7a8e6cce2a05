#include "engine/verif19xml/Verificacion19Xml.h"

#include "engine/reports/HallazgosXsd.h"
#include "engine/verif19xml/Recorrido19Xml.h"
#include "engine/xml/FasesXml.h"
#include "engine/xml/pain008/pain00800102.h"

bool VerificaEstructura19(const std::string& afichero, std::vector<std::string>& alistaErrores, bool& ErrorEstructura,
                          std::vector<std::string>& ListaErroresXSD, const std::string& dirpub)
{
    ErrorEstructura = false;
    bool legible = false;
    // A bad declaration is reported by the walk; such a file is not validated.
    if (!CompruebaDeclaracionXml(afichero, legible)) return false;
    return ValidaContraEsquema(afichero, dirpub + "pain.008.001.02.xsd", alistaErrores, ErrorEstructura,
                               ListaErroresXSD);
}

bool Verifica19SepaXML(const std::string& aFicheroRemesa, const std::string& aFicheroInf, const std::string& FicheroLog,
                       tListaAvisos& ListaDeAvisos, const std::string& dirpub, bool omitirErroresDeTotales,
                       int64_t& totalDocumentosPorFichero, int64_t& totalImportePorFichero)
{
    return VerificaPorFases({VerificaEstructura19, CompruebaValoresXsd19, pain00800102::TargetNamespace},
                            aFicheroRemesa, aFicheroInf, FicheroLog, ListaDeAvisos, dirpub, omitirErroresDeTotales,
                            totalDocumentosPorFichero, totalImportePorFichero);
}
