// A Norma 34.14 file for the window's tests, from the flat tests' builder
// (kept apart: that builder's findings record shares a name with the desktop's).
#pragma once

#include <string>

// One SEPA transfer block of two transfers; without its last record (the
// general total) when cortada.
std::string DevuelveTransferencias34(bool cortada);
