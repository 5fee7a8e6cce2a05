// A builder of valid Norma 19.14 files for the tests: 600-character records
// with real check digits, whose total records are filled in when the file is
// written, so a test changes one field and sees only what that change breaks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A 600-character record of blanks with its code in positions 1-2.
std::string Registro(std::string_view codigo);
// Writes valor into the record from the 1-based position.
void Pon(std::string& registro, std::size_t posicion, std::string_view valor);

// Valid identifiers computed with the shared checks' arithmetic.
std::string IbanEspanol(int64_t numeroCuenta);
std::string IdentificadorAcreedor(std::string_view nif);

class tPresentacion19 {
public:
    // version "19143" CORE, "19154" COR1, "19445" B2B; a cancellation request
    // uses the records 31 to 35.
    explicit tPresentacion19(std::string version = "19143", bool anulacion = false);

    // A creditor header for one collection date (YYYYMMDD). acreedor chooses
    // one of a few valid creditors; a new one closes the previous creditor.
    tPresentacion19& Acreedor(int acreedor, std::string fechaCobro);
    // A debit of the last creditor header, with every field valid.
    tPresentacion19& Adeudo(int64_t importe);
    // A creditor-date total now; a debit may follow it without a new header.
    tPresentacion19& TotalFecha();
    // Optional records of the last debit, data 004 to 007.
    tPresentacion19& UltimoAcreedor();
    tPresentacion19& TextoLibre();
    tPresentacion19& Modificacion();
    tPresentacion19& Contacto();

    // Line number of the last record added (1-based, totals counted).
    std::size_t UltimaLinea() const { return lineas_.size(); }
    // A record by its line number, to change before the totals are filled in
    // (the totals then count the changed records).
    std::string& Linea(std::size_t numero) { return lineas_.at(numero - 1).texto; }

    // Every line, total records filled in, each ended by CR LF.
    std::string Texto();
    std::vector<std::string> Lineas();

private:
    enum class tClase { Presentador, Acreedor, Adeudo, Opcional, TotalAcreedorFecha, TotalAcreedor, TotalPresentacion };
    struct tLinea {
        tClase clase;
        std::string texto;
    };

    std::string Codigo(int presentacion) const;
    void CierraFecha();
    void CierraAcreedor();
    void Anade(tClase clase, std::string texto);
    void RellenaTotales();

    std::string version_;
    bool anulacion_;
    std::vector<tLinea> lineas_;
    bool fechaAbierta_ = false;
    int acreedorAbierto_ = -1;
    int numeroAdeudo_ = 0;
    std::string refAdeudo_;
    std::string refMandato_;
};

// The lines joined as a file, each ended by CR LF.
std::string UneLineas(const std::vector<std::string>& lineas);

// The files the verifier reads from the settings folder: the reference
// tables and a severity file that reports every code as an error, with the
// description "Descripcion <code>" (565 left out: it would flag every 007).
void PreparaCarpetaPub(const std::string& carpeta);
void EscribeEncuesta(const std::string& fichero, const std::vector<std::string>& lineasExtra = {});

// One line of the findings file, read back.
struct tHallazgo {
    char tipo;
    int codigo;
    int64_t linea;
    int columna;
    friend bool operator==(const tHallazgo&, const tHallazgo&) = default;
};
std::ostream& operator<<(std::ostream& salida, const tHallazgo& h);

std::vector<tHallazgo> LeeHallazgos(const std::string& ficheroInforme);
