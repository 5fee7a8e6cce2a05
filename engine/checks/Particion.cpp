#include "engine/checks/Particion.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/checks/Importes.h"
#include "shared/Codificacion.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFinDeLinea = "\r\n";
constexpr std::string_view kBloqueAbre = "<PmtInf>";
constexpr std::string_view kBloqueCierra = "</PmtInf>";
constexpr std::string_view kDocumentoCierra = "</Document>";

// Enough to tell blocks apart by name while leaving room in a 255-byte file name.
constexpr std::size_t kMaximoBytesIdentificador = 64;
// Parts are written in large pieces: a part is many short lines.
constexpr std::size_t kBufferEscritura = 1 << 18;

const tEtiquetasNorma kEtiquetasAdeudos{"</CstmrDrctDbtInitn>", "<DrctDbtTxInf>", "</DrctDbtTxInf>"};
const tEtiquetasNorma kEtiquetasTransferencias{"</CstmrCdtTrfInitn>", "<CdtTrfTxInf>", "</CdtTrfTxInf>"};

bool Contiene(std::string_view linea, std::string_view etiqueta) { return linea.find(etiqueta) != linea.npos; }

// The value of a one-line element: from after its opening tag up to the first "</".
std::string_view ValorDeLinea(std::string_view linea, std::string_view etiqueta)
{
    linea.remove_prefix(linea.find(etiqueta) + etiqueta.size());
    return linea.substr(0, linea.find("</"));
}

// Characters a folder name cannot hold on one platform or another, and control characters.
bool EsCaracterDeRutaProhibido(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

// Cuts a file line by line: only the group header and the current block's
// header are kept in memory; transactions go straight to their part.
class tCortador {
public:
    tCortador(const std::string& directorioPartes, const tEtiquetasNorma& etiquetas, int32_t maxDocumentosBloque,
              tParticion& particion)
        : directorioPartes_(directorioPartes), etiquetas_(etiquetas), maxDocumentosBloque_(maxDocumentosBloque),
          particion_(particion), buffer_(kBufferEscritura)
    {
    }

    bool Lee(std::string_view linea)
    {
        if (linea.empty() || linea == etiquetas_.raizCierre || linea == kDocumentoCierra) return true;
        if (!cabeceraTerminada_ && linea != kBloqueAbre) {
            LeeCabecera(linea);
            return true;
        }
        cabeceraTerminada_ = true;
        if (linea == kBloqueAbre) return EmpiezaBloque(linea);
        if (linea == etiquetas_.transaccionAbre) return EmpiezaTransaccion(linea);
        // A closing tag out of place is kept as any other line, so the part shows it.
        if (linea == etiquetas_.transaccionCierra && transaccionesIniciadas_) return TerminaTransaccion(linea);
        if (linea == kBloqueCierra) return TerminaBloque();
        if (transaccionesIniciadas_) return Escribe(linea);
        LeeCabeceraBloque(linea);
        return true;
    }

    // A part still open here lost its block's end: it is left unterminated,
    // so its verification reports the truncated file rather than hide it.
    bool Termina()
    {
        if (!parte_.is_open()) return true;
        parte_.close();
        return !parte_.fail();
    }

private:
    void LeeCabecera(std::string_view linea)
    {
        Anade(cabecera_, linea);
        if (Contiene(linea, "<NbOfTxs>")) particion_.totalDocsFichero = EnteroOCero(ValorDeLinea(linea, "<NbOfTxs>"));
        if (Contiene(linea, "<CtrlSum>"))
            particion_.totalImporteFichero = devuelveImporteNumerico(ValorDeLinea(linea, "<CtrlSum>"));
    }

    void LeeCabeceraBloque(std::string_view linea)
    {
        Anade(cabeceraBloque_, linea);
        if (Contiene(linea, "<PmtInfId>")) identificador_ = ValorDeLinea(linea, "<PmtInfId>");
        if (Contiene(linea, "<NbOfTxs>")) documentosBloque_ = EnteroOCero(ValorDeLinea(linea, "<NbOfTxs>"));
        if (Contiene(linea, "<CtrlSum>")) importeBloque_ = devuelveImporteNumerico(ValorDeLinea(linea, "<CtrlSum>"));
    }

    bool EmpiezaBloque(std::string_view linea)
    {
        // A block that never reached its end: its part stays unterminated.
        if (parte_.is_open()) parte_.close();
        ++ordinalBloque_;
        directorioBloque_.clear();
        identificador_.clear();
        documentosBloque_ = 0;
        importeBloque_ = 0;
        transaccionesEnParte_ = 0;
        numeroParte_ = 1;
        cabecerasPorEscribir_ = true;
        transaccionesIniciadas_ = false;
        cabeceraBloque_.clear();
        Anade(cabeceraBloque_, linea);
        return true;
    }

    bool EmpiezaTransaccion(std::string_view linea)
    {
        ++transaccionesEnParte_;
        transaccionesIniciadas_ = true;
        if (cabecerasPorEscribir_ && !AbreParte()) return false;
        cabecerasPorEscribir_ = false;
        return Escribe(linea);
    }

    bool TerminaTransaccion(std::string_view linea)
    {
        if (!Escribe(linea)) return false;
        if (transaccionesEnParte_ >= maxDocumentosBloque_) {
            cabecerasPorEscribir_ = true;
            transaccionesEnParte_ = 0;
            ++numeroParte_;
        }
        return true;
    }

    bool TerminaBloque()
    {
        transaccionesIniciadas_ = false;
        cabecerasPorEscribir_ = true;
        // A block without transactions gets its one part too: its declared
        // totals and its own faults must reach the verification.
        if (directorioBloque_.empty() && !AbreParte()) return false;
        return CierraParte();
    }

    bool AbreParte()
    {
        if (!CierraParte()) return false;
        if (directorioBloque_.empty()) {
            directorioBloque_ = (fs::path(directorioPartes_) / DevuelveNombreDirectorioBloque(
                                                                  ordinalBloque_, identificador_, documentosBloque_,
                                                                  importeBloque_))
                                    .string();
            std::error_code error;
            fs::create_directories(directorioBloque_, error);
            if (error) return false;
            particion_.directorios.push_back(directorioBloque_);
        }
        parte_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        parte_.open(fs::path(directorioBloque_) / DevuelveNombreParte(numeroParte_),
                    std::ios::binary | std::ios::trunc);
        if (!parte_.is_open()) return false;
        ++particion_.numeroDeFicheros;
        parte_ << cabecera_ << cabeceraBloque_;
        return parte_.good();
    }

    bool CierraParte()
    {
        if (!parte_.is_open()) return true;
        for (std::string_view cierre : {kBloqueCierra, etiquetas_.raizCierre, kDocumentoCierra}) Escribe(cierre);
        parte_.close();
        return !parte_.fail();
    }

    bool Escribe(std::string_view linea)
    {
        parte_ << linea << kFinDeLinea;
        return parte_.good();
    }

    static void Anade(std::string& lineas, std::string_view linea)
    {
        lineas += linea;
        lineas += kFinDeLinea;
    }

    const std::string& directorioPartes_;
    const tEtiquetasNorma& etiquetas_;
    const int32_t maxDocumentosBloque_;
    tParticion& particion_;

    std::string cabecera_;
    bool cabeceraTerminada_ = false;

    int32_t ordinalBloque_ = 0;
    std::string cabeceraBloque_;
    std::string identificador_;
    int64_t documentosBloque_ = 0;
    int64_t importeBloque_ = 0;
    std::string directorioBloque_;
    bool transaccionesIniciadas_ = false;

    std::vector<char> buffer_;
    std::ofstream parte_;
    bool cabecerasPorEscribir_ = true;
    int32_t transaccionesEnParte_ = 0;
    int32_t numeroParte_ = 1;
};

} // namespace

const tEtiquetasNorma& DevuelveEtiquetasNorma(tNorma norma)
{
    return norma == tNorma::U19 ? kEtiquetasAdeudos : kEtiquetasTransferencias;
}

bool parteFichero(const std::string& Fichero, const std::string& directorioPartes, tNorma norma,
                  int32_t maxDocumentosBloque, tParticion& particion)
{
    particion = {};
    std::vector<char> bufferLectura(kBufferEscritura);
    std::ifstream entrada;
    entrada.rdbuf()->pubsetbuf(bufferLectura.data(), static_cast<std::streamsize>(bufferLectura.size()));
    entrada.open(Fichero, std::ios::binary);
    if (!entrada.is_open()) return false;

    tCortador cortador(directorioPartes, DevuelveEtiquetasNorma(norma), maxDocumentosBloque, particion);
    std::string linea;
    while (std::getline(entrada, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (!cortador.Lee(linea)) return false;
    }
    return !entrada.bad() && cortador.Termina();
}

std::string DevuelveNombreDirectorioBloque(int32_t ordinal, std::string_view IdentificadorPmtInf,
                                           int64_t totalDocsPmtInf, int64_t totalImportePmtInf)
{
    std::string identificador;
    for (char c : IdentificadorPmtInf)
        if (!EsCaracterDeRutaProhibido(c)) identificador += c;
    if (identificador.size() > kMaximoBytesIdentificador) {
        std::size_t corte = kMaximoBytesIdentificador;
        while (corte > 0 && EsContinuacionUtf8(identificador[corte])) --corte;
        identificador.resize(corte);
    }
    char ordinalTexto[16];
    std::snprintf(ordinalTexto, sizeof ordinalTexto, "%06d", static_cast<int>(ordinal));
    return std::string(ordinalTexto) + "_" + identificador + "_" + std::to_string(totalDocsPmtInf) + "_" +
           std::to_string(totalImportePmtInf);
}

std::string DevuelveNombreParte(int32_t numero)
{
    char nombre[24];
    std::snprintf(nombre, sizeof nombre, "%06d.xml", static_cast<int>(numero));
    return nombre;
}

bool extraeInformacionDeDirectorio(std::string_view nombreDirectorio, int64_t& documentosPorPmtInf,
                                   int64_t& importePorPmtInf)
{
    while (!nombreDirectorio.empty() && (nombreDirectorio.back() == '/' || nombreDirectorio.back() == '\\'))
        nombreDirectorio.remove_suffix(1);
    const auto separadorImporte = nombreDirectorio.rfind('_');
    if (separadorImporte == std::string_view::npos || separadorImporte == 0) return false;
    const auto separadorDocumentos = nombreDirectorio.rfind('_', separadorImporte - 1);
    if (separadorDocumentos == std::string_view::npos) return false;
    return LeeEntero(nombreDirectorio.substr(separadorDocumentos + 1, separadorImporte - separadorDocumentos - 1),
                     documentosPorPmtInf) &&
           LeeEntero(nombreDirectorio.substr(separadorImporte + 1), importePorPmtInf);
}

bool borraDirectorioYFicheros(const std::string& nombreDirectorio)
{
    std::error_code error;
    bool borrados = true;
    for (const auto& entrada : fs::directory_iterator(nombreDirectorio, error)) {
        std::error_code errorEntrada;
        if (entrada.is_directory(errorEntrada)) continue;
        if (!fs::remove(entrada.path(), errorEntrada)) borrados = false;
    }
    return borrados && !error;
}
