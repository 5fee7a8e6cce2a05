/*
 * Runs the shared XML verifier with the direct-debit schema and its value walk,
 * CompruebaValoresXsd19.
 */
#include "engine/verif19xml/Verificacion19Xml.h"

#include "engine/verif19xml/Recorrido19Xml.h"
#include "engine/xmlcomun/VerificacionXml.h"

tRespuestaVerificacion Verifica19SepaXML(const tPeticionVerificacion& peticion)
{
    static constexpr tMensajeXml kPain008 = {kEsquema19Xml, CompruebaValoresXsd19};
    return VerificaMensajeXml(peticion, kPain008);
}
