// The XML filter: a state machine over the bytes of the file that keeps markup
// in its place and drops what the ISO 20022 character set or the XML form does
// not admit. It works on the whole text in place: every byte it writes comes
// from a byte already read, so the output never overtakes the input.
#include <algorithm>
#include <cctype>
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
#include "shared/MapaLineas.h"

namespace {

// Where each part of the text came from in the file, so the filter report
// gives the file's positions after a CDATA section changed the text's length.
class tMapaPosiciones {
public:
    // From enTexto on, the text holds the file's bytes from enFichero on.
    void Tramo(std::size_t enTexto, std::size_t enFichero) { tramos_.push_back({enTexto, enFichero}); }

    std::size_t EnFichero(std::size_t enTexto) const
    {
        if (tramos_.empty()) return enTexto;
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

bool EsSaltoOTabulador(unsigned char b) { return b == '\t' || b == '\n' || b == '\r'; }

// Encodings whose every byte is one character; any other is read as UTF-8.
constexpr std::string_view kCodificacionesOchoBits[] = {"ISO-8859-1", "ISO_8859-1", "ISO-8859-15", "LATIN1",
                                                        "WINDOWS-1252", "CP1252"};

// True when the XML declaration names an 8-bit encoding.
bool DeclaraOchoBits(std::string_view texto)
{
    const std::size_t inicio = texto.find('<');
    if (inicio == std::string_view::npos || texto.substr(inicio, 5) != "<?xml") return false;
    // A declaration is a few dozen bytes; one never closed is looked at no further.
    const std::size_t cierre = texto.find("?>", inicio);
    const std::string_view declaracion = texto.substr(inicio, std::min<std::size_t>(cierre - inicio, 256));
    std::size_t i = declaracion.find("encoding");
    if (i == std::string_view::npos) return false;
    i = declaracion.find_first_of("\"'", i);
    if (i == std::string_view::npos) return false;
    const std::size_t fin = declaracion.find(declaracion[i], i + 1);
    if (fin == std::string_view::npos) return false;
    std::string nombre(declaracion.substr(i + 1, fin - i - 1));
    for (char& c : nombre) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::find(std::begin(kCodificacionesOchoBits), std::end(kCodificacionesOchoBits), nombre) !=
           std::end(kCodificacionesOchoBits);
}

class tFiltroXml {
public:
    tFiltroXml(std::string& texto, tAjustesFiltro& ajustes, tRegistroFiltrado& registro,
               const tMapaPosiciones& mapa, tIniciosEtiquetas* inicios)
        : texto_(texto), datos_(reinterpret_cast<unsigned char*>(texto.data())), tamano_(texto.size()),
          ajustes_(ajustes), registro_(registro), mapa_(mapa), inicios_(inicios), ochoBits_(DeclaraOchoBits(texto))
    {
    }

    // Filters the whole text; it is left holding the output.
    void Filtra();

private:
    // Each filters what starts at datos_[i] and answers where the next byte to read is.
    std::size_t FiltraCaracter(std::size_t i);
    std::size_t FiltraBlancos(std::size_t i);
    std::size_t FiltraEspacios(std::size_t i);
    std::size_t FiltraNoAscii(std::size_t i);
    std::size_t FiltraComentario(std::size_t i);
    void FiltraMenor(unsigned char b, std::size_t posicion);
    // The ASCII form of a character outside the set goes through the same
    // rules as if the file had it; false when they drop it.
    bool FiltraForma(char forma);
    // Most of a file is values and tag names: they are copied a run at a time.
    std::size_t CopiaCorrientes(std::size_t i);
    // Moves the bytes [desde, hasta) of the input to the end of the output.
    void MueveASalida(std::size_t desde, std::size_t hasta);
    // Keeps count of the file's lines over the bytes [desde, hasta).
    void CuentaLineas(std::size_t desde, std::size_t hasta);
    // A tag starts at input byte `posicion`: where it stands in the output and in the file.
    void AnotaInicioEtiqueta(std::size_t posicion);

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
    // Lists a character in the filter report, at its first byte b, and in the
    // adjustment report: it was replaced by `sustituto` or dropped (0).
    void Anota(unsigned char b, std::size_t posicion, char32_t caracter, char sustituto = 0)
    {
        registro_.Anota(mapa_.EnFichero(posicion), b);
        AnotaCambio(ajustes_, caracter, sustituto);
    }

    std::string& texto_;
    unsigned char* datos_;
    std::size_t tamano_;
    tAjustesFiltro& ajustes_;
    tRegistroFiltrado& registro_;
    const tMapaPosiciones& mapa_;
    tIniciosEtiquetas* inicios_;
    // The declaration names an 8-bit encoding: no byte is read as part of a UTF-8 sequence.
    const bool ochoBits_;
    std::size_t escritos_ = 0;
    std::size_t espaciosPendientes_ = 0;
    // The current tag's ">" has come: the filter is in the text after the tag.
    bool cerrado_ = false;
    // No "-->" stands from here on.
    std::size_t sinCierreDesde_ = std::string_view::npos;
    // The file's line being read (from 1), the file offset where it began and
    // how many of its bytes so far continued a UTF-8 character: the column is
    // counted in characters. Kept only when tag starts are wanted.
    std::uint64_t linea_ = 1;
    std::size_t inicioLinea_ = 0;
    std::size_t continuaciones_ = 0;
};

void tFiltroXml::Filtra()
{
    // Whatever precedes the first tag (a byte-order mark, blank lines) goes.
    const std::size_t primero = texto_.find('<');
    if (primero != 0 && tamano_ != 0) ajustes_.eliminadosCab = true;
    std::size_t i = primero == std::string::npos ? tamano_ : primero;
    if (i < tamano_) {
        if (inicios_ != nullptr) {
            // A byte-order mark is no character of the first line.
            if (texto_.starts_with("\xEF\xBB\xBF")) inicioLinea_ = 3;
            CuentaLineas(inicioLinea_, i);
        }
        AnotaInicioEtiqueta(i);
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

void tFiltroXml::CuentaLineas(std::size_t desde, std::size_t hasta)
{
    for (std::size_t k = desde; k < hasta; ++k) {
        // CR LF, LF and a lone CR each end a line.
        if (datos_[k] == '\n' || (datos_[k] == '\r' && (k + 1 == tamano_ || datos_[k + 1] != '\n'))) {
            ++linea_;
            inicioLinea_ = mapa_.EnFichero(k + 1);
            continuaciones_ = 0;
        } else if (!ochoBits_ && EsContinuacionUtf8(static_cast<char>(datos_[k]))) {
            ++continuaciones_;
        }
    }
}

void tFiltroXml::AnotaInicioEtiqueta(std::size_t posicion)
{
    if (inicios_ == nullptr) return;
    const std::size_t columna = mapa_.EnFichero(posicion) - inicioLinea_ - continuaciones_ + 1;
    const auto Acota = [](std::uint64_t n) { return static_cast<std::uint32_t>(std::min<std::uint64_t>(n, UINT32_MAX)); };
    inicios_->push_back({escritos_, Acota(linea_), Acota(columna)});
}

std::size_t tFiltroXml::FiltraCaracter(std::size_t i)
{
    const unsigned char b = datos_[i];
    switch (b) {
    case '<': FiltraMenor(b, i); return i + 1;
    case '>':
        if (EnTextoTrasEtiqueta()) {
            Anota(b, i, b);
        } else {
            cerrado_ = true;
            Escribe('>');
        }
        return i + 1;
    case '"':
    case '=':
        if (EnTextoTrasEtiqueta()) Anota(b, i, b);
        else Escribe(static_cast<char>(b));
        return i + 1;
    case ' ':
    case '\t':
    case '\n':
    case '\r': return FiltraBlancos(i);
    default: break;
    }
    if (b == '!' && i + 2 < tamano_ && datos_[i + 1] == '-' && datos_[i + 2] == '-') return FiltraComentario(i);
    if (b >= 0x80) return FiltraNoAscii(i);
    Anota(b, i, b);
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
            // Inside a tag a line end or a tab parts two words, as a space does.
            if (!EnTextoTrasEtiqueta() && espaciosPendientes_ == 0) espaciosPendientes_ = 1;
            const std::size_t fin = i + Repetidos(i, EsSaltoOTabulador);
            if (inicios_ != nullptr) CuentaLineas(i, fin);
            i = fin;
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

// A comment that opens a tag and is closed goes whole here, markup inside it
// included, which would otherwise be taken apart as misplaced. Any other
// "!--" is kept and removed as a comment afterwards.
std::size_t tFiltroXml::FiltraComentario(std::size_t i)
{
    ajustes_.hayComentarios = true;
    const bool abreEtiqueta = !cerrado_ && espaciosPendientes_ == 0 && escritos_ > 0 && datos_[escritos_ - 1] == '<';
    // Once no "-->" follows, none follows any later "<!--": the text is searched once.
    const std::size_t fin = abreEtiqueta && i + 3 < sinCierreDesde_
                                ? BuscaSubcadena(std::string_view(texto_.data(), tamano_), "-->", i + 3)
                                : std::string_view::npos;
    if (fin == std::string_view::npos) {
        if (abreEtiqueta) sinCierreDesde_ = std::min(sinCierreDesde_, i + 3);
        Escribe('!');
        return i + 1;
    }
    --escritos_;
    if (inicios_ != nullptr) {
        inicios_->pop_back();
        CuentaLineas(i, fin + 3);
    }
    // Back in the text after the tag before the comment.
    cerrado_ = true;
    return fin + 3;
}

void tFiltroXml::FiltraMenor(unsigned char b, std::size_t posicion)
{
    // No value ends in blanks: they are the tail of the text before a tag.
    espaciosPendientes_ = 0;
    if (cerrado_) {
        cerrado_ = false;
        ajustes_.eliminados0D0A = false;
        AnotaInicioEtiqueta(posicion);
        Escribe('<');
    } else {
        Anota(b, posicion, b); // a "<" inside a tag
    }
}

// A character outside ASCII: one UTF-8 sequence read whole, or one byte of
// 8-bit text (the declared encoding, or a byte that starts no valid
// sequence). It is listed once, at its first byte, and its ASCII form, if it
// has one, is written in its place.
std::size_t tFiltroXml::FiltraNoAscii(std::size_t i)
{
    const unsigned char primero = datos_[i];
    std::size_t siguiente = i;
    char32_t caracter = ochoBits_ ? 0xFFFD : LeeUtf8(std::string_view(texto_.data(), tamano_), siguiente);
    char forma = 0;
    if (siguiente - i > 1) {
        forma = DevuelveFormaAscii(caracter);
        if (inicios_ != nullptr) continuaciones_ += siguiente - i - 1;
    } else {
        siguiente = i + 1;
        caracter = CodigoDeByte1252(primero);
        forma = DevuelveFormaAsciiDeByte(primero);
    }
    // The character was read whole before its form is written where it stood.
    const bool escrita = forma != 0 && FiltraForma(forma);
    Anota(primero, i, caracter, escrita ? forma : 0);
    return siguiente;
}

bool tFiltroXml::FiltraForma(char forma)
{
    switch (forma) {
    case '"':
        if (EnTextoTrasEtiqueta()) return false;
        Escribe(forma);
        return true;
    case ' ':
        if (EnTextoTrasEtiqueta() && ajustes_.eliminados0D0A) return false;
        ++espaciosPendientes_;
        return true;
    default: Escribe(forma); return true;
    }
}

} // namespace

std::uint64_t AplicaFiltroCaracteresXML(std::string& texto, const std::string& FicheroExcepciones,
                                        tAjustesFiltro& ajustes, std::size_t numeroCaracteres,
                                        tIniciosEtiquetas* inicios)
{
    tMapaPosiciones mapa;
    DesenvuelveCdata(texto, mapa);
    tRegistroFiltrado registro(numeroCaracteres);
    if (inicios != nullptr) {
        inicios->clear();
        // A tag every few dozen bytes: room for most files without growing.
        inicios->reserve(texto.size() / 24);
    }
    tFiltroXml(texto, ajustes, registro, mapa, inicios).Filtra();
    QuitaCasosEspecificosDeTexto(texto, ajustes);
    // The repairs moved the tags, never removed one but at the end.
    if (inicios != nullptr && (ajustes.EliminadosEspeciales || ajustes.SustituidoCcy || ajustes.eliminadosDespues))
        ReubicaEtiquetas(texto, *inicios);
    texto += "\r\n";
    registro.EscribeInforme(FicheroExcepciones, tTipoFiltro::Xml);
    return registro.Total() == 0 && HayReparaciones(ajustes) ? 1 : registro.Total();
}
