// The large flat files the benchmarks verify, built with the tests' builders.
#pragma once

#include <string>

// A Norma 19.14 presentation: three creditors, several collection dates, the
// optional records on every tenth debit.
std::string Adeudos19(int adeudos);

// A Norma 34.14 file: eight tenths SEPA transfers (optional records on every
// tenth), one tenth other transfers, one tenth cheques, in blocks of 10,000.
std::string Transferencias34(int transferencias);
