// The engine's two exports, libzentoria_engine.so, as the engine defines them
// and every caller declares them: one declaration for both sides.
#pragma once

#if defined(ZENTORIA_MOTOR)
#define ZENTORIA_EXPORTA __attribute__((visibility("default")))
#else
#define ZENTORIA_EXPORTA
#endif

extern "C" {

// Verifies one payment file: seven UTF-16 texts, each null-terminated (a
// null pointer reads as empty): the file, its name, the norm code ("E19S",
// "E34S", "U19", "U34"), the settings folder, the flat norms' output folder,
// and the two split settings in decimal. True when the remittance passed.
ZENTORIA_EXPORTA bool procesaFichero(const char16_t* Fichero, const char16_t* NombreFichero, const char16_t* Norma,
                                     const char16_t* rutaPub, const char16_t* DirSalidaPlano,
                                     const char16_t* tamanoPartix, const char16_t* documentosPartix);

// The engine's version, "1.0.0.0"; the text lives as long as the engine.
ZENTORIA_EXPORTA const char16_t* dameVersion();
}

// The two exports' types, for a caller that loads the engine at run time.
using tProcesaFichero = decltype(&procesaFichero);
using tDameVersion = decltype(&dameVersion);
