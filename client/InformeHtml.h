// The HTML verification report: one page built from the engine's report
// files, which the verification window shows and the user can keep. It only
// reads files; it never calls the engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every character that could open markup or end an attribute ("&", "<", ">",
// both quotes) written as a character reference: every value on the page
// comes from the user's file.
std::string EscapaHtml(std::string_view texto);

// An integer with "." between thousands, no decimals: 1234567 gives 1.234.567.
std::string FormateaEntero(int64_t valor);

// A count as the page shows it: blank gives "0", digits are grouped in
// thousands; anything else is shown as it stands.
std::string FormateaDocumentos(std::string_view texto);

// An amount in cents written as digits (any "." or "," is dropped first):
// 123456 gives 1.234,56 and 5 gives 0,05; blank gives "0"; anything else is
// shown as it stands.
std::string FormateaImporte(std::string_view texto);

// The page, as the bytes of the file: Windows-1252, as it declares, with
// CR LF line ends; a character outside that
// code page is written as a numeric reference. fichero is the verified file's
// path: its reports are fichero + ".txt", "(Dat).txt", "(Filtrado).txt" and
// "(Ajuste).txt". tipoHallazgos receives 0 (errors, or no report at all),
// 1 (only warnings) or 2 (no findings).
std::string DevuelvePaginaInforme(const std::string& fichero, const std::string& norma, int32_t& tipoHallazgos);

// Writes that page to fichero + ".html", replacing it. A failure to write
// leaves what was written and is not reported: the verdict does not depend
// on the page.
void GeneraInformeHtml(const std::string& fichero, const std::string& norma, int32_t& resultado);
