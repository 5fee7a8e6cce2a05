// Contact data of a debtor: e-mail address and mobile number. Part of the
// unit UtilesGlobales.
#pragma once

#include <string_view>

// An at-sign; no ".."; at least 4 characters before it; after it at least 4
// characters with a "." that is neither the first, the last nor the
// last-but-one; only A-Z a-z 0-9 + - . _ on both sides.
bool CompruebaEmail(std::string_view cadena);

// "+", two digits, "-", then digits in characters 5 to 13 (at least one).
bool compruebaMovil(std::string_view cadena);
