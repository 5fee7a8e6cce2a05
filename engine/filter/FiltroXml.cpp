// The XML filter: a state machine over the bytes of the file that keeps markup
// in its place and drops what the ISO 20022 character set or the XML form does
// not admit. It works on the whole text in place: every byte it writes comes
// from a byte already read, so the output never overtakes the input.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/filter/BusquedaRapida.h"
#include "engine/filter/CaracteresAEB.h"
#include "engine/filter/InformeFiltrado.h"
#include "engine/filter/TablasCaracteres.h"
#include "shared/Codificacion.h"

namespace {

// Where each part of the text came from in the file, so the filter report
// gives the file's positions after a CDATA section changed the text's length.
class tMapaPosiciones {
public:
    // From enTexto on, the text holds the file's bytes from enFichero on.
    void Tramo(std::size_t enTexto, std::size_t enFichero) { tramos_.push_back({enTexto, enFichero}); }

    std::size_t EnFichero(std::size_t enTexto) const
    {
        auto tramo = std::upper_bound(tramos_.begin(), tramos_.end(), enTexto,
                                      [](std::size_t posicion, const tTramo& t) { return posicion < t.enTexto; });
        if (tramo == tramos_.begin()) return enTexto;
        --tramo;
        return tramo->enFichero + (enTexto - tramo->enTexto);
    }

private:
    struct tTramo {
        std::size_t enTexto;
        std::size_t enFichero;
    };
    std::vector<tTramo> tramos_;
};

// The markup characters a CDATA section may hold, as XML text writes them.
std::string_view EscapeDe(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return {};
    }
}

// A CDATA section is text whose brackets and markup characters are not
// markup: it becomes that text, escaped, and is then filtered as any other.
// An unterminated section stays as it is.
void DesenvuelveCdata(std::string& texto, tMapaPosiciones& mapa)
{
    constexpr std::string_view kInicio = "<![CDATA[";
    constexpr std::string_view kFin = "]]>";
    // A section opens with "<!": a text without "!" (a remittance seldom has
    // one) has none, and the system's scan for one byte is the fastest there is.
    if (std::memchr(texto.data(), '!', texto.size()) == nullptr) return;
    std::size_t inicio = BuscaSubcadena(texto, kInicio);
    if (inicio == std::string::npos) return;
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 16);
    std::size_t desde = 0;
    for (; inicio != std::string::npos; inicio = BuscaSubcadena(texto, kInicio, desde)) {
        const std::size_t contenido = inicio + kInicio.size();
        const std::size_t fin = BuscaSubcadena(texto, kFin, contenido);
        if (fin == std::string::npos) break;
        mapa.Tramo(resultado.size(), desde);
        resultado.append(texto, desde, inicio - desde);
        for (std::size_t k = contenido; k < fin; ++k) {
            const std::string_view escape = EscapeDe(texto[k]);
            if (k == contenido || !escape.empty() || !EscapeDe(texto[k - 1]).empty())
                mapa.Tramo(resultado.size(), k);
            if (escape.empty()) resultado += texto[k];
            else resultado += escape;
        }
        desde = fin + kFin.size();
    }
    mapa.Tramo(resultado.size(), desde);
    resultado.append(texto, desde);
    texto = std::move(resultado);
}

bool EsInicioUtf8Latino(unsigned char b) { return b == 0xC2 || b == 0xC3; }
bool EsSaltoOTabulador(unsigned char b) { return b == '\t' || b == '\n' || b == '\r'; }

class tFiltroXml {
public:
    tFiltroXml(std::string& texto, tAjustesFiltro& ajustes, tRegistroFiltrado& registro,
               const tMapaPosiciones& mapa)
        : texto_(texto), datos_(reinterpret_cast<unsigned char*>(texto.data())), tamano_(texto.size()),
          ajustes_(ajustes), registro_(registro), mapa_(mapa)
    {
    }

    // Filters the whole text; it is left holding the output.
    void Filtra();

private:
    // Each filters what starts at datos_[i] and answers where the next byte to read is.
    std::size_t FiltraCaracter(std::size_t i);
    std::size_t FiltraBlancos(std::size_t i);
    std::size_t FiltraEspacios(std::size_t i);
    void FiltraMenor(unsigned char b, std::size_t posicion);
    void FiltraAjeno(unsigned char b, std::size_t posicion);
    std::size_t FiltraUtf8Latino(std::size_t i);
    // Most of a file is values and tag names: they are copied a run at a time.
    std::size_t CopiaCorrientes(std::size_t i);
    // Moves the bytes [desde, hasta) of the input to the end of the output.
    void MueveASalida(std::size_t desde, std::size_t hasta);

    // How many bytes from i on meet `cumple`.
    std::size_t Repetidos(std::size_t i, bool (*cumple)(unsigned char)) const
    {
        std::size_t fin = i;
        while (fin < tamano_ && cumple(datos_[fin])) ++fin;
        return fin - i;
    }

    bool EnTextoTrasEtiqueta() const { return cerrado_; }
    void Escribe(char c)
    {
        VuelcaEspacios();
        datos_[escritos_++] = static_cast<unsigned char>(c);
    }
    // The spaces at the end of the output are held back, since a following "<" removes them.
    void VuelcaEspacios()
    {
        if (espaciosPendientes_ == 0) return;
        std::memset(datos_ + escritos_, ' ', espaciosPendientes_);
        escritos_ += espaciosPendientes_;
        espaciosPendientes_ = 0;
    }
    // Lists a byte in the filter report: it was replaced or dropped.
    void Anota(unsigned char b, std::size_t posicion) { registro_.Anota(mapa_.EnFichero(posicion), b); }

    std::string& texto_;
    unsigned char* datos_;
    std::size_t tamano_;
    tAjustesFiltro& ajustes_;
    tRegistroFiltrado& registro_;
    const tMapaPosiciones& mapa_;
    std::size_t escritos_ = 0;
    std::size_t espaciosPendientes_ = 0;
    // The current tag's ">" has come: the filter is in the text after the tag.
    bool cerrado_ = false;
};

void tFiltroXml::Filtra()
{
    // Whatever precedes the first tag (a byte-order mark, blank lines) goes.
    const std::size_t primero = texto_.find('<');
    if (primero != 0 && tamano_ != 0) ajustes_.eliminadosCab = true;
    std::size_t i = primero == std::string::npos ? tamano_ : primero;
    if (i < tamano_) {
        Escribe('<');
        ++i;
    }
    while (i < tamano_) i = kCorrientesXml[datos_[i]] ? CopiaCorrientes(i) : FiltraCaracter(i);
    VuelcaEspacios();
    texto_.resize(escritos_);
}

std::size_t tFiltroXml::CopiaCorrientes(std::size_t i)
{
    const std::size_t fin = FinDelConjunto<kCorrientesXml>(datos_, i + 1, tamano_);
    VuelcaEspacios();
    MueveASalida(i, fin);
    return fin;
}

void tFiltroXml::MueveASalida(std::size_t desde, std::size_t hasta)
{
    const std::size_t largo = hasta - desde;
    // Runs are short. When the output is sixteen bytes or more behind, moves
    // of sixteen bytes are cheaper than a call: what they write past the run
    // lands on bytes already read, and they never read past the text.
    if (escritos_ + 16 <= desde && hasta + 15 <= tamano_) {
        for (std::size_t k = 0; k < largo; k += 16) std::memcpy(datos_ + escritos_ + k, datos_ + desde + k, 16);
    } else if (escritos_ != desde) {
        std::memmove(datos_ + escritos_, datos_ + desde, largo);
    }
    escritos_ += largo;
}

std::size_t tFiltroXml::FiltraCaracter(std::size_t i)
{
    const unsigned char b = datos_[i];
    switch (b) {
    case '<': FiltraMenor(b, i); return i + 1;
    case '>':
        if (EnTextoTrasEtiqueta()) {
            Anota(b, i);
        } else {
            cerrado_ = true;
            Escribe('>');
        }
        return i + 1;
    case '"':
    case '=':
        if (EnTextoTrasEtiqueta()) Anota(b, i);
        else Escribe(static_cast<char>(b));
        return i + 1;
    case ' ':
    case '\t':
    case '\n':
    case '\r': return FiltraBlancos(i);
    default: break;
    }
    // Comments are kept here and removed as a whole afterwards.
    if (b == '!' && i + 2 < tamano_ && datos_[i + 1] == '-' && datos_[i + 2] == '-') {
        ajustes_.hayComentarios = true;
        Escribe('!');
        return i + 1;
    }
    if (EsInicioUtf8Latino(b) && i + 1 < tamano_ && EsContinuacionUtf8(static_cast<char>(datos_[i + 1])))
        return FiltraUtf8Latino(i);
    FiltraAjeno(b, i);
    return i + 1;
}

// A line end is mostly followed by indentation: the whole run is taken here.
std::size_t tFiltroXml::FiltraBlancos(std::size_t i)
{
    while (i < tamano_) {
        if (datos_[i] == ' ') {
            i = FiltraEspacios(i);
        } else if (EsSaltoOTabulador(datos_[i])) {
            ajustes_.eliminados0D0A = true;
            i += Repetidos(i, EsSaltoOTabulador);
        } else {
            break;
        }
    }
    return i;
}

std::size_t tFiltroXml::FiltraEspacios(std::size_t i)
{
    const std::size_t espacios = Repetidos(i, [](unsigned char b) { return b == ' '; });
    // The indentation of a new line goes without being listed.
    if (!(EnTextoTrasEtiqueta() && ajustes_.eliminados0D0A)) espaciosPendientes_ += espacios;
    return i + espacios;
}

void tFiltroXml::FiltraMenor(unsigned char b, std::size_t posicion)
{
    // No value ends in blanks: they are the tail of the text before a tag.
    espaciosPendientes_ = 0;
    if (cerrado_) {
        cerrado_ = false;
        ajustes_.eliminados0D0A = false;
        Escribe('<');
    } else {
        Anota(b, posicion); // a "<" inside a tag
    }
}

void tFiltroXml::FiltraAjeno(unsigned char b, std::size_t posicion)
{
    if (const char letra = kLetraDeByte[b]; letra != 0) Escribe(letra);
    Anota(b, posicion);
}

// XML files are UTF-8: a two-byte character of the Latin-1 range is one
// character, transliterated or dropped whole, never read as two 8-bit bytes.
std::size_t tFiltroXml::FiltraUtf8Latino(std::size_t i)
{
    // Read before writing: the letter may land where the character stood.
    const unsigned char primero = datos_[i];
    const char32_t caracter = static_cast<char32_t>(((primero & 0x1F) << 6) | (datos_[i + 1] & 0x3F));
    if (const char letra = DevuelveLetraDeCaracter(caracter); letra != 0) Escribe(letra);
    Anota(primero, i);
    return i + 2;
}

} // namespace

std::uint64_t AplicaFiltroCaracteresXML(std::string& texto, const std::string& FicheroExcepciones,
                                        tAjustesFiltro& ajustes, std::size_t numeroCaracteres)
{
    tMapaPosiciones mapa;
    DesenvuelveCdata(texto, mapa);
    tRegistroFiltrado registro(numeroCaracteres);
    tFiltroXml(texto, ajustes, registro, mapa).Filtra();
    QuitaCasosEspecificosDeTexto(texto, ajustes);
    texto += "\r\n";
    registro.EscribeInforme(FicheroExcepciones, tTipoFiltro::Xml);
    return registro.Total() == 0 && HayReparaciones(ajustes) ? 1 : registro.Total();
}
