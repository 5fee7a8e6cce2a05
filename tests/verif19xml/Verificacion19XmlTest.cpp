// The driver: the declaration check, schema errors as findings "3000",
// files that are not documents, severities from the catalogue, and the
// findings file.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/verif19xml/Verificacion19Xml.h"
#include "engine/xml/pain008/pain00800102.h"
#include "engine/xmlcomun/HallazgosXsd.h"
#include "shared/Llamada.h"
#include "tests/verif19xml/Verifica19.h"
#include "tests/xml/Cambia.h"

namespace {

using Verificacion19Xml = ConVerificador19;

// The declaration exactly as tRemesa19::Escribe writes it; tests replace this text with Cambia to
// try other declarations.
const std::string kDeclaracion = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The valid remittance as text (written at ruta), with an element the schema does not know.
std::string ConElementoDesconocido(const std::string& ruta)
{
    return Cambia(tRemesa19().Escribe(ruta), "<GrpHdr>", "<GrpHdr>\r\n<Desconocido>X</Desconocido>");
}

TEST_F(Verificacion19Xml, UnaDeclaracionConBlancosPasa)
{
    // Blanks around the '=' signs must still count as the expected declaration.
    const std::string texto =
        Cambia(tRemesa19().Escribe(Ruta("remesa.xml")), kDeclaracion, "<?xml version = \"1.0\" encoding = \"UTF-8\"?>");
    const tVerificacion19 v = VerificaTexto(texto);
    EXPECT_TRUE(v.resultado);
    EXPECT_TRUE(v.avisos.empty()) << ComoTexto(v.avisos);
}

TEST_F(Verificacion19Xml, OtraDeclaracionDa1233YElFicheroNoSeValidaContraElEsquema)
{
    const std::string conError = ConElementoDesconocido(Ruta("remesa.xml"));
    // With the correct declaration, the unknown element gives only the schema finding. That
    // establishes what each other declaration replaces.
    ASSERT_EQ(VerificaTexto(conError).Codigos(), std::vector<std::string>{"3000"});
    const struct {
        const char* declaracion;
        std::vector<std::string> codigos;
    } kDeclaraciones[] = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", {"1233"}},
        {"<?xml version='1.0' encoding='UTF-8'?>", {"1233"}},
        // Not even XML: the walk finds no document.
        {"<?xml encoding=\"UTF-8\"?>", {"1233", "4000", "1116"}},
    };
    for (const auto& [declaracion, codigos] : kDeclaraciones) {
        SCOPED_TRACE(declaracion);
        const tVerificacion19 v = VerificaTexto(Cambia(conError, kDeclaracion, declaracion));
        EXPECT_FALSE(v.resultado);
        ASSERT_EQ(v.Codigos(), codigos) << ComoTexto(v.avisos);
        EXPECT_EQ(v.avisos[0][2], "0");
        EXPECT_EQ(v.avisos[0][4], "0");
        EXPECT_FALSE(v.resumen.empty());
    }
}

TEST_F(Verificacion19Xml, UnErrorDeEsquemaSeSenalaEnSuLineaConElMensajeDelValidador)
{
    tRemesa19 remesa;
    // The letter O makes the amount invalid for the schema. The finding is ERROR, points at that
    // amount's line, quotes the validator's message and carries "XSD" in the last column.
    remesa.Adeudo(1, 1).Get_InstdAmt().Set_Text("5O.50");
    const tVerificacion19 v = Verifica(remesa);
    EXPECT_FALSE(v.resultado);
    const std::vector<tFilaAviso> errores = v.Con("3000");
    ASSERT_EQ(errores.size(), 1u) << ComoTexto(v.avisos);
    // After the value findings.
    EXPECT_EQ(v.avisos.back(), errores[0]);
    EXPECT_EQ(errores[0][0], "ERROR");
    EXPECT_EQ(errores[0][2], NumeroLinea(v.texto, "<InstdAmt Ccy=\"EUR\">5O.50</InstdAmt>"));
    EXPECT_EQ(errores[0][3].rfind("El valor '5O.50' de 'InstdAmt' no es un importe válido", 0), 0u) << errores[0][3];
    EXPECT_EQ(errores[0][4], "XSD");
}

TEST_F(Verificacion19Xml, UnElementoDeOtroEspacioDeNombresSeNombraComoLosDemas)
{
    // The foreign element gets its bare local name in the message, not its prefix or namespace.
    const std::string texto = Cambia(tRemesa19().Escribe(Ruta("remesa.xml")), "<GrpHdr>",
                                     "<GrpHdr>\r\n<x:Extra xmlns:x=\"urn:otro:ns\">X</x:Extra>");
    const tVerificacion19 v = VerificaTexto(texto);
    const std::vector<tFilaAviso> errores = v.Con("3000");
    ASSERT_EQ(errores.size(), 1u) << ComoTexto(v.avisos);
    EXPECT_EQ(errores[0][2], NumeroLinea(v.texto, "<x:Extra xmlns:x=\"urn:otro:ns\">X</x:Extra>"));
    EXPECT_EQ(errores[0][3].rfind("El elemento 'Extra' no se admite en este lugar; se esperaba 'MsgId'.", 0), 0u)
        << errores[0][3];
}

TEST_F(Verificacion19Xml, UnErrorEnElTercerElementoDeSuClaseSeSenalaEnEl)
{
    tRemesa19 remesa;
    const auto tercero = remesa.Adeudo(0, 2);
    // Removing every child after PmtId from the third transaction leaves it incomplete.
    for (const char* hijo : {"InstdAmt", "DrctDbtTx", "DbtrAgt", "Dbtr", "DbtrAcct", "RmtInf"}) Quita(tercero, hijo);
    const tVerificacion19 v = Verifica(remesa);
    const std::vector<tFilaAviso> errores = v.Con("3000");
    ASSERT_EQ(errores.size(), 1u) << ComoTexto(v.avisos);
    // The third argument picks the third DrctDbtTxInf line, so the finding must not land on the
    // first two.
    EXPECT_EQ(errores[0][2], NumeroLinea(v.texto, "<DrctDbtTxInf>", 3));
    EXPECT_EQ(errores[0][3].rfind("Faltan elementos dentro de 'DrctDbtTxInf'", 0), 0u) << errores[0][3];
}

// A schema finding names the element bare, at the element's line; a value it
// quotes keeps its quotes and braces as written.
TEST_F(Verificacion19Xml, UnHallazgoDeEsquemaDiceElValorComoSeEscribioEnLaLineaDeSuElemento)
{
    tRemesa19 remesa;
    // Quotes, a space and braces inside the value must appear in the message exactly as written.
    remesa.Adeudo(0, 1).Get_DbtrAgt().Get_FinInstnId().Set_BIC("AB\"C D\"E{x}");
    const tVerificacion19 v = Verifica(remesa);
    const std::vector<tFilaAviso> errores = v.Con("3000");
    ASSERT_EQ(errores.size(), 1u) << ComoTexto(v.avisos);
    EXPECT_EQ(errores[0][2], NumeroLinea(v.texto, "<BIC>AB\"C D\"E{x}</BIC>"));
    EXPECT_EQ(errores[0][3], "El valor 'AB\"C D\"E{x}' de 'BIC' no es válido; se admiten 11 caracteres: 6 letras, 2 "
                             "letras o dígitos, 3 opcionales.");
}

TEST_F(Verificacion19Xml, UnElementoSinEspacioDeNombresSeNombraComoLosDemas)
{
    // An element that clears its namespace is inserted before InstdAmt; the message lists both
    // elements the schema would accept there.
    const std::string texto = Cambia(tRemesa19().Escribe(Ruta("remesa.xml")), "<InstdAmt",
                                     "<Extra xmlns=\"\">1</Extra>\r\n<InstdAmt");
    const tVerificacion19 v = VerificaTexto(texto);
    const std::vector<tFilaAviso> errores = v.Con("3000");
    ASSERT_EQ(errores.size(), 1u) << ComoTexto(v.avisos);
    EXPECT_EQ(errores[0][2], NumeroLinea(v.texto, "<Extra xmlns=\"\">1</Extra>"));
    EXPECT_EQ(errores[0][3],
              "El elemento 'Extra' no se admite en este lugar; se esperaba uno de: 'PmtTpInf', 'InstdAmt'.");
}

// The name, the file's text, the expected codes in order, and whether a summary file must exist.
struct tEntradaMala {
    const char* nombre;
    std::string texto;
    std::vector<std::string> codigos;
    bool conResumen;
};

// Printing only the name keeps gtest from dumping the 12 MiB text when a case fails.
void PrintTo(const tEntradaMala& entrada, std::ostream* salida) { *salida << entrada.nombre; }

class EntradaMala19Xml : public ConVerificador19, public ::testing::WithParamInterface<tEntradaMala> {};

// A file that is not a document gets only its load failure; one with a bad
// declaration is walked as an empty message.
TEST_P(EntradaMala19Xml, DaHallazgosSinRomperse)
{
    const tEntradaMala& entrada = GetParam();
    const tVerificacion19 v = VerificaTexto(entrada.texto);
    EXPECT_FALSE(v.resultado);
    EXPECT_EQ(v.Codigos(), entrada.codigos) << ComoTexto(v.avisos);
    EXPECT_EQ(std::filesystem::exists(Ruta("remesa.xml(Dat).txt")), entrada.conResumen);
    // A findings file is expected in every case, whether or not a summary is.
    EXPECT_TRUE(std::filesystem::exists(Ruta("remesa.xml.txt")));
}

const tEntradaMala kEntradasMalas[] = {
    {"Vacio", "", {"1233", "4000", "1116"}, true},
    {"SinDeclaracion", "PRE20250101\r\n", {"1233", "4000", "1116"}, true},
    {"MalFormado",
     kDeclaracion + "\r\n<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\r\n<GrpHdr>",
     {"3000"},
     false},
    {"ConDoctype",
     kDeclaracion + "\r\n<!DOCTYPE Document [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\r\n<Document>&x;</Document>",
     {"3000"},
     false},
    {"ConUnTextoEnorme",
     kDeclaracion + "\r\n<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\r\n<CstmrDrctDbtInitn>" +
         std::string(12 * 1024 * 1024, 'X') + "</CstmrDrctDbtInitn>\r\n</Document>\r\n",
     {"3000"},
     false},
};

// Each instance is named after its case, so a failure reads as, for example,
// Entradas/EntradaMala19Xml.DaHallazgosSinRomperse/Vacio.
INSTANTIATE_TEST_SUITE_P(Entradas, EntradaMala19Xml, ::testing::ValuesIn(kEntradasMalas),
                         [](const auto& p) { return std::string(p.param.nombre); });

TEST_F(Verificacion19Xml, UnFicheroQueNoEsDocumentoNoDaTotales)
{
    const std::string fichero = Ruta("remesa.xml");
    // The root element is never closed.
    EscribeFichero(fichero, kDeclaracion + "\r\n<Document>");
    ReiniciaContexto();
    tListaAvisos avisos;
    const tRespuestaVerificacion resultado =
        Verifica19SepaXML({.Fichero = fichero, .rutaPub = dirpub_, .ListaDeAvisos = avisos});
    EXPECT_FALSE(resultado.correcta);
    EXPECT_EQ(resultado.documentos, 0);
    EXPECT_EQ(resultado.importe, 0);
}

TEST_F(Verificacion19Xml, ElCatalogoDecideSiUnCodigoSeInformaYComo)
{
    tRemesa19 remesa;
    // A leading zero in the count gives finding 1210, whose catalogue severity the test then
    // changes.
    remesa.Cabecera().Set_NbOfTxs("05");

    CambiaSeveridad(1210, "A");
    tVerificacion19 v = Verifica(remesa);
    ASSERT_EQ(v.Codigos(), std::vector<std::string>{"1210"});
    // Severity "A" reports the finding as "AVISO" instead of "ERROR".
    EXPECT_EQ(v.avisos[0][0], "AVISO");
    // A warning fails the remittance too.
    EXPECT_FALSE(v.resultado);

    // Severity "N" drops the finding entirely, and the remittance passes.
    CambiaSeveridad(1210, "N");
    v = Verifica(remesa);
    EXPECT_TRUE(v.avisos.empty()) << ComoTexto(v.avisos);
    EXPECT_TRUE(v.resultado);
}

TEST_F(Verificacion19Xml, LosHallazgosSeEscribenUnoPorLineaEnElFicheroDeHallazgos)
{
    tRemesa19 remesa;
    remesa.Cabecera().Set_NbOfTxs("05");
    remesa.Cabecera().Set_CreDtTm("2025-01-10");
    const tVerificacion19 v = Verifica(remesa);
    // The two header changes give three findings between them.
    ASSERT_EQ(v.avisos.size(), 3u) << ComoTexto(v.avisos);
    std::string esperado;
    // The file holds the same rows in the same order, each formatted by DevuelveLineaFicheroAvisos
    // and ended with CR LF.
    for (const auto& aviso : v.avisos) esperado += DevuelveLineaFicheroAvisos(aviso) + "\r\n";
    EXPECT_EQ(LeeFichero(Ruta("remesa.xml.txt")), esperado);
}

} // namespace
