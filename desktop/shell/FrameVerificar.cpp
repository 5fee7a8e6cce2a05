#include "desktop/shell/FrameVerificar.h"

#include <QWidget>

QWidget* CreaFrameVerificar(const tValoresArranque& /*valores*/)
{
    // Empty until the verification window lands.
    auto* frame = new QWidget;
    frame->setObjectName("TFrmVerificar");
    return frame;
}
