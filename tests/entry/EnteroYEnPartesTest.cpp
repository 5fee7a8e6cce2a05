// A file verified in parts is judged as the whole file is: the same verdict
// and the same finding codes, whatever its structure and its totals.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/fixtures/ConstructorPain.h"
#include "tests/support/EnteroYEnPartes.h"
#include "tests/support/Ficheros.h"

namespace {

// Small text surgery on a builder's file; the last occurrence unless told.
std::string Sustituye(std::string texto, std::string_view de, std::string_view a, bool primera = false)
{
    // With primera set, the search runs from the front (find); otherwise it runs from the back
    // (rfind). So by default the last occurrence is edited, e.g. the last "</PmtInf>" of a file
    // with several blocks.
    const auto pos = primera ? texto.find(de) : texto.rfind(de);
    // An absent text leaves the input unchanged. The test then stops on that, because every case
    // whose name does not start with "Valido" must differ from its base.
    return pos == std::string::npos ? texto : texto.replace(pos, de.size(), a);
}
std::string Inserta(const std::string& texto, std::string_view antesDe, std::string_view lineas, bool primera = false)
{
    // The anchor is replaced by the new lines followed by the anchor itself. This puts the lines
    // just before the chosen occurrence, and an absent anchor changes nothing.
    return Sustituye(texto, antesDe, std::string(lineas) + std::string(antesDe), primera);
}
// Keeps what precedes the last occurrence. If the tag is absent, rfind gives npos, and substr(0,
// npos) returns the whole text.
std::string HastaAntesDe(const std::string& texto, std::string_view de) { return texto.substr(0, texto.rfind(de)); }

// The text of the first transaction of the file, from its opening tag to its closing one.
std::string PrimeraTransaccion(const std::string& texto, std::string_view abre, std::string_view cierra)
{
    const auto desde = texto.find(abre);
    // The length reaches one character past the first closing tag, so the character after it is
    // copied too. E.g. an opening at 100 and a 16-character closing tag at 180 give 180 + 16 + 1 -
    // 100 = 97 characters.
    return texto.substr(desde, texto.find(cierra) + cierra.size() + 1 - desde);
}

// One parameter of the suite. caso names the test, norma picks the base file Base builds, and
// cambia turns that base into the text under test.
struct tCasoEstructura {
    const char* caso;
    const char* norma;
    std::string (*cambia)(const std::string&);
    // The whole file is erroneous (the faults the split flow used to pass are among these).
    bool erronea;
};

// Lets gtest print a failing parameter by its case name rather than by its raw fields.
void PrintTo(const tCasoEstructura& caso, std::ostream* os) { *os << caso.caso; }

// The builders' files with identifiers that pass every check, so that a valid file reads "CORRECTA".
std::string Base(std::string_view norma)
{
    // "U19" takes Pain008's file and every other standard takes Pain001's, both with the same two
    // arguments.
    std::string texto = norma == "U19" ? Pain008(2, 3) : Pain001(2, 3);
    const std::string_view identificador = norma == "U19" ? "ES82000B87654323" : "B87654323000";
    // Every occurrence of the 16-character identifier is replaced, searching again from the start
    // each time. This ends because neither replacement contains the searched text.
    for (auto pos = texto.find("ES12000B12345678"); pos != std::string::npos; pos = texto.find("ES12000B12345678"))
        texto.replace(pos, 16, identificador);
    // The originator's identification, which a transfer should carry.
    const std::string_view sinIdentificar = "</Nm>\n</Dbtr>";
    // Each debtor element that closes right after its name gets an Id block between the name and
    // the close. The search resumes one character past the replaced position.
    for (auto pos = texto.find(sinIdentificar); pos != std::string::npos; pos = texto.find(sinIdentificar, pos + 1))
        texto.replace(pos, sinIdentificar.size(), "</Nm>\n<Id>\n<OrgId>\n<Othr>\n<Id>B87654323000</Id>\n</Othr>\n</OrgId>\n</Id>\n</Dbtr>");
    return texto;
}

// Each case applies one edit to the base. erronea is the verdict the whole file must get: a
// comment between blocks, text after the document, a block without NbOfTxs and amounts with
// trailing zeros are all expected to leave it correct.
const tCasoEstructura kCasos[] = {
    {"Valido", "U19", [](const std::string& t) { return t; }, false},
    {"ValidoTransferencias", "U34", [](const std::string& t) { return t; }, false},
    {"SinCierresDeLaRaiz", "U19", [](const std::string& t) { return HastaAntesDe(t, "</CstmrDrctDbtInitn>"); }, true},
    {"SinCierreDelDocumento", "U19", [](const std::string& t) { return HastaAntesDe(t, "</Document>"); }, true},
    {"CortadoEnLaCabeceraDelUltimoBloque", "U19", [](const std::string& t) { return HastaAntesDe(t, "<Cdtr>"); },
     true},
    {"CortadoEnUnaTransaccion", "U19", [](const std::string& t) { return HastaAntesDe(t, "<DbtrAcct>"); }, true},
    {"CortadoTrasUnBloque", "U34",
     [](const std::string& t) { return t.substr(0, t.find("</PmtInf>") + 10); }, true},
    {"ElementoAjenoTrasElUltimoBloque", "U19",
     [](const std::string& t) { return Inserta(t, "</CstmrDrctDbtInitn>", "<Nota>x</Nota>\n"); }, true},
    {"ElementoAjenoEntreBloques", "U34", [](const std::string& t) { return Inserta(t, "<PmtInf>", "<Nota>x</Nota>\n"); },
     true},
    {"ElementoAjenoEntreTransacciones", "U19",
     [](const std::string& t) { return Inserta(t, "<DrctDbtTxInf>", "<Nota>x</Nota>\n"); }, true},
    {"ElementoAjenoEnUnaTransaccion", "U19",
     [](const std::string& t) { return Inserta(t, "</DrctDbtTxInf>", "<Nota>x</Nota>\n"); }, true},
    {"EtiquetaMalCerradaEnUnaTransaccion", "U34",
     [](const std::string& t) { return Sustituye(t, "</Ustrd>", "</Ustrdx>"); }, true},
    {"PmtInfDuplicado", "U19", [](const std::string& t) { return Inserta(t, "<PmtInf>", "<PmtInf>\n"); }, true},
    {"CierreDePmtInfDuplicado", "U19", [](const std::string& t) { return Inserta(t, "</PmtInf>", "</PmtInf>\n", true); },
     true},
    {"CierreDeLaRaizDuplicado", "U34",
     [](const std::string& t) { return Inserta(t, "</CstmrCdtTrfInitn>", "</CstmrCdtTrfInitn>\n"); }, true},
    {"TransaccionTrasElCierreDeSuBloque", "U19",
     [](const std::string& t) {
         // The first transaction is copied, with the character after its closing tag, in front of
         // the last PmtInf opening. The copy then stands between blocks instead of inside one.
         return Inserta(t, "<PmtInf>", PrimeraTransaccion(t, "<DrctDbtTxInf>", "</DrctDbtTxInf>"));
     },
     true},
    {"BloqueSinTransacciones", "U34",
     [](const std::string& t) {
         const auto desde = t.find("<CdtTrfTxInf>");
         // Erases everything from the first CdtTrfTxInf opening up to the first PmtInf close,
         // keeping that close.
         return std::string(t).erase(desde, t.find("</PmtInf>") - desde);
     },
     true},
    {"ComentarioEntreBloques", "U19", [](const std::string& t) { return Inserta(t, "<PmtInf>", "<!-- x -->\n"); },
     false},
    {"TextoTrasElDocumento", "U19", [](const std::string& t) { return t + "resto\n"; }, false},
    {"SumaDeBloqueCero", "U19",
     [](const std::string& t) { return Sustituye(t, "<CtrlSum>30.06</CtrlSum>", "<CtrlSum>0.00</CtrlSum>"); }, true},
    {"SumaDeCabeceraCero", "U34",
     [](const std::string& t) { return Sustituye(t, "<CtrlSum>60.12</CtrlSum>", "<CtrlSum>0.00</CtrlSum>", true); },
     true},
    {"SumaDe18Cifras", "U19",
     [](const std::string& t) { return Sustituye(t, "<CtrlSum>30.06</CtrlSum>", "<CtrlSum>123456789012345678</CtrlSum>"); },
     true},
    {"NumeroDeBloqueCero", "U19",
     [](const std::string& t) { return Sustituye(t, "<NbOfTxs>3</NbOfTxs>", "<NbOfTxs>0</NbOfTxs>"); }, true},
    {"NumeroDeCabeceraErroneo", "U34",
     [](const std::string& t) { return Sustituye(t, "<NbOfTxs>6</NbOfTxs>", "<NbOfTxs>7</NbOfTxs>"); }, true},
    {"BloqueSinNumeroDeTransferencias", "U34",
     [](const std::string& t) { return Sustituye(t, "<NbOfTxs>3</NbOfTxs>\n", ""); }, false},
    {"ImporteConCerosFinales", "U19",
     [](const std::string& t) { return Sustituye(t, ">10.01</InstdAmt>", ">10.010</InstdAmt>"); }, false},
    {"ImporteConCerosFinalesTransferencias", "U34",
     [](const std::string& t) { return Sustituye(t, ">10.01</InstdAmt>", ">10.0100</InstdAmt>"); }, false},
    {"ImporteSobreElMaximo", "U19",
     [](const std::string& t) { return Sustituye(t, ">10.01</InstdAmt>", ">1000000000.00</InstdAmt>"); }, true},
};

// The temporary folder fixture provides carpeta_, into which each verification writes; the
// parameter supplies the case.
class EnteroYEnPartes : public ConCarpetaTemporal, public ::testing::WithParamInterface<tCasoEstructura> {};

TEST_P(EnteroYEnPartes, DaElMismoDictamen)
{
    const tCasoEstructura& caso = GetParam();
    // Base is built a second time only for the comparison below. An edit whose anchor text was
    // missing would otherwise quietly test the valid file.
    const std::string texto = caso.cambia(Base(caso.norma));
    if (!std::string_view(caso.caso).starts_with("Valido")) {
        ASSERT_NE(texto, Base(caso.norma)) << "nothing changed";
    }
    // The same text is verified with documentosPartix at 1, 2 and 1000. Each pass is traced, so a
    // verdict that changes with that value shows which run failed.
    for (const int32_t documentosPartix : {1, 2, 1000}) {
        SCOPED_TRACE(documentosPartix);
        const tEnteroYEnPartes dictamenes = VerificaEnteroYEnPartes(carpeta_, texto, caso.norma, kCarpetaPub,
                                                                    documentosPartix);
        // Only the whole-file verdict is checked against erronea. The split run is held to it
        // through the equality below, which compares the full dictamen, finding codes included.
        EXPECT_EQ(dictamenes.entero.correcta, !caso.erronea) << DescribeDictamen(dictamenes.entero);
        EXPECT_EQ(dictamenes.enPartes, dictamenes.entero)
            << "whole: " << DescribeDictamen(dictamenes.entero) << "\nparts: " << DescribeDictamen(dictamenes.enPartes);
    }
}

// Each test is named after caso. Case names must therefore stay unique and contain only characters
// gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Casos, EnteroYEnPartes, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.caso); });

} // namespace
