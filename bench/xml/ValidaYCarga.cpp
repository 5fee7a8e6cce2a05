// Validates a pain.008.001.02 file against its schema and loads it through
// the typed view, as the direct-debit verifier does; with --recorre it also
// reads every transaction. For peak memory against xmllint, see
// compara-con-xmllint.sh.
//   valida_y_carga_pain008 FICHERO ESQUEMA [--recorre]
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/xml/XmlValidatorUnit.h"
#include "engine/xml/pain008/pain00800102.h"

namespace {

double Segundos(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// Reads the fields the walk reads of each transaction, one absent (Purp) included.
long long RecorreAdeudos(const pain00800102::IXMLDocumento19& documento)
{
    long long leidos = 0;
    const auto bloques = documento.Get_CstmrDrctDbtInitn().Get_PmtInf();
    for (int i = 0; i < bloques.Count(); ++i) {
        const auto adeudos = bloques.Get_Item(i).Get_DrctDbtTxInf();
        for (int j = 0; j < adeudos.Count(); ++j) {
            const auto adeudo = adeudos.Get_Item(j);
            leidos += !adeudo.Get_PmtId().Get_EndToEndId().empty();
            leidos += !adeudo.Get_InstdAmt().Get_Text().empty();
            leidos += !adeudo.Get_InstdAmt().Get_Ccy().empty();
            leidos += !adeudo.Get_DrctDbtTx().Get_MndtRltdInf().Get_MndtId().empty();
            leidos += !adeudo.Get_Dbtr().Get_Nm().empty();
            leidos += !adeudo.Get_DbtrAcct().Get_Id().Get_IBAN().empty();
            leidos += adeudo.Get_Purp().TieneHijos();
        }
    }
    return leidos;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "uso: valida_y_carga_pain008 FICHERO ESQUEMA [--recorre]\n";
        return 2;
    }
    auto inicio = std::chrono::steady_clock::now();
    tListaCadenas lineas;
    const bool valido = TXmlValidator().ValidateXml(argv[1], argv[2], lineas);
    std::cout << "validación: " << (valido ? "válido" : "no válido") << ", " << lineas.size() << " líneas, "
              << Segundos(inicio) << " s\n";

    inicio = std::chrono::steady_clock::now();
    pain00800102::IXMLDocumento19 documento = pain00800102::NewDocument();
    std::string error;
    if (!pain00800102::LoadDocument(argv[1], documento, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << "carga: " << Segundos(inicio) << " s\n";

    if (argc > 3 && std::strcmp(argv[3], "--recorre") == 0) {
        inicio = std::chrono::steady_clock::now();
        const long long leidos = RecorreAdeudos(documento);
        std::cout << "recorrido: " << leidos << " valores, " << Segundos(inicio) << " s\n";
    }
    return valido ? 0 : 1;
}
