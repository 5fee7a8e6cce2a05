// The driver both flat verifiers share: the file read once, line by line;
// each line numbered, typed and checked against the norm's order; an admitted
// record handed to the verifier; the first line longer than a record reported
// once per run; the two reports written beside the file. The verifier brings
// its records, counters and field checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/checks/UtilesGlobales.h"
#include "engine/flat/CamposPlanos.h"
#include "engine/flat/HallazgosPlanos.h"
#include "engine/flat/LectorLineas.h"
#include "engine/flat/Cedentes.h"
#include "engine/flat/Informes19SEPA.h"
#include "engine/reports/Verificador.h"
#include "shared/Codificacion.h"
#include "shared/NombresInformes.h"

// tTipo is the norm's enumeration of record kinds, whose first value is the
// kind before any record; tEstado what the verifier remembers, with the
// settings folder dirpub and the processing date fechaProceso (dd/mm/yyyy).
template <class tTipo, class tEstado>
class tRecorridoPlano {
public:
    // A run over the requested file, graded by the norm's severity file
    // (catalogo, in the settings folder).
    tRecorridoPlano(const tPeticionVerificacion& peticion, const char* catalogo)
        : anotador_(peticion.rutaPub + catalogo), nombres_(DevuelveNombresDerivados(peticion.Fichero)),
          fichero_(peticion.Fichero), nuevoNombre_(peticion.NombreFichero)
    {
        estado_.dirpub = peticion.rutaPub;
        estado_.fechaProceso = peticion.fechaProceso;
    }
    virtual ~tRecorridoPlano() = default;
    tRecorridoPlano(const tRecorridoPlano&) = delete;
    tRecorridoPlano& operator=(const tRecorridoPlano&) = delete;

protected:
    // The result when a report cannot be written: the remittance cannot pass.
    static constexpr int32_t kInformesNoEscritos = -1;

    // Reads the file to its end, to a line that cannot be read or to the first
    // line out of place, with the run's counters at 0 and an empty list. False,
    // with warning 30 counted, when it cannot be opened.
    bool Recorre()
    {
        TotalesHallazgos() = {};
        InicializarOrdenante(Listaord_);
        tLectorLineas lector(fichero_);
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
    // The new kind may follow the last valid one.
    virtual bool ValidoOrden(tTipo ultimo, tTipo nuevo) const = 0;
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

    // The file's total record: it counts itself, and the list's head node takes
    // its origin mark, the findings of its figures and the counted figures
    // declared as numbers; the file's counters start again from 0.
    void CompruebaTotalFichero(std::string_view marcaOrigen, const tCifrasDeclaradas& declaradas, tCifras& fichero,
                               const tCodigosCifras& codigos)
    {
        ++fichero.registros;
        tRegCedentes& cabeza = Listaord_.front();
        cabeza.OrigenZedoziv = NormalizaCadena(Cp1252AUtf8(marcaOrigen), 12);
        anotador_.nodo = &cabeza;
        CompruebaCifras(declaradas, fichero, codigos, anotador_, &cabeza);
        fichero = {};
    }

    // After the reports: no node to record on until the next one is made.
    void LiberaLista()
    {
        LiberarOrdenantes(Listaord_);
        anotador_.nodo = nullptr;
    }

    // A finding with no party node to land on (the reports freed the list
    // after the file's total) gets a node of its own, so it is written too.
    void CreaNodoSiFalta()
    {
        if (Listaord_.empty()) InsertarOrdenante(Listaord_, anotador_.nodo);
    }

    // The findings of lines after the file's total join the findings file
    // already written; true when there were none or they were written.
    bool EscribeHallazgosTrasElTotal()
    {
        if (Listaord_.empty()) return true;
        const bool escritos = EscribeInformeDetallado();
        LiberaLista();
        return escritos;
    }

    // The detailed findings of the list, appended to the findings file; false
    // when they cannot be written.
    bool EscribeInformeDetallado()
    {
        return Informes19SEPA::InformeDetalladoCSV(nombres_.FicheroLog, Listaord_, anotador_.FicheroEncuesta());
    }

    // The summary lines of the list under the norm's code, appended to the
    // summary file; false when they cannot be written.
    bool EscribeResumen(const std::string& norma)
    {
        // The engine verifies files as given: the adjustment of old flat files is the desktop's.
        return Informes19SEPA::DatosFicheroBase(nombres_.FicheroDat, nuevoNombre_, Listaord_, norma,
                                                anotador_.codigo, nuevoNombre_, false);
    }

    tAnotador anotador_;
    tEstado estado_;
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
        if (!ValidoOrden(Ultimoregistro_, tipo)) {
            if (!lector.EsBlanca()) FueraDeOrden();
            return false;
        }
        Ultimoregistro_ = tipo;
        return Procesa(tipo, linea);
    }

    tNombresDerivados nombres_;
    std::string fichero_;
    std::string nuevoNombre_;
    tTipo Ultimoregistro_{};
    std::size_t longitudLinea_ = 0;
    bool AvisaDelError_ = true;
};
