/*
 * Wraps Qt's global generator; bounded excludes its upper limit, so hasta + 1 makes hasta
 * reachable.
 */
#include "desktop/tools/Aleatorio.h"

#include <QRandomGenerator>

tAleatorio AleatorioDelSistema()
{
    return [](qint64 desde, qint64 hasta) { return QRandomGenerator::global()->bounded(desde, hasta + 1); };
}
