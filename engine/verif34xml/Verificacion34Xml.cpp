#include "engine/verif34xml/Verificacion34Xml.h"

#include "engine/verif34xml/Recorrido34Xml.h"
#include "engine/xml/pain001/pain00100103.h"
#include "engine/xmlcomun/VerificacionXml.h"

tRespuestaVerificacion Verificar34Xml(const tPeticionVerificacion& peticion)
{
    static constexpr tMensajeXml kPain001 = {"pain.001.001.03.xsd", pain00100103::TargetNamespace,
                                             CompruebaValoresXsd34, true};
    return VerificaMensajeXml(peticion, kPain001);
}
