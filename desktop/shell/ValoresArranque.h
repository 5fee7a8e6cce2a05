// The desktop program's run-wide values, set once at start-up: its folders,
// its version and the two split settings the engine is handed.
#pragma once

#include <QString>

struct tValoresArranque {
    QString carpetaPrograma;      // the running executable's folder, with a trailing "/"
    // Read only, beside the executable, so that the program runs from a read-only install.
    QString carpetaPub;           // the engine's settings folder
    QString carpetaDocumentacion; // release notes and norm documentation
    // Written, per user.
    QString carpetaSalida;        // output folder handed to the engine for flat norms
    QString carpetaInformes;      // reports kept after each verification
    QString carpetaTemp;          // working copies
    QString ficheroAjustes;       // the settings file
    QString versionEscritorio;
    QString fechaVersion;
    QString tamanoFicheroPartix;        // megabytes; "0" never splits
    QString documentosAVerificarPartix; // most transactions per part
};

// The INI keys of the two split settings.
inline constexpr const char* kClaveTamanoPartix = "TamanoFicheroPartixZNT";
inline constexpr const char* kClaveDocumentosPartix = "DocumentosAVerificarPartixZNT";

// The values for a program in carpetaPrograma whose per-user data live in
// carpetaDatos, with the split settings read from ficheroAjustes (INI keys
// "TamanoFicheroPartixZNT" and "DocumentosAVerificarPartixZNT"; "0" and
// "1000" when missing). Folders end with "/"; nothing is created.
tValoresArranque DevuelveValoresArranque(const QString& carpetaPrograma, const QString& carpetaDatos,
                                         const QString& ficheroAjustes);

// Reads the two split settings again from valores.ficheroAjustes.
void LeeAjustesParticion(tValoresArranque& valores);

// The values of the running program: the executable's folder, the user's
// application data and configuration folders.
tValoresArranque DevuelveValoresDelPrograma();

// Deletes every file of a folder (sub-folders stay); failures are ignored.
void BorraFicherosCarpeta(const QString& carpeta);

// The lock file that keeps a second copy of the program from starting: named
// after the mutex "ZentoriaCopyMutex", in the user's runtime folder (the
// temporary folder when there is none).
QString DevuelveFicheroCerrojo();
