// The version history window: the release notes "versiones.txt" shipped in
// the documentation folder.
#pragma once

#include <QDialog>

#include "desktop/shell/ValoresArranque.h"

class TfrmVersiones : public QDialog {
    Q_OBJECT
public:
    // Loads the notes and shows them modally; when they cannot be read, says
    // so and shows nothing. True when closed with the OK result.
    static bool Launch(const tValoresArranque& valores, QWidget* padre);

private:
    TfrmVersiones(const QString& notas, QWidget* padre);
};
