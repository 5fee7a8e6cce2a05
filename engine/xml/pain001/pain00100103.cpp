/*
 * Creates an empty pain.001.001.03 document, or loads one from a file, through VistaXml with this
 * message's TargetNamespace.
 */
#include "engine/xml/pain001/pain00100103.h"

namespace pain00100103 {

IXMLDocumento34 NewDocument()
{
    return VistaXml::NuevoDocumento(TargetNamespace).Como<IXMLDocumento34>();
}

bool LoadDocument(const std::string& FileName, IXMLDocumento34& Documento, std::string& Error)
{
    return VistaXml::CargaDocumento(FileName, TargetNamespace, Documento, Error);
}

} // namespace pain00100103
