#include "engine/filter/CaracteresAEB.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/filter/BusquedaRapida.h"
#include "engine/filter/FicherosFiltro.h"
#include "engine/filter/InformeFiltrado.h"
#include "engine/filter/TablasCaracteres.h"
#include "engine/reports/FicherosLog.h"
#include "engine/reports/FicherosTexto.h"
#include "shared/Codificacion.h"

namespace {

constexpr std::size_t kTamanoBloquePlano = 250000;
// The normalisation writes its output in pieces of this size.
constexpr std::size_t kTamanoBloqueFormaliza = 1 << 20;

// What the flat filter does with one byte: the byte it writes instead, and
// whether the filter report lists it.
struct tTratamientoPlano {
    char salida;
    bool anotado;
};

constexpr std::array<tTratamientoPlano, 256> CreaTablaPlano()
{
    std::array<tTratamientoPlano, 256> tabla{};
    for (std::size_t b = 0; b < tabla.size(); ++b) {
        if (kPermitidosPlano[b]) tabla[b] = {static_cast<char>(b), false};
        else tabla[b] = {'?', true}; // a byte outside ASCII is read with its neighbours, below
    }
    tabla[';'] = {'?', true};
    // The apostrophe is in the admitted set, yet it too becomes "?"; unlike
    // the ";" it is not listed.
    tabla['\''] = {'?', false};
    return tabla;
}

constexpr std::array<tTratamientoPlano, 256> kTratamientoPlano = CreaTablaPlano();

struct tLineaAjuste {
    bool tAjustesFiltro::*ajuste;
    std::string_view linea;
};

constexpr tLineaAjuste kLineasAjuste[] = {
    {&tAjustesFiltro::EliminadosEspeciales,
     "- SE HAN ELIMINADO LOS CARACTERES NO PERMITIDOS ( ; & ), consultar más abajo en este informe el apartado. "
     "Filtrado de caracteres"},
    {&tAjustesFiltro::eliminadosCab, "- SE HAN ELIMINADO CARACTERES SUPERFLUOS DEL INICIO"},
    {&tAjustesFiltro::eliminadosDespues,
     "- SE HAN ELIMINADO CARACTERES POR DETRÁS DE LA ÚLTIMA ETIQUETA DEL FICHERO XML"},
    {&tAjustesFiltro::SustituidoCcy, "- SE HA CORREGIDO LA ETIQUETA \"InstdAmtCcy\" A \"InstdAmt Ccy\""},
    {&tAjustesFiltro::SustituidoUTF, "- SE HA REEMPLAZADO \"utf-8\" por \"UTF-8\""},
    {&tAjustesFiltro::hayComentarios, "- SE HAN ELIMINADO COMENTARIOS DEL FICHERO XML"},
};

// A character as the adjustment report shows it: itself in quotes where it
// can be seen, always its code point.
std::string DevuelveCaracterVisible(char32_t caracter)
{
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, "U+%04X", static_cast<unsigned>(caracter));
    const bool invisible = caracter < 0x20 || (caracter >= 0x7F && caracter < 0xA0) || caracter == 0x2028 ||
                           caracter == 0x2029 || caracter == 0xFEFF;
    if (invisible) return std::string("EL CARACTER ") + codigo;
    std::string texto = "\"";
    AnadeUtf8(texto, caracter);
    return texto + "\" (" + codigo + ")";
}

std::string DevuelveLineaCambio(char32_t caracter, char sustituto, std::uint64_t veces)
{
    std::string linea = sustituto == 0 ? "- SE HA ELIMINADO " + DevuelveCaracterVisible(caracter)
                                       : "- SE HA SUSTITUIDO " + DevuelveCaracterVisible(caracter) + " POR \"" +
                                             std::string(1, sustituto) + "\"";
    return linea + " " + std::to_string(veces) + (veces == 1 ? " VEZ" : " VECES");
}

// The character of a flat file the filter writes for one outside ASCII, from
// its ASCII form: that form when the flat set admits it as it is, else "?".
char DevuelveSalidaPlana(char forma)
{
    const tTratamientoPlano tratamiento = kTratamientoPlano[static_cast<unsigned char>(forma)];
    return forma != 0 && !tratamiento.anotado && tratamiento.salida == forma ? forma : '?';
}

// What one reading of a flat file tells before it is filtered.
struct tExamenPlano {
    bool cambia = false;   // the filter would not write some byte as it is
    bool conMarca = false; // it starts with a UTF-8 byte-order mark
    bool utf8 = false;     // it is well-formed UTF-8 with some character of several bytes
};

// A non-ASCII byte this close to the end of a block that is not the file's
// last may start a character the next block ends: it is read with that block.
bool EsperaAlSiguienteBloque(const tLectorPorBloques& lector, std::size_t i)
{
    return !lector.EsUltimo() && lector.Tamano() - i < 4;
}

// A flat file carries no encoding: read whole as UTF-8 when every byte fits a
// well-formed sequence and some character takes several (Windows-1252 text
// with accented letters almost never does), else as 8-bit text. Nothing when
// the file cannot be read.
std::optional<tExamenPlano> ExaminaPlano(const std::string& fichero)
{
    tFichero entrada = AbreFichero(fichero, "rb");
    if (!entrada) return std::nullopt;
    tExamenPlano examen;
    bool valido = true;
    tLectorPorBloques lector(entrada.get(), kTamanoBloquePlano);
    std::size_t pendientes = 0;
    while (lector.Lee(pendientes)) {
        const unsigned char* datos = lector.Datos();
        const std::string_view bloque(reinterpret_cast<const char*>(datos), lector.Tamano());
        if (lector.Desplazamiento() == 0 && bloque.starts_with("\xEF\xBB\xBF")) examen.conMarca = true;
        pendientes = 0;
        for (std::size_t i = 0; i < bloque.size();) {
            if (datos[i] < 0x80) {
                if (kTratamientoPlano[datos[i]].salida != bloque[i]) examen.cambia = true;
                ++i;
                continue;
            }
            examen.cambia = true;
            if (!valido) break;
            if (EsperaAlSiguienteBloque(lector, i)) {
                pendientes = bloque.size() - i;
                break;
            }
            const std::size_t inicio = i;
            LeeUtf8(bloque, i);
            if (i - inicio > 1) examen.utf8 = true;
            else valido = false;
        }
        // Once the file is known not to be UTF-8, only changes are looked for.
        if (examen.cambia && !valido) break;
    }
    if (lector.HayError()) return std::nullopt;
    examen.utf8 = examen.utf8 && valido;
    return examen;
}

// Where the flat filter stands in the current record, counted in characters.
class tRegistroPlano {
public:
    void Avanza(char c)
    {
        if (c == '\n') {
            columna_ = 0;
            return;
        }
        if (columna_ < cabecera_.size()) cabecera_[columna_] = c;
        ++columna_;
    }

    // Norma 19.14 has no "@" in its character set, yet the contact record
    // (an individual record, 03 or 33, of data number 007) holds an e-mail
    // address in positions 511 to 560.
    bool EnCorreoElectronico() const
    {
        const std::string_view cabecera(cabecera_.data(), cabecera_.size());
        return columna_ >= 510 && columna_ < 560 && (cabecera.starts_with("03") || cabecera.starts_with("33")) &&
               cabecera.substr(7, 3) == "007";
    }

private:
    std::size_t columna_ = 0; // characters before the current one
    std::array<char, 10> cabecera_{};
};

// The flat filter's pass over a file already examined: every character
// becomes one byte. The number of characters recorded, or nothing when a
// file could not be read or written.
std::optional<std::uint64_t> EscribePlanoFiltrado(const tExamenPlano& examen, const std::string& ficheroEntrada,
                                                  const std::string& ficheroSalida,
                                                  const std::string& FicheroExcepciones, std::size_t numeroCaracteres,
                                                  tAjustesFiltro& ajustes)
{
    tFichero entrada = AbreFichero(ficheroEntrada, "rb");
    if (!entrada) return std::nullopt;
    tFichero salida = AbreFichero(ficheroSalida, "wb");
    if (!salida) return std::nullopt;

    tRegistroFiltrado registro(numeroCaracteres);
    tLectorPorBloques lector(entrada.get(), kTamanoBloquePlano);
    tRegistroPlano registroPlano;
    std::string bloqueSalida;
    bloqueSalida.reserve(kTamanoBloquePlano);
    std::size_t pendientes = 0;
    bool escrito = true;
    while (escrito && lector.Lee(pendientes)) {
        const unsigned char* datos = lector.Datos();
        const std::string_view bloque(reinterpret_cast<const char*>(datos), lector.Tamano());
        // The byte-order mark is no character of the first record.
        std::size_t i = lector.Desplazamiento() == 0 && examen.conMarca ? 3 : 0;
        pendientes = 0;
        bloqueSalida.clear();
        while (i < bloque.size()) {
            const unsigned char b = datos[i];
            const std::size_t inicio = i;
            char32_t caracter = b;
            char c = kTratamientoPlano[b].salida;
            bool anotado = kTratamientoPlano[b].anotado;
            if (b == '@' && registroPlano.EnCorreoElectronico()) {
                c = '@';
                anotado = false;
                ++i;
            } else if (b < 0x80) {
                ++i;
            } else if (!examen.utf8) {
                caracter = CodigoDeByte1252(b);
                c = DevuelveSalidaPlana(DevuelveFormaAsciiDeByte(b));
                ++i;
            } else if (EsperaAlSiguienteBloque(lector, i)) {
                pendientes = bloque.size() - i;
                break;
            } else {
                caracter = LeeUtf8(bloque, i);
                c = DevuelveSalidaPlana(DevuelveFormaAscii(caracter));
            }
            if (anotado) {
                registro.Anota(lector.Desplazamiento() + inicio, b);
                AnotaCambio(ajustes, caracter, c);
            }
            bloqueSalida += c;
            registroPlano.Avanza(c);
        }
        escrito = EscribeBytes(salida.get(), bloqueSalida);
    }
    if (!CierraFicheroEscrito(std::move(salida)) || !escrito || lector.HayError()) return std::nullopt;
    registro.EscribeInforme(FicheroExcepciones, tTipoFiltro::Plano);
    return registro.Total();
}

// A flat file the filter would leave as it is (the usual case) is only read:
// writing it again would change nothing.
bool FiltraPlano(const std::string& ficheroEntrada, const std::string& ficheroSalida,
                 const std::string& FicheroExcepciones, const std::string& ficheroErroresAjuste,
                 tAjustesFiltro& ajustes, std::size_t numeroCaracteres)
{
    const std::optional<tExamenPlano> examen = ExaminaPlano(ficheroEntrada);
    if (!examen) return false;
    if (!examen->cambia) return true;
    if (!EscribePlanoFiltrado(*examen, ficheroEntrada, ficheroSalida, FicheroExcepciones, numeroCaracteres, ajustes)) {
        eliminaFichero(ficheroSalida);
        return false;
    }
    if (!ReemplazaPorCopia(ficheroSalida, ficheroEntrada)) return false;
    ajustes.eliminadosCab = examen->conMarca;
    CreaFicheroErroresDeAjuste(ficheroErroresAjuste, ajustes);
    return true;
}

// Copies bytes [desde, hasta) of the piece to destino in sixteen-byte moves,
// which may write up to fifteen bytes past the copy (the buffer has room for
// them) but never read past the piece. Answers where the copy ends.
char* CopiaTramo(char* destino, std::string_view pieza, std::size_t desde, std::size_t hasta)
{
    std::size_t k = desde;
    for (; k < hasta && k + 16 <= pieza.size(); k += 16) std::memcpy(destino + (k - desde), pieza.data() + k, 16);
    if (k < hasta) std::memcpy(destino + (k - desde), pieza.data() + k, hasta - k);
    return destino + (hasta - desde);
}

char* PonFinDeLinea(char* destino)
{
    std::memcpy(destino, "\r\n", 2);
    return destino + 2;
}

// True when the ">" at `mayor`, followed by "</", closes a start tag: the
// element is empty and its end tag stays beside it.
bool EsElementoVacio(std::string_view texto, std::size_t mayor)
{
    if (mayor + 2 >= texto.size() || texto[mayor + 2] != '/' || mayor == 0) return false;
    if (texto[mayor - 1] == '/' || texto[mayor - 1] == '?') return false;
    const std::size_t menor = texto.rfind('<', mayor);
    return menor != std::string_view::npos && menor + 1 < mayor && texto[menor + 1] != '/' &&
           texto[menor + 1] != '!' && texto[menor + 1] != '?';
}

// Writes the text with CR LF between every ">" and an immediately following
// "<" (except inside an empty element), built a piece at a time in a buffer and
// written in large pieces: with an element per line, a line end comes every
// few dozen bytes. alEmpezarLinea(offset) is told where each line begins.
// False when the system refuses a byte.
template <class tAlEmpezarLinea>
bool EscribeFormalizado(std::FILE* salida, std::string_view texto, tAlEmpezarLinea alEmpezarLinea)
{
    std::string bloque;
    if (!texto.empty()) alEmpezarLinea(0);
    for (std::size_t desde = 0; desde < texto.size(); desde += kTamanoBloqueFormaliza) {
        const std::size_t hasta = std::min(texto.size(), desde + kTamanoBloqueFormaliza);
        // A line end at most before every byte, and the copies' overrun.
        bloque.resize(2 * (hasta - desde) + 16);
        char* destino = bloque.data();
        std::size_t copiado = desde;
        // The pairs whose ">" is in this piece; the "<" may open the next one.
        BuscaPar(texto.substr(0, hasta + 1), '>', '<', 1, desde, [&](std::size_t mayor) {
            if (EsElementoVacio(texto, mayor)) return false;
            destino = PonFinDeLinea(CopiaTramo(destino, texto, copiado, mayor + 1));
            copiado = mayor + 1;
            alEmpezarLinea(copiado);
            return false;
        });
        destino = CopiaTramo(destino, texto, copiado, hasta);
        if (!EscribeBytes(salida, std::string_view(bloque.data(), static_cast<std::size_t>(destino - bloque.data()))))
            return false;
    }
    return true;
}

// Writes the text re-broken to `fichero` and, when `mapa` is given, where each
// of its lines began in the user's file, from the text's tag starts: every
// line but an empty text's begins with a tag.
bool EscribeFormalizado(const std::string& fichero, std::string_view texto, const tIniciosEtiquetas& inicios,
                        tMapaLineas* mapa)
{
    tFichero salida = AbreFichero(fichero, "wb");
    if (!salida) return false;
    std::size_t siguiente = 0;
    if (mapa != nullptr) mapa->reserve(inicios.size());
    const auto alEmpezarLinea = [&](std::size_t enTexto) {
        while (siguiente < inicios.size() && inicios[siguiente].enTexto < enTexto) ++siguiente;
        const bool conocido = siguiente < inicios.size() && inicios[siguiente].enTexto == enTexto;
        mapa->push_back(conocido ? inicios[siguiente].Lugar() : tLugarOriginal{});
    };
    const bool escrito = mapa != nullptr ? EscribeFormalizado(salida.get(), texto, alEmpezarLinea)
                                         : EscribeFormalizado(salida.get(), texto, [](std::size_t) {});
    return CierraFicheroEscrito(std::move(salida)) && escrito;
}

// The XML text is filtered in memory, where its special cases have always
// needed it whole, and written once.
bool FiltraXml(const std::string& ficheroEntrada, const std::string& ficheroSalida,
               const std::string& FicheroExcepciones, const std::string& ficheroErroresAjuste, tAjustesFiltro& ajustes,
               std::size_t numeroCaracteres, tSalidaXml salidaXml, tMapaLineas* mapa)
{
    std::string texto;
    // Room for the line end the filter adds, so that the text is not copied
    // whole to grow by two bytes.
    std::error_code error;
    if (const std::uintmax_t tamano = std::filesystem::file_size(ficheroEntrada, error); !error)
        texto.reserve(tamano + 2);
    if (!LeeContenidoFichero(ficheroEntrada, texto)) return false;
    const bool conMapa = mapa != nullptr && salidaXml == tSalidaXml::Formalizada;
    tIniciosEtiquetas inicios;
    AplicaFiltroCaracteresXML(texto, FicheroExcepciones, ajustes, numeroCaracteres, conMapa ? &inicios : nullptr);
    Compruebayrestauraquotyapos(texto);
    CreaFicheroErroresDeAjuste(ficheroErroresAjuste, ajustes);
    if (ajustes.hayComentarios) texto = EliminaComentarios(texto, conMapa ? &inicios : nullptr);
    const bool escrito = salidaXml == tSalidaXml::Formalizada
                             ? EscribeFormalizado(ficheroSalida, texto, inicios, conMapa ? mapa : nullptr)
                             : SustituyeFichero(ficheroSalida, texto);
    if (!escrito) {
        eliminaFichero(ficheroSalida);
        return false;
    }
    return ReemplazaPorCopia(ficheroSalida, ficheroEntrada);
}

} // namespace

bool AplicaFiltroCaracteres(const std::string& ficheroEntrada, const std::string& ficheroSalida,
                            const std::string& FicheroExcepciones, const std::string& ficheroErroresAjuste,
                            bool desdePlano, tAjustesFiltro& ajustes, std::size_t numeroCaracteres,
                            tSalidaXml salidaXml, tMapaLineas* mapa)
{
    ajustes = {};
    if (mapa != nullptr) mapa->clear();
    if (desdePlano)
        return FiltraPlano(ficheroEntrada, ficheroSalida, FicheroExcepciones, ficheroErroresAjuste, ajustes,
                           numeroCaracteres);
    return FiltraXml(ficheroEntrada, ficheroSalida, FicheroExcepciones, ficheroErroresAjuste, ajustes,
                     numeroCaracteres, salidaXml, mapa);
}

std::optional<std::uint64_t> AplicaFiltroCaracteresPlano(const std::string& ficheroEntrada,
                                                         const std::string& ficheroSalida,
                                                         const std::string& FicheroExcepciones,
                                                         std::size_t numeroCaracteres)
{
    const std::optional<tExamenPlano> examen = ExaminaPlano(ficheroEntrada);
    if (!examen) return std::nullopt;
    tAjustesFiltro ajustes;
    return EscribePlanoFiltrado(*examen, ficheroEntrada, ficheroSalida, FicheroExcepciones, numeroCaracteres, ajustes);
}

bool FormalizaFicheroXML(const std::string& ficheroEntrada, const std::string& ficheroSalida)
{
    std::string texto;
    return LeeContenidoFichero(ficheroEntrada, texto) && EscribeFormalizado(ficheroSalida, texto, {}, nullptr);
}

bool HayReparaciones(const tAjustesFiltro& ajustes)
{
    for (const tLineaAjuste& linea : kLineasAjuste)
        if (ajustes.*linea.ajuste) return true;
    return !ajustes.caracteresCambiados.empty();
}

void CreaFicheroErroresDeAjuste(const std::string& FicheroErroresAjuste, const tAjustesFiltro& ajustes)
{
    std::string texto;
    for (const tLineaAjuste& linea : kLineasAjuste)
        if (ajustes.*linea.ajuste) (texto += linea.linea) += "\r\n";
    for (const auto& [cambio, veces] : ajustes.caracteresCambiados)
        (texto += DevuelveLineaCambio(cambio.first, cambio.second, veces)) += "\r\n";
    // A report that cannot be written does not stop the verification.
    if (!texto.empty()) AnadeAFichero(FicheroErroresAjuste, texto);
}
