// How the XML verifiers record a finding, once for every rule: ask the
// catalogue whether the code is reported; only then find the line of the
// offending element and add the row with its block marker. Rules that the
// norms give as tables are written as rows {code, where, when} and run in
// order by one loop.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reports/ListadoAvisos.h"

// The zone the line lookup searches: the group header, one payment-information
// block, or one transaction of it.
enum class tZonaXml : char { Cabecera = '1', Bloque = '2', Transaccion = '3' };

// Where a rule's findings belong: the zone of the line lookup and the row's
// block marker ("0" for the group header, the block's number from 1 otherwise).
struct tPosicionXml {
    tZonaXml zona = tZonaXml::Cabecera;
    int64_t bloque = 0;      // from 0
    int64_t transaccion = 0; // from 0
    std::string marca = "0";
};

tPosicionXml PosicionCabecera();
tPosicionXml PosicionBloque(int64_t bloque);
tPosicionXml PosicionTransaccion(int64_t bloque, int64_t transaccion);

// The element a finding points at: its opening tag ("<NbOfTxs>",
// "<InstdAmt Ccy=\"EUR\">") inside the first container element of that name
// ("GrpHdr", "PstlAdr") in the zone, with the value it holds. Without a value
// the element is found empty or opening its line.
struct tLugarXml {
    std::string_view contenedor;
    std::string_view etiqueta;
    std::string_view valor = {};
};

// Records the findings of one verification in its findings list.
class tRegistroHallazgos {
public:
    // TipoFichero: "19XML" for direct debits, "34XML" for credit transfers.
    tRegistroHallazgos(tListaAvisos& ListaDeAvisos, std::string dirpub, std::string FicheroXml,
                       std::string TipoFichero);

    // True when the catalogue reports the code, as error or warning.
    bool EstaInformado(int32_t codigo) const;

    // The code with its catalogue text, when the catalogue reports it; the
    // line is looked up only then. True when it is reported.
    bool Registra(int32_t codigo, const tPosicionXml& posicion, const tLugarXml& lugar);
    // The code with its catalogue text at line "0" (a finding about the file
    // as a whole), when the catalogue reports it.
    bool RegistraEnLineaCero(int32_t codigo, const std::string& marca);
    // A finding the catalogue does not grade ("4000", "3000"): always an error.
    void RegistraError(const std::string& codigo, const std::string& mensaje, const std::string& linea,
                       const std::string& marca);
    // The same, at the line of the element it is about.
    void RegistraErrorEn(const std::string& codigo, const std::string& mensaje, const tPosicionXml& posicion,
                         const tLugarXml& lugar);
    // The line the last finding recorded at an element was given.
    const std::string& UltimaLinea() const { return ultimaLinea_; }

    const std::string& dirpub() const { return dirpub_; }

private:
    void Anade(const std::string& codigo, const std::string& severidad, const std::string& mensaje,
               const tPosicionXml& posicion, const tLugarXml& lugar);

    tListaAvisos& ListaDeAvisos_;
    std::string dirpub_;
    std::string FicheroXml_;
    std::string TipoFichero_;
    std::string ultimaLinea_;
};

// A rule row. `cuando` tells whether the rule holds for the data; `donde`
// names the element (the value, when there is one, read from the data).
// A row marked kSiNo is an "otherwise": it runs only when no earlier row of
// its group held; a group is a row without the mark and the kSiNo rows right
// after it. A row with a `comprobacion` runs that procedure (party checks,
// checks that yield several codes) instead of recording its code.
template <class tDatos>
struct tDondeRegla {
    std::string_view contenedor;
    std::string_view etiqueta;
    std::string_view (*valor)(const tDatos&) = nullptr;
    // The element belongs to the block, though the rule runs for one of its transactions.
    bool enBloque = false;
};

enum class tEnlaceRegla : bool { Nueva, SiNo };
inline constexpr tEnlaceRegla kSiNo = tEnlaceRegla::SiNo;

template <class tDatos>
struct tReglaXml {
    int32_t codigo = 0;
    tDondeRegla<tDatos> donde = {};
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
        if (regla.comprobacion != nullptr) {
            regla.comprobacion(datos, registro);
            continue;
        }
        const std::string_view valor = regla.donde.valor != nullptr ? regla.donde.valor(datos) : std::string_view();
        registro.Registra(regla.codigo, regla.donde.enBloque ? PosicionBloque(posicion.bloque) : posicion,
                          {regla.donde.contenedor, regla.donde.etiqueta, valor});
    }
}

template <class tDatos, std::size_t N>
void AplicaReglas(const tReglaXml<tDatos> (&reglas)[N], const tDatos& datos, tRegistroHallazgos& registro,
                  const tPosicionXml& posicion)
{
    AplicaReglas(std::span<const tReglaXml<tDatos>>(reglas), datos, registro, posicion);
}
