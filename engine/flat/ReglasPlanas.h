// Small rules both flat norms apply in the same way, each read from its
// record's fields and the run's state.
#pragma once

#include <cstdint>
#include <string_view>

// An amount field: all digits (else "not numeric"), and then a value above 0
// that fits 64 bits (else "not positive"). The value is 0 unless positive.
bool EsImporteNumerico(std::string_view campo);
bool EsImportePositivo(std::string_view campo, int64_t& importe);
inline bool EsImporteNoPositivo(std::string_view campo)
{
    int64_t importe = 0;
    return EsImporteNumerico(campo) && !EsImportePositivo(campo, importe);
}

// The findings of a date that lies too far after the processing date: the
// near code beyond dias days, the far code beyond diasLejano.
struct tFechaLejana {
    int32_t dias;
    int32_t codigo;
    int32_t diasLejano;
    int32_t codigoLejano;
};

// The code a date (YYYYMMDD) draws against the processing date (dd/mm/yyyy),
// or 0: also when either date is not valid, or there is no processing date.
int32_t CodigoFechaLejana(std::string_view fecha, std::string_view fechaProceso, const tFechaLejana& codigos);
