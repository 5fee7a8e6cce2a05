/*
 * Turns one libxml2 schema error record into a Spanish sentence. DevuelveMensajeXsd switches on
 * the record's code and hands each worded kind to a helper. The helpers take the value, pattern or
 * limit from texto1 to texto3. They use Entre to pull the attribute name, the expected elements or
 * the type name out of the English message. kPatrones and kTipos turn a known pattern or type into
 * a description of what is admitted, and an unknown one is quoted as written. Nothing is kept
 * between calls.
 */
#include "engine/xml/MensajesXsd.h"

#include <libxml/xmlerror.h>

#include "engine/checks/Cadenas.h"

namespace {

// What the patterns of the pain.008 and pain.001 schemas admit, by pattern.
struct tPatron {
    // Compared byte for byte with texto2, so an entry matches only when written exactly as the
    // record carries the pattern, backslashes included.
    std::string_view patron;
    std::string_view admite;
};
constexpr tPatron kPatrones[] = {
    {"[A-Z]{6,6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3,3}){0,1}", "11 caracteres: 6 letras, 2 letras o dígitos, 3 opcionales"},
    {"[A-Z]{2,2}[0-9]{2,2}[a-zA-Z0-9]{1,30}",
     "2 letras mayúsculas del país, 2 dígitos de control y de 1 a 30 letras o dígitos, sin espacios"},
    {"[A-Z]{2,2}", "2 letras mayúsculas (código de país ISO 3166, como ES)"},
    {"[A-Z]{3,3}", "3 letras mayúsculas (código de divisa ISO 4217, como EUR)"},
    {"[0-9]{1,15}", "de 1 a 15 dígitos"},
    {"\\+[0-9]{1,3}-[0-9()+\\-]{1,30}", "+, el prefijo del país, un guion y el número (como +34-912345678)"},
};

// What a value of a type that is not a pattern must be, by the type's local name.
struct tTipo {
    // Compared with the local name TipoDeDato gets after SinEspacioDeNombres, so "xs:date" matches
    // the entry date and "{urn:x}ISODate" matches ISODate.
    std::string_view tipo;
    std::string_view debeSer;
};
constexpr tTipo kTipos[] = {
    {"ISODate", "una fecha válida (AAAA-MM-DD)"},
    {"date", "una fecha válida (AAAA-MM-DD)"},
    {"ISODateTime", "una fecha y hora válidas (AAAA-MM-DDThh:mm:ss)"},
    {"dateTime", "una fecha y hora válidas (AAAA-MM-DDThh:mm:ss)"},
    {"ActiveOrHistoricCurrencyAndAmount_SimpleType", "un importe válido (cifras con punto decimal)"},
    {"DecimalNumber", "un número decimal válido (cifras con punto decimal)"},
    {"PercentageRate", "un número decimal válido (cifras con punto decimal)"},
    {"decimal", "un número decimal válido (cifras con punto decimal)"},
    {"TrueFalseIndicator", "un valor lógico válido (true o false)"},
    {"BatchBookingIndicator", "un valor lógico válido (true o false)"},
    {"boolean", "un valor lógico válido (true o false)"},
};

// Appended in place: GCC 12 takes "'" + std::string for an overlapping copy (-Wrestrict).
std::string Entrecomillado(std::string_view texto)
{
    std::string entrecomillado;
    entrecomillado.reserve(texto.size() + 2);
    entrecomillado.append(1, '\'').append(texto).append(1, '\'');
    return entrecomillado;
}

// A name without the namespace libxml2 writes before it ("{urn:...}Name") or
// the prefix of a built-in type ("xs:date").
std::string_view SinEspacioDeNombres(std::string_view nombre)
{
    // rfind takes the last "}", so "{urn:x}MsgId" gives "MsgId"; of the prefixed forms only "xs:"
    // is removed, and any other prefix stays.
    if (const std::size_t llave = nombre.rfind('}'); llave != std::string_view::npos) return nombre.substr(llave + 1);
    if (nombre.starts_with("xs:")) return nombre.substr(3);
    return nombre;
}

// The text between `antes` and the next `despues` in the message; empty when absent.
std::string_view Entre(std::string_view mensaje, std::string_view antes, std::string_view despues)
{
    const std::size_t inicio = mensaje.find(antes);
    if (inicio == std::string_view::npos) return {};
    const std::string_view resto = mensaje.substr(inicio + antes.size());
    // Only the first occurrence of antes counts; when despues never follows it, find gives npos
    // and the whole rest of the message comes back rather than an empty view.
    return resto.substr(0, resto.find(despues));
}

// The attribute the message is about: "Element 'X', attribute 'A': ...".
std::string_view Atributo(const tErrorEsquema& e) { return Entre(e.mensaje, "', attribute '", "'"); }

// "de 'MsgId'", or "del atributo 'Ccy' de 'InstdAmt'".
std::string DeSujeto(const tErrorEsquema& e)
{
    const std::string elemento = Entrecomillado(e.elemento);
    const std::string_view atributo = Atributo(e);
    return atributo.empty() ? "de " + elemento : "del atributo " + Entrecomillado(atributo) + " de " + elemento;
}

// "El valor 'X' de 'MsgId'", or "El contenido de 'MsgId'" when the record gives no value.
std::string ElValor(const tErrorEsquema& e, std::string_view valor)
{
    return (valor.empty() ? "El contenido " : "El valor " + Entrecomillado(valor) + " ") + DeSujeto(e);
}

// The elements the validator expected: "'A'" or "uno de: 'A', 'B'"; empty when it names none.
std::string Esperados(std::string_view mensaje)
{
    // "Expected is ( " is not part of "Expected is one of ( ", so the marker found tells the two
    // forms apart: "Expected is one of ( {urn:x}A, {urn:x}B )" yields the list "{urn:x}A,
    // {urn:x}B".
    const bool varios = mensaje.find("Expected is one of ( ") != std::string_view::npos;
    const std::string_view lista =
        varios ? Entre(mensaje, "Expected is one of ( ", " )") : Entre(mensaje, "Expected is ( ", " )");
    std::string texto;
    // Splits at each ", "; the last piece has no comma, so coma is npos, substr takes the rest and
    // the loop ends on an empty view. A piece that RecortaBlancos leaves empty adds nothing.
    for (std::string_view resto = lista; !resto.empty();) {
        const std::size_t coma = resto.find(", ");
        const std::string_view nombre = resto.substr(0, coma);
        if (!RecortaBlancos(nombre).empty())
            texto += (texto.empty() ? "" : ", ") + Entrecomillado(SinEspacioDeNombres(RecortaBlancos(nombre)));
        resto = coma == std::string_view::npos ? std::string_view() : resto.substr(coma + 2);
    }
    // The trace above gives "uno de: 'A', 'B'"; the single form gives just "'A'", and an empty
    // list stays empty.
    return varios && !texto.empty() ? "uno de: " + texto : texto;
}

// Closes the sentence with a period, or with "; se esperaba" and the expected elements when the
// message names any.
std::string ConEsperados(std::string frase, std::string_view mensaje)
{
    const std::string esperados = Esperados(mensaje);
    return frase + (esperados.empty() ? "." : "; se esperaba " + esperados + ".");
}

// Only two English wordings get a Spanish sentence, found by their phrase; any other message under
// this code keeps its trimmed English text.
std::string ContenidoDeElemento(const tErrorEsquema& e)
{
    const std::string elemento = Entrecomillado(e.elemento);
    if (e.mensaje.find("Missing child element") != std::string_view::npos)
        return ConEsperados("Faltan elementos dentro de " + elemento, e.mensaje);
    if (e.mensaje.find("This element is not expected") != std::string_view::npos)
        return ConEsperados("El elemento " + elemento + " no se admite en este lugar", e.mensaje);
    return std::string(RecortaBlancos(e.mensaje));
}

// texto1 is the value and texto2 the pattern: for a Ctry value 'es' under "[A-Z]{2,2}" this gives
// "El valor 'es' de 'Ctry' no es válido; se admiten 2 letras mayúsculas (código de país ISO 3166,
// como ES)."
std::string Patron(const tErrorEsquema& e)
{
    for (const tPatron& patron : kPatrones)
        if (patron.patron == e.texto2)
            return ElValor(e, e.texto1) + " no es válido; se admiten " + std::string(patron.admite) + ".";
    return ElValor(e, e.texto1) + " no sigue el patrón " + Entrecomillado(e.texto2) + ".";
}

// For an element the record holds the value's length and the limit; for an
// attribute, the value first.
std::string Longitud(const tErrorEsquema& e, std::string_view limite)
{
    // The attribute case is known only from the message. For an element with texto1 "40" and
    // texto2 "35", "como máximo" reads "El valor de 'MsgId' tiene 40 caracteres; se admiten como
    // máximo 35.", and the value is not quoted, since texto1 holds a length.
    const bool deAtributo = !Atributo(e).empty();
    const std::string_view largo = deAtributo ? e.texto2 : e.texto1;
    const std::string_view admitido = deAtributo ? e.texto3 : e.texto2;
    const std::string sujeto = deAtributo ? ElValor(e, e.texto1) : "El valor " + DeSujeto(e);
    return sujeto + " tiene " + std::string(largo) + " caracteres; se admiten " + std::string(limite) + " " +
           std::string(admitido) + ".";
}

std::string TipoDeDato(const tErrorEsquema& e)
{
    // rfind takes the last "type '" in the message, so that text earlier on is passed over. With
    // none, the name stays empty and is quoted as '' in the fallback sentence.
    const std::size_t tipo = e.mensaje.rfind("type '");
    const std::string_view nombre =
        tipo == std::string_view::npos ? std::string_view() : Entre(e.mensaje.substr(tipo), "type '", "'");
    for (const tTipo& conocido : kTipos)
        if (conocido.tipo == SinEspacioDeNombres(nombre))
            return ElValor(e, e.texto1) + " no es " + std::string(conocido.debeSer) + ".";
    return ElValor(e, e.texto1) + " no es válido para el tipo " + Entrecomillado(SinEspacioDeNombres(nombre)) + ".";
}

std::string Limite(const tErrorEsquema& e, std::string_view comparacion)
{
    // texto1 is the value and texto2 the bound or digit count: "El valor '0' de 'InstdAmt' es
    // menor que el mínimo admitido (0.01)."
    return ElValor(e, e.texto1) + " " + std::string(comparacion) + " (" + std::string(e.texto2) + ").";
}

} // namespace

// The cases read the record's strings differently: the enumeration case takes texto2 as the
// admitted values, the required-attribute case takes texto1 as the attribute's name. A code with
// no case gets the trimmed English text.
std::string DevuelveMensajeXsd(const tErrorEsquema& e)
{
    const std::string elemento = Entrecomillado(e.elemento);
    switch (e.codigo) {
    case XML_SCHEMAV_ELEMENT_CONTENT: return ContenidoDeElemento(e);
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3: return "El elemento " + elemento + " solo admite elementos, no texto.";
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_2:
    case XML_SCHEMAV_CVC_TYPE_3_1_2: return "El elemento " + elemento + " solo admite un valor, no elementos.";
    case XML_SCHEMAV_CVC_ENUMERATION_VALID:
        return ElValor(e, e.texto1) + " no es uno de los admitidos: " + std::string(e.texto2) + ".";
    case XML_SCHEMAV_CVC_PATTERN_VALID: return Patron(e);
    case XML_SCHEMAV_CVC_LENGTH_VALID: return Longitud(e, "exactamente");
    case XML_SCHEMAV_CVC_MINLENGTH_VALID: return Longitud(e, "como mínimo");
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID: return Longitud(e, "como máximo");
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1: return TipoDeDato(e);
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID: return Limite(e, "es menor que el mínimo admitido");
    case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID: return Limite(e, "es mayor que el máximo admitido");
    case XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID: return Limite(e, "debe ser mayor que el límite");
    case XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID: return Limite(e, "debe ser menor que el límite");
    case XML_SCHEMAV_CVC_TOTALDIGITS_VALID: return Limite(e, "tiene más cifras de las admitidas");
    case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID: return Limite(e, "tiene más decimales de los admitidos");
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_4:
        return "Falta el atributo obligatorio " + Entrecomillado(e.texto1) + " en " + elemento + ".";
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2:
        // The name comes from texto1 when the record has one, else from the message's "attribute
        // '...'" part.
        return "El atributo " + Entrecomillado(e.texto1.empty() ? Atributo(e) : e.texto1) + " no se admite en " +
               elemento + ".";
    case XML_ERR_ATTRIBUTE_REDEFINED:
        return "El atributo " + Entrecomillado(e.texto1) + " está repetido en " +
               (e.elemento.empty() ? std::string("un mismo elemento") : elemento) + ".";
    case XML_SCHEMAV_CVC_ELT_1:
        return "El elemento raíz " + elemento +
               " no está declarado en el esquema: el mensaje no es del tipo o de la versión que se verifica.";
    default: return std::string(RecortaBlancos(e.mensaje));
    }
}
