// The private working copy a verification runs on, and the engine's report
// files collected from it afterwards.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/NombresInformes.h"

// Copies a file in blocks of 8,192 bytes, opening the source read-only.
// 0 on success; 1 when either file cannot be opened; 3 when a read fails;
// 2 when a write writes fewer bytes than were read; 4 when the final close fails.
int CopiaFichero(const std::string& origen, const std::string& destino);

// The working copy's file name: the chosen name with every space removed,
// in UTF-8, cut so that every name derived from it fits the file system. A
// name that would be left empty becomes "remesa".
std::string DevuelveNombreTrabajo(const std::string& nombreOriginal);

// Suffixes of the report files the engine and the report writer leave beside
// the verified file: findings, summary, filter report, adjustment report, HTML.
inline constexpr std::string_view kSufijoInformeHtml = ".html";
inline constexpr std::array<std::string_view, 5> kSufijosInformes{kSufijoHallazgos, kSufijoResumen, kSufijoFiltrado,
                                                                  kSufijoAjuste, kSufijoInformeHtml};

// The name under which the adjusted copy of a file is kept beside its
// reports: the name, "(Ajustado)" and its extension again ("r.xml" gives
// "r.xml(Ajustado).xml"), so that it opens as the original does.
std::string DevuelveNombreCopiaAjustada(const std::string& nombreOriginal);

// Every name kept in a reports folder for a file of that name: its reports
// and its adjusted copy.
std::vector<std::string> DevuelveNombresGuardados(const std::string& nombreOriginal);

// Two files whose kept names would coincide: "r.xml" and "r.xml(Dat)" both
// have a report "r.xml(Dat).txt"; two files of the same name have all.
struct tNombresQueChocan {
    std::string nombre; // the name both would write
    std::string primero;
    std::string segundo;
};

// The first such pair among the file names, in order; nothing when every
// file's reports have names of their own.
std::optional<tNombresQueChocan> BuscaNombresQueChocan(const std::vector<std::string>& nombresOriginales);

// From now on SIGINT, SIGTERM and SIGHUP remove every working folder that
// exists before the process ends by the signal, so an interrupted run leaves
// nothing behind. Call it first thing, before any other thread starts.
void LimpiaAlInterrumpir();

// A fresh private folder (mode 0700) under the system's temporary folder,
// holding "TEMP/" for the working copy and "SALIDA/" for the engine's flat
// output. They are siblings on purpose: the engine takes every sub-folder of
// the verified file's folder for a part of a split file. Removed, with
// everything in it, when the object goes.
struct tCarpetaTrabajo {
    tCarpetaTrabajo();
    ~tCarpetaTrabajo();
    tCarpetaTrabajo(const tCarpetaTrabajo&) = delete;
    tCarpetaTrabajo& operator=(const tCarpetaTrabajo&) = delete;

    std::filesystem::path raiz;
    std::filesystem::path temp;   // working copies
    std::filesystem::path salida; // output folder handed to the engine
};

// Moves the reports the engine left in the output folder salida (the flat
// norms' findings and summary) beside the working copy in temp, where the
// report writer and GuardaInformes look for them.
void ReuneInformes(const std::filesystem::path& temp, const std::filesystem::path& salida,
                   const std::string& nombreTrabajo);

// Removes from carpetaInformes the reports with the given suffixes that a
// previous run left under nombreOriginal, then copies there those beside the
// working copy in temp under nombreOriginal followed by the suffix. False
// when a copy failed.
bool GuardaInformes(const std::filesystem::path& temp, const std::string& nombreTrabajo,
                    const std::filesystem::path& carpetaInformes, const std::string& nombreOriginal,
                    std::span<const std::string_view> sufijos = kSufijosInformes);
