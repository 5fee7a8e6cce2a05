// The sample files bundled for the README's verify command.
#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>
#include <string>

#include "client/IdentificaNorma.h"
#include "tests/support/Ficheros.h"

namespace {

// A std::string copy of the samples folder, so file names can be joined with +.
const std::string kEjemplos = kCarpetaEjemplos;

// True when the document at ruta is valid against the schema at esquema.
bool EsValidoSegunEsquema(const std::string& ruta, const std::string& esquema)
{
    // Each libxml2 object is held by a unique_ptr with its own free function, so every early
    // return releases what was built. Any failure to load the schema or read the document counts
    // as invalid. XML_PARSE_NONET keeps the reader off the network.
    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> contexto(
        xmlSchemaNewParserCtxt(esquema.c_str()), xmlSchemaFreeParserCtxt);
    if (!contexto) return false;
    std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> schema(xmlSchemaParse(contexto.get()), xmlSchemaFree);
    if (!schema) return false;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> documento(xmlReadFile(ruta.c_str(), nullptr, XML_PARSE_NONET),
                                                            xmlFreeDoc);
    if (!documento) return false;
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> validacion(
        xmlSchemaNewValidCtxt(schema.get()), xmlSchemaFreeValidCtxt);
    // xmlSchemaValidateDoc returns 0 only for a valid document.
    return validacion && xmlSchemaValidateDoc(validacion.get(), documento.get()) == 0;
}

TEST(Muestras, SeReconocenSusNormas)
{
    EXPECT_EQ(IdentificaNorma(kEjemplos + "remesa_adeudos.xml").norma, "U19");
    // The flat sample must also yield its modality.
    const tNormaIdentificada plana = IdentificaNorma(kEjemplos + "remesa_adeudos_n1914.txt");
    EXPECT_EQ(plana.norma, "E19S");
    EXPECT_EQ(plana.modalidad, "CORE");
}

TEST(Muestras, LaRemesaXmlCumpleElEsquema)
{
    EXPECT_TRUE(EsValidoSegunEsquema(kEjemplos + "remesa_adeudos.xml", kCarpetaPub + "pain.008.001.02.xsd"));
}

} // namespace
