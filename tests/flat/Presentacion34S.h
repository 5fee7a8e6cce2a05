// A builder of valid Norma 34.14 files for the tests: 600-character records
// with real check digits, whose block and file totals are filled in when the
// file is written, so a test changes one field and sees only what that change
// breaks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/flat/Presentacion19S.h"

class tPresentacion34 {
public:
    // version "34145", or "34156" for immediate execution.
    explicit tPresentacion34(std::string version = "34145");

    // A block header of each kind; a new one closes the block before it.
    tPresentacion34& BloqueSct();
    tPresentacion34& BloqueOtr();
    tPresentacion34& BloqueChq();
    // The individual record of the open block (03SCT 002, 03OTR 006, 03CHQ 008).
    tPresentacion34& Transferencia(int64_t importe);
    // Optional records of the last transfer: 03SCT 003, 004 and 005, 03OTR
    // 007, 03CHQ 009, each with every field valid.
    tPresentacion34& IdentificacionOrdenante();
    tPresentacion34& IdentificacionBeneficiario();
    tPresentacion34& Referencias();
    tPresentacion34& OpcionalOtra();
    tPresentacion34& OpcionalCheque();

    // Line number of the last record added (1-based, totals counted).
    std::size_t UltimaLinea() const { return lineas_.size(); }
    // A record by its line number, to change before the totals are filled in.
    std::string& Linea(std::size_t numero) { return lineas_.at(numero - 1).texto; }

    // Every line, open block and file totals added and filled in.
    std::vector<std::string> Lineas();
    std::string Texto() { return UneLineas(Lineas()); }

private:
    enum class tClase { Ordenante, Cabecera, Transferencia, Opcional, TotalBloque, TotalOrdenante };
    struct tLinea {
        tClase clase;
        std::string texto;
    };

    tPresentacion34& Bloque(const char* clase);
    void CierraBloque();
    std::string Individual(const char* dato) const;
    void Anade(tClase clase, std::string texto);
    void RellenaTotales();

    std::string version_;
    std::vector<tLinea> lineas_;
    // "SCT", "OTR" or "CHQ" while a block is open.
    std::string bloque_;
    int numeroTransferencia_ = 0;
};

// Valid accounts of a few countries for the beneficiaries.
inline constexpr const char* kIbanAleman = "DE89370400440532013000";
inline constexpr const char* kIbanSaudi = "SA0380000000608010167519";
