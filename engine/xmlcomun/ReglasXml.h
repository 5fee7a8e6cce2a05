// How the XML verifiers record a finding, once for every rule: ask the
// catalogue whether the code is reported; only then add the row, at the line
// where the judged value was read, with its block marker. Rules that the
// norms give as tables are written as rows {code, where, when} and run in
// order by one loop.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reports/ListadoAvisos.h"
#include "engine/xmlcomun/LugaresXml.h"

// The block marker of a rule's findings: "0" for the group header, the
// block's number from 1 otherwise (a transaction's findings carry its block's).
struct tPosicionXml {
    std::string marca = "0";
};

tPosicionXml PosicionCabecera();
tPosicionXml PosicionBloque(int64_t bloque);

// Records the findings of one verification in its findings list.
class tRegistroHallazgos {
public:
    tRegistroHallazgos(tListaAvisos& ListaDeAvisos, std::string dirpub);

    // The zone being read and checked: the places its rules' fields are
    // looked up in, until the zone is left (tEnZonaXml).
    const tLugaresXml* Lugares() const { return lugares_; }

    // True when the catalogue reports the code, as error or warning.
    bool EstaInformado(int32_t codigo) const;

    // The code with its catalogue text, when the catalogue reports it, at
    // the line where the field's value was read. True when it is reported.
    bool Registra(int32_t codigo, const tPosicionXml& posicion, tCampoXml campo);
    // The code with its catalogue text at line "0" (a finding about the file
    // as a whole), when the catalogue reports it.
    bool RegistraEnLineaCero(int32_t codigo, const std::string& marca);
    // A finding the catalogue does not grade ("4000", "3000"): always an error.
    void RegistraError(const std::string& codigo, const std::string& mensaje, const std::string& linea,
                       const std::string& marca);
    // The same, at the line where the field's value was read.
    void RegistraErrorEn(const std::string& codigo, const std::string& mensaje, const tPosicionXml& posicion,
                         tCampoXml campo);
    // The line where the field's value was read, in the zone being checked.
    uint32_t Linea(tCampoXml campo) const;

    const std::string& dirpub() const { return dirpub_; }

private:
    friend class tEnZonaXml;

    tListaAvisos& ListaDeAvisos_;
    std::string dirpub_;
    const tLugaresXml* lugares_ = nullptr;
};

// While it lives, the recorder looks fields up in the zone's places.
class tEnZonaXml {
public:
    tEnZonaXml(tRegistroHallazgos& registro, const tLugaresXml& lugares)
        : registro_(registro), anterior_(registro.lugares_)
    {
        registro.lugares_ = &lugares;
    }
    ~tEnZonaXml() { registro_.lugares_ = anterior_; }
    tEnZonaXml(const tEnZonaXml&) = delete;
    tEnZonaXml& operator=(const tEnZonaXml&) = delete;

private:
    tRegistroHallazgos& registro_;
    const tLugaresXml* anterior_;
};

// A rule row. `cuando` tells whether the rule holds for the data; `donde`
// names the field it judges (a value, or the fact that an element is there
// or missing, noted where the container points), whose line the finding
// takes. A row marked kSiNo is an "otherwise": it runs only when no earlier
// row of its group held; a group is a row without the mark and the kSiNo
// rows right after it. A row with a `comprobacion` runs that procedure (party
// checks, checks that yield several codes) instead of recording its code.
template <class tDatos>
using tDondeRegla = tCampoXml (*)(const tDatos&);

enum class tEnlaceRegla : bool { Nueva, SiNo };
inline constexpr tEnlaceRegla kSiNo = tEnlaceRegla::SiNo;

template <class tDatos>
struct tReglaXml {
    int32_t codigo = 0;
    tDondeRegla<tDatos> donde = nullptr;
    bool (*cuando)(const tDatos&) = nullptr;
    tEnlaceRegla enlace = tEnlaceRegla::Nueva;
    void (*comprobacion)(const tDatos&, tRegistroHallazgos&) = nullptr;
};

// Runs the rows in order over the data, recording at `posicion`.
template <class tDatos>
void AplicaReglas(std::span<const tReglaXml<tDatos>> reglas, const tDatos& datos, tRegistroHallazgos& registro,
                  const tPosicionXml& posicion)
{
    bool grupoCumplido = false;
    for (const tReglaXml<tDatos>& regla : reglas) {
        if (regla.enlace == tEnlaceRegla::Nueva) grupoCumplido = false;
        else if (grupoCumplido) continue;
        if (!regla.cuando(datos)) continue;
        grupoCumplido = true;
        if (regla.comprobacion != nullptr) regla.comprobacion(datos, registro);
        else registro.Registra(regla.codigo, posicion, regla.donde(datos));
    }
}

template <class tDatos, std::size_t N>
void AplicaReglas(const tReglaXml<tDatos> (&reglas)[N], const tDatos& datos, tRegistroHallazgos& registro,
                  const tPosicionXml& posicion)
{
    AplicaReglas(std::span<const tReglaXml<tDatos>>(reglas), datos, registro, posicion);
}
