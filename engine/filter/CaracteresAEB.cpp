#include "engine/filter/CaracteresAEB.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/filter/FicherosFiltro.h"
#include "engine/filter/InformeFiltrado.h"
#include "engine/filter/TablasCaracteres.h"
#include "engine/reports/FicherosLog.h"
#include "engine/reports/FicherosTexto.h"

namespace {

constexpr std::size_t kTamanoBloquePlano = 250000;
// The normalisation copies in small chunks: its output is a little larger than its input.
constexpr std::size_t kTamanoBloqueFormaliza = 2500;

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

// The XML text is filtered in memory, where its special cases have always
// needed it whole, and written once.
bool FiltraXml(const std::string& ficheroEntrada, const std::string& ficheroSalida,
               const std::string& FicheroExcepciones, const std::string& ficheroErroresAjuste, tAjustesFiltro& ajustes,
               std::size_t numeroCaracteres)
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
    if (!SustituyeFichero(ficheroSalida, texto)) {
        eliminaFichero(ficheroSalida);
        return false;
    }
    return ReemplazaPorCopia(ficheroSalida, ficheroEntrada);
}

} // namespace

bool AplicaFiltroCaracteres(const std::string& ficheroEntrada, const std::string& ficheroSalida,
                            const std::string& FicheroExcepciones, const std::string& ficheroErroresAjuste,
                            bool desdePlano, tAjustesFiltro& ajustes, std::size_t numeroCaracteres)
{
    ajustes = {};
    if (desdePlano) return FiltraPlano(ficheroEntrada, ficheroSalida, FicheroExcepciones, numeroCaracteres);
    return FiltraXml(ficheroEntrada, ficheroSalida, FicheroExcepciones, ficheroErroresAjuste, ajustes,
                     numeroCaracteres);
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

std::string FormalizaXML(std::string_view texto)
{
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 8);
    std::size_t desde = 0;
    for (std::size_t menor = texto.find("><"); menor != std::string_view::npos; menor = texto.find("><", menor + 1)) {
        resultado.append(texto, desde, menor + 1 - desde);
        resultado += "\r\n";
        desde = menor + 1;
    }
    resultado.append(texto, desde);
    return resultado;
}

bool FormalizaFicheroXML(const std::string& ficheroEntrada, const std::string& ficheroSalida)
{
    tFichero entrada = AbreFichero(ficheroEntrada, "rb");
    if (!entrada) return false;
    tFichero salida = AbreFichero(ficheroSalida, "wb");
    if (!salida) return false;
    // Block by block, so a large file verified in parts is never held whole here.
    tLectorPorBloques lector(entrada.get(), kTamanoBloqueFormaliza);
    char anterior = '\0';
    bool escrito = true;
    while (escrito && lector.Lee(0)) {
        const std::string_view bloque(reinterpret_cast<const char*>(lector.Datos()), lector.Tamano());
        // A "><" split by the boundary between two blocks gets its line end too.
        if (anterior == '>' && bloque.front() == '<') escrito = EscribeBytes(salida.get(), "\r\n");
        escrito = escrito && EscribeBytes(salida.get(), FormalizaXML(bloque));
        anterior = bloque.back();
    }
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
