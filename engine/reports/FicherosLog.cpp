/*
 * Writes the log and report files of a verification. Engine-level findings and the merged findings
 * of part files go to the general findings file in the findings-list row format. Summary lines of
 * a split block are gathered into a list and written back to the summary file. Per-finding report
 * blocks are appended for three figures. Text arrives as UTF-8 and is converted to Windows-1252
 * for summary and report files, or limited to it for the findings file. The set of written lines
 * that the caller passes to each part's merge means the general file is read only on the first
 * merge.
 */
#include "engine/reports/FicherosLog.h"

#include <filesystem>
#include <unordered_set>

#include "engine/checks/Cadenas.h"
#include "engine/reports/FicherosTexto.h"
#include "engine/reports/ListadoAvisos.h"
#include "shared/Codificacion.h"

namespace {

constexpr std::string_view kFinDeLinea = "\r\n";

// The five columns of a findings line. The description is what lies between
// the third ";" and the last, so a ";" inside it stays there.
tFilaAviso DivideLineaAviso(std::string_view linea)
{
    tFilaAviso campos;
    // The first three fields are cut from the left; a line with fewer than three ";" returns what
    // it has, with later fields empty: "E;12" gives "E", "12" and three empty fields.
    for (std::size_t campo = 0; campo < 3; ++campo) {
        const auto separador = linea.find(';');
        campos[campo] = linea.substr(0, separador);
        if (separador == std::string_view::npos) return campos;
        linea.remove_prefix(separador + 1);
    }
    // The block marker is whatever follows the last ";": with the rest "bad;value;1" the
    // description is "bad;value" and the block "1"; with no ";" left, all of it is the description
    // and the block stays empty.
    const auto ultimo = linea.rfind(';');
    campos[3] = linea.substr(0, ultimo);
    if (ultimo != std::string_view::npos) campos[4] = linea.substr(ultimo + 1);
    return campos;
}

// Field `indice` (from 0) of a line split at ";"; empty when it has fewer.
std::string_view DevuelveCampo(std::string_view linea, std::size_t indice)
{
    for (; indice > 0; --indice) {
        const auto separador = linea.find(';');
        if (separador == std::string_view::npos) return {};
        linea.remove_prefix(separador + 1);
    }
    return linea.substr(0, linea.find(';'));
}

std::vector<std::string> LineasDeFigura(int32_t tipoFigura, const std::string& cabecera,
                                        const std::string& lineaError, const std::string& ident1,
                                        const std::string& ident2, int32_t numeroDocumento)
{
    const std::string ocho(8, ' ');
    const std::string nueve(9, ' ');
    switch (tipoFigura) {
    case kFiguraInformeBeneficiario:
        return {ocho + cabecera, ocho + lineaError, "         - NOMBRE DE BENEFICIARIO  : " + ident1,
                "         - IDENTIFICADOR           : " + ident2};
    case kFiguraInformeDeudor:
        return {ocho + cabecera, ocho + lineaError, "         - NUMERO DE DEUDOR  : " + std::to_string(numeroDocumento),
                "         - NOMBRE DE DEUDOR  : " + ident1, "         - REF.MANDATO       : " + ident2};
    case kFiguraInformeResumenFichero:
        return {"        RESUMEN DE FICHERO: ", nueve + cabecera, nueve + lineaError};
    // Any other figure gives no lines, and escribeError then writes nothing.
    default:
        return {};
    }
}

} // namespace

bool AnsiParaUTF8(std::string_view Str, const std::string& Filename)
{
    return AnadeAFichero(Filename, LimitaACp1252(Str));
}

bool escribeErrorEnLog(const std::string& FicheroLogGeneral, const std::string& tipoError,
                       const std::string& numError, const std::string& mensaje, const std::string& bloque)
{
    // UTF-8 like every other line of the file, which is read as UTF-8.
    return AnsiParaUTF8(DevuelveLineaFicheroAvisos({tipoError, numError, "0", mensaje, bloque}) + "\r\n",
                        FicheroLogGeneral);
}

bool mueveInformacionAFicheroLogGeneral(const std::string& ficheroLog, const std::string& FicheroLogGeneral,
                                        std::optional<std::unordered_set<std::string>>& lineasEscritas)
{
    std::vector<std::string> lineasParte;
    // An unreadable part fails before the set is filled, so the next part's merge still reads the
    // general file.
    if (!LeeLineasFichero(ficheroLog, lineasParte)) return false;
    if (!lineasEscritas) {
        std::vector<std::string> lineasGenerales;
        // The general file may not exist yet: a failed read leaves the set empty instead of
        // failing the merge.
        LeeLineasFichero(FicheroLogGeneral, lineasGenerales);
        lineasEscritas.emplace(lineasGenerales.begin(), lineasGenerales.end());
    }
    std::unordered_set<std::string>& escritas = *lineasEscritas;
    std::string nuevas;
    for (const auto& linea : lineasParte) {
        if (RecortaBlancos(linea).empty()) continue;
        const tFilaAviso campos = DivideLineaAviso(linea);
        if (campos[4] == "3") continue;
        // The line number becomes "0" before the duplicate test, so one finding reported at
        // different lines or in different parts is kept once.
        std::string rehecha = DevuelveLineaFicheroAvisos({campos[0], campos[1], "0", campos[3], campos[4]});
        // Insertion marks the line as written before the append below takes place.
        if (!escritas.insert(rehecha).second) continue;
        nuevas += rehecha;
        nuevas += kFinDeLinea;
    }
    // Nothing new leaves the file untouched and counts as success; otherwise the new lines go in
    // one append.
    return nuevas.empty() || AnadeAFichero(FicheroLogGeneral, nuevas);
}

bool UnificaFicherosDat(std::vector<std::string>& aListaDat, const std::string& directorioDat,
                        int64_t totalDocumentosDirectorioCalculado, int64_t totalImporteDirectorioCalculado,
                        std::string& InformacionFijaPresentador)
{
    std::vector<std::string> lineas;
    // Only the first part's summary is read; the totals come from the caller, counted over all
    // parts.
    if (!LeeLineasFichero((std::filesystem::path(directorioDat) / kResumenPrimeraParte).string(), lineas))
        return false;
    // Example: 3 documents and 12345 cents give "3;123.45", the same tail for every block line
    // added here.
    const std::string totales = std::to_string(totalDocumentosDirectorioCalculado) + ";" +
                                DevuelveImporteConPunto(totalImporteDirectorioCalculado);
    // The summary comes in pairs: the presenter's line, then the block's.
    for (std::size_t i = 0; i < lineas.size(); i += 2) {
        // The summary file is Windows-1252; its lines are converted to UTF-8 before being cut into
        // fields.
        const std::string presentador = Cp1252AUtf8(lineas[i]);
        // Each pair overwrites the header, so the last presenter line read wins; it keeps the
        // first two fields, each followed by ";".
        InformacionFijaPresentador =
            std::string(DevuelveCampo(presentador, 0)) + ";" + std::string(DevuelveCampo(presentador, 1)) + ";";
        // An odd last line is a presenter with no block line: it sets the header and adds nothing
        // to the list.
        if (i + 1 == lineas.size()) break;
        const std::string bloque = Cp1252AUtf8(lineas[i + 1]);
        aListaDat.push_back(std::string(DevuelveCampo(bloque, 0)) + ";" + std::string(DevuelveCampo(bloque, 1)) + ";" +
                            std::string(DevuelveCampo(bloque, 2)) + ";" + totales);
    }
    return true;
}

void vuelcaInformacionDeDat(const std::string& ficheroDat, const std::vector<std::string>& listaLineasDat)
{
    std::string texto;
    for (const auto& linea : listaLineasDat) {
        // The list is held as UTF-8 and stored back in Windows-1252, each line ended by CR LF.
        texto += Utf8ACp1252(linea);
        texto += kFinDeLinea;
    }
    SustituyeFichero(ficheroDat, texto);
}

bool escribeError(const std::string& ficherodat, const std::string& lineaError, const std::string& numLineaError,
                  const std::string& aviso, const std::string& ident1, const std::string& ident2,
                  int32_t numeroError, int32_t numeroDocumento, int32_t tipoFigura)
{
    // Example: aviso "ERROR", code 17 and line "240" give "ERROR: 17 LÍNEA : 240".
    const std::string cabecera = aviso + ": " + std::to_string(numeroError) + " LÍNEA : " + numLineaError;
    const auto lineas = LineasDeFigura(tipoFigura, cabecera, lineaError, ident1, ident2, numeroDocumento);
    if (lineas.empty()) return true;
    std::string texto;
    for (const auto& linea : lineas) {
        texto += linea;
        texto += kFinDeLinea;
    }
    // An empty line after the block separates it from the next finding's block.
    texto += kFinDeLinea;
    return AnadeAFichero(ficherodat, Utf8ACp1252(texto));
}

void eliminaFichero(const std::string& aNombreFichero)
{
    std::error_code error;
    // symlink_status looks at a link itself, not its target; folders are never removed, and the
    // error_code overloads keep failures from throwing.
    const auto sigueAhi = [&] {
        const auto estado = std::filesystem::symlink_status(aNombreFichero, error);
        return std::filesystem::exists(estado) && !std::filesystem::is_directory(estado);
    };
    for (int intento = 0; intento < 2 && sigueAhi(); ++intento) std::filesystem::remove(aNombreFichero, error);
}

std::string DevuelveImporteConPunto(int64_t centimos)
{
    // The magnitude is taken in unsigned arithmetic, so negating the most negative int64_t cannot
    // overflow.
    const uint64_t valor = centimos < 0 ? 0 - static_cast<uint64_t>(centimos) : static_cast<uint64_t>(centimos);
    std::string cifras = std::to_string(valor);
    // At least one unit digit: 5 cents is "0.05".
    if (cifras.size() < 3) cifras.insert(0, 3 - cifras.size(), '0');
    // Example: -123456 gives "1234.56" here and "-1234.56" on return.
    cifras.insert(cifras.size() - 2, 1, '.');
    return centimos < 0 ? "-" + cifras : cifras;
}
