// The record both XML verifiers read a party into.
#pragma once

#include <cstdint>
#include <string>

#include "engine/checks/Direcciones.h"

// A party's postal address as the structured-address rule judges it; both
// facts are noted at the PstlAdr element.
struct tDireccionParte {
    bool existe = false;
    tDireccionPostal forma;
};

// Identification and address of one party as read from an XML message.
struct tInformacionOrdyBenef {
    std::string nombre;
    std::string pais;
    std::string direccion;
    tDireccionParte direccionPostal;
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
