// Records filled by the verifiers and the built-in country table, shared by
// the engine and the desktop program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Identification and address of one party as read from an XML message.
struct tInformacionOrdyBenef {
    std::string nombre;
    std::string pais;
    std::string direccion;
    bool esPersonaFisica = false;
    bool esPersonaJuridica = false;
    bool existeNombreEsquema = false;
    std::string bic;
    bool existeBic = false;
    int32_t itemsPersonaJuridica = 0;
    std::string identificacionPersonaJuridica;
    std::string codigoPersonaJuridica;
    std::string propietarioPersonaJuridica;
    std::string emisorPersonaJuridica;
    std::string fechaNacimiento;
    std::string provinciaNacimiento;
    std::string ciudadNacimiento;
    std::string paisNacimiento;
    bool existeFechaNacimiento = false;
    int32_t itemsPersonaFisica = 0;
    std::string identificacionPersonaFisica;
    std::string CodigoPersonaFisica;
    std::string propietarioPersonaFisica;
    std::string emisorPersonaFisica;
};

inline constexpr std::size_t kNumeroPaises = 246;

// ISO 3166-1 alpha-2 codes as they stood in 2008-2010, in the order of the
// English short names. The Aland Islands carry "FI": SEPA treats them as Finland.
extern const std::array<std::string_view, kNumeroPaises> gPaises;
// "1" for a country of the SEPA area, "0" otherwise; parallel to gPaises.
extern const std::array<std::string_view, kNumeroPaises> gPaisesSepa;

// True when the first entry of gPaises equal to iso (case-sensitive) is SEPA.
bool EsSepa(std::string_view iso);
