#include "engine/verif19xml/Verificacion19Xml.h"

#include "engine/verif19xml/Recorrido19Xml.h"
#include "engine/xml/pain008/pain00800102.h"
#include "engine/xmlcomun/VerificacionXml.h"

tRespuestaVerificacion Verifica19SepaXML(const tPeticionVerificacion& peticion)
{
    static constexpr tMensajeXml kPain008 = {"pain.008.001.02.xsd", pain00800102::TargetNamespace,
                                             CompruebaValoresXsd19};
    return VerificaMensajeXml(peticion, kPain008);
}
