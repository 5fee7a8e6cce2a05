// Writing large XML payment files for the verifiers' benchmarks, one
// element per line as the filter leaves them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

class tEscritor {
public:
    explicit tEscritor(std::ostream& salida) : salida_(salida) {}
    tEscritor& Abre(const char* etiqueta)
    {
        salida_ << '<' << etiqueta << ">\r\n";
        return *this;
    }
    tEscritor& Cierra(const char* etiqueta)
    {
        salida_ << "</" << etiqueta << ">\r\n";
        return *this;
    }
    template <class T>
    tEscritor& Hoja(const char* etiqueta, const T& valor)
    {
        salida_ << '<' << etiqueta << '>' << valor << "</" << etiqueta << ">\r\n";
        return *this;
    }
    // An amount in euros, as both messages write it.
    tEscritor& Importe(const char* etiqueta, const std::string& importe)
    {
        salida_ << '<' << etiqueta << " Ccy=\"EUR\">" << importe << "</" << etiqueta << ">\r\n";
        return *this;
    }
    std::ostream& salida() { return salida_; }

private:
    std::ostream& salida_;
};

// Cents as the messages write an amount: "1234.50".
inline std::string ImporteBench(int64_t centimos)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%lld.%02lld", static_cast<long long>(centimos / 100),
                  static_cast<long long>(centimos % 100));
    return texto;
}

// A large remittance of that many transactions, clean or with one finding in
// every transaction.
using tGeneradorRemesa = void (*)(std::ostream& salida, int64_t transacciones, bool conHallazgos);
