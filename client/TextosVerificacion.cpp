#include "client/TextosVerificacion.h"

#include "shared/Codificacion.h"

namespace {

constexpr std::size_t kInicioLineaMostrado = 200;

bool EsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

} // namespace

std::string DevuelveMensajeVeredicto(const tResultadoVerificacion& resultado)
{
    switch (resultado.veredicto) {
    case tVeredicto::Correcta:
        return "LA REMESA ES CORRECTA";
    case tVeredicto::CorrectaConAvisos:
        return "LA REMESA ES CORRECTA CON AVISOS";
    case tVeredicto::Erronea:
        return "LA REMESA ES ERRÓNEA";
    case tVeredicto::NormaDesconocida:
        // The first line is 8-bit text: one byte, one character.
        return "El fichero no responde a ninguna norma conocida : " +
               Cp1252AUtf8(std::string_view(resultado.primeraLinea).substr(0, kInicioLineaMostrado));
    case tVeredicto::Ilegible:
        break;
    }
    return "No se puede leer el fichero";
}

std::string DevuelveLineaHallazgo(const tHallazgo& hallazgo)
{
    std::string linea = hallazgo.severidad + " " + hallazgo.codigo;
    if (hallazgo.columna.empty())
        linea += " línea " + hallazgo.fila;
    else
        linea += " registro " + hallazgo.fila + " columna " + hallazgo.columna;
    return linea + ": " + hallazgo.descripcion;
}

int DevuelveCodigoSalida(tVeredicto veredicto)
{
    switch (veredicto) {
    case tVeredicto::Correcta:
        return 0;
    case tVeredicto::CorrectaConAvisos:
        return 1;
    case tVeredicto::Erronea:
        return 2;
    case tVeredicto::NormaDesconocida:
    case tVeredicto::Ilegible:
        break;
    }
    return 3;
}

std::string TextoParaTerminal(std::string_view textoUtf8)
{
    std::string salida;
    salida.reserve(textoUtf8.size());
    std::size_t pos = 0;
    while (pos < textoUtf8.size()) {
        const char32_t c = LeeUtf8(textoUtf8, pos);
        AnadeUtf8(salida, c == U'\t' ? U' ' : EsControl(c) ? U'?' : c);
    }
    return salida;
}
