/*
 * Describes the pain.001.001.03 message to the shared XML verifier: its schema and its value walk.
 */
#include "engine/verif34xml/Verificacion34Xml.h"

#include "engine/verif34xml/Recorrido34Xml.h"
#include "engine/xmlcomun/VerificacionXml.h"

tRespuestaVerificacion Verificar34Xml(const tPeticionVerificacion& peticion)
{
    static constexpr tMensajeXml kPain001 = {kEsquema34Xml, CompruebaValoresXsd34, true};
    return VerificaMensajeXml(peticion, kPain001);
}
