#include "engine/checks/Particion.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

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

// The local name of the element a line opens or closes ("" for text, comments
// and declarations): "<p:PmtInf a='1'>" and "</PmtInf>" both give "PmtInf".
std::string_view NombreDeEtiqueta(std::string_view linea)
{
    if (linea.size() < 2 || linea[0] != '<' || linea[1] == '!' || linea[1] == '?') return {};
    linea.remove_prefix(linea[1] == '/' ? 2 : 1);
    linea = linea.substr(0, linea.find_first_of(" \t\r\n/>"));
    const auto dosPuntos = linea.rfind(':');
    return dosPuntos == std::string_view::npos ? linea : linea.substr(dosPuntos + 1);
}

// The name inside a tag as the table writes it: "</PmtInf>" gives "PmtInf".
std::string_view NombreDeEtiquetaCanonica(std::string_view etiqueta)
{
    etiqueta.remove_prefix(etiqueta[1] == '/' ? 2 : 1);
    etiqueta.remove_suffix(1);
    return etiqueta;
}

// Cuts a file line by line: only the group header and the current block's
// header are kept in memory; transactions go straight to their part. The
// structure is followed as it is met; at the first line out of place the cut
// stops and the partition is not faithful.
class tCortador {
public:
    tCortador(const std::string& directorioPartes, const tEtiquetasNorma& etiquetas, int32_t maxDocumentosBloque,
              tParticion& particion)
        : directorioPartes_(directorioPartes), etiquetas_(etiquetas), maxDocumentosBloque_(maxDocumentosBloque),
          particion_(particion), buffer_(kBufferEscritura)
    {
    }

    // False when a part cannot be written; a line out of place only ends the cut.
    bool Lee(std::string_view linea)
    {
        if (linea.empty() || estado_ == tEstado::FueraDeLugar) return true;
        const tLinea clase = Clasifica(linea);
        switch (estado_) {
        case tEstado::Cabecera:
            if (clase == tLinea::BloqueAbre) return EmpiezaBloque(linea);
            if (clase == tLinea::Otra || EsAperturaDeLaRaiz(linea)) return Anade(cabecera_, linea);
            break;
        case tEstado::CabeceraBloque:
            if (clase == tLinea::TransaccionAbre) return EmpiezaTransaccion(linea);
            if (clase == tLinea::BloqueCierra) return TerminaBloque();
            if (clase == tLinea::Otra) return LeeCabeceraBloque(linea);
            break;
        case tEstado::Transaccion:
            if (clase == tLinea::TransaccionCierra) return TerminaTransaccion(linea);
            if (clase == tLinea::Otra) return Escribe(linea);
            break;
        case tEstado::EntreTransacciones:
            if (clase == tLinea::TransaccionAbre) return EmpiezaTransaccion(linea);
            if (clase == tLinea::BloqueCierra) return TerminaBloque();
            break;
        case tEstado::EntreBloques:
            if (clase == tLinea::BloqueAbre) return EmpiezaBloque(linea);
            if (clase == tLinea::RaizCierra) return Pasa(tEstado::RaizCerrada);
            break;
        case tEstado::RaizCerrada:
            if (clase == tLinea::DocumentoCierra) return Pasa(tEstado::Fin);
            break;
        case tEstado::Fin:
        case tEstado::FueraDeLugar:
            break;
        }
        return Pasa(tEstado::FueraDeLugar);
    }

    // A line out of place was met: nothing after it matters.
    bool Detenido() const { return estado_ == tEstado::FueraDeLugar; }

    // Faithful only when the file ended with its document.
    bool Termina()
    {
        particion_.fiel = estado_ == tEstado::Fin;
        if (!parte_.is_open()) return true;
        parte_.close();
        return !parte_.fail();
    }

private:
    enum class tEstado { Cabecera, CabeceraBloque, Transaccion, EntreTransacciones, EntreBloques, RaizCerrada, Fin,
                         FueraDeLugar };
    // "Estructural": a tag of the root, the document, a block or a transaction
    // written other than as the table has it (attributes, a prefix, self-closing).
    enum class tLinea { BloqueAbre, BloqueCierra, TransaccionAbre, TransaccionCierra, RaizCierra, DocumentoCierra,
                        Estructural, Otra };

    tLinea Clasifica(std::string_view linea) const
    {
        if (linea == kBloqueAbre) return tLinea::BloqueAbre;
        if (linea == kBloqueCierra) return tLinea::BloqueCierra;
        if (linea == etiquetas_.transaccionAbre) return tLinea::TransaccionAbre;
        if (linea == etiquetas_.transaccionCierra) return tLinea::TransaccionCierra;
        if (linea == etiquetas_.raizCierre) return tLinea::RaizCierra;
        if (linea == kDocumentoCierra) return tLinea::DocumentoCierra;
        const std::string_view nombre = NombreDeEtiqueta(linea);
        for (std::string_view etiqueta : {kBloqueAbre, etiquetas_.transaccionAbre, etiquetas_.raizCierre, kDocumentoCierra})
            if (nombre == NombreDeEtiquetaCanonica(etiqueta)) return tLinea::Estructural;
        return tLinea::Otra;
    }

    // The document's and the root's opening tags belong to the group header, whatever their attributes.
    bool EsAperturaDeLaRaiz(std::string_view linea) const
    {
        const std::string_view nombre = NombreDeEtiqueta(linea);
        return linea[1] != '/' && (nombre == NombreDeEtiquetaCanonica(etiquetas_.raizCierre) ||
                                   nombre == NombreDeEtiquetaCanonica(kDocumentoCierra));
    }

    bool Pasa(tEstado estado)
    {
        estado_ = estado;
        return true;
    }

    bool LeeCabeceraBloque(std::string_view linea)
    {
        if (identificador_.empty() && linea.starts_with("<PmtInfId>")) identificador_ = ValorDeLinea(linea, "<PmtInfId>");
        return Anade(cabeceraBloque_, linea);
    }

    bool EmpiezaBloque(std::string_view linea)
    {
        ++ordinalBloque_;
        directorioBloque_.clear();
        identificador_.clear();
        transaccionesEnParte_ = 0;
        numeroParte_ = 1;
        cabecerasPorEscribir_ = true;
        cabeceraBloque_.clear();
        Anade(cabeceraBloque_, linea);
        return Pasa(tEstado::CabeceraBloque);
    }

    bool EmpiezaTransaccion(std::string_view linea)
    {
        ++transaccionesEnParte_;
        if (cabecerasPorEscribir_ && !AbreParte()) return false;
        cabecerasPorEscribir_ = false;
        estado_ = tEstado::Transaccion;
        return Escribe(linea);
    }

    bool TerminaTransaccion(std::string_view linea)
    {
        estado_ = tEstado::EntreTransacciones;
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
        estado_ = tEstado::EntreBloques;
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
            directorioBloque_ =
                (fs::path(directorioPartes_) / DevuelveNombreDirectorioBloque(ordinalBloque_, identificador_)).string();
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

    static bool Anade(std::string& lineas, std::string_view linea)
    {
        lineas += linea;
        lineas += kFinDeLinea;
        return true;
    }

    const std::string& directorioPartes_;
    const tEtiquetasNorma& etiquetas_;
    const int32_t maxDocumentosBloque_;
    tParticion& particion_;

    tEstado estado_ = tEstado::Cabecera;
    std::string cabecera_;

    int32_t ordinalBloque_ = 0;
    std::string cabeceraBloque_;
    std::string identificador_;
    std::string directorioBloque_;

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
        if (cortador.Detenido()) break;
    }
    return !entrada.bad() && cortador.Termina();
}

std::string DevuelveNombreDirectorioBloque(int32_t ordinal, std::string_view IdentificadorPmtInf)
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
    return std::string(ordinalTexto) + "_" + identificador;
}

std::string DevuelveNombreParte(int32_t numero)
{
    char nombre[24];
    std::snprintf(nombre, sizeof nombre, "%06d.xml", static_cast<int>(numero));
    return nombre;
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
