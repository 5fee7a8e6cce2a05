#include "engine/verif34xml/Verificacion34Xml.h"

#include "engine/reports/HallazgosXsd.h"
#include "engine/verif34xml/Recorrido34Xml.h"
#include "engine/xml/FasesXml.h"
#include "engine/xml/pain001/pain00100103.h"

bool VerificaEstructura34(const std::string& afichero, std::vector<std::string>& alist, bool& ErrorEstructura,
                          std::vector<std::string>& ListaErroresXSD, const std::string& dirpub)
{
    ErrorEstructura = false;
    bool legible = false;
    if (!CompruebaDeclaracionXml(afichero, legible)) return true;
    return ValidaContraEsquema(afichero, dirpub + "pain.001.001.03.xsd", alist, ErrorEstructura, ListaErroresXSD);
}

bool Verificar34Xml(const std::string& FicheroXml, const std::string& FicheroDat, const std::string& Ficherolog,
                    tListaAvisos& ListaDeAvisos, const std::string& dirpub, bool omitirErroresDeTotales,
                    int64_t& totalDocumentosPorFichero, int64_t& totalImportePorFichero)
{
    return VerificaPorFases({VerificaEstructura34, CompruebaValoresXsd34, pain00100103::TargetNamespace}, FicheroXml,
                            FicheroDat, Ficherolog, ListaDeAvisos, dirpub, omitirErroresDeTotales,
                            totalDocumentosPorFichero, totalImportePorFichero);
}
