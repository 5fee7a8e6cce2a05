// Character filter of payment files: before any check, the file is rewritten
// so that it holds only the characters its norm admits. Flat AEB files keep
// their layout (every forbidden byte becomes one character); XML files lose
// forbidden bytes, line breaks and misplaced markup, get their accented
// letters transliterated and a few frequent errors of form repaired, and are
// then re-broken into one element per line. Two reports tell what was done:
// the filter report "(Filtrado).txt" and the adjustment report "(Ajuste).txt".
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/MapaLineas.h"

// What the filter did to a file. Each flag but eliminados0D0A gives one line
// of the adjustment report; a flat file only ever sets eliminadosCab (its
// byte-order mark).
struct tAjustesFiltro {
    bool EliminadosEspeciales = false; // a stray ";" or "&" was removed
    bool eliminados0D0A = false;       // a CR, LF or TAB was dropped since the last tag began
    bool eliminadosCab = false;        // bytes before the first "<" were dropped
    bool eliminadosDespues = false;    // text after "</Document>" was dropped
    bool SustituidoCcy = false;        // "InstdAmtCcy" became "InstdAmt Ccy"
    bool SustituidoUTF = false;        // "utf-8" became "UTF-8"
    bool hayComentarios = false;       // the file holds "<!--"
    // What the cut after "</Document>" left out besides blanks, comments and
    // processing instructions: content that is then never verified.
    std::size_t caracteresTrasDocumento = 0;
    std::size_t elementosTrasDocumento = 0;
    // Every character replaced (by its ASCII form or "?") or dropped (0), and
    // how many times: the adjustment report lists each pair.
    std::map<std::pair<char32_t, char>, std::uint64_t> caracteresCambiados{};

    bool operator==(const tAjustesFiltro&) const = default;
};

// Where a tag the XML filter wrote begins: its offset in the filtered text
// and the place in the user's file where its "<" stood.
// Kept in 16 bytes, one per tag of a large file: a line or column beyond
// 32 bits (a file of billions of lines) is given as unknown.
struct tInicioEtiqueta {
    std::size_t enTexto;
    std::uint32_t linea;
    std::uint32_t columna;

    tLugarOriginal Lugar() const
    {
        if (linea == UINT32_MAX || columna == UINT32_MAX) return {};
        return {linea, columna};
    }
};
using tIniciosEtiquetas = std::vector<tInicioEtiqueta>;

// Counts one change of a character for the adjustment report; sustituto 0
// when it was dropped.
inline void AnotaCambio(tAjustesFiltro& ajustes, char32_t caracter, char sustituto)
{
    ++ajustes.caracteresCambiados[{caracter, sustituto}];
}

// What the XML filter leaves in the file: the filtered text, or that text
// already re-broken into one element per line, byte for byte what
// FormalizaFicheroXML would then make of it, without a second copy of the file.
enum class tSalidaXml { Filtrada, Formalizada };

// Filters ficheroEntrada in place, using ficheroSalida as its temporary copy,
// and writes the filter report (FicheroExcepciones, when a byte was recorded)
// and the adjustment report (ficheroErroresAjuste, when a repair was made).
// desdePlano chooses the flat filter; numeroCaracteres is how many bytes the
// filter report lists. When `mapa` is given and the XML output is re-broken,
// it receives, for each line of the output, where that line began in the
// original file (for a flat file it is left empty: its lines are the file's).
// False when a file could not be read or written; the input is then left as
// it was.
bool AplicaFiltroCaracteres(const std::string& ficheroEntrada, const std::string& ficheroSalida,
                            const std::string& FicheroExcepciones, const std::string& ficheroErroresAjuste,
                            bool desdePlano, tAjustesFiltro& ajustes, std::size_t numeroCaracteres,
                            tSalidaXml salidaXml = tSalidaXml::Filtrada, tMapaLineas* mapa = nullptr);

// Flat filter from ficheroEntrada to ficheroSalida: every character a flat
// AEB file does not admit becomes its ASCII form or "?", so the output has a
// byte for each character and the records keep their positions. The file is
// read as UTF-8 when it is well-formed UTF-8 with a character of several
// bytes, else as 8-bit text; a leading byte-order mark goes. The number of
// characters recorded in the filter report (each at its first byte), or
// nothing when a file could not be read or written.
std::optional<std::uint64_t> AplicaFiltroCaracteresPlano(const std::string& ficheroEntrada,
                                                         const std::string& ficheroSalida,
                                                         const std::string& FicheroExcepciones,
                                                         std::size_t numeroCaracteres);

// XML filter of the whole text, in place, followed by the special cases and a
// final CR LF; the placeholders stay. The text is UTF-8 unless its
// declaration names an 8-bit encoding; a byte that starts no UTF-8 sequence
// is read as 8-bit text. Each character outside the set is listed once and
// replaced by its ASCII form (an accented letter by its base letter) or dropped. A CDATA section is read as the text it
// holds, escaped, and filtered as any other text. Writes the filter report,
// with the file's positions. The number of bytes recorded in it (1 when none
// was but a repair was made). When `inicios` is given it receives every tag
// start of the output, in order.
std::uint64_t AplicaFiltroCaracteresXML(std::string& texto, const std::string& FicheroExcepciones,
                                        tAjustesFiltro& ajustes, std::size_t numeroCaracteres,
                                        tIniciosEtiquetas* inicios = nullptr);

// Repairs of form on the whole filtered XML text, which has no line breaks
// left: "&quot;" and "&apos;" are held as placeholders, a ";" or "&" that is
// not part of an entity is removed (EliminadosEspeciales), text after
// "</Document>" is cut (eliminadosDespues), "InstdAmtCcy" (SustituidoCcy) and
// "utf-8" (SustituidoUTF) are corrected.
void QuitaCasosEspecificosDeTexto(std::string& texto, tAjustesFiltro& ajustes);

// Turns the placeholders back into "&quot;" and "&apos;".
void Compruebayrestauraquotyapos(std::string& texto);

// The text without its XML comments. An unterminated "<!--" is kept with
// everything after it, so no data is lost. `inicios`, the text's tag starts,
// are kept in step: those of the comments go, the others move.
std::string EliminaComentarios(const std::string& texto, tIniciosEtiquetas* inicios = nullptr);

// After a repair that moved the text's tags but removed none, save at its end,
// the n-th "<" of the text is the n-th tag start: each gets its new offset.
void ReubicaEtiquetas(std::string_view texto, tIniciosEtiquetas& inicios);

// Copies ficheroEntrada to ficheroSalida with CR LF between every ">" and an
// immediately following "<", so that each element starts a line; an element
// written empty ("<X></X>") stays on its line, so its content stays empty.
// False when the copy is not complete.
bool FormalizaFicheroXML(const std::string& ficheroEntrada, const std::string& ficheroSalida);

// Code of the finding that the filter cut content after the document's end:
// what was cut is never verified, so the file cannot pass. Like the other
// findings about the file as a whole ("4000", "5000") it is always an error.
inline constexpr std::string_view kCodigoContenidoTrasDocumento = "4001";

// The text of that finding, saying how much was cut; empty when the cut took
// only blanks, comments or processing instructions (an adjustment).
std::string DevuelveContenidoTrasDocumento(const tAjustesFiltro& ajustes);

// True when the adjustment report has a line to write.
bool HayReparaciones(const tAjustesFiltro& ajustes);

// Appends one UTF-8 line per repair to the adjustment report, then one per
// character changed; no file is created when nothing was repaired.
void CreaFicheroErroresDeAjuste(const std::string& FicheroErroresAjuste, const tAjustesFiltro& ajustes);
