// The XML filter: a state machine over the bytes of the file, read in blocks,
// that keeps markup in its place and drops what the ISO 20022 character set
// or the XML form does not admit.
#include <cstdint>
#include <string>

#include "engine/filter/CaracteresAEB.h"
#include "engine/filter/FicherosFiltro.h"
#include "engine/filter/InformeFiltrado.h"
#include "engine/filter/TablasCaracteres.h"
#include "shared/Codificacion.h"

namespace {

constexpr std::size_t kTamanoBloque = 250000;

bool EsInicioUtf8Latino(unsigned char b) { return b == 0xC2 || b == 0xC3; }
bool EsSaltoOTabulador(unsigned char b) { return b == '\t' || b == '\n' || b == '\r'; }

class tFiltroXml {
public:
    tFiltroXml(tAjustesFiltro& ajustes, tRegistroFiltrado& registro) : ajustes_(ajustes), registro_(registro)
    {
        salida_.reserve(kTamanoBloque);
    }

    // Filters the bytes of a block into the output; returns how many it
    // decided. The rest wait for the next block because they need a byte
    // beyond this one (never in the last block).
    std::size_t FiltraBloque(const unsigned char* datos, std::size_t tamano, std::uint64_t desplazamiento,
                             bool ultimo);

    // The output filtered so far, to be written; the spaces at its end are
    // held back, since a following "<" removes them.
    std::string& Salida() { return salida_; }
    // Writes out the held-back spaces once the input is over.
    void Termina() { VuelcaEspacios(); }

private:
    // Bytes from `datos` needed to decide the byte at its start.
    static std::size_t BytesNecesarios(unsigned char b) { return b == '!' ? 3 : EsInicioUtf8Latino(b) ? 2 : 1; }

    // Filters the character at datos[0]; returns its length in bytes.
    std::size_t FiltraCaracter(const unsigned char* datos, std::size_t disponibles, std::uint64_t posicion);
    void FiltraMarcado(unsigned char b, std::uint64_t posicion);
    void FiltraMenor(unsigned char b, std::uint64_t posicion);
    void FiltraAjeno(unsigned char b, std::uint64_t posicion);
    std::size_t FiltraUtf8Latino(const unsigned char* datos, std::uint64_t posicion);

    bool EnTextoTrasEtiqueta() const { return cerrado_; }
    void Escribe(char c)
    {
        if (espaciosPendientes_ != 0) VuelcaEspacios();
        salida_.push_back(c);
    }
    void VuelcaEspacios()
    {
        salida_.append(espaciosPendientes_, ' ');
        espaciosPendientes_ = 0;
    }
    // Lists a byte in the filter report: it was replaced or dropped.
    void Anota(unsigned char b, std::uint64_t posicion) { registro_.Anota(posicion, b); }
    // Most of a file is values and tag names: they are copied a run at a
    // time. Returns where the run ends.
    std::size_t CopiaCorrientes(const unsigned char* datos, std::size_t desde, std::size_t tamano)
    {
        std::size_t hasta = desde;
        while (hasta < tamano && kCorrientesXml[datos[hasta]]) ++hasta;
        if (espaciosPendientes_ != 0) VuelcaEspacios();
        salida_.append(reinterpret_cast<const char*>(datos + desde), hasta - desde);
        return hasta;
    }

    tAjustesFiltro& ajustes_;
    tRegistroFiltrado& registro_;
    std::string salida_;
    std::size_t espaciosPendientes_ = 0;
    // A "<" has been seen; from then on the filter is inside a tag or in the text after one.
    bool abierto_ = false;
    // The current tag's ">" has come: the filter is in the text after the tag.
    bool cerrado_ = false;
};

std::size_t tFiltroXml::FiltraBloque(const unsigned char* datos, std::size_t tamano, std::uint64_t desplazamiento,
                                     bool ultimo)
{
    std::size_t i = 0;
    while (i < tamano) {
        if (abierto_ && kCorrientesXml[datos[i]]) {
            i = CopiaCorrientes(datos, i, tamano);
            continue;
        }
        const std::size_t disponibles = tamano - i;
        if (!ultimo && disponibles < BytesNecesarios(datos[i])) break;
        i += FiltraCaracter(datos + i, disponibles, desplazamiento + i);
    }
    return i;
}

std::size_t tFiltroXml::FiltraCaracter(const unsigned char* datos, std::size_t disponibles, std::uint64_t posicion)
{
    const unsigned char b = datos[0];
    // Whatever precedes the first tag (a byte-order mark, blank lines) goes.
    if (!abierto_ && b != '<') {
        ajustes_.eliminadosCab = true;
        return 1;
    }
    if (kPermitidosXml[b]) {
        FiltraMarcado(b, posicion);
        return 1;
    }
    // Comments are kept here and removed as a whole afterwards.
    if (b == '!' && disponibles >= 3 && datos[1] == '-' && datos[2] == '-') {
        ajustes_.hayComentarios = true;
        Escribe('!');
        return 1;
    }
    if (EsInicioUtf8Latino(b) && disponibles >= 2 && EsContinuacionUtf8(static_cast<char>(datos[1])))
        return FiltraUtf8Latino(datos, posicion);
    FiltraAjeno(b, posicion);
    return 1;
}

void tFiltroXml::FiltraMarcado(unsigned char b, std::uint64_t posicion)
{
    switch (b) {
    case '<':
        FiltraMenor(b, posicion);
        break;
    case '>':
        if (EnTextoTrasEtiqueta()) {
            Anota(b, posicion);
        } else {
            cerrado_ = true;
            Escribe('>');
        }
        break;
    case '"':
    case '=':
        if (EnTextoTrasEtiqueta()) Anota(b, posicion);
        else Escribe(static_cast<char>(b));
        break;
    case ' ':
        // The indentation of a new line goes without being listed.
        if (!(EnTextoTrasEtiqueta() && ajustes_.eliminados0D0A)) ++espaciosPendientes_;
        break;
    default:
        Escribe(static_cast<char>(b));
    }
}

void tFiltroXml::FiltraMenor(unsigned char b, std::uint64_t posicion)
{
    // No value ends in blanks: they are the tail of the text before a tag.
    espaciosPendientes_ = 0;
    if (!abierto_) {
        abierto_ = true;
        Escribe('<');
    } else if (cerrado_) {
        cerrado_ = false;
        ajustes_.eliminados0D0A = false;
        Escribe('<');
    } else {
        Anota(b, posicion); // a "<" inside a tag
    }
}

void tFiltroXml::FiltraAjeno(unsigned char b, std::uint64_t posicion)
{
    if (EsSaltoOTabulador(b)) {
        ajustes_.eliminados0D0A = true;
        return;
    }
    if (const char letra = kLetraDeByte[b]; letra != 0) Escribe(letra);
    Anota(b, posicion);
}

// XML files are UTF-8: a two-byte character of the Latin-1 range is one
// character, transliterated or dropped whole, never read as two 8-bit bytes.
std::size_t tFiltroXml::FiltraUtf8Latino(const unsigned char* datos, std::uint64_t posicion)
{
    const char32_t caracter = static_cast<char32_t>(((datos[0] & 0x1F) << 6) | (datos[1] & 0x3F));
    if (const char letra = DevuelveLetraDeCaracter(caracter); letra != 0) Escribe(letra);
    Anota(datos[0], posicion);
    return 2;
}

} // namespace

std::optional<std::uint64_t> AplicaFiltroCaracteresXML(const std::string& ficheroEntrada,
                                                       const std::string& ficheroSalida,
                                                       const std::string& FicheroExcepciones,
                                                       tAjustesFiltro& ajustes, std::size_t numeroCaracteres)
{
    tFichero entrada = AbreFichero(ficheroEntrada, "rb");
    if (!entrada) return std::nullopt;
    tFichero salida = AbreFichero(ficheroSalida, "wb");
    if (!salida) return std::nullopt;

    tRegistroFiltrado registro(numeroCaracteres);
    tFiltroXml filtro(ajustes, registro);
    tLectorPorBloques lector(entrada.get(), kTamanoBloque);
    bool escrito = true;
    std::size_t pendientes = 0;
    while (escrito && lector.Lee(pendientes)) {
        pendientes = lector.Tamano() -
                     filtro.FiltraBloque(lector.Datos(), lector.Tamano(), lector.Desplazamiento(), lector.EsUltimo());
        escrito = EscribeBytes(salida.get(), filtro.Salida());
        filtro.Salida().clear();
    }
    filtro.Termina();
    escrito = escrito && EscribeBytes(salida.get(), filtro.Salida());
    if (!CierraFicheroEscrito(std::move(salida)) || !escrito || lector.HayError()) return std::nullopt;

    if (!QuitaCasosEspecificos(ficheroSalida, ajustes)) return std::nullopt;
    registro.EscribeInforme(FicheroExcepciones, tTipoFiltro::Xml);
    return registro.Total() == 0 && HayReparaciones(ajustes) ? 1 : registro.Total();
}
