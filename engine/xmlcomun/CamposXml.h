// Field rules both XML verifiers apply alike.
#pragma once

#include <string_view>

#include "engine/checks/Cadenas.h"
#include "engine/checks/Fechas.h"

// What a message writes for an agent, account or identification it does not give.
inline constexpr std::string_view kNoFacilitado = "NOTPROVIDED";

// CreDtTm is an ISO 8601 date and time: the date in characters 1-10, the time in 12-19.
inline bool FechaHoraCreacionValida(std::string_view fechaHora)
{
    return EsFechayHoraValida(Trozo(fechaHora, 1, 10), Trozo(fechaHora, 12, 8), true);
}
