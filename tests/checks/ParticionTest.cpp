// Cutting a normalised XML file into parts, one folder per payment block.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/checks/Particion.h"
#include "shared/Codificacion.h"
#include "tests/support/Ficheros.h"

namespace fs = std::filesystem;

namespace {

// Prologue and group header that every built file and every expected part begins with, with CRLF
// line ends. The declared count 7 and sum 1234.56 match no case's blocks, so the expected parts
// require the header to be copied unchanged rather than recomputed.
constexpr const char* kCabecera = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">\r\n"
                                  "<CstmrDrctDbtInitn>\r\n<GrpHdr>\r\n<MsgId>M1</MsgId>\r\n"
                                  "<NbOfTxs>7</NbOfTxs>\r\n<CtrlSum>1234.56</CtrlSum>\r\n</GrpHdr>\r\n";
// Closings that TextoParte appends after a part's transactions, so each expected part is a whole
// document holding a single block.
constexpr const char* kCierre = "</PmtInf>\r\n</CstmrDrctDbtInitn>\r\n</Document>\r\n";

// A block as the filter leaves it; empty count or sum texts leave the element out.
struct tBloque {
    std::string identificador;
    // Declared NbOfTxs and CtrlSum kept as text so a case can leave them empty.
    std::string documentos;
    std::string importe;
    // Transactions actually written, which may differ from the declared count, as in the case that
    // declares 4 and writes 0.
    int transacciones;
};

// Block opening up to the first transaction. Expected parts repeat it unchanged, so each part must
// keep the block's declared count and sum even when it holds fewer transactions; for example, a
// part with 2 of 5 transactions still says NbOfTxs 5.
std::string CabeceraBloque(const tBloque& b)
{
    std::string texto = "<PmtInf>\r\n<PmtInfId>" + b.identificador + "</PmtInfId>\r\n<PmtMtd>DD</PmtMtd>\r\n";
    if (!b.documentos.empty()) texto += "<NbOfTxs>" + b.documentos + "</NbOfTxs>\r\n";
    if (!b.importe.empty()) texto += "<CtrlSum>" + b.importe + "</CtrlSum>\r\n";
    return texto;
}

// Transactions are numbered by their position within their block, from 0, so TextoParte can
// rebuild any slice by index.
std::string Transaccion(int n)
{
    return "<DrctDbtTxInf>\r\n<EndToEndId>T" + std::to_string(n) + "</EndToEndId>\r\n</DrctDbtTxInf>\r\n";
}

// Whole input file: header, then each block with transactions T0 to Tn-1 and its own closing, then
// the root and document closings.
std::string Fichero(const std::vector<tBloque>& bloques)
{
    std::string texto = kCabecera;
    for (const tBloque& b : bloques) {
        texto += CabeceraBloque(b);
        for (int t = 0; t < b.transacciones; ++t) texto += Transaccion(t);
        texto += "</PmtInf>\r\n";
    }
    return texto + "</CstmrDrctDbtInitn>\r\n</Document>\r\n";
}

// The part holding transactions [desde, hasta) of the block.
std::string TextoParte(const tBloque& b, int desde, int hasta)
{
    std::string texto = std::string(kCabecera) + CabeceraBloque(b);
    for (int t = desde; t < hasta; ++t) texto += Transaccion(t);
    return texto + kCierre;
}

// Sorted names of the folder's direct entries, so comparisons do not depend on directory iteration
// order.
std::vector<std::string> Nombres(const fs::path& carpeta)
{
    std::vector<std::string> nombres;
    for (const auto& entrada : fs::directory_iterator(carpeta)) nombres.push_back(entrada.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

// Fixture over a temporary folder: each cut writes remesa.xml and cuts it into the partes
// subfolder.
class Particion : public ConCarpetaTemporal {
protected:
    // Tests that cut more than once remove partes first. A false return is recorded as a failure,
    // but the result is still returned so its fiel flag can be checked.
    tParticion CortaTexto(const std::string& texto, tNorma norma, int32_t maximo)
    {
        EscribeFichero(Ruta("remesa.xml"), texto);
        fs::create_directory(Ruta("partes"));
        tParticion particion;
        EXPECT_TRUE(parteFichero(Ruta("remesa.xml"), Ruta("partes"), norma, maximo, particion));
        return particion;
    }

    tParticion Corta(const std::vector<tBloque>& bloques, int32_t maximo)
    {
        // Every block-based case is cut under the U19 norm.
        return CortaTexto(Fichero(bloques), tNorma::U19, maximo);
    }

    // The one part of a file of one small block.
    static std::string UnicaParte(const tParticion& particion)
    {
        // Returning empty text on a wrong folder count lets the caller's comparison fail as well,
        // without indexing an empty list.
        if (particion.directorios.size() != 1) {
            ADD_FAILURE() << particion.directorios.size() << " folders";
            return "";
        }
        // The first part of a folder is 000001.xml, as the expected names in the cases also show.
        return LeeFichero(fs::path(particion.directorios[0]) / "000001.xml");
    }
};

// One cut case: the blocks to write, the maximum transactions per part, and the folders expected
// in order.
struct tCasoCorte {
    const char* caso;
    std::vector<tBloque> bloques;
    int32_t maximo;
    // Per folder: its name and the transactions of each of its parts.
    std::vector<std::pair<std::string, std::vector<int>>> carpetas;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const tCasoCorte& caso, std::ostream* os) { *os << caso.caso; }

class CorteDeBloques : public Particion, public ::testing::WithParamInterface<tCasoCorte> {};

// Checks folder names and order, the total number of parts, then the exact text of each part.
// desde walks the block's transactions so that consecutive parts take consecutive slices; for
// example, 5 transactions with a maximum of 2 give [0,2), [2,4) and [4,5).
TEST_P(CorteDeBloques, CadaParteEsUnDocumentoCompletoConSuBloque)
{
    const tCasoCorte& caso = GetParam();
    const tParticion particion = Corta(caso.bloques, caso.maximo);

    std::vector<std::string> esperadas;
    int partes = 0;
    for (const auto& [nombre, transacciones] : caso.carpetas) {
        esperadas.push_back(nombre);
        // numeroDeFicheros counts parts over all folders; the two-block case gives 2 + 1 = 3.
        partes += static_cast<int>(transacciones.size());
    }
    EXPECT_EQ(Nombres(Ruta("partes")), esperadas);
    ASSERT_EQ(particion.directorios.size(), caso.carpetas.size());
    EXPECT_EQ(particion.numeroDeFicheros, partes);

    for (std::size_t c = 0; c < caso.carpetas.size(); ++c) {
        // Folders match blocks by position, so caso.bloques[c] is the block written into folder c.
        const fs::path carpeta = fs::path(Ruta("partes")) / caso.carpetas[c].first;
        EXPECT_EQ(fs::path(particion.directorios[c]), carpeta);
        const std::vector<int>& transacciones = caso.carpetas[c].second;
        std::vector<std::string> nombresPartes;
        int desde = 0;
        for (std::size_t p = 0; p < transacciones.size(); ++p) {
            // Part numbering restarts at 1 in each folder.
            nombresPartes.push_back(DevuelveNombreParte(static_cast<int32_t>(p + 1)));
            EXPECT_EQ(LeeFichero(carpeta / nombresPartes.back()),
                      TextoParte(caso.bloques[c], desde, desde + transacciones[p]))
                << carpeta / nombresPartes.back();
            desde += transacciones[p];
        }
        // No file other than the expected parts may sit in the folder.
        EXPECT_EQ(Nombres(carpeta), nombresPartes);
    }
}

// A folder name is a six-digit block ordinal, an underscore and the identifier with characters
// such as / and : dropped, so PAGO/2016:01 becomes PAGO201601. The ordinal keeps blocks with equal
// identifiers apart, and a block with no transactions still gets one part.
INSTANTIATE_TEST_SUITE_P(
    Casos, CorteDeBloques,
    ::testing::Values(
        tCasoCorte{"UnBloqueMayorQueElMaximo", {{"PAGO/2016:01", "5", "150.00", 5}}, 2,
                   {{"000001_PAGO201601", {2, 2, 1}}}},
        tCasoCorte{"ExactamenteElMaximo", {{"P1", "3", "30.00", 3}}, 3, {{"000001_P1", {3}}}},
        tCasoCorte{"DosBloquesNumeradosCadaUnoDesde1",
                   {{"P1", "3", "30.00", 3}, {"P2", "2", "7.5", 2}},
                   2,
                   {{"000001_P1", {2, 1}}, {"000002_P2", {2}}}},
        tCasoCorte{"SinTotalesDeclarados", {{"P1", "", "", 1}}, 5, {{"000001_P1", {1}}}},
        tCasoCorte{"BloqueSinTransaccionesTieneSuParte",
                   {{"P1", "4", "10.00", 0}, {"P2", "1", "1.00", 1}},
                   5,
                   {{"000001_P1", {0}}, {"000002_P2", {1}}}},
        tCasoCorte{"BloquesQueCoincidenNoCompartenCarpeta",
                   {{"P1", "1", "1.00", 1}, {"P1", "1", "1.00", 1}},
                   5,
                   {{"000001_P1", {1}}, {"000002_P1", {1}}}}),
    [](const auto& caso) { return std::string(caso.param.caso); });

// Whatever the parts could not hold as the file has it stops the cut: the
// file is then judged whole.
TEST_F(Particion, LoQueLasPartesNoPuedenRecogerNoEsFiel)
{
    // Valid base of two blocks with 2 and 1 transactions; each case removes, truncates or inserts
    // a single line.
    const std::string fichero = Fichero({{"P1", "2", "2.00", 2}, {"P2", "1", "1.00", 1}});
    const auto sin = [&fichero](std::string_view linea) {
        std::string texto = fichero;
        // The +2 also removes the line's CRLF.
        return texto.erase(texto.find(linea), linea.size() + 2);
    };
    // The line inserted before the last occurrence of `antesDe`.
    const auto con = [&fichero](std::string_view antesDe, std::string_view linea) {
        std::string texto = fichero;
        // rfind picks the last occurrence, so insertions land in the second block or near the end.
        return texto.insert(texto.rfind(antesDe), std::string(linea) + "\r\n");
    };
    // Each case breaks the structure the cut follows, and a maximum of 1 makes the cut produce as
    // many parts as there are transactions.
    const std::pair<const char*, std::string> casos[] = {
        {"SinCierreDeLaRaiz", sin("</CstmrDrctDbtInitn>")},
        {"SinCierreDelDocumento", sin("</Document>")},
        {"CortadoEnLaCabeceraDelUltimoBloque", fichero.substr(0, fichero.rfind("<NbOfTxs>1"))},
        {"CortadoEnUnaTransaccion", fichero.substr(0, fichero.rfind("<EndToEndId>"))},
        {"SinCierreDeUnBloque", sin("</PmtInf>")},
        {"SinCierreDeUnaTransaccion", sin("</DrctDbtTxInf>")},
        {"ElementoAjenoTrasElUltimoBloque", con("</CstmrDrctDbtInitn>", "<Nota>x</Nota>")},
        {"ElementoAjenoEntreBloques", con("<PmtInf>", "<Nota>x</Nota>")},
        {"ElementoAjenoTrasLaUltimaTransaccion", con("</PmtInf>", "<Nota>x</Nota>")},
        {"TransaccionTrasElCierreDelBloque", con("<PmtInf>", Transaccion(9))},
        {"BloqueDuplicadoAlAbrir", con("<PmtInfId>P2", "<PmtInf>")},
        {"CierreDeBloqueDuplicado", con("</PmtInf>", "</PmtInf>")},
        {"CierreDeLaRaizDuplicado", con("</CstmrDrctDbtInitn>", "</CstmrDrctDbtInitn>")},
        {"CierreDelDocumentoDuplicado", fichero + "</Document>\r\n"},
        {"CierreDeLaRaizEnLaCabecera", con("</GrpHdr>", "</CstmrDrctDbtInitn>")},
        {"BloqueConAtributos", con("<PmtInfId>P2", "<PmtInf Id=\"2\">")},
        {"TransaccionConPrefijo", con("</PmtInf>", "<p:DrctDbtTxInf>")},
        {"TextoTrasElDocumento", fichero + "resto\r\n"},
    };
    for (const auto& [caso, texto] : casos) {
        SCOPED_TRACE(caso);
        // Parts from the previous case are removed so each cut starts from an empty folder.
        fs::remove_all(Ruta("partes"));
        EXPECT_FALSE(CortaTexto(texto, tNorma::U19, 1).fiel);
    }
    fs::remove_all(Ruta("partes"));
    EXPECT_TRUE(CortaTexto(fichero, tNorma::U19, 1).fiel);
    fs::remove_all(Ruta("partes"));
    // With an empty line, con inserts only a CRLF before the second block.
    EXPECT_TRUE(CortaTexto(con("<PmtInf>", ""), tNorma::U19, 1).fiel) << "an empty line is nothing";
}

// Renames the debit tags to the transfer ones and cuts under U34. One transaction and a maximum of
// 5 leave a single part, which must equal the input byte for byte.
TEST_F(Particion, LasEtiquetasDeTransferenciasSonLasDeCualquierOtraNorma)
{
    std::string texto = Fichero({{"P1", "1", "1.00", 1}});
    // The search texts leave out < and </, so both the opening and the closing tag of each element
    // are renamed.
    for (auto [de, a] : {std::pair{"DrctDbtTxInf>", "CdtTrfTxInf>"}, std::pair{"CstmrDrctDbtInitn>", "CstmrCdtTrfInitn>"}})
        for (auto pos = texto.find(de); pos != std::string::npos; pos = texto.find(de, pos))
            texto.replace(pos, std::string_view(de).size(), a);
    EXPECT_EQ(UnicaParte(CortaTexto(texto, tNorma::U34, 5)), texto);
}

TEST_F(Particion, UnFicheroQueNoSePuedeLeerFalla)
{
    tParticion particion;
    // A missing input makes parteFichero return false.
    EXPECT_FALSE(parteFichero(Ruta("no-existe.xml"), Carpeta(), tNorma::U19, 5, particion));
}

// Whatever the block's identifier holds, its folder is a direct child of the
// parts' folder.
class IdentificadorHostil : public Particion, public ::testing::WithParamInterface<std::string> {};

TEST_P(IdentificadorHostil, NoSaleDeLaCarpetaDePartes)
{
    // canonical resolves any . or .. the folder name could produce, so the parent check sees a
    // folder that escaped partes. 255 bytes is the usual file-name limit, and listing the
    // temporary folder shows nothing was created beside partes.
    const tParticion particion = Corta({{GetParam(), "1", "12.34", 1}}, 5);
    ASSERT_EQ(particion.directorios.size(), 1u);
    const fs::path carpeta = particion.directorios[0];
    EXPECT_EQ(fs::canonical(carpeta).parent_path(), fs::canonical(Ruta("partes")));
    EXPECT_LE(carpeta.filename().string().size(), 255u);
    EXPECT_TRUE(EsUtf8Valido(carpeta.filename().string()));
    EXPECT_EQ(Nombres(Carpeta()), (std::vector<std::string>{"partes", "remesa.xml"}));
    EXPECT_TRUE(fs::exists(carpeta / "000001.xml"));
}

// The values cover relative and absolute paths, both separators, an over-long name, a name ending
// in multi-byte characters that a length cut must not split, an empty identifier and control
// bytes. Cases are named by index because the values are not valid test names.
INSTANTIATE_TEST_SUITE_P(Identificadores, IdentificadorHostil,
                         ::testing::Values("..", ".", "/", "\\", "../../fuera", "/tmp/fuera", "..\\..\\fuera",
                                           std::string(300, 'A'), std::string(63, 'x') + "\xC3\xB1\xC3\xB1\xC3\xB1",
                                           "", "PAGO_1_2_3", "C:\\x|y*z?\"<>", std::string("a\tb\x01")),
                         [](const auto& caso) { return std::to_string(caso.index); });

TEST_F(Particion, BorraDirectorioYFicherosDejaLaCarpeta)
{
    fs::create_directories(Ruta("bloque/sub"));
    EscribeFichero(Ruta("bloque/000001.xml"), "a");
    EscribeFichero(Ruta("bloque/000001.xml(Dat).txt"), "b");
    // Given the folder with a trailing slash, the files inside are removed while the subfolder and
    // the folder itself remain.
    EXPECT_TRUE(borraDirectorioYFicheros(Ruta("bloque") + "/"));
    EXPECT_EQ(Nombres(Ruta("bloque")), std::vector<std::string>{"sub"});
}

} // namespace
