// What the command-line verifier prints: the window's verdict messages, one
// line per finding, and its exit status.
#pragma once

#include <string>
#include <string_view>

#include "client/Hallazgos.h"
#include "client/VerificaFichero.h"

// "LA REMESA ES CORRECTA", "LA REMESA ES CORRECTA CON AVISOS", "LA REMESA ES
// ERRÓNEA", the unknown-norm message with the first 200 characters of the
// file's first line, or the unreadable-file message. UTF-8.
std::string DevuelveMensajeVeredicto(const tResultadoVerificacion& resultado);

// "ERROR 1210 línea 12: <description>" for XML findings,
// "AVISO 066 registro 15 columna 3: <description>" for flat ones.
std::string DevuelveLineaHallazgo(const tHallazgo& hallazgo);

// 0 correct, 1 only warnings, 2 errors, 3 unknown norm or unreadable file.
int DevuelveCodigoSalida(tVeredicto veredicto);

// The text with every control character (C0, DEL, C1) replaced by "?" (a tab
// by a space), so bytes taken from a payment file cannot drive the terminal.
std::string TextoParaTerminal(std::string_view textoUtf8);
