/*
 * Tests DevuelveLineaError and DevuelveLineaErrorXSD, which turn a place in a payment file into
 * its 1-based line number as a string, "" when the place is not found and "0" when the file cannot
 * be read. DevuelveLineaError searches a zone chosen by level, block and transaction for a tag and
 * value. DevuelveLineaErrorXSD follows a path of "<Name>[position]" steps. tRemesaPorLineas writes
 * a known file with one element per line and finds the expected numbers by content, so no test
 * hard-codes a line number. SetUp calls ReiniciaContexto before each test, and the last test shows
 * that remembered answers belong to one verification and to its file.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/xmlcomun/LineaError.h"
#include "shared/Llamada.h"
#include "tests/support/Ficheros.h"

namespace {

// A normalised remittance, one element per line, indented, CR LF: a group
// header and two blocks of 2 and 3 transactions. Only the second block's
// second debtor has a postal address; only its third transaction has an
// empty remittance line.
class tRemesaPorLineas {
public:
    // Block b holds b+1 transactions, and each amount is b ".0" t; for example, block 2,
    // transaction 3 has "2.03".
    explicit tRemesaPorLineas(const std::string& etiquetaTransaccion)
    {
        Anade("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        Abre("Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\"");
        Abre("CstmrDrctDbtInitn");
        Abre("GrpHdr");
        Hoja("MsgId", "MSG-001");
        Hoja("NbOfTxs", "5");
        Anade("<Authstn/>");
        Abre("InitgPty");
        Hoja("Nm", "EMPRESA");
        Cierra("InitgPty");
        Cierra("GrpHdr");
        for (int bloque = 1; bloque <= 2; ++bloque) {
            const std::string b = std::to_string(bloque);
            Abre("PmtInf");
            Hoja("PmtInfId", "PMT-" + b);
            Hoja("PmtMtd", "DD");
            Abre("Cdtr");
            Hoja("Nm", "ACREEDOR " + b);
            Cierra("Cdtr");
            for (int transaccion = 1; transaccion <= bloque + 1; ++transaccion) {
                const std::string t = std::to_string(transaccion);
                Abre(etiquetaTransaccion);
                Abre("PmtId");
                Hoja("EndToEndId", "B" + b + "-T" + t);
                Cierra("PmtId");
                Anade("<InstdAmt Ccy=\"EUR\">" + b + ".0" + t + "</InstdAmt>");
                Abre("Dbtr");
                Hoja("Nm", "DEUDOR B" + b + "-T" + t);
                if (bloque == 2 && transaccion == 2) {
                    Abre("PstlAdr");
                    Hoja("Ctry", "ES");
                    Cierra("PstlAdr");
                }
                Cierra("Dbtr");
                if (bloque == 2 && transaccion == 3) {
                    Abre("RmtInf");
                    Anade("<Ustrd/>");
                    Cierra("RmtInf");
                }
                Cierra(etiquetaTransaccion);
            }
            Cierra("PmtInf");
        }
        Cierra("CstmrDrctDbtInitn");
        Cierra("Document");
    }

    std::string Texto() const
    {
        std::string texto;
        // Every line, the last included, ends in CR LF.
        for (const auto& linea : lineas_) texto += linea + "\r\n";
        return texto;
    }

    // Number of the n-th line that reads `texto` once its indentation is off.
    std::string Linea(std::string_view texto, int ocurrencia = 1) const
    {
        for (std::size_t i = 0; i < lineas_.size(); ++i)
            if (std::string_view(lineas_[i]).substr(lineas_[i].find_first_not_of(' ')) == texto && --ocurrencia == 0)
                return std::to_string(i + 1);
        ADD_FAILURE() << "the fixture has no line " << texto;
        return "?";
    }

private:
    // Two spaces per open level.
    void Anade(const std::string& linea) { lineas_.push_back(std::string(2 * sangria_, ' ') + linea); }
    void Abre(const std::string& elemento)
    {
        Anade("<" + elemento + ">");
        ++sangria_;
    }
    void Cierra(const std::string& elemento)
    {
        // The level is lowered first so the closing tag lines up with its opening tag.
        --sangria_;
        // Attributes are cut off at the first space, so "Document xmlns=..." closes as
        // "</Document>".
        Anade("</" + elemento.substr(0, elemento.find(' ')) + ">");
    }
    void Hoja(const std::string& elemento, const std::string& valor)
    {
        Anade("<" + elemento + ">" + valor + "</" + elemento + ">");
    }

    std::vector<std::string> lineas_;
    std::size_t sangria_ = 0;
};

class LineaErrorTest : public ConCarpetaTemporal {
protected:
    void SetUp() override
    {
        ConCarpetaTemporal::SetUp();
        // Clears the remembered answers so that each test starts from an empty index.
        ReiniciaContexto();
        EscribeFichero(Ruta("remesa.xml"), remesa_.Texto());
    }

    std::string Linea(std::string_view texto, int ocurrencia = 1) const { return remesa_.Linea(texto, ocurrencia); }

    tRemesaPorLineas remesa_{"DrctDbtTxInf"};
};

// The rows show nivel "1" as the header, "2" as a block and "3" as a transaction. bloque and
// transaccion count from 0, so bloque 1 and transaccion 2 mean the second block's third
// transaction.
struct CasoZona {
    const char* caso;
    const char* zona;
    const char* valor;
    const char* etiquetaIni;
    const char* etiquetaFin;
    const char* nivel;
    int64_t bloque;
    int64_t transaccion;
    std::string esperada;
    const char* tipoFichero = "19XML";
};

// A blank value gives the line where the tag opens. A missing element or value gives the zone's
// first line, and the zone's closing tag stops the search. Linea("<DrctDbtTxInf>", 5) is the
// second block's third transaction, since block 1 has two. Nivel "4" and a block the file lacks
// give "". The last row uses the kind "34XML", which does not count DrctDbtTxInf as transactions.
TEST_F(LineaErrorTest, LineaDelValorDentroDeSuZona)
{
    // The rows run in one verification and so share the remembered answers:
    // rows that differ only in block, transaction or file kind must not mix.
    const CasoZona casos[] = {
        {"header, with value", "GrpHdr", "5", "<NbOfTxs>", "</NbOfTxs>", "1", 0, 0, Linea("<NbOfTxs>5</NbOfTxs>")},
        {"letter case ignored", "grphdr", "msg-001", "<msgid>", "</MSGID>", "1", 0, 0, Linea("<MsgId>MSG-001</MsgId>")},
        {"blank value: the line the tag opens", "InitgPty", " ", "<Nm>", "", "1", 0, 0, Linea("<Nm>EMPRESA</Nm>")},
        {"header: an element of the blocks is not looked for there", "GrpHdr", "", "<PmtMtd>", "", "1", 0, 0,
         Linea("<GrpHdr>")},
        {"header zone that only opens in a block", "Dbtr", "X", "<Nm>", "</Nm>", "1", 0, 0, Linea("<Dbtr>")},
        {"second block", "PmtInf", "PMT-2", "<PmtInfId>", "</PmtInfId>", "2", 1, 0, Linea("<PmtInfId>PMT-2</PmtInfId>")},
        {"first block: the second's value is not in it", "PmtInf", "PMT-2", "<PmtInfId>", "</PmtInfId>", "2", 0, 0,
         Linea("<PmtInf>", 1)},
        {"zone inside the second block", "Cdtr", "", "<Nm>", "", "2", 1, 0, Linea("<Nm>ACREEDOR 2</Nm>")},
        {"third transaction of the second block", "DrctDbtTxInf", "B2-T3", "<EndToEndId>", "</EndToEndId>", "3", 1, 2,
         Linea("<EndToEndId>B2-T3</EndToEndId>")},
        {"another transaction's value: the zone's first line", "DrctDbtTxInf", "B2-T3", "<EndToEndId>",
         "</EndToEndId>", "3", 1, 1, Linea("<DrctDbtTxInf>", 4)},
        {"missing element: the zone's first line", "DrctDbtTxInf", "", "<UltmtDbtr>", "", "3", 1, 2,
         Linea("<DrctDbtTxInf>", 5)},
        {"the zone's closing tag ends the search", "PmtId", "", "<Nm>", "", "3", 1, 2, Linea("<PmtId>", 5)},
        {"empty element", "RmtInf", "", "<Ustrd>", "</Ustrd>", "3", 1, 2, Linea("<Ustrd/>")},
        {"zone not in its transaction", "PstlAdr", "ES", "<Ctry>", "</Ctry>", "3", 1, 0, ""},
        {"block the file does not have", "PmtInf", "", "<PmtInfId>", "", "2", 5, 0, ""},
        {"unknown level", "GrpHdr", "5", "<NbOfTxs>", "</NbOfTxs>", "4", 0, 0, ""},
        {"credit-transfer kind counts other transactions", "DrctDbtTxInf", "B2-T3", "<EndToEndId>", "</EndToEndId>",
         "3", 1, 2, "", "34XML"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(DevuelveLineaError(caso.zona, caso.valor, caso.etiquetaIni, caso.etiquetaFin, Ruta("remesa.xml"),
                                     caso.nivel, caso.tipoFichero, caso.bloque, caso.transaccion),
                  caso.esperada);
    }
}

TEST_F(LineaErrorTest, TransaccionesDeTransferencia)
{
    // Same layout, with CdtTrfTxInf as the transaction element, read with the kind "34XML".
    const tRemesaPorLineas transferencias{"CdtTrfTxInf"};
    EscribeFichero(Ruta("transferencias.xml"), transferencias.Texto());
    EXPECT_EQ(DevuelveLineaError("CdtTrfTxInf", "B2-T3", "<EndToEndId>", "</EndToEndId>", Ruta("transferencias.xml"),
                                 "3", "34XML", 1, 2),
              transferencias.Linea("<EndToEndId>B2-T3</EndToEndId>"));
}

struct CasoRuta {
    const char* caso;
    std::vector<std::string> ruta;
    std::string esperada;
};

TEST_F(LineaErrorTest, LineaDeLaRutaDeUnErrorDeEsquema)
{
    // Steps are "<Name>[position]", with positions counted from 1.
    const std::string hastaTransaccion[] = {"<CstmrDrctDbtInitn>[1]", "<PmtInf>[2]", "<DrctDbtTxInf>[3]"};
    const auto ruta = [&](std::vector<std::string> ultimos) {
        std::vector<std::string> pasos(std::begin(hastaTransaccion), std::end(hastaTransaccion));
        pasos.insert(pasos.end(), ultimos.begin(), ultimos.end());
        return pasos;
    };
    // A step whose position is not a number takes the previous step's position: PmtInf[2] gives
    // DrctDbtTxInf[2], the fourth overall. A last step that is not found gives its parent's line;
    // a missing step earlier in the path, or position 0, gives "". Names must match with their
    // exact letter case.
    const CasoRuta casos[] = {
        {"amount, written with its currency", ruta({"<InstdAmt>[1]"}), Linea("<InstdAmt Ccy=\"EUR\">2.03</InstdAmt>")},
        {"empty last element", ruta({"<RmtInf>[1]", "<Ustrd>[1]"}), Linea("<Ustrd/>")},
        {"only the last step may be empty", {"<Authstn>[1]", "<PmtInf>[1]"}, ""},
        {"a position that is not a number keeps the previous one",
         {"<CstmrDrctDbtInitn>[1]", "<PmtInf>[2]", "<DrctDbtTxInf>[x]"}, Linea("<DrctDbtTxInf>", 4)},
        {"exact letter case", {"<cstmrdrctdbtinitn>[1]"}, ""},
        // As an element with a namespace prefix is not found by its bare name.
        {"a last element not found points at its parent", {"<CstmrDrctDbtInitn>[1]", "<PmtInf>[3]"},
         Linea("<CstmrDrctDbtInitn>")},
        {"an element above it not found points nowhere", {"<CstmrDrctDbtInitn>[1]", "<PmtInf>[3]", "<PmtInfId>[1]"},
         ""},
        {"position 0", {"<PmtInf>[0]"}, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(DevuelveLineaErrorXSD(caso.ruta, Ruta("remesa.xml")), caso.esperada);
    }
}

TEST_F(LineaErrorTest, UltimoPasoEnLaUltimaLineaYFinesDeLineaMezclados)
{
    EscribeFichero(Ruta("corto.xml"), "<A>\r<B>1</B>\n<C/>\r\n<D>2</D>");
    EXPECT_EQ(DevuelveLineaErrorXSD({"<A>[1]", "<D>[1]"}, Ruta("corto.xml")), "4");
    EXPECT_EQ(DevuelveLineaErrorXSD({"<C>[1]"}, Ruta("corto.xml")), "3");
    EXPECT_EQ(DevuelveLineaError("A", "1", "<b>", "</b>", Ruta("corto.xml"), "1", "19XML", 0, 0), "2");
}

TEST_F(LineaErrorTest, FicheroEnUnaSolaLinea)
{
    EscribeFichero(Ruta("una.xml"), "<?xml version=\"1.0\"?><Document><CstmrDrctDbtInitn><GrpHdr><MsgId>M</MsgId>"
                                    "</GrpHdr></CstmrDrctDbtInitn></Document>");
    EXPECT_EQ(DevuelveLineaError("GrpHdr", "M", "<MsgId>", "</MsgId>", Ruta("una.xml"), "1", "19XML", 0, 0), "1");
    // A zone that is not in the file gives "".
    EXPECT_EQ(DevuelveLineaError("PstlAdr", "", "<Ctry>", "", Ruta("una.xml"), "1", "19XML", 0, 0), "");
    EXPECT_EQ(DevuelveLineaErrorXSD({"<CstmrDrctDbtInitn>[1]", "<GrpHdr>[1]"}, Ruta("una.xml")), "1");
}

TEST_F(LineaErrorTest, FicheroIlegibleDaCero)
{
    EXPECT_EQ(DevuelveLineaError("GrpHdr", "5", "<NbOfTxs>", "</NbOfTxs>", Ruta("no-existe.xml"), "1", "19XML", 0, 0),
              "0");
    EXPECT_EQ(DevuelveLineaErrorXSD({"<CstmrDrctDbtInitn>[1]"}, Ruta("no-existe.xml")), "0");
    // A folder instead of a file is also unreadable and gives "0".
    EXPECT_EQ(DevuelveLineaErrorXSD({"<CstmrDrctDbtInitn>[1]"}, Carpeta()), "0");
}

TEST_F(LineaErrorTest, ElIndiceEsDeLaVerificacionYDeSuFichero)
{
    const auto lineaDeNbOfTxs = [&](const std::string& fichero) {
        return DevuelveLineaError("GrpHdr", "5", "<NbOfTxs>", "</NbOfTxs>", Ruta(fichero), "1", "19XML", 0, 0);
    };
    EscribeFichero(Ruta("otra.xml"), "<GrpHdr>\r\n<NbOfTxs>5</NbOfTxs>\r\n</GrpHdr>\r\n");
    // Asking alternately about two files gives each file its own answer, so remembered answers are
    // kept per file.
    EXPECT_EQ(lineaDeNbOfTxs("remesa.xml"), Linea("<NbOfTxs>5</NbOfTxs>"));
    EXPECT_EQ(lineaDeNbOfTxs("otra.xml"), "2");
    EXPECT_EQ(lineaDeNbOfTxs("remesa.xml"), Linea("<NbOfTxs>5</NbOfTxs>"));

    EscribeFichero(Ruta("otra.xml"), "\r\n<GrpHdr>\r\n\r\n<NbOfTxs>5</NbOfTxs>\r\n");
    ReiniciaContexto();
    EXPECT_EQ(lineaDeNbOfTxs("otra.xml"), "4");
}

} // namespace
