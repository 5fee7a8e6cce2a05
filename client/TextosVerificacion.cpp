/*
 * Turns a tResultadoVerificacion into the words that get printed: the verdict message, the warning
 * about filter adjustments and one line per finding. It also maps each verdict to an exit status.
 * Every function here only reads the result.
 */
#include "client/TextosVerificacion.h"

#include "client/TextoPlano.h"

std::string DevuelveMensajeVeredicto(const tResultadoVerificacion& resultado)
{
    switch (resultado.veredicto) {
    case tVeredicto::Correcta:
        return std::string(kRemesaCorrecta);
    case tVeredicto::CorrectaConAvisos:
        return std::string(kRemesaConAvisos);
    case tVeredicto::Erronea:
        return std::string(kRemesaErronea);
    case tVeredicto::NormaDesconocida:
        return "El fichero no responde a ninguna norma conocida : " + resultado.motivo;
    case tVeredicto::Ilegible:
        break;
    }
    // Ilegible covers two cases: a reason, when one was recorded, names what failed, and an empty
    // reason gives the plain unreadable message.
    if (!resultado.motivo.empty()) return "No se puede verificar el fichero: " + resultado.motivo;
    return "No se puede leer el fichero";
}

std::string DevuelveAvisoAjustes(const tResultadoVerificacion& resultado)
{
    const std::size_t n = resultado.ajustes.size();
    if (n == 0) return {};
    std::string aviso = "AVISO: el fichero ha necesitado " + std::to_string(n) + (n == 1 ? " ajuste" : " ajustes") +
                        " para poderse procesar; se ha verificado la copia ajustada y el original no tiene "
                        "esas correcciones";
    // When no copy was kept (no --out, or the copy could not be saved), the warning ends by
    // pointing at --out. Otherwise it names the copy and then the filter reports, separated by
    // commas.
    if (resultado.copiaAjustada.empty()) return aviso + " (--out guarda la copia ajustada y su detalle)";
    aviso += ". Copia ajustada: " + resultado.copiaAjustada.string() + "; detalle:";
    for (std::size_t i = 0; i < resultado.informesAjuste.size(); ++i)
        aviso += (i == 0 ? " " : ", ") + resultado.informesAjuste[i].string();
    return aviso;
}

std::string DevuelveLineaHallazgo(const tHallazgo& hallazgo)
{
    std::string linea = hallazgo.severidad + " " + hallazgo.codigo;
    // An empty columna marks an XML finding, so only fila is shown, as a line.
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
    // An unknown norm and an unreadable file both give 3.
    return 3;
}

std::string TextoParaTerminal(std::string_view textoUtf8) { return SinControles(textoUtf8); }
