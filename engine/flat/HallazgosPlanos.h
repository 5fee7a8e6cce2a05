// Recording the findings of the flat verifiers: the severity file decides
// whether a code is reported and how; the finding lands on the party node
// being read, with the line being read; the verification's result takes the
// value the rule gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/flat/Cedentes.h"

// What a reported finding makes of the verification's result.
enum class tResultado { Codigo, Uno };
inline constexpr tResultado kCodigo = tResultado::Codigo;
inline constexpr tResultado kUno = tResultado::Uno;

class tAnotador {
public:
    explicit tAnotador(std::string ficheroEncuesta) : ficheroEncuesta_(std::move(ficheroEncuesta)) {}

    // The verification's result: 0 while no reported finding changed it.
    int32_t codigo = 0;
    // Line number of the record being read.
    int64_t linea = 0;
    // Party the findings go to; none before the first header.
    tRegCedentes* nodo = nullptr;

    // True when the severity file reports the code, as an error or a warning.
    bool Informado(int32_t code) const;

    // Asks the severity file and, when the code is reported, stores it as an
    // error or a warning on the current node at the current line.
    void Anota(int32_t code, int32_t columna, tResultado resultado = tResultado::Codigo);
    // The same on another node or line.
    void AnotaEn(tRegCedentes* destino, int64_t numeroLinea, int32_t code, int32_t columna, tResultado resultado);
    // Asks the severity file for another code and, when that one is reported,
    // stores this code with its severity: a rule graded by another's setting.
    void AnotaComo(int32_t code, int32_t preguntado, int32_t columna, tResultado resultado = tResultado::Codigo);

    // Findings that the severity file cannot silence or grade.
    void AnotaErrorSinConsultar(int32_t code, int32_t columna, tResultado resultado = tResultado::Codigo);
    void AnotaAvisoSinConsultar(int32_t code, int32_t columna, tResultado resultado = tResultado::Codigo);
    // A warning that also names the item concerned: its name, account and reference (8-bit, as in the file).
    void AnotaAvisoConDatosSinConsultar(int32_t code, int32_t columna, std::string_view nombre, std::string_view cuenta,
                                        std::string_view referencia, tResultado resultado);

    const std::string& FicheroEncuesta() const { return ficheroEncuesta_; }

private:
    void Guarda(tRegCedentes* destino, int64_t numeroLinea, int32_t code, int32_t columna, tResultado resultado,
                int32_t preguntado);
    void AplicaResultado(int32_t code, tResultado resultado);

    std::string ficheroEncuesta_;
};

// A rule of a record, one row of its table. falla answers 0 when the field is
// fine; otherwise the row's code is recorded, or, for kCodigoDevuelto, the
// code the answer names (the shared checks that choose their own finding).
// A row with preguntadoComo is graded by that other code's severity.
inline constexpr int32_t kCodigoDevuelto = 0;

template <class tRegistro, class tContexto>
struct tRegla {
    int32_t codigo;
    int32_t columna;
    tResultado resultado;
    std::function<int32_t(const tRegistro&, const tContexto&)> falla;
    int32_t preguntadoComo = 0;
};

// Runs the rows in order; every row runs whatever the earlier ones found.
template <class tRegistro, class tContexto, std::size_t N>
void AplicaReglas(const tRegla<tRegistro, tContexto> (&reglas)[N], const tRegistro& registro,
                  const tContexto& contexto, tAnotador& anotador)
{
    for (const auto& regla : reglas) {
        const int32_t respuesta = regla.falla(registro, contexto);
        if (respuesta == 0) continue;
        const int32_t code = regla.codigo == kCodigoDevuelto ? respuesta : regla.codigo;
        anotador.AnotaComo(code, regla.preguntadoComo == 0 ? code : regla.preguntadoComo, regla.columna,
                           regla.resultado);
    }
}

// The three figures a total record declares for its level: amount in cents,
// items (debits or transfers) and records.
struct tCifras {
    int64_t importe = 0;
    int64_t elementos = 0;
    int64_t registros = 0;

    // Adds another level's figures; a sum beyond 64 bits stays at the top.
    void Suma(const tCifras& otras);
};

struct tCifrasDeclaradas {
    std::string_view importe;
    std::string_view elementos;
    std::string_view registros;
};

// The findings of one declared figure: not a number / differs from the count.
struct tCodigosCifra {
    int32_t noNumerico;
    int32_t distinto;
    int32_t columna;
};

struct tCodigosCifras {
    tCodigosCifra importe;
    tCodigosCifra elementos;
    tCodigosCifra registros;
};

// Compares each declared figure, as a 64-bit number, with the counted one.
// For every figure that is a number the node, when given, adds the counted
// value to its Importe, recib or reg.
void CompruebaCifras(const tCifrasDeclaradas& declaradas, const tCifras& contadas, const tCodigosCifras& codigos,
                     tAnotador& anotador, tRegCedentes* nodo);

// Closes a level at its total record: the record counts itself, the declared
// figures are compared (CompruebaCifras, with the node), and the level's
// figures pass to the level above and start again from 0.
void CierraNivel(const tCifrasDeclaradas& declaradas, tCifras& nivel, tCifras& superior, const tCodigosCifras& codigos,
                 tAnotador& anotador, tRegCedentes* nodo);
