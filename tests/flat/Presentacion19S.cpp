/*
 * Builds test files of 600-character records with valid check digits and writes the helper files
 * the verifier reads. tPresentacion19 appends tagged records to lineas_ while it tracks an open
 * creditor and an open collection date. Acreedor always closes the date group and closes the
 * creditor group only when the creditor changes, each closing adding a blank total record. Lineas
 * closes what is still open, appends a file total if none is there, and lets RellenaTotales fill
 * every total in one pass. LeeHallazgos reads the verifier's findings back for comparison.
 */
#include "tests/flat/Presentacion19S.h"

#include <array>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/checks/UtilesGlobales.h"
#include "tests/support/Ficheros.h"

namespace {

constexpr std::array<std::string_view, 3> kNifAcreedores = {"B12345674", "B87654323", "G28000008"};
constexpr std::string_view kNifPresentador = "A58818501";

// Left-pads with zeros to ancho and returns longer text whole: Cifras(7, 3) gives "007" and
// Cifras(12345, 3) gives "12345".
std::string Cifras(int64_t valor, std::size_t ancho)
{
    std::string texto = std::to_string(valor);
    return std::string(ancho > texto.size() ? ancho - texto.size() : 0, '0') + texto;
}

// Reads the 11-digit amount at positions 89-99, where Adeudo writes it. A field that is not
// numeric or not positive counts as 0, so a test may spoil the amount of a debit without breaking
// the sums.
int64_t ImporteDe(std::string_view registro)
{
    int64_t importe = 0;
    return CampoNumerico(registro.substr(88, 11), importe) && importe > 0 ? importe : 0;
}

} // namespace

std::string Registro(std::string_view codigo)
{
    std::string registro(600, ' ');
    Pon(registro, 1, codigo);
    return registro;
}

// Positions are 1-based. If valor runs past the end, the record first grows with blanks, so
// position 599 with four characters leaves a 602-character record. replace then overwrites exactly
// valor.size() characters.
void Pon(std::string& registro, std::size_t posicion, std::string_view valor)
{
    if (registro.size() < posicion - 1 + valor.size()) registro.resize(posicion - 1 + valor.size(), ' ');
    registro.replace(posicion - 1, valor.size(), valor);
}

// Builds a 20-digit account from eight fixed digits, two placeholders and a 10-digit number. The
// placeholders are replaced by the account's control digits. The IBAN check is 98 minus the
// remainder CalculaDigitos returns for "ES00" plus the account, padded to two digits.
std::string IbanEspanol(int64_t numeroCuenta)
{
    std::string ccc = "21000418??" + Cifras(numeroCuenta, 10);
    ccc.replace(8, 2, DevuelveDigitosDeControl(ccc));
    const int32_t resto = CalculaDigitos("ES00" + ccc);
    return "ES" + Cifras(98 - resto, 2) + ccc;
}

// The check digits are computed over the NIF followed by "ES00", with letters turned into numbers.
// The identifier is ES, those two digits, a fixed "000" and the NIF.
std::string IdentificadorAcreedor(std::string_view nif)
{
    std::string digitos = "00";
    CalculaDigitosControl(cambiaLetrasPorNumeros(std::string(nif) + "ES00"), digitos);
    return "ES" + digitos + "000" + std::string(nif);
}

// The presenter header comes first in every file. This lets Lineas read lineas_.back() without
// checking for an empty vector.
tPresentacion19::tPresentacion19(std::string version, bool anulacion)
    : version_(std::move(version)), anulacion_(anulacion)
{
    std::string r = Registro(Codigo(1));
    Pon(r, 3, version_);
    Pon(r, 8, "001");
    Pon(r, 11, IdentificadorAcreedor(kNifPresentador));
    Pon(r, 46, "PRESENTADORA DE PRUEBAS SA");
    Pon(r, 116, "20240102");
    // The remittance reference differs between a cancellation and a normal presentation.
    Pon(r, 124, anulacion_ ? "SOL2024010212000012345REMESA0001" : "PRE2024010212000012345REMESA0001");
    Pon(r, 159, "2100");
    Pon(r, 163, "0418");
    Anade(tClase::Presentador, std::move(r));
}

// Adds 30 when cancelling, so Codigo(3) gives "03" normally and "33" in a cancellation.
std::string tPresentacion19::Codigo(int presentacion) const
{
    return Cifras(anulacion_ ? presentacion + 30 : presentacion, 2);
}

// at throws for a creditor outside 0-2. A header with no debits still opens a date group, so it
// always gets a date total. Repeating the same creditor with a new date closes the date group
// only.
tPresentacion19& tPresentacion19::Acreedor(int acreedor, std::string fechaCobro)
{
    CierraFecha();
    if (acreedor != acreedorAbierto_) CierraAcreedor();
    acreedorAbierto_ = acreedor;
    fechaAbierta_ = true;
    std::string r = Registro(Codigo(2));
    Pon(r, 3, version_);
    Pon(r, 8, "002");
    Pon(r, 11, IdentificadorAcreedor(kNifAcreedores.at(static_cast<std::size_t>(acreedor))));
    Pon(r, 46, fechaCobro);
    Pon(r, 54, "ACREEDOR " + std::to_string(acreedor + 1) + " SL");
    Pon(r, 124, "CALLE MAYOR 1");
    Pon(r, 174, "28001 MADRID");
    Pon(r, 224, "MADRID");
    Pon(r, 264, "ES");
    Pon(r, 266, IbanEspanol(9000000 + acreedor));
    // A cancellation also carries a reference at position 300.
    if (anulacion_) Pon(r, 300, "PRE2023120112000012345REMESA0000");
    Anade(tClase::Acreedor, std::move(r));
    return *this;
}

tPresentacion19& tPresentacion19::TotalFecha()
{
    CierraFecha();
    return *this;
}

// The counter keeps references, debtor names and debtor IBANs unique. The references are kept so
// the optional records that follow carry the same ones.
tPresentacion19& tPresentacion19::Adeudo(int64_t importe)
{
    // A debit right after a creditor-date total reopens the group.
    fechaAbierta_ = true;
    ++numeroAdeudo_;
    refAdeudo_ = "ADEUDO" + Cifras(numeroAdeudo_, 6);
    refMandato_ = "MANDATO" + Cifras(numeroAdeudo_, 6);
    std::string r = Registro(Codigo(3));
    Pon(r, 3, version_);
    Pon(r, 8, "003");
    Pon(r, 11, refAdeudo_);
    Pon(r, 46, refMandato_);
    Pon(r, 81, "RCUR");
    Pon(r, 85, "SUPP");
    Pon(r, 89, Cifras(importe, 11));
    Pon(r, 100, "20200115");
    Pon(r, 108, "CAIXESBBXXX");
    Pon(r, 119, "DEUDOR " + std::to_string(numeroAdeudo_));
    Pon(r, 189, "CALLE MENOR 2");
    Pon(r, 239, "28002 MADRID");
    Pon(r, 289, "MADRID");
    Pon(r, 329, "ES");
    Pon(r, 331, "2");
    Pon(r, 332, "J12345678Z");
    Pon(r, 403, "A");
    Pon(r, 404, IbanEspanol(numeroAdeudo_));
    Pon(r, 438, "CASH");
    Pon(r, 442, "RECIBO DE PRUEBA");
    // A cancellation adds a reason code, and PreparaCarpetaPub writes the same code into
    // MotivoRechazo.Csv.
    if (anulacion_) Pon(r, 582, "MS02");
    Anade(tClase::Adeudo, std::move(r));
    return *this;
}

namespace {

// The shared start of the optional records 004 to 007: code, version, data number and the
// references of the last debit.
std::string Opcional(const std::string& codigo, const std::string& version, std::string_view dato,
                     const std::string& refAdeudo, const std::string& refMandato)
{
    std::string r = Registro(codigo);
    Pon(r, 3, version);
    Pon(r, 8, dato);
    Pon(r, 11, refAdeudo);
    Pon(r, 46, refMandato);
    return r;
}

} // namespace

tPresentacion19& tPresentacion19::UltimoAcreedor()
{
    std::string r = Opcional(Codigo(3), version_, "004", refAdeudo_, refMandato_);
    Pon(r, 81, "ACREEDOR FINAL SA");
    Pon(r, 151, "1");
    Pon(r, 152, "ICODIGO0001");
    Pon(r, 188, "EMISOR");
    Pon(r, 223, "TITULAR DE LA CUENTA");
    Pon(r, 293, "2");
    Pon(r, 294, "J87654321X");
    Anade(tClase::Opcional, std::move(r));
    return *this;
}

tPresentacion19& tPresentacion19::TextoLibre()
{
    std::string r = Opcional(Codigo(3), version_, "005", refAdeudo_, refMandato_);
    Pon(r, 81, "TEXTO LIBRE DEL ADEUDO");
    Anade(tClase::Opcional, std::move(r));
    return *this;
}

tPresentacion19& tPresentacion19::Modificacion()
{
    std::string r = Opcional(Codigo(3), version_, "006", refAdeudo_, refMandato_);
    Pon(r, 81, "MANDATOANTIGUO");
    Pon(r, 116, "ACREEDOR ANTERIOR SA");
    Anade(tClase::Opcional, std::move(r));
    return *this;
}

tPresentacion19& tPresentacion19::Contacto()
{
    std::string r = Opcional(Codigo(3), version_, "007", refAdeudo_, refMandato_);
    Pon(r, 511, "cliente.deudor@example.com");
    Pon(r, 561, "+34-612345678");
    Anade(tClase::Opcional, std::move(r));
    return *this;
}

// Does nothing when no group is open, so closing twice adds only one total. The total holds only
// its code until RellenaTotales fills it.
void tPresentacion19::CierraFecha()
{
    if (!fechaAbierta_) return;
    Anade(tClase::TotalAcreedorFecha, Registro(Codigo(4)));
    fechaAbierta_ = false;
}

// -1 marks that no creditor is open.
void tPresentacion19::CierraAcreedor()
{
    if (acreedorAbierto_ < 0) return;
    Anade(tClase::TotalAcreedor, Registro(Codigo(5)));
    acreedorAbierto_ = -1;
}

void tPresentacion19::Anade(tClase clase, std::string texto) { lineas_.push_back({clase, std::move(texto)}); }

// Counts as the norm does: each total counts the records of its level,
// itself included, and the file total counts every line. The creditor and
// date come from the last creditor header, as the records stand now.
void tPresentacion19::RellenaTotales()
{
    // The three running counts, one for each level. Each count folds into the level above when its
    // total is reached, and then starts again.
    struct tCuenta {
        int64_t importe = 0, adeudos = 0, registros = 0;
    } fecha, acreedor, fichero;
    std::string identificador;
    std::string fechaCobro;
    for (tLinea& linea : lineas_) {
        std::string& r = linea.texto;
        switch (linea.clase) {
        case tClase::Presentador: fichero.registros += 1; break;
        case tClase::Acreedor:
            // The identifier is taken from positions 11-45 and the date from 46-53 of the header.
            // A debit added after TotalFecha therefore takes the last header's identifier and
            // date.
            identificador = r.substr(10, 35);
            fechaCobro = r.substr(45, 8);
            fecha.registros += 1;
            break;
        case tClase::Adeudo:
            fecha.registros += 1;
            fecha.adeudos += 1;
            fecha.importe += ImporteDe(r);
            break;
        case tClase::Opcional: fecha.registros += 1; break;
        // For example, a header, two debits of 100 and 250 and this total give 4 records, 2 debits
        // and 350.
        case tClase::TotalAcreedorFecha:
            fecha.registros += 1;
            Pon(r, 3, identificador);
            Pon(r, 38, fechaCobro);
            Pon(r, 46, Cifras(fecha.importe, 17));
            Pon(r, 63, Cifras(fecha.adeudos, 8));
            Pon(r, 71, Cifras(fecha.registros, 10));
            acreedor = {acreedor.importe + fecha.importe, acreedor.adeudos + fecha.adeudos,
                        acreedor.registros + fecha.registros};
            fecha = {};
            break;
        // The creditor's record count is the sum of its date groups plus one for itself.
        case tClase::TotalAcreedor:
            acreedor.registros += 1;
            Pon(r, 3, identificador);
            Pon(r, 38, Cifras(acreedor.importe, 17));
            Pon(r, 55, Cifras(acreedor.adeudos, 8));
            Pon(r, 63, Cifras(acreedor.registros, 10));
            fichero = {fichero.importe + acreedor.importe, fichero.adeudos + acreedor.adeudos,
                       fichero.registros + acreedor.registros};
            acreedor = {};
            break;
        // The file total counts the presenter, every creditor group and itself.
        case tClase::TotalPresentacion:
            fichero.registros += 1;
            Pon(r, 3, Cifras(fichero.importe, 17));
            Pon(r, 20, Cifras(fichero.adeudos, 8));
            Pon(r, 28, Cifras(fichero.registros, 10));
            break;
        }
    }
}

// Totals are computed only here, so records changed through Linea are counted as changed. A second
// call adds nothing and fills the totals again from the start.
std::vector<std::string> tPresentacion19::Lineas()
{
    CierraFecha();
    CierraAcreedor();
    if (lineas_.back().clase != tClase::TotalPresentacion) {
        // The file total uses code 99 whether or not the file is a cancellation.
        std::string r = Registro("99");
        Pon(r, 38, "ORIGENPRUEBA");
        Anade(tClase::TotalPresentacion, std::move(r));
    }
    RellenaTotales();
    std::vector<std::string> lineas;
    for (const tLinea& linea : lineas_) lineas.push_back(linea.texto);
    return lineas;
}

std::string tPresentacion19::Texto() { return UneLineas(Lineas()); }

std::string UneLineas(const std::vector<std::string>& lineas)
{
    std::string texto;
    // CR LF follows every line, the last one included.
    for (const std::string& linea : lineas) texto += linea + "\r\n";
    return texto;
}

void PreparaCarpetaPub(const std::string& carpeta)
{
    // carpeta is joined to the file names as it is, so it must end with a path separator.
    EscribeFichero(carpeta + "paises.csv", "724,ESPANA,SPAIN,ES,1,ES,ES\r\n"
                                           "276,ALEMANIA,GERMANY,DE,1,DE,DE\r\n"
                                           "250,FRANCIA,FRANCE,FR,1,FR,FR\r\n"
                                           "840,ESTADOS UNIDOS,UNITED STATES,US,0,US,US\r\n");
    EscribeFichero(carpeta + "Tipos.Csv", "SUPP Supplier payment\r\nCASH Cash management\r\n");
    EscribeFichero(carpeta + "Propositos.Csv", "CASH\r\nSALA\r\n");
    EscribeFichero(carpeta + "MotivoRechazo.Csv", "AC01\r\nMS02\r\n");
}

void EscribeEncuesta(const std::string& fichero, const std::vector<std::string>& lineasExtra)
{
    std::string texto = "[ERRORES]\r\n";
    // Extra lines come first: the first entry of a key wins.
    for (const std::string& linea : lineasExtra) texto += linea + "\r\n";
    // Gives codes 1 to 599, each with severity E.
    for (int codigo = 1; codigo < 600; ++codigo)
        if (codigo != 565) texto += std::to_string(codigo) + "=Descripcion " + std::to_string(codigo) + ";E\r\n";
    EscribeFichero(fichero, texto);
}

std::ostream& operator<<(std::ostream& salida, const tHallazgo& h)
{
    return salida << h.tipo << ' ' << h.codigo << " linea " << h.linea << " columna " << h.columna;
}

// Each line is split on ';' and needs at least six fields. The type is the first character of
// field 0, the code is field 1, the line is field 4's digits only (so "L12" gives 12), and the
// column is field 5. A field with no digits or an empty type field throws.
std::vector<tHallazgo> LeeHallazgos(const std::string& ficheroInforme)
{
    std::vector<tHallazgo> hallazgos;
    std::istringstream entrada(LeeFichero(ficheroInforme));
    std::string linea;
    while (std::getline(entrada, linea)) {
        std::vector<std::string> campos;
        std::istringstream partes(linea);
        for (std::string campo; std::getline(partes, campo, ';');) campos.push_back(campo);
        if (campos.size() < 6) throw std::runtime_error("linea de hallazgo mal formada: " + linea);
        std::string registro;
        for (char c : campos[3])
            if (c >= '0' && c <= '9') registro += c;
        hallazgos.push_back({campos[0].at(0), std::stoi(campos[1]), std::stoll(registro), std::stoi(campos[4])});
    }
    return hallazgos;
}
