#include "engine/verif34xml/VerificacionAdicionales34Xml.h"

#include <string>

#include "engine/checks/Cadenas.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/verif34xml/Datos34Xml.h"
#include "shared/Codificacion.h"

namespace {

// The codes of one way of identifying a party (as a private person or as an
// organisation) by its other identifications (Othr).
struct tCodigosIdentificacion {
    int32_t nacimientoOBic; // birth data of a person, BIC or BEI of an organisation
    int32_t varias;         // more than one Othr
    int32_t sinId;
    int32_t sinEsquema;     // a scheme name with neither code nor proprietary name
    int32_t ambos;          // a scheme name with both
};

struct tParte34 {
    int32_t parte;
    int32_t nombre; // 0: the kind has no name test
    bool nombreRecortado;
    tCodigosIdentificacion fisica;
    tCodigosIdentificacion juridica;
};

// clang-format off
const tParte34 kPartes[] = {
    //                            name, trimmed;  person {birth, many, no Id, no scheme, both};  organisation {BIC, ...}
    {kParteIniciadora,            2065, true,  {2199, 2187, 2226, 2073, 2074}, {2200, 2188, 2225, 2078, 2080}},
    {kParteOrdenante,             0,    false, {2124, 2189, 2125, 2126, 2127}, {2129, 2190, 2130, 2131, 2132}},
    {kParteUltimoOrdenanteBloque, 2134, false, {2135, 2191, 2136, 2137, 2138}, {2140, 2192, 2141, 2142, 2143}},
    {kParteUltimoOrdenante,       2145, false, {2147, 2193, 2148, 2149, 2150}, {2152, 2194, 2153, 2154, 2155}},
    {kParteBeneficiario,          0,    false, {2158, 2195, 2159, 2160, 2161}, {2163, 2196, 2164, 2165, 2166}},
    {kParteUltimoBeneficiario,    2168, true,  {2169, 2197, 2170, 2171, 2172}, {2174, 2198, 2175, 2176, 2177}},
};
// clang-format on

constexpr std::size_t kLargoMaximoNombreIniciadora = 70;
constexpr int32_t kNombreIniciadoraLargo = 2111;
constexpr int32_t kIdentificacionFisicaIniciadora = 2072;
constexpr int32_t kIdentificacionJuridicaIniciadora = 2077;
// The initiating party's identification: a Spanish tax identifier and a
// three-character suffix.
constexpr std::size_t kLargoIdentificacionIniciadora = 12;

// One identification as read for a private person or an organisation.
struct tIdentificacion {
    int32_t items;
    const std::string& id;
    const std::string& codigo;
    const std::string& propietario;
};

// Records the findings of one party, each where the value it judges was read.
class tComprobacionParte {
public:
    tComprobacionParte(const tParte34& parte, const tInformacionOrdyBenef& datos, tRegistroHallazgos& registro,
                       int64_t bloque)
        : parte_(parte), datos_(datos), registro_(registro),
          posicion_(parte.parte == kParteIniciadora ? PosicionCabecera() : PosicionBloque(bloque))
    {
    }

    void Comprueba(std::string_view aEsSepa)
    {
        CompruebaNombre();
        const bool sinFiltroDeClase = EsIniciadora() || parte_.parte == kParteUltimoBeneficiario;
        if (!sinFiltroDeClase && aEsSepa != kTransferenciaSepa) return;
        if (datos_.esPersonaFisica) return CompruebaPersonaFisica();
        if (datos_.esPersonaJuridica) return CompruebaPersonaJuridica();
        if (!EsIniciadora()) return;
        // Neither a person nor an organisation.
        Registra(parte_.juridica.sinId, datos_.esPersonaJuridica);
        Registra(kIdentificacionJuridicaIniciadora, datos_.esPersonaJuridica);
    }

private:
    bool EsIniciadora() const { return parte_.parte == kParteIniciadora; }

    void Registra(int32_t codigo, tCampoXml campo) { registro_.Registra(codigo, posicion_, campo); }

    void CompruebaNombre()
    {
        if (parte_.nombre == 0) return;
        const bool vacio = parte_.nombreRecortado ? EsBlanco(datos_.nombre) : datos_.nombre.empty();
        if (vacio) Registra(parte_.nombre, datos_.nombre);
        if (EsIniciadora() && NumeroCaracteres(datos_.nombre) > kLargoMaximoNombreIniciadora)
            Registra(kNombreIniciadoraLargo, datos_.nombre);
    }

    void CompruebaPersonaFisica()
    {
        const tCodigosIdentificacion& c = parte_.fisica;
        const std::string& id = datos_.identificacionPersonaFisica;
        if (datos_.existeFechaNacimiento) {
            if (EsIniciadora()) return Registra(c.nacimientoOBic, datos_.existeFechaNacimiento);
            if (!EsBlanco(id)) Registra(c.nacimientoOBic, datos_.esPersonaFisica);
            return;
        }
        if (datos_.itemsPersonaFisica > 1) return Registra(c.varias, datos_.itemsPersonaFisica);
        const bool sinId = parte_.parte == kParteBeneficiario ? id.empty() : EsBlanco(id);
        if (sinId) {
            Registra(c.sinId, id);
            if (parte_.parte == kParteUltimoBeneficiario) return;
        }
        if (EsIniciadora()) CompruebaIdentificacionIniciadora(id, kIdentificacionFisicaIniciadora);
        CompruebaEsquema(datos_.CodigoPersonaFisica, datos_.propietarioPersonaFisica, c);
    }

    void CompruebaPersonaJuridica()
    {
        const tCodigosIdentificacion& c = parte_.juridica;
        const std::string& id = datos_.identificacionPersonaJuridica;
        if (datos_.existeBic) {
            if (EsIniciadora()) return Registra(c.nacimientoOBic, datos_.bic);
            // The originator and the block's ultimate debtor are judged by
            // their identification, the other parties by its scheme code.
            const bool bloque = parte_.parte == kParteOrdenante || parte_.parte == kParteUltimoOrdenanteBloque;
            if (!EsBlanco(bloque ? id : datos_.codigoPersonaJuridica))
                Registra(c.nacimientoOBic, datos_.esPersonaJuridica);
            return;
        }
        if (datos_.itemsPersonaJuridica > 1) return Registra(c.varias, datos_.itemsPersonaJuridica);
        if (EsBlanco(id)) Registra(c.sinId, id);
        if (EsIniciadora()) CompruebaIdentificacionIniciadora(id, kIdentificacionJuridicaIniciadora);
        CompruebaEsquema(datos_.codigoPersonaJuridica, datos_.propietarioPersonaJuridica, c);
    }

    // Each failing test gives the code once more; equal rows are kept once.
    void CompruebaIdentificacionIniciadora(const std::string& id, int32_t codigo)
    {
        if (NumeroCaracteres(id) > kLargoIdentificacionIniciadora) Registra(codigo, id);
        if (!Verificar_CIF_NIF(Trozo(id, 1, 9), "NO")) Registra(codigo, id);
        if (!esAlfaNumerico(Trozo(id, 10, 3))) Registra(codigo, id);
    }

    void CompruebaEsquema(const std::string& codigo, const std::string& propietario, const tCodigosIdentificacion& c)
    {
        if (!datos_.existeNombreEsquema) return;
        if (codigo.empty() && propietario.empty()) Registra(c.sinEsquema, codigo);
        if (!codigo.empty() && !propietario.empty()) Registra(c.ambos, codigo);
    }

    const tParte34& parte_;
    const tInformacionOrdyBenef& datos_;
    tRegistroHallazgos& registro_;
    tPosicionXml posicion_;
};

} // namespace

void compruebaInformacionAdicional(int32_t aBloque, const tInformacionOrdyBenef& parte, std::string_view aEsSepa,
                                   int64_t NumeroOrdenante, tRegistroHallazgos& registro)
{
    for (const tParte34& descripcion : kPartes)
        if (descripcion.parte == aBloque)
            return tComprobacionParte(descripcion, parte, registro, NumeroOrdenante).Comprueba(aEsSepa);
}
