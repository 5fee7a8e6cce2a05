// The fields of the Norma 34.14 records, taken by position from one line.
// They point into the line and live as long as it does.
#pragma once

#include <string_view>

#include "engine/flat/CamposPlanos.h"

namespace verif34S {

// Originator header "01ORD".
struct tCabeceraOrdenante {
    std::string_view version;
    std::string_view numeroDato;
    std::string_view IdentifOrdenanteNif;
    std::string_view IdentifOrdenanteSufijo;
    std::string_view FechaCreacion;
    std::string_view FechaEjecucionOrdenes;
    std::string_view IdentifcuentaOrdenante;
    std::string_view CuentaOrdenante;
    std::string_view DetalleCargo;
    std::string_view NombreOrdenante;
    std::string_view DireccionOrdenante;
    std::string_view PlazaOrdenante;
    std::string_view ProvinciaOrdenante;
    std::string_view IsoOrdenante;
};

// Block headers "02SCT", "02OTR" and "02CHQ".
struct tCabeceraBloque {
    std::string_view versionTMP;
    std::string_view IdentifOrdenanteNif;
    std::string_view IdentifOrdenanteSufijo;
};

// SEPA transfer "03SCT", data 002.
struct tTransferenciaSepa {
    std::string_view versionTMP;
    std::string_view referenciaOrdenante;
    std::string_view IdentifCuentaBenef;
    std::string_view CuentaBenef;
    std::string_view ImporteTrans;
    std::string_view ClaveGastos;
    std::string_view BicBenef;
    std::string_view NombreBenef;
    std::string_view DireccionBenef;
    std::string_view PlazaBenef;
    std::string_view ProvinciaBenef;
    std::string_view IsoBenef;
    std::string_view TipoTrans;
    std::string_view PropositoTrans;
};

// One identified party of data 003 or 004: its type, the code and issuer of
// an organisation, the code and issuer of a private person.
struct tIdentificacion {
    std::string_view Tipo;
    std::string_view CodigoOrg;
    std::string_view EmisorOrg;
    std::string_view CodigoPer;
    std::string_view EmisorPer;
};

// "03SCT" data 003 (originator and ultimate originator) and data 004
// (beneficiary and ultimate beneficiary) share one layout.
struct tIdentificaciones {
    std::string_view versionTMP;
    std::string_view referenciaOrdenante;
    tIdentificacion parte;
    std::string_view NombreUltimo;
    tIdentificacion ultimo;
    // Positions 14-404, every data position of the record.
    std::string_view datos;
};

// Records that only carry their version and a span tested for being blank:
// "03SCT" data 005, "03OTR" data 007, "03CHQ" data 009.
struct tRegistroOpcional {
    std::string_view versionTMP;
    std::string_view datos;
};

// Other transfer "03OTR", data 006.
struct tTransferenciaOtra {
    std::string_view versionTMP;
    std::string_view IdentifCuentaBenef;
    std::string_view CuentaBenef;
    std::string_view ImporteTrans;
    std::string_view ClaveGastos;
    std::string_view BicBenef;
    std::string_view NombreBenef;
    std::string_view PropositoTrans;
};

// Cheque "03CHQ", data 008.
struct tCheque {
    std::string_view versionTMP;
    std::string_view RefOrdenanteChq;
    std::string_view ImporteChq;
    std::string_view NombreBenefChq;
    std::string_view PropositoChq;
};

// Block totals "04SCT", "04OTR", "04CHQ" and the file total "99ORD".
struct tTotal {
    std::string_view Totimportes;
    std::string_view TotTransferencias;
    std::string_view TotRegistros;
    // "99ORD" only.
    std::string_view MarcaOrigen;
};

inline std::string_view Version(std::string_view l) { return CampoRecortado(l, 6, 10); }

inline tCabeceraOrdenante LeeCabeceraOrdenante(std::string_view l)
{
    return {.version = Version(l),
            .numeroDato = Campo(l, 11, 13),
            .IdentifOrdenanteNif = CampoRecortado(l, 14, 22),
            .IdentifOrdenanteSufijo = CampoRecortado(l, 23, 25),
            .FechaCreacion = Campo(l, 26, 33),
            .FechaEjecucionOrdenes = Campo(l, 34, 41),
            .IdentifcuentaOrdenante = Campo(l, 42, 42),
            .CuentaOrdenante = CampoRecortadoDerecha(l, 43, 76),
            .DetalleCargo = CampoRecortado(l, 77, 77),
            .NombreOrdenante = CampoRecortado(l, 78, 147),
            .DireccionOrdenante = CampoRecortado(l, 148, 197),
            .PlazaOrdenante = CampoRecortado(l, 198, 247),
            .ProvinciaOrdenante = CampoRecortado(l, 248, 287),
            .IsoOrdenante = CampoRecortado(l, 288, 289)};
}

inline tCabeceraBloque LeeCabeceraBloque(std::string_view l)
{
    return {.versionTMP = Version(l),
            .IdentifOrdenanteNif = CampoRecortado(l, 11, 19),
            .IdentifOrdenanteSufijo = CampoRecortado(l, 20, 22)};
}

inline tTransferenciaSepa LeeTransferenciaSepa(std::string_view l)
{
    return {.versionTMP = Version(l),
            .referenciaOrdenante = CampoRecortado(l, 14, 48),
            .IdentifCuentaBenef = CampoRecortado(l, 49, 49),
            .CuentaBenef = CampoRecortadoDerecha(l, 50, 83),
            .ImporteTrans = Campo(l, 84, 94),
            .ClaveGastos = Campo(l, 95, 95),
            .BicBenef = CampoRecortado(l, 96, 106),
            .NombreBenef = CampoRecortado(l, 107, 176),
            .DireccionBenef = CampoRecortado(l, 177, 226),
            .PlazaBenef = CampoRecortado(l, 227, 276),
            .ProvinciaBenef = CampoRecortado(l, 277, 316),
            .IsoBenef = CampoRecortado(l, 317, 318),
            .TipoTrans = CampoRecortado(l, 494, 497),
            .PropositoTrans = CampoRecortado(l, 498, 501)};
}

// The party of an identification record whose type stands at position desde.
inline tIdentificacion LeeIdentificacion(std::string_view l, std::size_t desde)
{
    return {.Tipo = CampoRecortado(l, desde, desde),
            .CodigoOrg = CampoRecortado(l, desde + 1, desde + 36),
            .EmisorOrg = CampoRecortado(l, desde + 37, desde + 71),
            .CodigoPer = CampoRecortado(l, desde + 72, desde + 107),
            .EmisorPer = CampoRecortado(l, desde + 108, desde + 142)};
}

inline tIdentificaciones LeeIdentificaciones(std::string_view l)
{
    return {.versionTMP = Version(l),
            .referenciaOrdenante = CampoRecortado(l, 14, 48),
            .parte = LeeIdentificacion(l, 49),
            .NombreUltimo = CampoRecortado(l, 192, 261),
            .ultimo = LeeIdentificacion(l, 262),
            .datos = Campo(l, 14, 404)};
}

inline tRegistroOpcional LeeRegistroOpcional(std::string_view l, std::size_t hasta)
{
    return {.versionTMP = Version(l), .datos = Campo(l, 14, hasta)};
}

inline tTransferenciaOtra LeeTransferenciaOtra(std::string_view l)
{
    return {.versionTMP = Version(l),
            .IdentifCuentaBenef = CampoRecortado(l, 49, 49),
            .CuentaBenef = CampoRecortadoDerecha(l, 50, 83),
            .ImporteTrans = Campo(l, 84, 94),
            .ClaveGastos = CampoRecortado(l, 95, 95),
            .BicBenef = CampoRecortado(l, 96, 106),
            .NombreBenef = CampoRecortado(l, 107, 141),
            .PropositoTrans = CampoRecortado(l, 332, 332)};
}

inline tCheque LeeCheque(std::string_view l)
{
    return {.versionTMP = Version(l),
            .RefOrdenanteChq = CampoRecortado(l, 14, 48),
            .ImporteChq = Campo(l, 119, 129),
            .NombreBenefChq = CampoRecortado(l, 130, 199),
            .PropositoChq = CampoRecortado(l, 342, 342)};
}

inline tTotal LeeTotal(std::string_view l)
{
    return {.Totimportes = Campo(l, 6, 22),
            .TotTransferencias = Campo(l, 23, 30),
            .TotRegistros = Campo(l, 31, 40),
            .MarcaOrigen = Campo(l, 41, 52)};
}

} // namespace verif34S
