// Identifiers of the parties of a remittance: SEPA creditor identifier,
// country codes, BIC, the file identifier of a flat remittance and the coded
// party identification of the flat norms. Part of the unit UtilesGlobales.
// The flat checks return the finding code for the caller to record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Splits a creditor identifier (country 1-2, check digits 3-4, business code
// 5-7, national identifier from 8, up to 28 characters, without surrounding
// blanks) and returns national identifier + country + "00", the text its
// check digits are computed over.
std::string DescomponeRefAcreedor(std::string_view aRefAcreedor, std::string& DigitosControlActuales,
                                  std::string& NifActual, std::string& IsoActual, std::string& SufijoActual);

// Flat norms: the first failure's code (presenter or creditor) in MensajeError, 0 when none.
bool CompruebaRefPresentadorAcreedorPlano(std::string_view aRefAcreedor, bool esPresentador, int32_t& MensajeError);

// XML norms: every failure's code (presenter or creditor), in the order of
// the checks; empty when the identifier is sound.
std::vector<int32_t> DevuelveErroresRefAcreedorXML(std::string_view aRefAcreedor, bool esPresentador);

bool compruebaIsoEspanol(std::string_view aISO);

// One of the ISO 3166 codes of 2008-2010: the country table, with "AX" for Aland.
bool compruebaIso(std::string_view aISO);

// Non-blank and every character A-Z, a-z or 0-9.
bool esAlfaNumerico(std::string_view cadena);

// 8 or 11 characters (surrounding spaces aside), read on the value as passed:
// six capital letters, a capital or 2-9, a capital other than "O" or a digit,
// then three capitals or digits.
bool compruebaBICsegunNorma(std::string_view bic);

// File identifier: "PRE"/"SOL", date YYYYMMDD, time HHMMSS and five digits,
// reference from position 23. Codes 388 to 391 in MensajeError; aEsError
// tells whether one was produced.
bool CompruebaIdentificadorFichero(std::string_view Identif_fichero, int32_t& MensajeError, bool& aEsError);

// Party identification of the flat norms: type "1" organisation, "2" private
// person. tipoRegistro 1, 2 or 3 chooses the party's codes (debtor, ultimate
// creditor, account holder; another number has no codes and checks nothing);
// aMensajeError is 0 when nothing failed.
bool compruebaCodigo(int32_t tipoRegistro, std::string_view codigo, std::string_view tipo, int32_t& aMensajeError);

// An issuer may be given only for type "1" with a code "I..." or type "2"
// with a code "J..."; a blank issuer always passes.
bool compruebaEmisor(std::string_view emisor, std::string_view aCodigo, std::string_view aTipo);
