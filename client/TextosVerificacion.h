// What the command-line verifier prints: the window's verdict messages, one
// line per finding, and its exit status.
#pragma once

#include <string>
#include <string_view>

#include "client/Hallazgos.h"
#include "client/VerificaFichero.h"

// The verdict's words, the same in every output (text, JSON, report, window).
inline constexpr std::string_view kRemesaCorrecta = "LA REMESA ES CORRECTA";
inline constexpr std::string_view kRemesaConAvisos = "LA REMESA ES CORRECTA CON AVISOS";
inline constexpr std::string_view kRemesaErronea = "LA REMESA ES ERRÓNEA";

// "LA REMESA ES CORRECTA", "LA REMESA ES CORRECTA CON AVISOS", "LA REMESA ES
// ERRÓNEA", the unknown-norm message followed by what was found instead,
// "No se puede leer el fichero", or "No se puede verificar el fichero: "
// with the reason. UTF-8.
std::string DevuelveMensajeVeredicto(const tResultadoVerificacion& resultado);

// The warning that the filter adjusted the file before verifying it: how
// many adjustments, that the bank receives the original, and where the
// adjusted copy and the reports that list the changes were kept. Empty when
// nothing was adjusted.
std::string DevuelveAvisoAjustes(const tResultadoVerificacion& resultado);

// "ERROR 1210 línea 12: <description>" for XML findings,
// "AVISO 066 registro 15 columna 3: <description>" for flat ones.
std::string DevuelveLineaHallazgo(const tHallazgo& hallazgo);

// 0 correct, 1 only warnings, 2 errors, 3 unknown norm or unreadable file.
int DevuelveCodigoSalida(tVeredicto veredicto);

// The text as SinControles leaves it, so bytes taken from a payment file or
// its name cannot drive the terminal.
std::string TextoParaTerminal(std::string_view textoUtf8);
