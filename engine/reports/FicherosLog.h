// The log files of a verification beside the findings list: engine-level
// findings, the merge of the part files of a split verification, the
// summary-level finding blocks and the small file helpers they share.
// Engine text is UTF-8; the findings files are UTF-8 limited to what
// Windows-1252 can hold, the summary files are Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

// Summary of a block's first part, written in the block's folder.
inline constexpr const char* kResumenPrimeraParte = "000001.xml(Dat).txt";

// Figures of `escribeError`.
inline constexpr int32_t kFiguraInformeBeneficiario = 2;
inline constexpr int32_t kFiguraInformeDeudor = 4;
inline constexpr int32_t kFiguraInformeResumenFichero = 6;

// Appends the text to the file as UTF-8, every character that Windows-1252
// cannot represent written as "?"; creates the file when missing. False when
// the file cannot be written.
bool AnsiParaUTF8(std::string_view Str, const std::string& Filename);

// Appends the engine-level finding line tipoError;numError;0;mensaje;bloque
// to the general findings file. False when the file cannot be written.
bool escribeErrorEnLog(const std::string& FicheroLogGeneral, const std::string& tipoError,
                       const std::string& numError, const std::string& mensaje, const std::string& bloque);

// Appends the findings of a part's findings file to the general one, each
// with line 0 and each once (lines already in the general file included);
// findings of block "3" are left out. `escritas` keeps the general file's
// lines from one part's merge to the next (read from the file on the first),
// so a merge costs its own part and not everything merged before it. False
// when a file cannot be read or written.
bool mueveInformacionAFicheroLogGeneral(const std::string& ficheroLog, const std::string& FicheroLogGeneral,
                                        std::optional<std::unordered_set<std::string>>& escritas);

// Adds to the combined summary the line of the block whose parts are in
// `directorioDat`, with the block's totals counted over its parts, and sets
// the fixed header text from its first part's summary. False, changing
// nothing, when that summary cannot be read.
bool UnificaFicherosDat(std::vector<std::string>& aListaDat, const std::string& directorioDat,
                        int64_t totalDocumentosDirectorioCalculado, int64_t totalImporteDirectorioCalculado,
                        std::string& InformacionFijaPresentador);

// Writes the lines to the summary file, replacing it; failures are ignored.
void vuelcaInformacionDeDat(const std::string& ficheroDat, const std::vector<std::string>& listaLineasDat);

// Appends to a report file the human-readable block of one finding for the
// figure `tipoFigura` (kFiguraInforme...; another figure writes nothing).
// False when the file cannot be written.
bool escribeError(const std::string& ficherodat, const std::string& lineaError, const std::string& numLineaError,
                  const std::string& aviso, const std::string& ident1, const std::string& ident2,
                  int32_t numeroError, int32_t numeroDocumento, int32_t tipoFigura);

// Deletes the file; when it is still there, tries once more.
void eliminaFichero(const std::string& aNombreFichero);

// An amount in cents as report text: "1234.56", "0.05".
std::string DevuelveImporteConPunto(int64_t centimos);
