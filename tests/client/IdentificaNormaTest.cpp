#include <gtest/gtest.h>

#include <string>

#include "client/IdentificaNorma.h"
#include "tests/support/Ficheros.h"

namespace {

struct tCasoNorma {
    const char* nombre;
    std::string contenido;
    const char* norma;
    const char* modalidad = "";
};

std::string Xml(const std::string& espacio)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document xmlns=\"" + espacio + "\">\n<CstmrDrctDbtInitn>\n";
}

// A block boundary of the reader falls inside the first line.
const std::string kLineaLarga(65535, 'x');

const tCasoNorma kCasos[] = {
    {"N3414", "01ORD34145001B12345678000" + std::string(575, ' ') + "\r\n", "E34S"},
    {"N3414v56", "01ORD34156001B12345678000\n", "E34S"},
    {"N1914Core", "0119143001ES12000B12345678\n", "E19S", "CORE"},
    {"N1914Cor1", "0119154001ES12000B12345678\n", "E19S", "COR1"},
    {"N1914B2B", "0119445001ES12000B12345678\n", "E19S", "B2B"},
    {"PrefijoTrasUnBlanco", " 0119143001ES12000B12345678\n", "DESC"},
    {"PrefijoIncompleto", "011914300", "DESC"},
    {"PrefijoEnLaSegundaLinea", "cabecera\n0119143001ES12000\n", "DESC"},

    {"Pain008GuionMayuscula", Xml("urn:iso:-Std:iso:20022:tech:xsd:-Pain.008.001.02"), "U19"},
    {"Pain008GuionMinuscula", Xml("urn:iso:-std:iso:20022:tech:xsd:-pain.008.001.02"), "U19"},
    {"Pain008Oficial", Xml("urn:iso:std:iso:20022:tech:xsd:pain.008.001.02"), "U19"},
    {"Pain008Mayuscula", Xml("urn:iso:Std:iso:20022:tech:xsd:Pain.008.001.02"), "U19"},
    {"Pain001GuionMayuscula", Xml("urn:iso:-Std:iso:20022:tech:xsd:-Pain.001.001.03"), "U34"},
    {"Pain001GuionMinuscula", Xml("urn:iso:-std:iso:20022:tech:xsd:-pain.001.001.03"), "U34"},
    {"Pain001Oficial", Xml("urn:iso:std:iso:20022:tech:xsd:pain.001.001.03"), "U34"},
    {"Pain001Mayuscula", Xml("urn:iso:Std:iso:20022:tech:xsd:Pain.001.001.03"), "U34"},
    {"OtraGrafiaNoSeReconoce", Xml("urn:iso:std:iso:20022:tech:xsd:PAIN.008.001.02"), "DESC"},
    {"OtraVersionNoSeReconoce", Xml("urn:iso:std:iso:20022:tech:xsd:pain.008.001.08"), "DESC"},
    {"AmbosEspaciosCuentanComoAdeudo",
     "<a xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\"/>\n"
     "<b xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\"/>\n", "U19"},

    {"EspacioEnLineaUno", "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">", "U19"},
    {"EspacioEnLineaTres", "a\r\nb\r\n<x xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\r\n", "U19"},
    {"EspacioEnLineaCuatro", "a\nb\nc\n<x xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\n", "DESC"},
    {"RetornoDeCarroSoloTambienCortaLineas",
     "a\rb\rc\r<x xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\r", "DESC"},
    {"LineasVaciasCuentan", "\n\n\n<x xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">\n", "DESC"},
    // CR at the end of one block and LF at the start of the next end one line, not two.
    {"FinDeLineaPartidoEntreBloques",
     kLineaLarga + "\r\nb\n<x xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">\n", "U34"},
    {"EspacioPartidoEntreBloques",
     std::string(65530, ' ') + "<x xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">\n", "U34"},

    {"FicheroVacio", "", "DESC"},
    {"Binario", std::string("\x00\x01\xff\xfe PK\x03\x04\n\x00\x00", 12), "DESC"},
};

void PrintTo(const tCasoNorma& caso, std::ostream* salida) { *salida << caso.nombre; }

class IdentificaNormaTabla : public ConCarpetaTemporal, public ::testing::WithParamInterface<tCasoNorma> {};

TEST_P(IdentificaNormaTabla, DaLaNormaYLaModalidad)
{
    const tCasoNorma& caso = GetParam();
    EscribeFichero(Ruta("remesa"), caso.contenido);
    const tNormaIdentificada identificada = IdentificaNorma(Ruta("remesa"));
    EXPECT_EQ(identificada.norma, caso.norma);
    EXPECT_EQ(identificada.modalidad, caso.modalidad);
}

INSTANTIATE_TEST_SUITE_P(Casos, IdentificaNormaTabla, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<tCasoNorma>& caso) { return std::string(caso.param.nombre); });

using IdentificaNormaFichero = ConCarpetaTemporal;

TEST_F(IdentificaNormaFichero, GuardaLaPrimeraLineaSinSuFinDeLinea)
{
    EscribeFichero(Ruta("a"), "HDR;remesa \xf1\r\nsegunda\n");
    EXPECT_EQ(IdentificaNorma(Ruta("a")).primeraLinea, "HDR;remesa \xf1");

    const std::string binario("\x00\x01" "ab\x00", 5);
    EscribeFichero(Ruta("b"), binario + "\nresto");
    EXPECT_EQ(IdentificaNorma(Ruta("b")).primeraLinea, binario);
}

TEST_F(IdentificaNormaFichero, UnFicheroQueNoSePuedeLeerEsDesconocido)
{
    for (const std::string& ruta : {Ruta("no-existe"), Carpeta()}) {
        const tNormaIdentificada identificada = IdentificaNorma(ruta);
        EXPECT_EQ(identificada.norma, "DESC") << ruta;
        EXPECT_EQ(identificada.primeraLinea, "") << ruta;
    }
}

} // namespace
