// The seam through which the verification window enters the main window.
//
// The "Verificar fichero SEPA" button of TForm1 shows whatever
// CreaFrameVerificar returns, filling the work area; the main window frees it
// when another tool is chosen.
#pragma once

#include "desktop/shell/ValoresArranque.h"

class QWidget;

// A new verification window on the program's folders, split settings and
// settings file, calling the real engine; without parent, the main window
// takes it over.
QWidget* CreaFrameVerificar(const tValoresArranque& valores);
