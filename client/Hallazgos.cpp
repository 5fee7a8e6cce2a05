#include "client/Hallazgos.h"

#include <algorithm>
#include <cstdint>

#include "client/TextoPlano.h"
#include "shared/Codificacion.h"

namespace {

constexpr std::size_t kAnchoDescripcionPlana = 200;

// Cuts texto at the next ";" (or its end) and returns the part before it.
std::string_view SiguienteCampo(std::string_view& texto)
{
    const std::size_t fin = texto.find(';');
    const std::string_view campo = texto.substr(0, fin);
    texto = fin == std::string_view::npos ? std::string_view() : texto.substr(fin + 1);
    return campo;
}

// Record and column numbers are written with "." as thousands separator; a
// missing number reads as 0, as the engine writes a line it cannot find.
std::string NumeroSinSeparadores(std::string_view texto)
{
    std::string numero(SinBlancos(texto));
    std::erase(numero, '.');
    return numero.empty() ? "0" : numero;
}

// Severity and code, the first two fields of both layouts; the kind of a line
// is told by its first character, as the window does.
tHallazgo LeeSeveridadYCodigo(std::string_view& linea)
{
    tHallazgo hallazgo;
    hallazgo.severidad = !linea.empty() && linea.front() == 'E' ? "ERROR" : "AVISO";
    SiguienteCampo(linea);
    hallazgo.codigo = SinBlancos(SiguienteCampo(linea));
    return hallazgo;
}

uint64_t NumeroDeFila(const std::string& fila) { return LeeNumero(fila).value_or(0); }

} // namespace

tHallazgo DevuelveHallazgoXml(std::string_view linea)
{
    tHallazgo hallazgo = LeeSeveridadYCodigo(linea);
    hallazgo.fila = NumeroSinSeparadores(SiguienteCampo(linea));
    const std::size_t marcaBloque = linea.rfind(';');
    hallazgo.descripcion = SinBlancos(linea.substr(0, marcaBloque));
    if (marcaBloque != std::string_view::npos) hallazgo.bloque = SinBlancos(linea.substr(marcaBloque + 1));
    return hallazgo;
}

tHallazgo DevuelveHallazgoPlano(std::string_view linea)
{
    tHallazgo hallazgo = LeeSeveridadYCodigo(linea);
    // The description has a fixed width, so a ";" inside it is not a separator.
    const std::size_t ancho = BytesDeCaracteres(linea, kAnchoDescripcionPlana);
    if (ancho < linea.size() && linea[ancho] == ';') {
        hallazgo.descripcion = SinBlancos(linea.substr(0, ancho));
        linea.remove_prefix(ancho + 1);
    } else {
        hallazgo.descripcion = SinBlancos(SiguienteCampo(linea));
    }
    hallazgo.fila = NumeroSinSeparadores(SiguienteCampo(linea));
    hallazgo.columna = NumeroSinSeparadores(SiguienteCampo(linea));
    return hallazgo;
}

tFicheroHallazgos LeeFicheroHallazgos(const std::string& ruta, bool esXml)
{
    tFicheroHallazgos resultado;
    std::optional<std::vector<std::string>> lineas = LeeLineas(ruta);
    if (!lineas) return resultado;
    resultado.existe = true;
    for (std::string& linea : *lineas) {
        if (linea.empty()) continue;
        if (!EsUtf8Valido(linea)) linea = Cp1252AUtf8(linea);
        resultado.hallazgos.push_back(esXml ? DevuelveHallazgoXml(linea) : DevuelveHallazgoPlano(linea));
    }
    return resultado;
}

void OrdenaHallazgos(std::vector<tHallazgo>& hallazgos)
{
    std::stable_sort(hallazgos.begin(), hallazgos.end(), [](const tHallazgo& a, const tHallazgo& b) {
        return NumeroDeFila(a.fila) < NumeroDeFila(b.fila);
    });
}

int DevuelveTipoHallazgos(const tFicheroHallazgos& hallazgos, bool existeResumen)
{
    const bool hayErrores = std::any_of(hallazgos.hallazgos.begin(), hallazgos.hallazgos.end(),
                                        [](const tHallazgo& h) { return h.severidad == "ERROR"; });
    if (hayErrores) return 0;
    // An empty findings file holds no warnings: it must not turn a failed run
    // into "correct with warnings".
    if (!hallazgos.hallazgos.empty()) return 1;
    return existeResumen ? 2 : 0;
}
