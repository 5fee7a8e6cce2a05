#include "engine/filter/CaracteresAEB.h"

#include <array>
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

namespace {

constexpr std::size_t kTamanoBloquePlano = 250000;
// The normalisation reads and writes a file in pieces of this size.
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
        else tabla[b] = {kLetraDeByte[b] != 0 ? kLetraDeByte[b] : '?', true};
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

// True when the flat filter would change a byte of the file; nothing when it
// cannot be read.
std::optional<bool> CambiaElFiltroPlano(const std::string& fichero)
{
    tFichero entrada = AbreFichero(fichero, "rb");
    if (!entrada) return std::nullopt;
    tLectorPorBloques lector(entrada.get(), kTamanoBloquePlano);
    while (lector.Lee(0)) {
        const unsigned char* datos = lector.Datos();
        for (std::size_t i = 0; i < lector.Tamano(); ++i)
            if (kTratamientoPlano[datos[i]].salida != static_cast<char>(datos[i])) return true;
    }
    if (lector.HayError()) return std::nullopt;
    return false;
}

// A flat file the filter would leave as it is (the usual case) is only read:
// writing it again would change nothing.
bool FiltraPlano(const std::string& ficheroEntrada, const std::string& ficheroSalida,
                 const std::string& FicheroExcepciones, std::size_t numeroCaracteres)
{
    const std::optional<bool> cambia = CambiaElFiltroPlano(ficheroEntrada);
    if (!cambia) return false;
    if (!*cambia) return true;
    if (!AplicaFiltroCaracteresPlano(ficheroEntrada, ficheroSalida, FicheroExcepciones, numeroCaracteres)) {
        eliminaFichero(ficheroSalida);
        return false;
    }
    return ReemplazaPorCopia(ficheroSalida, ficheroEntrada);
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

// The normalisation's output, built in a buffer and written in large pieces:
// with an element per line, a line end comes every few dozen bytes.
class tEscritorFormalizado {
public:
    explicit tEscritorFormalizado(std::FILE* salida) : salida_(salida) {}

    // Writes the next part of the text; a "><" split between two parts still
    // gets its line end. False when the system refuses a byte.
    bool Escribe(std::string_view texto)
    {
        for (std::size_t desde = 0; desde < texto.size(); desde += kTamanoBloqueFormaliza)
            if (!EscribePieza(texto.substr(desde, kTamanoBloqueFormaliza))) return false;
        return true;
    }

private:
    bool EscribePieza(std::string_view pieza)
    {
        // A line end at most before every byte, and the copies' overrun.
        const std::size_t maximo = 2 * pieza.size() + 2 + 16;
        if (bloque_.size() < maximo) bloque_.resize(maximo);
        char* destino = bloque_.data();
        if (anterior_ == '>' && pieza.front() == '<') destino = PonFinDeLinea(destino);
        std::size_t desde = 0;
        BuscaPar(pieza, '>', '<', 1, 0, [&](std::size_t mayor) {
            destino = PonFinDeLinea(CopiaTramo(destino, pieza, desde, mayor + 1));
            desde = mayor + 1;
            return false;
        });
        destino = CopiaTramo(destino, pieza, desde, pieza.size());
        anterior_ = pieza.back();
        return EscribeBytes(salida_, std::string_view(bloque_.data(), static_cast<std::size_t>(destino - bloque_.data())));
    }

    std::FILE* salida_;
    std::string bloque_;
    char anterior_ = '\0';
};

bool EscribeFormalizado(const std::string& fichero, std::string_view texto)
{
    tFichero salida = AbreFichero(fichero, "wb");
    if (!salida) return false;
    const bool escrito = tEscritorFormalizado(salida.get()).Escribe(texto);
    return CierraFicheroEscrito(std::move(salida)) && escrito;
}

// The XML text is filtered in memory, where its special cases have always
// needed it whole, and written once.
bool FiltraXml(const std::string& ficheroEntrada, const std::string& ficheroSalida,
               const std::string& FicheroExcepciones, const std::string& ficheroErroresAjuste, tAjustesFiltro& ajustes,
               std::size_t numeroCaracteres, tSalidaXml salidaXml)
{
    std::string texto;
    // Room for the line end the filter adds, so that the text is not copied
    // whole to grow by two bytes.
    std::error_code error;
    if (const std::uintmax_t tamano = std::filesystem::file_size(ficheroEntrada, error); !error)
        texto.reserve(tamano + 2);
    if (!LeeContenidoFichero(ficheroEntrada, texto)) return false;
    AplicaFiltroCaracteresXML(texto, FicheroExcepciones, ajustes, numeroCaracteres);
    Compruebayrestauraquotyapos(texto);
    CreaFicheroErroresDeAjuste(ficheroErroresAjuste, ajustes);
    if (ajustes.hayComentarios) texto = EliminaComentarios(texto);
    const bool escrito = salidaXml == tSalidaXml::Formalizada ? EscribeFormalizado(ficheroSalida, texto)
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
                            tSalidaXml salidaXml)
{
    ajustes = {};
    if (desdePlano) return FiltraPlano(ficheroEntrada, ficheroSalida, FicheroExcepciones, numeroCaracteres);
    return FiltraXml(ficheroEntrada, ficheroSalida, FicheroExcepciones, ficheroErroresAjuste, ajustes,
                     numeroCaracteres, salidaXml);
}

std::optional<std::uint64_t> AplicaFiltroCaracteresPlano(const std::string& ficheroEntrada,
                                                         const std::string& ficheroSalida,
                                                         const std::string& FicheroExcepciones,
                                                         std::size_t numeroCaracteres)
{
    tFichero entrada = AbreFichero(ficheroEntrada, "rb");
    if (!entrada) return std::nullopt;
    tFichero salida = AbreFichero(ficheroSalida, "wb");
    if (!salida) return std::nullopt;

    tRegistroFiltrado registro(numeroCaracteres);
    tLectorPorBloques lector(entrada.get(), kTamanoBloquePlano);
    std::string bloqueSalida(kTamanoBloquePlano, '\0');
    bool escrito = true;
    while (escrito && lector.Lee(0)) {
        for (std::size_t i = 0; i < lector.Tamano(); ++i) {
            const unsigned char b = lector.Datos()[i];
            const tTratamientoPlano tratamiento = kTratamientoPlano[b];
            bloqueSalida[i] = tratamiento.salida;
            if (tratamiento.anotado) registro.Anota(lector.Desplazamiento() + i, b);
        }
        escrito = EscribeBytes(salida.get(), std::string_view(bloqueSalida).substr(0, lector.Tamano()));
    }
    if (!CierraFicheroEscrito(std::move(salida)) || !escrito || lector.HayError()) return std::nullopt;
    registro.EscribeInforme(FicheroExcepciones, tTipoFiltro::Plano);
    return registro.Total();
}

bool FormalizaFicheroXML(const std::string& ficheroEntrada, const std::string& ficheroSalida)
{
    tFichero entrada = AbreFichero(ficheroEntrada, "rb");
    if (!entrada) return false;
    tFichero salida = AbreFichero(ficheroSalida, "wb");
    if (!salida) return false;
    // Block by block, so a large file verified in parts is never held whole here.
    tLectorPorBloques lector(entrada.get(), kTamanoBloqueFormaliza);
    tEscritorFormalizado escritor(salida.get());
    bool escrito = true;
    while (escrito && lector.Lee(0))
        escrito = escritor.Escribe(std::string_view(reinterpret_cast<const char*>(lector.Datos()), lector.Tamano()));
    return CierraFicheroEscrito(std::move(salida)) && escrito && !lector.HayError();
}

bool HayReparaciones(const tAjustesFiltro& ajustes)
{
    for (const tLineaAjuste& linea : kLineasAjuste)
        if (ajustes.*linea.ajuste) return true;
    return false;
}

void CreaFicheroErroresDeAjuste(const std::string& FicheroErroresAjuste, const tAjustesFiltro& ajustes)
{
    std::string texto;
    for (const tLineaAjuste& linea : kLineasAjuste)
        if (ajustes.*linea.ajuste) (texto += linea.linea) += "\r\n";
    // A report that cannot be written does not stop the verification.
    if (!texto.empty()) AnadeAFichero(FicheroErroresAjuste, texto);
}
