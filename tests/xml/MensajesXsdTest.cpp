// The Spanish wording of schema errors, from records as libxml2 fills them
// for the pain.008 and pain.001 schemas (codes, strings and messages copied
// from real validations).
#include <string>

#include <gtest/gtest.h>
#include <libxml/xmlerror.h>

#include "engine/xml/MensajesXsd.h"

namespace {

// Prefix that libxml2 writes before each element name in a message about this schema, with the
// namespace in braces; the raw messages below are built on it.
constexpr char kEl[] = "Element '{urn:iso:std:iso:20022:tech:xsd:pain.008.001.02}";
// Namespace prefix that libxml2 puts on each expected element or type name. The expected Spanish
// texts show the name without it, as in 'CreDtTm'.
constexpr char kNs[] = "{urn:iso:std:iso:20022:tech:xsd:pain.008.001.02}";

// One case: a label for the failure trace, the record as the validator would fill it, and the text
// DevuelveMensajeXsd must return.
struct tCasoMensaje {
    const char* caso;
    // In these cases the record holds the error code, the element, the offending value, the facet
    // value (allowed list, pattern or limit), a string and a number left empty and zero, and the
    // raw message.
    tErrorEsquema error;
    std::string esperado;
};

// Raw libxml2 messages end in a newline, so each built message gets one.
std::string Mensaje(const std::string& texto) { return texto + "\n"; }

// The Spanish text for each error class is checked against a record shaped like those libxml2
// fills for the pain.008 schema.
TEST(DevuelveMensajeXsd, LasClasesFrecuentesEnEspanol)
{
    // For element-content errors the expected names are read from the parenthesised list in the
    // message, whether it holds one name or several separated by commas.
    const std::string noEsperado = Mensaje(kEl + std::string("Foo': This element is not expected. Expected is ( ") +
                                           kNs + "CreDtTm ).");
    const std::string unoDe = Mensaje(kEl + std::string("Foo': This element is not expected. Expected is one of ( ") +
                                      kNs + "Nm, " + kNs + "PstlAdr ).");
    // This error has the same code as "not expected"; only the "Missing child element(s)" wording
    // leads to the Faltan text.
    const std::string faltan = Mensaje(kEl + std::string("DrctDbtTxInf': Missing child element(s). Expected is ( ") +
                                       kNs + "DbtrAcct ).");
    // Without "Expected is" in the message, the Spanish text stops after its first clause.
    const std::string sinLista = Mensaje(kEl + std::string("Foo': This element is not expected."));
    const std::string texto =
        Mensaje(kEl + std::string("PmtTpInf': Character content other than whitespace is not allowed because the "
                                  "content type is 'element-only'."));
    // For datatype errors the type name after kNs picks the wording: ISODate, ISODateTime, the
    // amount type and BatchBookingIndicator each have their own.
    const std::string fecha = Mensaje(kEl + std::string("ReqdColltnDt': '2027-02-30' is not a valid value of the "
                                                        "atomic type '") +
                                      kNs + "ISODate'.");
    const std::string fechaHora = Mensaje(kEl + std::string("CreDtTm': '2027-01-04 09:30' is not a valid value of the "
                                                            "atomic type '") +
                                          kNs + "ISODateTime'.");
    const std::string importe = Mensaje(kEl + std::string("InstdAmt': '12,00' is not a valid value of the atomic type '") +
                                        kNs + "ActiveOrHistoricCurrencyAndAmount_SimpleType'.");
    const std::string logico = Mensaje(kEl + std::string("BtchBookg': 'si' is not a valid value of the atomic type '") +
                                       kNs + "BatchBookingIndicator'.");
    // A local type has no name in the message, so the expected text shows an empty type ''.
    const std::string otroTipo = Mensaje(kEl + std::string("X': 'v' is not a valid value of the local atomic type."));
    // The attribute name Ccy appears only in the message, while the record's element stays
    // InstdAmt.
    const std::string atributoPatron = Mensaje(kEl + std::string("InstdAmt', attribute 'Ccy': [facet 'pattern'] The "
                                                                 "value 'EU' is not accepted by the pattern '[A-Z]{3,3}'."));

    // Cases with an empty raw message are translated from the record's fields alone. "valor vacío"
    // leaves the value field empty and expects the wording without a value, even though its
    // message names '12,00'. Known patterns (BIC, IBAN, country, currency, phone) get a plain
    // description; any other pattern is quoted, and the value is kept as written, quotes and
    // braces included. For the parser's XML_ERR_ATTRIBUTE_REDEFINED the element is empty and the
    // attribute sits in the value field. For the rare kind, the leading spaces and the final
    // newline are dropped.
    const tCasoMensaje casos[] = {
        {"elemento no esperado", {XML_SCHEMAV_ELEMENT_CONTENT, "Foo", "", "", "", 0, noEsperado},
         "El elemento 'Foo' no se admite en este lugar; se esperaba 'CreDtTm'."},
        {"varios esperados", {XML_SCHEMAV_ELEMENT_CONTENT, "Foo", "", "", "", 0, unoDe},
         "El elemento 'Foo' no se admite en este lugar; se esperaba uno de: 'Nm', 'PstlAdr'."},
        {"sin esperados", {XML_SCHEMAV_ELEMENT_CONTENT, "Foo", "", "", "", 0, sinLista},
         "El elemento 'Foo' no se admite en este lugar."},
        {"falta un hijo", {XML_SCHEMAV_ELEMENT_CONTENT, "DrctDbtTxInf", "", "", "", 0, faltan},
         "Faltan elementos dentro de 'DrctDbtTxInf'; se esperaba 'DbtrAcct'."},
        {"texto donde van elementos", {XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3, "PmtTpInf", "", "", "", 0, texto},
         "El elemento 'PmtTpInf' solo admite elementos, no texto."},
        {"elementos donde va un valor", {XML_SCHEMAV_CVC_TYPE_3_1_2, "MsgId", "", "", "", 0, ""},
         "El elemento 'MsgId' solo admite un valor, no elementos."},
        {"valor vacío", {XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1, "InstdAmt", "", "", "", 0, importe},
         "El contenido de 'InstdAmt' no es un importe válido (cifras con punto decimal)."},
        {"enumeración", {XML_SCHEMAV_CVC_ENUMERATION_VALID, "PmtMtd", "XX", "'DD'", "", 0, ""},
         "El valor 'XX' de 'PmtMtd' no es uno de los admitidos: 'DD'."},
        {"enumeración de varios", {XML_SCHEMAV_CVC_ENUMERATION_VALID, "PmtMtd", "XX", "'CHK', 'TRF', 'TRA'", "", 0, ""},
         "El valor 'XX' de 'PmtMtd' no es uno de los admitidos: 'CHK', 'TRF', 'TRA'."},
        {"BIC", {XML_SCHEMAV_CVC_PATTERN_VALID, "BIC", "CAZ", "[A-Z]{6,6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3,3}){0,1}", "", 0, ""},
         "El valor 'CAZ' de 'BIC' no es válido; se admiten 11 caracteres: 6 letras, 2 letras o dígitos, 3 opcionales."},
        {"IBAN", {XML_SCHEMAV_CVC_PATTERN_VALID, "IBAN", "ES66 2085", "[A-Z]{2,2}[0-9]{2,2}[a-zA-Z0-9]{1,30}", "", 0, ""},
         "El valor 'ES66 2085' de 'IBAN' no es válido; se admiten 2 letras mayúsculas del país, 2 dígitos de control y "
         "de 1 a 30 letras o dígitos, sin espacios."},
        {"país", {XML_SCHEMAV_CVC_PATTERN_VALID, "Ctry", "es", "[A-Z]{2,2}", "", 0, ""},
         "El valor 'es' de 'Ctry' no es válido; se admiten 2 letras mayúsculas (código de país ISO 3166, como ES)."},
        {"divisa en un atributo", {XML_SCHEMAV_CVC_PATTERN_VALID, "InstdAmt", "EU", "[A-Z]{3,3}", "", 0, atributoPatron},
         "El valor 'EU' del atributo 'Ccy' de 'InstdAmt' no es válido; se admiten 3 letras mayúsculas (código de "
         "divisa ISO 4217, como EUR)."},
        {"teléfono", {XML_SCHEMAV_CVC_PATTERN_VALID, "PhneNb", "912345678", "\\+[0-9]{1,3}-[0-9()+\\-]{1,30}", "", 0, ""},
         "El valor '912345678' de 'PhneNb' no es válido; se admiten +, el prefijo del país, un guion y el número (como "
         "+34-912345678)."},
        {"patrón desconocido, tal como se escribe", {XML_SCHEMAV_CVC_PATTERN_VALID, "X", "AB\"C D\"E{x}", "[0-9]{6,6}", "", 0, ""},
         "El valor 'AB\"C D\"E{x}' de 'X' no sigue el patrón '[0-9]{6,6}'."},
        {"largo máximo", {XML_SCHEMAV_CVC_MAXLENGTH_VALID, "MsgId", "43", "35", "", 0, ""},
         "El valor de 'MsgId' tiene 43 caracteres; se admiten como máximo 35."},
        {"largo mínimo", {XML_SCHEMAV_CVC_MINLENGTH_VALID, "Nm", "0", "1", "", 0, ""},
         "El valor de 'Nm' tiene 0 caracteres; se admiten como mínimo 1."},
        {"fecha", {XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1, "ReqdColltnDt", "2027-02-30", "", "", 0, fecha},
         "El valor '2027-02-30' de 'ReqdColltnDt' no es una fecha válida (AAAA-MM-DD)."},
        {"fecha y hora", {XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1, "CreDtTm", "2027-01-04 09:30", "", "", 0, fechaHora},
         "El valor '2027-01-04 09:30' de 'CreDtTm' no es una fecha y hora válidas (AAAA-MM-DDThh:mm:ss)."},
        {"decimal", {XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1, "InstdAmt", "12,00", "", "", 0, importe},
         "El valor '12,00' de 'InstdAmt' no es un importe válido (cifras con punto decimal)."},
        {"lógico", {XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1, "BtchBookg", "si", "", "", 0, logico},
         "El valor 'si' de 'BtchBookg' no es un valor lógico válido (true o false)."},
        {"tipo sin nombre", {XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1, "X", "v", "", "", 0, otroTipo},
         "El valor 'v' de 'X' no es válido para el tipo ''."},
        {"mínimo", {XML_SCHEMAV_CVC_MININCLUSIVE_VALID, "InstdAmt", "-1", "0", "", 0, ""},
         "El valor '-1' de 'InstdAmt' es menor que el mínimo admitido (0)."},
        {"cifras", {XML_SCHEMAV_CVC_TOTALDIGITS_VALID, "CtrlSum", "12345678901234567890", "18", "", 0, ""},
         "El valor '12345678901234567890' de 'CtrlSum' tiene más cifras de las admitidas (18)."},
        {"decimales", {XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID, "InstdAmt", "1.123456", "5", "", 0, ""},
         "El valor '1.123456' de 'InstdAmt' tiene más decimales de los admitidos (5)."},
        {"falta un atributo", {XML_SCHEMAV_CVC_COMPLEX_TYPE_4, "InstdAmt", "Ccy", "", "", 0, ""},
         "Falta el atributo obligatorio 'Ccy' en 'InstdAmt'."},
        {"atributo no admitido", {XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1, "InstdAmt", "Foo", "", "", 0, ""},
         "El atributo 'Foo' no se admite en 'InstdAmt'."},
        {"atributo repetido", {XML_ERR_ATTRIBUTE_REDEFINED, "", "Ccy", "", "", 0, "Attribute Ccy redefined\n"},
         "El atributo 'Ccy' está repetido en un mismo elemento."},
        {"raíz de otro mensaje", {XML_SCHEMAV_CVC_ELT_1, "Document", "", "", "", 0, ""},
         "El elemento raíz 'Document' no está declarado en el esquema: el mensaje no es del tipo o de la versión que "
         "se verifica."},
        // A rare kind keeps the validator's words.
        {"clase poco frecuente", {XML_SCHEMAV_CVC_IDC, "X", "", "", "", 0, "  Element 'X': Duplicate key-sequence.\n"},
         "Element 'X': Duplicate key-sequence."},
    };
    // SCOPED_TRACE adds the case label to any failure, and EXPECT_EQ lets the loop go on, so one
    // run reports every mistranslated case.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(DevuelveMensajeXsd(caso.error), caso.esperado);
    }
}

} // namespace
