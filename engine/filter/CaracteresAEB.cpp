#include "engine/filter/CaracteresAEB.h"

#include <array>
#include <string_view>

#include "engine/filter/FicherosFiltro.h"
#include "engine/filter/InformeFiltrado.h"
#include "engine/filter/TablasCaracteres.h"
#include "engine/reports/FicherosLog.h"
#include "engine/reports/FicherosTexto.h"

namespace {

constexpr std::size_t kTamanoBloquePlano = 250000;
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

// Runs the filter of the file's kind into ficheroSalida; false on a file failure.
bool FiltraACopia(const std::string& ficheroEntrada, const std::string& ficheroSalida,
                  const std::string& FicheroExcepciones, bool desdePlano, tAjustesFiltro& ajustes,
                  std::size_t numeroCaracteres)
{
    if (desdePlano)
        return AplicaFiltroCaracteresPlano(ficheroEntrada, ficheroSalida, FicheroExcepciones, numeroCaracteres)
            .has_value();
    // Only the XML filter writes the placeholders; in a flat file the
    // restoration would bring in "&" and ";", which the norm does not admit.
    return AplicaFiltroCaracteresXML(ficheroEntrada, ficheroSalida, FicheroExcepciones, ajustes, numeroCaracteres)
               .has_value() &&
           Compruebayrestauraquotyapos(ficheroSalida);
}

} // namespace

bool AplicaFiltroCaracteres(const std::string& ficheroEntrada, const std::string& ficheroSalida,
                            const std::string& FicheroExcepciones, const std::string& ficheroErroresAjuste,
                            bool desdePlano, tAjustesFiltro& ajustes, std::size_t numeroCaracteres)
{
    ajustes = {};
    if (!FiltraACopia(ficheroEntrada, ficheroSalida, FicheroExcepciones, desdePlano, ajustes, numeroCaracteres)) {
        eliminaFichero(ficheroSalida);
        return false;
    }
    CreaFicheroErroresDeAjuste(ficheroErroresAjuste, ajustes);
    if (!ReemplazaPorCopia(ficheroSalida, ficheroEntrada)) return false;
    if (!ajustes.hayComentarios) return true;
    if (eliminaComentariosDeFichero(ficheroEntrada, ficheroSalida))
        return ReemplazaPorCopia(ficheroSalida, ficheroEntrada);
    eliminaFichero(ficheroSalida);
    return false;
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

    tLectorPorBloques lector(entrada.get(), kTamanoBloqueFormaliza);
    std::string trozo;
    char anterior = '\0';
    bool escrito = true;
    while (escrito && lector.Lee(0)) {
        const std::string_view bloque(reinterpret_cast<const char*>(lector.Datos()), lector.Tamano());
        trozo.clear();
        std::size_t desde = 0;
        for (std::size_t menor = bloque.find('<'); menor != std::string_view::npos;
             menor = bloque.find('<', menor + 1)) {
            if ((menor > 0 ? bloque[menor - 1] : anterior) != '>') continue;
            (trozo += bloque.substr(desde, menor - desde)) += "\r\n";
            desde = menor;
        }
        trozo += bloque.substr(desde);
        anterior = bloque.back();
        escrito = EscribeBytes(salida.get(), trozo);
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
