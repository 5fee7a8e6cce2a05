/*
 * Tests TXmlValidator against the pain.008 and pain.001 schemas: each case writes a remittance
 * into a temporary folder, validates it, and checks both the lines handed back and the result the
 * validator keeps. A schema violation gives one line made of three messages: "ERROR :" plus the
 * offending element's text, "Posición en fichero: " plus its node path, and the reason. Joined,
 * the three messages equal the line. A file that cannot be read or parsed, or a schema that cannot
 * be loaded, gives a single "ERROR : " line and no kept result. Further tests cover recompiling a
 * schema changed on disk, tCargaSoloDeCarpeta (which limits what a schema may include or import to
 * its own folder, per thread and per scope), and ProcessParseError2 fed with errors built by hand.
 */
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/xml/LecturaXml.h"
#include "engine/xml/XmlValidatorUnit.h"
#include "tests/support/Ficheros.h"
#include "tests/xml/Cambia.h"
#include "tests/fixtures/ConstructorPain.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Each schema's target namespace is the constant with the same version below; RutaNodo puts these
// namespaces into the expected paths.
const std::string kXsd008 = kCarpetaPub + "pain.008.001.02.xsd";
const std::string kXsd001 = kCarpetaPub + "pain.001.001.03.xsd";
constexpr char kNs008[] = "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02";
constexpr char kNs001[] = "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03";

// The node path as the findings parser reads it: the root step, then one
// step with its position per element.
std::string RutaNodo(const std::string& espacio, std::initializer_list<std::pair<const char*, int>> pasos)
{
    // Each step matches by local name and namespace URI, so the path does not depend on the prefix
    // the file uses.
    const auto paso = [&](const std::string& nombre) {
        return "/*[local-name()=\"" + nombre + "\" and namespace-uri()=\"" + espacio + "\"]";
    };
    std::string ruta = paso("Document");
    // Only the steps after the root carry a position. For example, {{"GrpHdr", 1}} yields the root
    // step followed by the GrpHdr step and "[1]".
    for (const auto& [nombre, posicion] : pasos) ruta += paso(nombre) + "[" + std::to_string(posicion) + "]";
    return ruta;
}

// The pattern n times, each "%" replaced by the repetition's number.
std::string Repetido(const std::string& patron, int veces)
{
    // Example: Repetido("a%=\"1\" ", 2) gives `a0="1" a1="1" `, so every repetition is a distinct
    // attribute name and never a duplicate one.
    std::string texto;
    for (int i = 0; i < veces; ++i)
        for (char c : patron) texto += c == '%' ? std::to_string(i) : std::string(1, c);
    return texto;
}

std::size_t Apariciones(const std::string& texto, const std::string& buscado)
{
    std::size_t veces = 0;
    // The search resumes one character after each hit, so overlapping occurrences are counted too.
    for (auto donde = texto.find(buscado); donde != std::string::npos; donde = texto.find(buscado, donde + 1)) ++veces;
    return veces;
}

// Holds everything the validator reports for one run, so tests can check it after the validator is
// gone.
struct tValidacion {
    bool valido = false;
    tListaCadenas lineas;
    bool hayResultado = false;
    tListaCadenas mensajes;
    std::string resultado;
};

class ValidacionXsd : public ConCarpetaTemporal {
protected:
    // Every call overwrites the same remesa.xml, so calls made in a loop never see an earlier
    // row's file.
    tValidacion Valida(const std::string& contenido, const std::vector<std::string>& esquemas)
    {
        EscribeFichero(Ruta("remesa.xml"), contenido);
        return ValidaFichero(Ruta("remesa.xml"), esquemas);
    }

    static tValidacion ValidaFichero(const std::string& fichero, const std::vector<std::string>& esquemas)
    {
        // A fresh validator per call, so no kept result leaks from one case into the next.
        TXmlValidator validador;
        tValidacion v;
        v.valido = validador.ValidateXml(fichero, esquemas, v.lineas);
        v.hayResultado = validador.HaveValidationResult();
        v.resultado = validador.ValidationResult();
        // The message list is read only when a result exists; otherwise it stays empty.
        if (v.hayResultado) v.mensajes = validador.ValidationResultStrings();
        return v;
    }
};

TEST_F(ValidacionXsd, UnFicheroValidoNoDejaNingunaLinea)
{
    const struct {
        std::string contenido;
        std::vector<std::string> esquemas;
    } casos[] = {
        {Pain008(2, 3), {kXsd008}},
        {Pain001(2, 3), {kXsd001}},
        // With both schemas, the root's namespace picks the one to use.
        {Pain008(1, 1), {kXsd001, kXsd008}},
        {Pain001(1, 1), {kXsd008, kXsd001}},
    };
    // In the last two rows the wanted schema comes second in the list, so the match has to come
    // from the root's namespace and not from the order.
    for (const auto& caso : casos) {
        const tValidacion v = Valida(caso.contenido, caso.esquemas);
        EXPECT_TRUE(v.valido);
        // The streamed message is only evaluated when the check fails, that is when lines is
        // non-empty, so front() is valid then.
        EXPECT_TRUE(v.lineas.empty()) << v.lineas.front();
        EXPECT_FALSE(v.hayResultado);
        EXPECT_EQ(v.resultado, "");
    }
}

TEST_F(ValidacionXsd, CadaViolacionEsUnaLineaConSuRutaYSuMotivo)
{
    // Built with 2 and 3, the fixture's paths reach PmtInf[2] and DrctDbtTxInf[3], which the rows
    // below point at.
    const std::string pain008 = Pain008(2, 3);
    const struct {
        const char* caso;
        std::string contenido;
        std::string esquema;
        std::string ruta;
        std::string fuente; // the offending element's own text
        std::string motivo;
    } casos[] = {
        {"falta un elemento obligatorio", Cambia(pain008, "<MsgId>MSG-0001</MsgId>\n", ""), kXsd008,
         RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"GrpHdr", 1}, {"CreDtTm", 1}}), "2024-03-01T10:00:00",
         "El elemento 'CreDtTm' no se admite en este lugar; se esperaba 'MsgId'."},
        {"faltan los últimos hijos",
         Cambia(pain008,
                "<DbtrAcct>\n<Id>\n<IBAN>ES7620770024003102575766</IBAN>\n</Id>\n</DbtrAcct>\n"
                "<RmtInf>\n<Ustrd>RECIBO 2-3</Ustrd>\n</RmtInf>\n",
                ""),
         kXsd008, RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 2}, {"DrctDbtTxInf", 3}}), "",
         "Faltan elementos dentro de 'DrctDbtTxInf'; se esperaba 'DbtrAcct'."},
        {"patrón incumplido en el tercer adeudo del segundo bloque",
         Cambia(pain008, "DEUDOR 2-3</Nm>\n</Dbtr>\n<DbtrAcct>\n<Id>\n<IBAN>ES7620770024003102575766</IBAN>",
                "DEUDOR 2-3</Nm>\n</Dbtr>\n<DbtrAcct>\n<Id>\n<IBAN>es76 2077</IBAN>"),
         kXsd008,
         RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 2}, {"DrctDbtTxInf", 3}, {"DbtrAcct", 1}, {"Id", 1},
                       {"IBAN", 1}}),
         "es76 2077",
         "El valor 'es76 2077' de 'IBAN' no es válido; se admiten 2 letras mayúsculas del país, 2 dígitos de control "
         "y de 1 a 30 letras o dígitos, sin espacios."},
        {"elemento inesperado",
         Cambia(pain008, "<EndToEndId>E2E-1-2</EndToEndId>\n", "<EndToEndId>E2E-1-2</EndToEndId>\n<Foo>x</Foo>\n"),
         kXsd008,
         RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 1}, {"DrctDbtTxInf", 2}, {"PmtId", 1}, {"Foo", 1}}), "x",
         "El elemento 'Foo' no se admite en este lugar."},
        {"atributo erróneo: la línea es la de su elemento",
         Cambia(pain008, "<EndToEndId>E2E-2-2</EndToEndId>\n</PmtId>\n<InstdAmt Ccy=\"EUR\">",
                "<EndToEndId>E2E-2-2</EndToEndId>\n</PmtId>\n<InstdAmt Ccy=\"euro\">"),
         kXsd008, RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 2}, {"DrctDbtTxInf", 2}, {"InstdAmt", 1}}),
         "10.02", "El valor 'euro' del atributo 'Ccy' de 'InstdAmt' no es válido"},
        {"un valor con la marca de posición queda como se escribió",
         Cambia(pain008, "<Nm>DEUDOR 1-1</Nm>", "<Nm>Posición en fichero: " + std::string(130, 'A') + "</Nm>"),
         kXsd008,
         RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 1}, {"DrctDbtTxInf", 1}, {"Dbtr", 1}, {"Nm", 1}}),
         "Posición en fichero: " + std::string(130, 'A'), "El valor de 'Nm' tiene 151 caracteres; se admiten como máximo 140."},
        {"pain.001: importe del tercer abono del segundo bloque",
         Cambia(Pain001(2, 3), "<EndToEndId>E2E-2-3</EndToEndId>\n</PmtId>\n<Amt>\n<InstdAmt Ccy=\"EUR\">10.03",
                "<EndToEndId>E2E-2-3</EndToEndId>\n</PmtId>\n<Amt>\n<InstdAmt Ccy=\"EUR\">diez"),
         kXsd001,
         RutaNodo(kNs001, {{"CstmrCdtTrfInitn", 1}, {"PmtInf", 2}, {"CdtTrfTxInf", 3}, {"Amt", 1}, {"InstdAmt", 1}}),
         "diez", "El valor 'diez' de 'InstdAmt' no es un importe válido (cifras con punto decimal)."},
        {"mensaje de otro esquema", Pain001(1, 1), kXsd008, RutaNodo(kNs001, {}), "",
         "El elemento raíz 'Document' no está declarado en el esquema: el mensaje no es del tipo o de la versión que "
         "se verifica."},
        {"valor fuera de la enumeración", Cambia(pain008, "<PmtMtd>DD</PmtMtd>", "<PmtMtd>XX</PmtMtd>"), kXsd008,
         RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 1}, {"PmtMtd", 1}}), "XX",
         "El valor 'XX' de 'PmtMtd' no es uno de los admitidos: 'DD'."},
        {"fecha inexistente", Cambia(pain008, "<ReqdColltnDt>2024-03-10", "<ReqdColltnDt>2024-02-30"), kXsd008,
         RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 1}, {"ReqdColltnDt", 1}}), "2024-02-30",
         "El valor '2024-02-30' de 'ReqdColltnDt' no es una fecha válida (AAAA-MM-DD)."},
        {"lógico", Cambia(pain008, "<BtchBookg>true</BtchBookg>", "<BtchBookg>si</BtchBookg>"), kXsd008,
         RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 1}, {"BtchBookg", 1}}), "si",
         "El valor 'si' de 'BtchBookg' no es un valor lógico válido (true o false)."},
        {"falta un atributo", Cambia(pain008, "<InstdAmt Ccy=\"EUR\">10.01", "<InstdAmt>10.01"), kXsd008,
         RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 1}, {"DrctDbtTxInf", 1}, {"InstdAmt", 1}}), "10.01",
         "Falta el atributo obligatorio 'Ccy' en 'InstdAmt'."},
        {"atributo no admitido", Cambia(pain008, "<InstdAmt Ccy=\"EUR\">10.01", "<InstdAmt Ccy=\"EUR\" Foo=\"1\">10.01"),
         kXsd008, RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 1}, {"DrctDbtTxInf", 1}, {"InstdAmt", 1}}),
         "10.01", "El atributo 'Foo' no se admite en 'InstdAmt'."},
    };
    // In the position-mark row the value itself contains "Posición en fichero: ", and the line
    // must still keep it as written. Its length is 21 characters of mark plus 130 'A', giving the
    // 151 in the reason.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const tValidacion v = Valida(caso.contenido, {caso.esquema});
        EXPECT_FALSE(v.valido);
        ASSERT_EQ(v.lineas.size(), 1u);
        const std::string& linea = v.lineas[0];
        const std::string posicion = "Posición en fichero: " + caso.ruta;
        // The three parts follow each other with no separator, so the expected start is the plain
        // concatenation.
        EXPECT_THAT(linea, StartsWith("ERROR :" + caso.fuente + posicion));
        EXPECT_THAT(linea, HasSubstr(caso.motivo));
        // The reason is trimmed: the line ends with its last sentence.
        EXPECT_EQ(linea.back(), '.');

        ASSERT_TRUE(v.hayResultado);
        // Three messages per violation: source, position and reason, in that order, with the
        // reason being the third.
        ASSERT_EQ(v.mensajes.size(), 3u);
        EXPECT_EQ(v.mensajes[0], "ERROR :" + caso.fuente);
        EXPECT_EQ(v.mensajes[1], posicion);
        EXPECT_EQ(v.mensajes[0] + v.mensajes[1] + v.mensajes[2], linea);
    }
}

TEST_F(ValidacionXsd, TresViolacionesSonTresLineasYNueveMensajes)
{
    std::string contenido = Pain008(2, 3);
    // Three independent violations: a lengthened MsgId, a value outside the enumeration, and a
    // date that does not exist.
    contenido = Cambia(contenido, "<MsgId>MSG-0001</MsgId>", "<MsgId>" + std::string(36, 'M') + "</MsgId>");
    contenido = Cambia(contenido, "<PmtMtd>DD</PmtMtd>", "<PmtMtd>XX</PmtMtd>");
    // The search text includes the following "ACREEDOR 2" so that only the second block's date
    // changes, hence PmtInf[2] in the expected path.
    contenido = Cambia(contenido, "<ReqdColltnDt>2024-03-10</ReqdColltnDt>\n<Cdtr>\n<Nm>ACREEDOR 2",
                       "<ReqdColltnDt>2024-02-30</ReqdColltnDt>\n<Cdtr>\n<Nm>ACREEDOR 2");
    // ValidateXml appends to the list it is given: the line already present must survive at index
    // 0.
    tListaCadenas lineas{"ya estaba"};
    EscribeFichero(Ruta("remesa.xml"), contenido);
    TXmlValidator validador;

    // This call passes a single schema path rather than a list.
    EXPECT_FALSE(validador.ValidateXml(Ruta("remesa.xml"), kXsd008, lineas));

    // One line per violation, in document order after the existing line.
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0], "ya estaba");
    EXPECT_THAT(lineas[1], HasSubstr(RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"GrpHdr", 1}, {"MsgId", 1}}) +
                                     "El valor"));
    EXPECT_THAT(lineas[2], HasSubstr(RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 1}, {"PmtMtd", 1}}) +
                                     "El valor"));
    EXPECT_THAT(lineas[3],
                HasSubstr(RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1}, {"PmtInf", 2}, {"ReqdColltnDt", 1}}) +
                          "El valor"));
    // Three violations times three messages each; the kept result ends every message with "\n", so
    // it holds nine of them.
    ASSERT_EQ(validador.ValidationResultStrings().size(), 9u);
    EXPECT_EQ(Apariciones(validador.ValidationResult(), "\n"), 9u);
}

TEST_F(ValidacionXsd, LasPosicionesDeErroresDispersosSonLasDelFichero)
{
    // Forty transactions per block, so that the broken ones sit far apart in the file.
    std::string contenido = Pain008(2, 40);
    const std::pair<int, int> rotos[] = {{1, 2}, {1, 39}, {2, 1}, {2, 40}};
    for (const auto& [bloque, adeudo] : rotos) {
        const std::string id = "E2E-" + std::to_string(bloque) + "-" + std::to_string(adeudo);
        // The trailing "<" anchors the identifier: "E2E-1-2" is also the start of "E2E-1-20"
        // through "E2E-1-29", which must stay untouched.
        contenido = Cambia(contenido, "<EndToEndId>" + id + "<", "<EndToEndId>" + id + std::string(30, 'X') + "<");
    }
    const tValidacion v = Valida(contenido, {kXsd008});
    // One line per broken identifier, in the same order as rotos, each with its own block and
    // transaction positions.
    ASSERT_EQ(v.lineas.size(), std::size(rotos));
    for (std::size_t i = 0; i < std::size(rotos); ++i)
        EXPECT_THAT(v.lineas[i], HasSubstr(RutaNodo(kNs008, {{"CstmrDrctDbtInitn", 1},
                                                             {"PmtInf", rotos[i].first},
                                                             {"DrctDbtTxInf", rotos[i].second},
                                                             {"PmtId", 1},
                                                             {"EndToEndId", 1}}) +
                                                "El valor"));
}

TEST_F(ValidacionXsd, UnFalloEsUnaLineaSinResultadoDeValidacion)
{
    // Content that must never appear in any output line, even when an entity points at this file.
    EscribeFichero(Ruta("secreto.txt"), "SECRETO");
    const std::string valido = Pain008(1, 1);
    const std::string declaracion = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const struct {
        const char* caso;
        std::string contenido; // empty: no file at all
        std::string esquema;
        std::string mensaje;
    } casos[] = {
        {"mal formado", Cambia(valido, "</MsgId>", "</MsgI>"), kXsd008, "Opening and ending tag mismatch"},
        {"atributo repetido", Cambia(valido, "<InstdAmt Ccy=\"EUR\">", "<InstdAmt Ccy=\"EUR\" Ccy=\"USD\">"), kXsd008,
         "El atributo 'Ccy' está repetido en un mismo elemento. (línea "},
        {"fichero inexistente", "", kXsd008, "remesa.xml"},
        {"esquema inexistente", valido, Ruta("no-esta.xsd"), "No se encuentra el esquema"},
        {"esquema que no es XML", valido, Ruta("remesa.xml"), "no es válido"},
        {"entidad externa", Cambia(valido, declaracion,
                                   declaracion + "<!DOCTYPE Document [<!ENTITY s SYSTEM \"" + Ruta("secreto.txt") +
                                       "\">]>\n"),
         kXsd008, "DOCTYPE"},
        {"entidades en cascada",
         Cambia(valido, declaracion,
                declaracion + "<!DOCTYPE Document [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;\">]>\n"),
         kXsd008, "DOCTYPE"},
        // libxml2 compares an element's attributes pairwise.
        {"atributos en masa", Cambia(valido, "<Document ", "<Document " + Repetido("a%=\"1\" ", 1000)), kXsd008,
         "atributos"},
        {"espacios de nombres en masa", Cambia(valido, "<Document ", "<Document " + Repetido("xmlns:p%=\"urn:%\" ", 1000)),
         kXsd008, "atributos"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Removed before each row so the missing-file row really has no file left over from the
        // previous row.
        std::filesystem::remove(Ruta("remesa.xml"));
        if (!caso.contenido.empty()) EscribeFichero(Ruta("remesa.xml"), caso.contenido);
        // The schema-that-is-not-XML row passes the payment file itself as the schema.
        const tValidacion v = ValidaFichero(Ruta("remesa.xml"), {caso.esquema});
        EXPECT_FALSE(v.valido);
        ASSERT_EQ(v.lineas.size(), 1u);
        // Eight characters before the message, which the findings parser skips.
        EXPECT_THAT(v.lineas[0], StartsWith("ERROR : "));
        EXPECT_THAT(v.lineas[0], HasSubstr(caso.mensaje));
        // No position mark: failures of this kind carry no node path, unlike schema violations.
        EXPECT_THAT(v.lineas[0], Not(HasSubstr("fichero:")));
        // The external entity's target is refused, so none of its content reaches the line.
        EXPECT_THAT(v.lineas[0], Not(HasSubstr("SECRETO")));
        // A failure leaves no kept result, unlike a schema violation.
        EXPECT_FALSE(v.hayResultado);
        EXPECT_EQ(v.resultado, "");
    }
}

TEST_F(ValidacionXsd, LosIgualesFueraDeLasEtiquetasNoCuentanComoAtributos)
{
    // Runs of '=' placed in a comment, in a processing instruction and in a CDATA section.
    // Together with forty attribute-like pairs inside the comment, none of them may count towards
    // the attribute limit that rejects the rows of the previous test.
    const std::string iguales(33, '=');
    const std::string contenido =
        Cambia(Cambia(Pain008(1, 1), "<Document ", "<!-- " + Repetido("a%=\"1\" ", 40) + "-->\n<?pi " + iguales + "?>\n<Document "),
               "<MsgId>MSG-0001</MsgId>", "<MsgId><![CDATA[" + iguales + "]]></MsgId>");
    const tValidacion v = Valida(contenido, {kXsd008});
    EXPECT_TRUE(v.valido) << ::testing::PrintToString(v.lineas);
}

TEST_F(ValidacionXsd, UnEsquemaQueFaltaNoImpideValidarConLosDemas)
{
    // The missing schema gives one line naming it, but validation still goes on with the next
    // schema and succeeds.
    const tValidacion v = Valida(Pain008(1, 1), {Ruta("no-esta.xsd"), kXsd008});
    EXPECT_TRUE(v.valido);
    ASSERT_EQ(v.lineas.size(), 1u);
    EXPECT_THAT(v.lineas[0], HasSubstr("no-esta.xsd"));
    // That line does not come from a schema violation, so there is no kept result.
    EXPECT_FALSE(v.hayResultado);
}

TEST_F(ValidacionXsd, UnEsquemaCambiadoEnDiscoSeVuelveACompilar)
{
    const auto esquema = [](int largo) {
        return "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"Document\">"
               "<xs:simpleType><xs:restriction base=\"xs:string\"><xs:maxLength value=\"" +
               std::to_string(largo) + "\"/></xs:restriction></xs:simpleType></xs:element></xs:schema>";
    };
    // maxLength 3 rejects the four characters of "abcd".
    EscribeFichero(Ruta("corto.xsd"), esquema(3));
    // A schema without target namespace serves documents without one.
    EXPECT_FALSE(Valida("<Document>abcd</Document>", {Ruta("corto.xsd")}).valido);
    // The same path, rewritten with maxLength 10: "abcd" passes only if the schema is compiled
    // again from the new content.
    EscribeFichero(Ruta("corto.xsd"), esquema(10));
    EXPECT_TRUE(Valida("<Document>abcd</Document>", {Ruta("corto.xsd")}).valido);
}

// A schema of the settings folder reads only the folder's own files: an
// include or import of any other file of the machine is refused before a
// byte of it is parsed, and nothing of it reaches the output.
TEST_F(ValidacionXsd, UnEsquemaSoloCargaLosFicherosDeSuCarpeta)
{
    // The include or import comes before the element declaration, inside an otherwise valid
    // schema.
    const auto esquema = [](const std::string& carga) {
        return "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">" + carga +
               "<xs:element name=\"Document\" type=\"xs:string\"/></xs:schema>";
    };
    // fuera.xsd lies outside PUB and comun.xsd inside it, so the relative rows test both sides of
    // the folder boundary.
    std::filesystem::create_directory(Ruta("PUB"));
    EscribeFichero(Ruta("fuera.xsd"), "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");
    EscribeFichero(Ruta("PUB/comun.xsd"), "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");
    const struct {
        const char* caso;
        std::string carga;
        std::string rechazada; // empty: loaded
    } casos[] = {
        {"ruta absoluta", "<xs:include schemaLocation=\"/etc/passwd\"/>", "/etc/passwd"},
        {"ruta relativa que sale", "<xs:include schemaLocation=\"../fuera.xsd\"/>", "fuera.xsd"},
        {"URL de fichero", "<xs:import namespace=\"urn:x\" schemaLocation=\"file:///etc/hostname\"/>", "/etc/hostname"},
        {"escapes", "<xs:include schemaLocation=\"file:///etc/pa%73swd\"/>", "pa%73swd"},
        {"anfitrión", "<xs:include schemaLocation=\"FILE://localhost/etc/passwd\"/>", "localhost/etc/passwd"},
        {"fichero de la carpeta", "<xs:include schemaLocation=\"comun.xsd\"/>", ""},
    };
    int numero = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A new file name per row: e1.xsd, e2.xsd, and so on.
        const std::string fichero = Ruta("PUB/e" + std::to_string(++numero) + ".xsd");
        EscribeFichero(fichero, esquema(caso.carga));
        ::testing::internal::CaptureStderr();
        const tValidacion v = Valida("<Document>abcd</Document>", {fichero});
        // Nothing may be written to stderr, neither the refusal nor the parser's own messages.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        if (caso.rechazada.empty()) {
            EXPECT_TRUE(v.valido) << ::testing::PrintToString(v.lineas);
            continue;
        }
        EXPECT_FALSE(v.valido);
        ASSERT_EQ(v.lineas.size(), 1u);
        EXPECT_THAT(v.lineas[0], HasSubstr("El esquema " + fichero + " incluye o importa un fichero fuera de su carpeta"));
        // The refused location is reported as written in the schema, for example still
        // percent-encoded in the escapes row.
        EXPECT_THAT(v.lineas[0], HasSubstr(caso.rechazada));
        // No text of the refused file, such as the "root:" entry of /etc/passwd, may reach the
        // line.
        EXPECT_THAT(v.lineas[0], Not(HasSubstr("root:")));
    }
}

// The restriction belongs to the thread that opened it and ends with its
// scope, the outer one coming back: a payment file read on another thread at
// the same time is not held to it.
TEST_F(ValidacionXsd, LaCargaRestringidaEsDeSuHiloYDeSuAmbito)
{
    std::filesystem::create_directories(Ruta("PUB/interior"));
    EscribeFichero(Ruta("fuera.xml"), "<a/>");
    EscribeFichero(Ruta("PUB/dentro.xml"), "<a/>");
    // A file counts as read when LeeFicheroXml returns a document rather than null.
    const auto seLee = [](const std::string& fichero) {
        std::string error;
        return LeeFicheroXml(fichero, 0, error) != nullptr;
    };
    {
        // From here until the end of the scope, reads on this thread are limited to PUB.
        const tCargaSoloDeCarpeta pub(Ruta("PUB"));
        EXPECT_FALSE(seLee(Ruta("fuera.xml")));
        EXPECT_TRUE(seLee(Ruta("PUB/dentro.xml")));
        bool enOtroHilo = false;
        // The thread starts and is joined inside the scope, yet its read succeeds because the
        // limit is only on this thread.
        std::thread([&] { enOtroHilo = seLee(Ruta("fuera.xml")); }).join();
        EXPECT_TRUE(enOtroHilo);
        {
            const tCargaSoloDeCarpeta interior(Ruta("PUB/interior"));
            // The nested scope narrows the limit: dentro.xml is in PUB but not in PUB/interior, so
            // it is refused.
            EXPECT_FALSE(seLee(Ruta("PUB/dentro.xml")));
            // Each scope records the refusal that happened under it.
            EXPECT_EQ(interior.Rechazada(), Ruta("PUB/dentro.xml"));
        }
        // Once the inner scope ends, the outer limit is back in force, and it allows this file.
        EXPECT_TRUE(seLee(Ruta("PUB/dentro.xml")));
        // The outer scope still holds its own earlier refusal; the inner one did not overwrite it.
        EXPECT_EQ(pub.Rechazada(), Ruta("fuera.xml"));
    }
    // After both scopes, reads are unrestricted again.
    EXPECT_TRUE(seLee(Ruta("fuera.xml")));
}

// Errors handed in by hand, as another source of violations would.
class tErroresDados : public tErroresXsd {
public:
    explicit tErroresDados(std::vector<tErrorXsd> errores) : errores_(std::move(errores)) {}
    // Hands back the errors in the order given, then nullopt on every later call.
    std::optional<tErrorXsd> next() override
    {
        if (siguiente_ == errores_.size()) return std::nullopt;
        return errores_[siguiente_++];
    }

private:
    std::vector<tErrorXsd> errores_;
    std::size_t siguiente_ = 0;
};

TEST(ProcessParseError, UnaViolacionSinMotivoNoSeAnota)
{
    // The first error has an empty reason, while the second has the source "b", the path "/y" and
    // the reason "motivo".
    tErroresDados errores({{"a", "/x", "", 0, ""}, {"b", "/y", "motivo", 0, ""}});
    TXmlValidator validador;
    tListaCadenas lineas;

    // The error without a reason is skipped, so only the second one gives a line.
    validador.ProcessParseError2(errores, lineas);

    EXPECT_EQ(lineas, (tListaCadenas{"ERROR :bPosición en fichero: /ymotivo"}));
    // The kept result holds the same three messages, each ending in "\n".
    EXPECT_EQ(validador.ValidationResult(), "ERROR :b\nPosición en fichero: /y\nmotivo\n");
}

} // namespace
