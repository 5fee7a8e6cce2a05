// The driver: what the declaration changes, schema errors as findings
// "3000", and files that are not documents.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/verif34xml/Verifica34.h"
#include "tests/xml/Cambia.h"

namespace {

using Verificacion34Xml = ConVerificador34;

const std::string kDeclaracion = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::string kRaiz = "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">";

// Unlike a direct debit, a credit transfer with another declaration is not
// validated but counts as valid against the schema: only the walk judges it,
// and its "2233" is a finding like any other.
TEST_F(Verificacion34Xml, OtraDeclaracionDa2233SinValidarContraElEsquema)
{
    const std::string texto = tRemesa34().Escribe(Ruta("remesa.xml"));
    const std::string conError = Cambia(texto, "<GrpHdr>", "<GrpHdr>\r\n<Desconocido>X</Desconocido>");
    ASSERT_EQ(VerificaTexto(conError).Codigos(), std::vector<std::string>{"3000"});
    for (const char* declaracion : {"<?xml version='1.0' encoding='UTF-8'?>", "<?xml version=\"1.0\"?>"}) {
        SCOPED_TRACE(declaracion);
        const tVerificacionXml v = VerificaTexto(Cambia(conError, kDeclaracion, declaracion));
        EXPECT_FALSE(v.resultado);
        ASSERT_EQ(v.Codigos(), std::vector<std::string>{"2233"}) << ComoTexto(v.avisos);
        EXPECT_EQ(v.avisos[0][2], "0");
        EXPECT_EQ(v.avisos[0][4], "0");
    }
    // Silenced, the file passes: nothing else judged it.
    CambiaSeveridad(2233, "N");
    EXPECT_TRUE(VerificaTexto(Cambia(texto, kDeclaracion, "<?xml version='1.0' encoding='UTF-8'?>")).resultado);
    // Blanks inside the declaration do not matter.
    const tVerificacionXml v = VerificaTexto(Cambia(texto, kDeclaracion, "<?xml version = \"1.0\" encoding = \"UTF-8\"?>"));
    EXPECT_TRUE(v.resultado) << ComoTexto(v.avisos);
}

TEST_F(Verificacion34Xml, UnErrorDeEsquemaSeSenalaEnSuLineaConElNombreSinEspacioDeNombres)
{
    tRemesa34 remesa;
    // The third transaction of its block: every step of the path is cut off.
    remesa.Transferencia(0, 2).Get_Amt().Get_InstdAmt().Set_Text("3OO.00");
    const tVerificacionXml v = Verifica(remesa);
    EXPECT_FALSE(v.resultado);
    const std::vector<tFilaAviso> errores = v.Con("3000");
    ASSERT_EQ(errores.size(), 1u) << ComoTexto(v.avisos);
    EXPECT_EQ(v.avisos.back(), errores[0]);
    EXPECT_EQ(errores[0][2], NumeroLinea(v.texto, "<InstdAmt Ccy=\"EUR\">3OO.00</InstdAmt>"));
    EXPECT_EQ(errores[0][3].rfind("El valor '3OO.00' de 'InstdAmt' no es un importe válido", 0), 0u) << errores[0][3];
    EXPECT_EQ(errores[0][4], "XSD");
}

struct tEntradaMala34 {
    const char* nombre;
    std::string texto;
    std::vector<std::string> codigos;
    // The walk ran and wrote the summary.
    bool recorrido = true;
};

void PrintTo(const tEntradaMala34& entrada, std::ostream* salida) { *salida << entrada.nombre; }

class EntradaMala34Xml : public ConVerificador34, public ::testing::WithParamInterface<tEntradaMala34> {};

// What cannot be validated is not walked, and leaves no summary; what has a
// bad declaration is walked as an empty message.
TEST_P(EntradaMala34Xml, DaHallazgosSinRomperseNiDejarTotales)
{
    const tEntradaMala34& entrada = GetParam();
    const tVerificacionXml v = VerificaTexto(entrada.texto);
    EXPECT_FALSE(v.resultado);
    EXPECT_EQ(v.Codigos(), entrada.codigos) << ComoTexto(v.avisos);
    EXPECT_EQ(!v.resumen.empty(), entrada.recorrido) << v.resumen;
    EXPECT_TRUE(std::filesystem::exists(Ruta("remesa.xml.txt")));
}

const tEntradaMala34 kEntradasMalas[] = {
    {"Vacio", "", {"2233", "4000"}},
    {"SinDeclaracion", "PRE20250101\r\n", {"2233", "4000"}},
    {"MalFormado", kDeclaracion + "\r\n" + kRaiz + "\r\n<GrpHdr>", {"3000"}, false},
    {"ConDoctype",
     kDeclaracion + "\r\n<!DOCTYPE Document [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\r\n<Document>&x;</Document>",
     {"3000"},
     false},
    {"ConUnTextoEnorme",
     kDeclaracion + "\r\n" + kRaiz + "\r\n<CstmrCdtTrfInitn>" + std::string(12 * 1024 * 1024, 'X') +
         "</CstmrCdtTrfInitn>\r\n</Document>\r\n",
     {"3000"},
     false},
    // A document with nothing in it: the schema speaks, the walk has nothing to say.
    {"RaizVacia", kDeclaracion + "\r\n" + kRaiz + "\r\n<CstmrCdtTrfInitn>\r\n</CstmrCdtTrfInitn>\r\n</Document>\r\n",
     {"3000"}},
};

INSTANTIATE_TEST_SUITE_P(Entradas, EntradaMala34Xml, ::testing::ValuesIn(kEntradasMalas),
                         [](const auto& p) { return std::string(p.param.nombre); });

} // namespace
