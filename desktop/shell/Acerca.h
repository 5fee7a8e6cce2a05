// The texts of the About window.
#pragma once

#include <optional>

#include <QString>

#include "desktop/shell/ValoresArranque.h"

struct tTextosAcerca {
    QString titulo;
    QString producto; // "ZENTORIA", or "ZENTORIA PARTIX" when files are split
    QString version;  // the desktop's version and date
    QString motor;    // "Zentoria Integrado: " and the engine's version
};

// Nothing when the split size setting is not an integer: the window is not shown.
std::optional<tTextosAcerca> DevuelveTextosAcerca(const tValoresArranque& valores, const QString& versionMotor);
