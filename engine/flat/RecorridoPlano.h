// The driver both flat verifiers share: the file read once, line by line;
// each line numbered, typed and checked against the norm's order table; an
// admitted record handed to the verifier; the first line longer than a record
// reported once per run. The verifier brings its records, counters and reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/flat/CamposPlanos.h"
#include "engine/flat/HallazgosPlanos.h"
#include "engine/flat/LectorLineas.h"
#include "engine/flat/OrdenRegistros.h"
#include "engine/reports/Cedentes.h"

// tTipo is the norm's enumeration of record kinds; its first value is the
// kind before any record.
template <class tTipo>
class tRecorridoPlano {
public:
    virtual ~tRecorridoPlano() = default;
    tRecorridoPlano(const tRecorridoPlano&) = delete;
    tRecorridoPlano& operator=(const tRecorridoPlano&) = delete;

protected:
    tRecorridoPlano(const std::string& ficheroEncuesta, std::span<const tFilaOrden<tTipo>> orden)
        : anotador_(ficheroEncuesta), orden_(orden)
    {
    }

    // Reads the file to its end, to a line that cannot be read or to the first
    // line out of place. False, with warning 30 counted, when it cannot be opened.
    bool Recorre(const std::string& fichero)
    {
        tLectorLineas lector(fichero);
        if (!lector.Abierto()) {
            InsertarAviso(30, 1, nullptr, 0);
            return false;
        }
        for (bool leyendo = true; leyendo;) {
            switch (lector.Siguiente()) {
            case tLectorLineas::tLectura::Linea: leyendo = ProcesaLinea(lector); break;
            case tLectorLineas::tLectura::Fallo: FalloDeLectura(); leyendo = false; break;
            case tLectorLineas::tLectura::Fin: leyendo = false; break;
            }
        }
        return true;
    }

    virtual tTipo TipoRegistro(std::string_view linea) const = 0;
    // An admitted record, of the kind given; false stops reading.
    virtual bool Procesa(tTipo tipo, std::string_view linea) = 0;
    // The next line cannot be read; reading stops.
    virtual void FalloDeLectura() = 0;
    // A line that is not blank and is of no known kind or out of its place;
    // reading stops. A blank line ends the file quietly.
    virtual void FueraDeOrden() = 0;

    // Only the first line longer than a record is reported in a run.
    void CompruebaLongitud()
    {
        if (!AvisaDelError_ || longitudLinea_ <= kLongitudRegistro) return;
        anotador_.Anota(572, 601);
        AvisaDelError_ = false;
    }

    tAnotador anotador_;
    tListaCedentes Listaord_;
    int64_t Numeroregistros_ = 0;

private:
    bool ProcesaLinea(const tLectorLineas& lector)
    {
        ++Numeroregistros_;
        anotador_.linea = Numeroregistros_;
        longitudLinea_ = lector.Longitud();
        const std::string_view linea = lector.Texto();
        const tTipo tipo = TipoRegistro(linea);
        // An unknown kind has no place in any order.
        if (!PermitidoTras(orden_, Ultimoregistro_, tipo)) {
            if (!lector.EsBlanca()) FueraDeOrden();
            return false;
        }
        Ultimoregistro_ = tipo;
        return Procesa(tipo, linea);
    }

    std::span<const tFilaOrden<tTipo>> orden_;
    tTipo Ultimoregistro_{};
    std::size_t longitudLinea_ = 0;
    bool AvisaDelError_ = true;
};
