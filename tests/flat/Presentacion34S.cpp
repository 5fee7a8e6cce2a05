/*
 * Builds transfer-order test files from 600-character records. An originator header comes first,
 * and each block has a header with its kind (SCT, OTR or CHQ), individual and optional records,
 * and a block total; a file total comes last. Bloque closes the previous block, and the current
 * kind picks both the record codes and the layout Transferencia writes. The totals stay blank
 * until Lineas, which closes the last block, appends the file total if it is missing and fills
 * every total in one pass.
 */
#include "tests/flat/Presentacion34S.h"

#include "engine/checks/UtilesGlobales.h"

namespace {

constexpr const char* kNifOrdenante = "A58818501";
constexpr const char* kSufijo = "000";

std::string Cifras(int64_t valor, std::size_t ancho)
{
    std::string texto = std::to_string(valor);
    return std::string(ancho > texto.size() ? ancho - texto.size() : 0, '0') + texto;
}

// The amount of an individual record, where its kind keeps it.
int64_t ImporteDe(const std::string& registro)
{
    // Cheque records keep their amount at positions 119-129 and the others at 84-94. A missing or
    // non-positive amount counts as 0.
    const std::size_t posicion = registro.starts_with("03CHQ") ? 119 : 84;
    int64_t importe = 0;
    return CampoNumerico(registro.substr(posicion - 1, 11), importe) && importe > 0 ? importe : 0;
}

} // namespace

tPresentacion34::tPresentacion34(std::string version) : version_(std::move(version))
{
    std::string r = Registro("01ORD");
    Pon(r, 6, version_);
    Pon(r, 11, "001");
    Pon(r, 14, kNifOrdenante);
    Pon(r, 23, kSufijo);
    Pon(r, 26, "20240102");
    Pon(r, 34, "20240105");
    Pon(r, 42, "A");
    Pon(r, 43, IbanEspanol(9000000));
    Pon(r, 77, "0");
    Pon(r, 78, "ORDENANTE DE PRUEBAS SA");
    Pon(r, 148, "CALLE MAYOR 1");
    Pon(r, 198, "28001 MADRID");
    Pon(r, 248, "MADRID");
    Pon(r, 288, "ES");
    Anade(tClase::Ordenante, std::move(r));
}

// bloque_ becomes the suffix of every later individual record and of the block total.
tPresentacion34& tPresentacion34::Bloque(const char* clase)
{
    CierraBloque();
    bloque_ = clase;
    std::string r = Registro("02" + bloque_);
    Pon(r, 6, version_);
    Pon(r, 11, kNifOrdenante);
    Pon(r, 20, kSufijo);
    Anade(tClase::Cabecera, std::move(r));
    return *this;
}

tPresentacion34& tPresentacion34::BloqueSct() { return Bloque("SCT"); }
tPresentacion34& tPresentacion34::BloqueOtr() { return Bloque("OTR"); }
tPresentacion34& tPresentacion34::BloqueChq() { return Bloque("CHQ"); }

std::string tPresentacion34::Individual(const char* dato) const
{
    std::string r = Registro("03" + bloque_);
    Pon(r, 6, version_);
    Pon(r, 11, dato);
    return r;
}

// The counter numbers each transfer for its reference and name. Any kind other than SCT or OTR
// takes the cheque layout with data 008.
tPresentacion34& tPresentacion34::Transferencia(int64_t importe)
{
    ++numeroTransferencia_;
    const std::string numero = std::to_string(numeroTransferencia_);
    if (bloque_ == "SCT") {
        std::string r = Individual("002");
        Pon(r, 14, "TRANSFERENCIA" + numero);
        Pon(r, 49, "A");
        Pon(r, 50, IbanEspanol(numeroTransferencia_));
        Pon(r, 84, Cifras(importe, 11));
        Pon(r, 95, "3");
        Pon(r, 96, "CAIXESBBXXX");
        Pon(r, 107, "BENEFICIARIO " + numero);
        Pon(r, 177, "CALLE MENOR 2");
        Pon(r, 227, "28002 MADRID");
        Pon(r, 277, "MADRID");
        Pon(r, 317, "ES");
        Pon(r, 494, "SUPP");
        Pon(r, 498, "CASH");
        Anade(tClase::Transferencia, std::move(r));
    } else if (bloque_ == "OTR") {
        std::string r = Individual("006");
        Pon(r, 49, "A");
        Pon(r, 50, kIbanSaudi);
        Pon(r, 84, Cifras(importe, 11));
        Pon(r, 95, "2");
        Pon(r, 96, "NCBKSAJEXXX");
        Pon(r, 107, "BENEFICIARIO " + numero);
        Pon(r, 332, "1");
        Anade(tClase::Transferencia, std::move(r));
    } else {
        std::string r = Individual("008");
        Pon(r, 14, "CHEQUE" + numero);
        Pon(r, 119, Cifras(importe, 11));
        Pon(r, 130, "TENEDOR " + numero);
        Pon(r, 342, "2");
        Anade(tClase::Transferencia, std::move(r));
    }
    return *this;
}

tPresentacion34& tPresentacion34::IdentificacionOrdenante()
{
    std::string r = Individual("003");
    // The reference repeats the number of the last transfer, which ties this record to it.
    Pon(r, 14, "TRANSFERENCIA" + std::to_string(numeroTransferencia_));
    // The originator by its BIC, the ultimate originator as a private person.
    Pon(r, 49, "1");
    Pon(r, 50, "ACAIXESBBXXX");
    Pon(r, 192, "ORDENANTE FINAL");
    Pon(r, 262, "2");
    Pon(r, 334, "J12345678Z");
    Pon(r, 370, "AGENCIA TRIBUTARIA");
    Anade(tClase::Opcional, std::move(r));
    return *this;
}

tPresentacion34& tPresentacion34::IdentificacionBeneficiario()
{
    std::string r = Individual("004");
    Pon(r, 14, "TRANSFERENCIA" + std::to_string(numeroTransferencia_));
    // The beneficiary as a private person, the ultimate one by another identifier.
    Pon(r, 49, "2");
    Pon(r, 121, "J87654321X");
    Pon(r, 192, "BENEFICIARIO FINAL SL");
    Pon(r, 262, "1");
    Pon(r, 263, "ICODIGO0001");
    Pon(r, 299, "REGISTRO MERCANTIL");
    Anade(tClase::Opcional, std::move(r));
    return *this;
}

tPresentacion34& tPresentacion34::Referencias()
{
    std::string r = Individual("005");
    Pon(r, 14, "TRANSFERENCIA" + std::to_string(numeroTransferencia_));
    Pon(r, 49, "FACTURA 2024-0001");
    Anade(tClase::Opcional, std::move(r));
    return *this;
}

tPresentacion34& tPresentacion34::OpcionalOtra()
{
    std::string r = Individual("007");
    Pon(r, 14, "PAGO DE FACTURA 2024-0002");
    Anade(tClase::Opcional, std::move(r));
    return *this;
}

tPresentacion34& tPresentacion34::OpcionalCheque()
{
    Anade(tClase::Opcional, Individual("009"));
    return *this;
}

// An empty bloque_ means no block is open. Clearing it lets a second Lineas call pass without
// adding another block total.
void tPresentacion34::CierraBloque()
{
    if (bloque_.empty()) return;
    Anade(tClase::TotalBloque, Registro("04" + bloque_));
    bloque_.clear();
}

void tPresentacion34::Anade(tClase clase, std::string texto) { lineas_.push_back({clase, std::move(texto)}); }

// Counts as the norm does: a block total counts its header, its records and
// itself; the file total counts every line.
void tPresentacion34::RellenaTotales()
{
    struct tCuenta {
        int64_t importe = 0, transferencias = 0, registros = 0;
    } bloque, fichero;
    // Block and file totals keep the amount, the count of transfers and the count of records at
    // the same positions.
    const auto pon = [](std::string& r, const tCuenta& c) {
        Pon(r, 6, Cifras(c.importe, 17));
        Pon(r, 23, Cifras(c.transferencias, 8));
        Pon(r, 31, Cifras(c.registros, 10));
    };
    for (tLinea& linea : lineas_) {
        std::string& r = linea.texto;
        switch (linea.clase) {
        case tClase::Ordenante: fichero.registros += 1; break;
        case tClase::Cabecera:
        case tClase::Opcional: bloque.registros += 1; break;
        // For example, a header, transfers of 100 and 50, one optional record and the total give 5
        // records, 2 transfers and 150.
        case tClase::Transferencia:
            bloque.registros += 1;
            bloque.transferencias += 1;
            bloque.importe += ImporteDe(r);
            break;
        case tClase::TotalBloque:
            bloque.registros += 1;
            pon(r, bloque);
            fichero = {fichero.importe + bloque.importe, fichero.transferencias + bloque.transferencias,
                       fichero.registros + bloque.registros};
            bloque = {};
            break;
        // The file total counts the originator header, every block and itself.
        case tClase::TotalOrdenante:
            fichero.registros += 1;
            pon(r, fichero);
            break;
        }
    }
}

std::vector<std::string> tPresentacion34::Lineas()
{
    CierraBloque();
    // If no block was ever opened, the file total follows the header directly.
    if (lineas_.back().clase != tClase::TotalOrdenante) {
        std::string r = Registro("99ORD");
        Pon(r, 41, "ORIGENPRUEBA");
        Anade(tClase::TotalOrdenante, std::move(r));
    }
    RellenaTotales();
    std::vector<std::string> lineas;
    for (const tLinea& linea : lineas_) lineas.push_back(linea.texto);
    return lineas;
}
