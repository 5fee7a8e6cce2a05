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
#include <optional>
#include <string>
#include <string_view>

// What the filter did to an XML file. Each flag but eliminados0D0A gives one
// line of the adjustment report; none is ever set for a flat file.
struct tAjustesFiltro {
    bool EliminadosEspeciales = false; // a stray ";" or "&" was removed
    bool eliminados0D0A = false;       // a CR, LF or TAB was dropped since the last tag began
    bool eliminadosCab = false;        // bytes before the first "<" were dropped
    bool eliminadosDespues = false;    // text after "</Document>" was dropped
    bool SustituidoCcy = false;        // "InstdAmtCcy" became "InstdAmt Ccy"
    bool SustituidoUTF = false;        // "utf-8" became "UTF-8"
    bool hayComentarios = false;       // the file holds "<!--"

    bool operator==(const tAjustesFiltro&) const = default;
};

// What the XML filter leaves in the file: the filtered text, or that text
// already re-broken into one element per line, byte for byte what
// FormalizaFicheroXML would then make of it, without a second copy of the file.
enum class tSalidaXml { Filtrada, Formalizada };

// Filters ficheroEntrada in place, using ficheroSalida as its temporary copy,
// and writes the filter report (FicheroExcepciones, when a byte was recorded)
// and the adjustment report (ficheroErroresAjuste, when a repair was made).
// desdePlano chooses the flat filter; numeroCaracteres is how many bytes the
// filter report lists. False when a file could not be read or written; the
// input is then left as it was.
bool AplicaFiltroCaracteres(const std::string& ficheroEntrada, const std::string& ficheroSalida,
                            const std::string& FicheroExcepciones, const std::string& ficheroErroresAjuste,
                            bool desdePlano, tAjustesFiltro& ajustes, std::size_t numeroCaracteres,
                            tSalidaXml salidaXml = tSalidaXml::Filtrada);

// Flat filter from ficheroEntrada to ficheroSalida: every byte a flat AEB file
// does not admit becomes its ASCII letter or "?", so the output has as many
// bytes as the input. The number of bytes recorded in the filter report, or
// nothing when a file could not be read or written.
std::optional<std::uint64_t> AplicaFiltroCaracteresPlano(const std::string& ficheroEntrada,
                                                         const std::string& ficheroSalida,
                                                         const std::string& FicheroExcepciones,
                                                         std::size_t numeroCaracteres);

// XML filter of the whole text, in place, followed by the special cases and a
// final CR LF; the placeholders stay. A CDATA section is read as the text it
// holds, escaped, and filtered as any other text. Writes the filter report,
// with the file's positions. The number of bytes recorded in it (1 when none
// was but a repair was made).
std::uint64_t AplicaFiltroCaracteresXML(std::string& texto, const std::string& FicheroExcepciones,
                                        tAjustesFiltro& ajustes, std::size_t numeroCaracteres);

// Repairs of form on the whole filtered XML text, which has no line breaks
// left: "&quot;" and "&apos;" are held as placeholders, a ";" or "&" that is
// not part of an entity is removed (EliminadosEspeciales), text after
// "</Document>" is cut (eliminadosDespues), "InstdAmtCcy" (SustituidoCcy) and
// "utf-8" (SustituidoUTF) are corrected.
void QuitaCasosEspecificosDeTexto(std::string& texto, tAjustesFiltro& ajustes);

// Turns the placeholders back into "&quot;" and "&apos;".
void Compruebayrestauraquotyapos(std::string& texto);

// The text without its XML comments. An unterminated "<!--" is kept with
// everything after it, so no data is lost.
std::string EliminaComentarios(const std::string& texto);

// Copies ficheroEntrada to ficheroSalida with CR LF between every ">" and an
// immediately following "<", so that each element starts a line. False when
// the copy is not complete.
bool FormalizaFicheroXML(const std::string& ficheroEntrada, const std::string& ficheroSalida);

// True when the adjustment report has a line to write.
bool HayReparaciones(const tAjustesFiltro& ajustes);

// Appends one UTF-8 line per repair to the adjustment report; no file is
// created when nothing was repaired.
void CreaFicheroErroresDeAjuste(const std::string& FicheroErroresAjuste, const tAjustesFiltro& ajustes);
