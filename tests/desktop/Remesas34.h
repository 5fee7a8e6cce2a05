// Transfer files for the window's tests, from the engine tests' builders
// (kept apart: the flat builder's findings record shares a name with the desktop's).
#pragma once

#include <string>

// A Norma 34.14 file of one SEPA transfer block of two transfers; without
// its last record (the general total) when cortada.
std::string DevuelveTransferencias34(bool cortada);

// Writes a valid pain.001.001.03 remittance to ruta; with ibanErroneo, the
// second transfer's creditor IBAN has wrong check digits (finding 2039).
void EscribeTransferenciasXml(const std::string& ruta, bool ibanErroneo);
