/*
 * Creates an empty pain.008.001.02 document, or loads one from a file, through VistaXml with this
 * message's TargetNamespace.
 */
#include "engine/xml/pain008/pain00800102.h"

namespace pain00800102 {

IXMLDocumento19 NewDocument()
{
    return VistaXml::NuevoDocumento(TargetNamespace).Como<IXMLDocumento19>();
}

bool LoadDocument(const std::string& FileName, IXMLDocumento19& Documento, std::string& Error)
{
    return VistaXml::CargaDocumento(FileName, TargetNamespace, Documento, Error);
}

} // namespace pain00800102
