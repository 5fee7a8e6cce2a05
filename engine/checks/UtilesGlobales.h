// The shared-checks unit UtilesGlobales: every check a verifier runs on one
// field value. Party tax identifiers are in the unit NIF.
#pragma once

#include "engine/checks/Codigos.h"
#include "engine/checks/Contacto.h"
#include "engine/checks/Cuentas.h"
#include "engine/checks/Fechas.h"
#include "engine/checks/Identificadores.h"
#include "engine/checks/Importes.h"
#include "engine/checks/NIF.h"
#include "engine/checks/Particion.h"
#include "engine/checks/Relleno.h"
