// Enumerated codes and the codes looked up in the reference tables of the
// settings folder. Part of the unit UtilesGlobales.
#pragma once

#include <string>
#include <string_view>

// After trimming: empty, "0", "1" or "2".
bool compruebaTipo(std::string_view tipo);

// "FNAL", "FRST", "OOFF" or "RCUR".
bool CompruebaTipoAdeudo(std::string_view tipoadeudo);

// Flat norms: a line of dirTabla + Fichero holds the code in its first 4
// characters. A blank code passes, except for "MotivoRechazo.Csv"; a file
// that cannot be read accepts every code.
bool CompruebaTipoPropositoMotivoPlano(const std::string& dirTabla, std::string_view codigo,
                                       const std::string& Fichero);

// XML norms: a line of the file at that full path holds the code in its first
// 4 characters.
bool compruebaTipoPropositoMotivoXML(std::string_view codigo, const std::string& Fichero);

// "CHEQUES" for "CHK"; for "TRF", "TRANSFERENCIAS SEPA" or "TRANSFERENCIAS NO
// SEPA" by the SEPA flag of the IBAN's country in "paises.csv" (empty when the
// file cannot be read); "SIN DEFINIR" for another method or an unknown country.
std::string ExtraeMetodoPago(std::string_view MetodoPago, std::string_view Iban, const std::string& dirpub);
