// The About window: product, desktop and engine versions, and the way to the
// version history.
#pragma once

#include <QDialog>

#include "desktop/shell/Acerca.h"
#include "desktop/shell/ValoresArranque.h"

class TfrmAcerca : public QDialog {
    Q_OBJECT
public:
    // Creates, fills and shows the window modally; true when closed with "Cerrar".
    static bool Launch(const tValoresArranque& valores, QWidget* padre);

private:
    TfrmAcerca(const tValoresArranque& valores, const tTextosAcerca& textos, QWidget* padre);
};
