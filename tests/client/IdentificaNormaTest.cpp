/*
 * Tests recognising a file's norm from its start: flat files by the prefix of their first record,
 * XML files by the namespace of the root element, and anything else as DESC with a reason.
 * IdentificaNorma reads a file, while IdentificaInicio judges a byte prefix, with its second
 * argument saying whether that prefix is the whole file. With false it may return nothing and wait
 * for more bytes. The table cases go through a file, are replayed prefix by prefix, and separate
 * tests cover reason texts, unreadable paths and an endless first line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/IdentificaNorma.h"
#include "tests/support/Ficheros.h"

namespace {

// Expected norm, modality of 19.14 files, and mensaje, the version found: canonical when
// recognised, as written otherwise.
struct tCasoNorma {
    const char* nombre;
    std::string contenido;
    const char* norma;
    const char* modalidad = "";
    const char* mensaje = "";
};

// LF-ended declaration, which the reason texts must never quote.
const std::string kDeclaracion = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// The two namespaces in their official spelling, recognised as U19 and U34.
const std::string kPain008 = "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02";
const std::string kPain001 = "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03";

// Declaration, root with a default namespace and its first child, enough for the root's namespace
// to be decided.
std::string Xml(const std::string& espacio)
{
    return kDeclaracion + "<Document xmlns=\"" + espacio + "\">\n<CstmrDrctDbtInitn>\n";
}

// The file written by other makers' programs: a comment block after the
// declaration and the root's attributes spread over lines, the namespace on line 8.
const std::string kComentarioYAtributosEnLineas =
    kDeclaracion + "<!--\n  Remesa generada por Contabilidad 7\n  Fecha: 2026-01-15\n-->\n<Document\n"
    "  xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n  xmlns=\"" + kPain008 + "\">\n<CstmrDrctDbtInitn>\n";

// Flat files are recognised only from byte 0 or right after the UTF-8 mark, and the modality
// follows the record prefix, as the three N1914 cases show. An XML namespace may capitalise Std
// and Pain or add a hyphen before them, but any other spelling, version or longer namespace gives
// DESC. A comment kPrefijoIdentificacion minus 200 bytes long leaves the root within reach, while
// one of the full length pushes it past the reading limit.
const tCasoNorma kCasos[] = {
    {"N3414", "01ORD34145001B12345678000" + std::string(575, ' ') + "\r\n", "E34S"},
    {"N3414v56", "01ORD34156001B12345678000\n", "E34S"},
    {"N1914Core", "0119143001ES12000B12345678\n", "E19S", "CORE"},
    {"N1914Cor1", "0119154001ES12000B12345678\n", "E19S", "COR1"},
    {"N1914B2B", "0119445001ES12000B12345678\n", "E19S", "B2B"},
    {"N1914TrasMarcaUtf8", "\xEF\xBB\xBF" "0119143001ES12000B12345678\r\n", "E19S", "CORE"},
    {"PrefijoTrasUnBlanco", " 0119143001ES12000B12345678\n", "DESC"},
    {"PrefijoIncompleto", "011914300", "DESC"},
    {"ComentarioAntesDelRegistro01", "# remesa de enero\n0119143001ES12000\n", "DESC"},

    {"Pain008GuionMayuscula", Xml("urn:iso:-Std:iso:20022:tech:xsd:-Pain.008.001.02"), "U19", "", "pain.008.001.02"},
    {"Pain008GuionMinuscula", Xml("urn:iso:-std:iso:20022:tech:xsd:-pain.008.001.02"), "U19", "", "pain.008.001.02"},
    {"Pain008Oficial", Xml(kPain008), "U19", "", "pain.008.001.02"},
    {"Pain008Mayuscula", Xml("urn:iso:Std:iso:20022:tech:xsd:Pain.008.001.02"), "U19", "", "pain.008.001.02"},
    {"Pain001GuionMayuscula", Xml("urn:iso:-Std:iso:20022:tech:xsd:-Pain.001.001.03"), "U34", "", "pain.001.001.03"},
    {"Pain001GuionMinuscula", Xml("urn:iso:-std:iso:20022:tech:xsd:-pain.001.001.03"), "U34", "", "pain.001.001.03"},
    {"Pain001Oficial", Xml(kPain001), "U34", "", "pain.001.001.03"},
    {"Pain001Mayuscula", Xml("urn:iso:Std:iso:20022:tech:xsd:Pain.001.001.03"), "U34", "", "pain.001.001.03"},
    {"OtraGrafiaNoSeReconoce", Xml("urn:iso:std:iso:20022:tech:xsd:PAIN.008.001.02"), "DESC", "", "PAIN.008.001.02"},
    {"OtraVersionNoSeReconoce", Xml("urn:iso:std:iso:20022:tech:xsd:pain.008.001.08"), "DESC", "", "pain.008.001.08"},
    {"EspacioMasLargoNoSeReconoce", Xml(kPain008 + ".ch"), "DESC", "", "pain.008.001.02.ch"},

    {"ComentarioYAtributosEnVariasLineas", kComentarioYAtributosEnLineas, "U19", "", "pain.008.001.02"},
    {"SinDeclaracionEnLineaUno", "<Document xmlns=\"" + kPain008 + "\">", "U19", "", "pain.008.001.02"},
    {"MarcaUtf8BlancosYLineasVacias", "\xEF\xBB\xBF\r\n\r\n  " + Xml(kPain001), "U34", "", "pain.001.001.03"},
    {"ComillasSimplesYBlancosAlrededorDelIgual", "<Document xmlns:xsi='x' \n xmlns\n =\n '" + kPain001 + "'>", "U34",
     "", "pain.001.001.03"},
    {"InstruccionesYTipoDeDocumento",
     kDeclaracion + "<?xml-stylesheet href=\"a.xsl\"?>\n<!DOCTYPE Document [<!ENTITY a \"]>\">]>\n" + Xml(kPain008),
     "U19", "", "pain.008.001.02"},
    {"RaizConPrefijo", "<sepa:Document xmlns:sepa=\"" + kPain001 + "\"><sepa:CstmrCdtTrfInitn/>", "U34", "",
     "pain.001.001.03"},
    // The root's namespace is its prefix's, whatever the default one is.
    {"CuentaElEspacioDelPrefijoDeLaRaiz", "<p:Document xmlns=\"" + kPain008 + "\" xmlns:p=\"" + kPain001 + "\">",
     "U34", "", "pain.001.001.03"},
    {"BytesSueltosAntesDeLaDeclaracion", std::string("\x00\x1a", 2) + Xml(kPain008), "U19", "", "pain.008.001.02"},
    {"TextoConUnMenorEnLaLineaUno", "nota: 3 < 4 <b>\n", "DESC"},
    {"EspacioSoloEnUnHijo", kDeclaracion + "<Document>\n<x xmlns=\"" + kPain008 + "\"/>", "DESC"},
    {"EspacioSoloEnSchemaLocation", "<Document xsi:schemaLocation=\"" + kPain008 + " a.xsd\">", "DESC"},
    {"EtiquetaRaizSinCerrar", kDeclaracion + "<Document xmlns=\"" + kPain008, "DESC"},
    {"ComentarioSinCerrar", kDeclaracion + "<!-- <Document xmlns=\"" + kPain008 + "\">", "DESC"},
    // Reading stops at its limit: a root beyond it is not looked for.
    {"PrologoLargoDentroDelLimite", "<!--" + std::string(kPrefijoIdentificacion - 200, 'x') + "-->" + Xml(kPain008),
     "U19", "", "pain.008.001.02"},
    {"PrologoMasAllaDelLimite", "<!--" + std::string(kPrefijoIdentificacion, 'x') + "-->" + Xml(kPain008), "DESC"},
    // CR at the end of one block and LF at the start of the next.
    {"AtributoPartidoEntreBloques", std::string(65530, ' ') + "<x xmlns=\"" + kPain001 + "\">\n", "U34", "",
     "pain.001.001.03"},

    {"FicheroVacio", "", "DESC"},
    {"SoloBlancos", " \r\n\t\n", "DESC"},
    {"Utf16", std::string("\xFF\xFE<\0?\0x\0m\0l\0", 12), "DESC"},
    {"Binario", std::string("\x00\x01\xff\xfe PK\x03\x04\n\x00\x00", 12), "DESC"},
};

// Lets gtest print a case by its name instead of its contents.
void PrintTo(const tCasoNorma& caso, std::ostream* salida) { *salida << caso.nombre; }

class IdentificaNormaTabla : public ConCarpetaTemporal, public ::testing::WithParamInterface<tCasoNorma> {};

TEST_P(IdentificaNormaTabla, DaLaNormaLaModalidadYElMensaje)
{
    const tCasoNorma& caso = GetParam();
    // Each case is written to a file named remesa, with no extension.
    EscribeFichero(Ruta("remesa"), caso.contenido);
    const tNormaIdentificada identificada = IdentificaNorma(Ruta("remesa"));
    EXPECT_EQ(identificada.norma, caso.norma);
    EXPECT_EQ(identificada.modalidad, caso.modalidad);
    EXPECT_EQ(identificada.mensaje, caso.mensaje);
    // Only an unknown norm says why.
    EXPECT_EQ(identificada.motivo.empty(), identificada.norma != "DESC") << identificada.motivo;
}

// Cases are named from their nombre field.
INSTANTIATE_TEST_SUITE_P(Casos, IdentificaNormaTabla, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<tCasoNorma>& caso) { return std::string(caso.param.nombre); });

// Read piece by piece, the start of a file gives no answer until it can
// give the one the whole file gives.
TEST(IdentificaInicio, NoDecideAntesDeTiempoNiDeOtroModo)
{
    for (const tCasoNorma& caso : kCasos) {
        // Cases over 4096 bytes are skipped, since the loop makes one call per byte count. The
        // whole content, passed as final, must always give an answer.
        if (caso.contenido.size() > 4096) continue;
        const std::optional<tNormaIdentificada> todo = IdentificaInicio(caso.contenido, true);
        ASSERT_TRUE(todo.has_value()) << caso.nombre;
        for (std::size_t n = 0; n < caso.contenido.size(); ++n) {
            // For example, the first 9 bytes of N1914Core must not give DESC early, even though
            // PrefijoIncompleto shows those same 9 bytes as a whole file are DESC.
            const std::optional<tNormaIdentificada> parte = IdentificaInicio(caso.contenido.substr(0, n), false);
            if (!parte) continue;
            EXPECT_EQ(parte->norma, todo->norma) << caso.nombre << " with " << n << " bytes";
            EXPECT_EQ(parte->mensaje, todo->mensaje) << caso.nombre << " with " << n << " bytes";
        }
    }
}

// The unknown-norm message says what was found, never the XML declaration.
TEST(IdentificaInicio, UnaNormaDesconocidaDiceLoQueSeHaEncontrado)
{
    // Each expected text is a fragment of the reason. The first line is quoted converted to UTF-8
    // and cut at 200 characters, so a line of 300 a's ends the reason with exactly 200.
    const std::pair<std::string, std::string> casos[] = {
        {Xml("urn:iso:std:iso:20022:tech:xsd:pain.001.001.10"),
         "el espacio de nombres del elemento raíz, urn:iso:std:iso:20022:tech:xsd:pain.001.001.10, es de una "
         "versión que no se admite; se admiten pain.008.001.02 y pain.001.001.03"},
        {Xml("http://www.six-interbank-clearing.com/de/pain.001.001.03.ch.02.xsd"),
         "el espacio de nombres del elemento raíz, http://www.six-interbank-clearing.com/de/pain.001.001.03.ch.02.xsd, "
         "es de una versión que no se admite"},
        {Xml("urn:iso:std:iso:20022:tech:xsd:pain.001.003.03"), "urn:iso:std:iso:20022:tech:xsd:pain.001.003.03, es"},
        {kDeclaracion + "<Document>\n", "el elemento raíz <Document> no declara espacio de nombres; se admiten"},
        {kDeclaracion + "<Document xmlns=", "no se encuentra el elemento raíz del documento XML"},
        {"# remesa de enero\r\n0119143001ES12000\r\n",
         "la línea 1 no es la cabecera de un fichero de Norma 19.14 ni de Norma 34.14: # remesa de enero"},
        {"HDR;remesa \xf1\r\n", "ni de Norma 34.14: HDR;remesa ñ"},
        {"nota: 3 < 4 <b>\n", "ni de Norma 34.14: nota: 3 < 4 <b>"},
        {std::string(300, 'a') + "\n", "ni de Norma 34.14: " + std::string(200, 'a')},
        {"", "el fichero está vacío"},
    };
    for (const auto& [contenido, motivo] : casos) {
        // value() relies on the final call always answering.
        const tNormaIdentificada identificada = IdentificaInicio(contenido, true).value();
        EXPECT_EQ(identificada.norma, "DESC");
        EXPECT_NE(identificada.motivo.find(motivo), std::string::npos) << identificada.motivo;
        EXPECT_EQ(identificada.motivo.find("<?xml"), std::string::npos) << identificada.motivo;
        // For the long line, nothing may follow the 200 quoted characters.
        if (motivo.ends_with(std::string(200, 'a'))) {
            EXPECT_TRUE(identificada.motivo.ends_with(motivo)) << identificada.motivo;
        }
    }
}

using IdentificaNormaFichero = ConCarpetaTemporal;

TEST_F(IdentificaNormaFichero, UnFicheroQueNoSePuedeLeerEsDesconocido)
{
    // A missing path and a folder both give DESC with the same fixed reason.
    for (const std::string& ruta : {Ruta("no-existe"), Carpeta()}) {
        const tNormaIdentificada identificada = IdentificaNorma(ruta);
        EXPECT_EQ(identificada.norma, "DESC") << ruta;
        EXPECT_EQ(identificada.motivo, "no se puede leer el fichero") << ruta;
    }
}

// A file of one endless line is recognised from its first bytes: a sparse
// file of 512 MB of NULs takes no disk and would take 1 GB to read whole.
TEST_F(IdentificaNormaFichero, UnaLineaSinFinSoloSeLeeHastaElLimite)
{
    EscribeFichero(Ruta("ceros"), "");
    // resize_file extends the empty file with zero bytes to 512 << 20 bytes, 512 MiB, without
    // writing them; the zero-filled line is then judged as a flat first line that is no header.
    std::filesystem::resize_file(Ruta("ceros"), std::uintmax_t{512} << 20);
    const tNormaIdentificada identificada = IdentificaNorma(Ruta("ceros"));
    EXPECT_EQ(identificada.norma, "DESC");
    EXPECT_TRUE(identificada.motivo.starts_with("la línea 1 no es la cabecera")) << identificada.motivo;
}

} // namespace
