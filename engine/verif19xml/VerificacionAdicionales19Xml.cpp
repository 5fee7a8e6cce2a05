#include "engine/verif19xml/VerificacionAdicionales19Xml.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/checks/Cadenas.h"
#include "engine/checks/UtilesGlobales.h"

namespace {

// The codes of one kind of identification (private person or organisation)
// by its other identifications (Othr).
struct tCodigosOtra {
    int32_t varias; // more than one Othr
    int32_t sinId;
    int32_t sinEsquema; // a scheme name with neither code nor proprietary name
    int32_t ambos;      // a scheme name with both
    std::string_view etiquetaEsquema;
};

// The codes of one figure among the ultimate creditors and the debtors,
// which share one rule set.
struct tCodigosFigura {
    int32_t nombre;          // 0: the name is checked elsewhere
    bool nombreEnBlanco;     // a name of blanks counts as missing (else only an empty one)
    bool lugarEnBlanco;      // the same for the city and country of birth
    int32_t nacimientoYOtra; // both birth data and an identification
    int32_t fechaNacimiento;
    int32_t lugarNacimiento;
    tCodigosOtra fisica;
    int32_t juridicaBicYOtra;
    tCodigosOtra juridica;
};

struct tFigura {
    int32_t figura;
    std::string_view elemento;
    tCodigosFigura codigos;
};

// clang-format off
const tFigura kFiguras[] = {
    // name, blank name, blank place, birth+Othr, birth date, place;
    // person {many, no Id, no scheme, both}; organisation: BIC+Othr, {many, no Id, no scheme, both}
    {kFiguraUltimoAcreedorBloque, "UltmtCdtr",
     {1066, true, false, 1126, 1068, 1069, {1183, 1070, 1127, 1072, "<SchmeNm>"},
      1125, {1184, 1074, 1071, 1076, "<Cd>"}}},
    {kFiguraUltimoAcreedorAdeudo, "UltmtCdtr",
     {1136, true, true, 1142, 1147, 1148, {1185, 1146, 1144, 1143, "<Cd>"},
      1137, {1186, 1141, 1138, 1139, "<Cd>"}}},
    {kFiguraDeudor, "Dbtr",
     {0, false, true, 1155, 1159, 1160, {1187, 1154, 1157, 1156, "<Cd>"},
      1149, {1188, 1153, 1151, 1150, "<Cd>"}}},
    {kFiguraUltimoDeudor, "UltmtDbtr",
     {1092, false, false, 1167, 1171, 1172, {1189, 1161, 1169, 1168, "<Cd>"},
      1163, {1190, 1162, 1165, 1164, "<Cd>"}}},
};
// clang-format on

// A block's ultimate creditor rules out one in its transactions.
constexpr int32_t kUltimoAcreedorEnBloqueYAdeudo = 1065;

bool Falta(std::string_view texto, bool enBlanco) { return enBlanco ? EsBlanco(texto) : texto.empty(); }

// Records the findings of one party at its element.
class tParte {
public:
    tParte(tRegistroHallazgos& registro, tPosicionXml posicion, std::string_view elemento)
        : registro_(registro), posicion_(std::move(posicion)), elemento_(elemento)
    {
    }

    void Registra(int32_t codigo, std::string_view etiqueta, std::string_view valor = {})
    {
        registro_.Registra(codigo, posicion_, {elemento_, etiqueta, valor});
    }

    // The presenter's identification follows the rules of a creditor identifier.
    void CompruebaIdentificadorPresentador(std::string_view identificador)
    {
        CompruebaReferenciaAcreedor(identificador, true, elemento_, posicion_, registro_);
    }

private:
    tRegistroHallazgos& registro_;
    tPosicionXml posicion_;
    std::string_view elemento_;
};

// The initiating party must be identified by one scheme identifier built as
// a creditor identifier, never by birth data or a BIC.
void CompruebaPresentador(const tInformacionOrdyBenef& p, tParte& parte)
{
    if (p.esPersonaFisica) {
        if (p.existeFechaNacimiento) return parte.Registra(1057, "<DtAndPlcOfBirth>");
        if (p.itemsPersonaFisica > 1) return parte.Registra(1181, "<Othr>");
        parte.CompruebaIdentificadorPresentador(p.identificacionPersonaFisica);
        if (p.existeNombreEsquema) {
            if (!p.CodigoPersonaFisica.empty()) parte.Registra(1059, "<Cd>");
            if (p.propietarioPersonaFisica != "SEPA") parte.Registra(1060, "<Prtry>");
        }
    } else if (p.esPersonaJuridica) {
        if (p.existeBic) return parte.Registra(1061, "<BICOrBEI>");
        if (p.itemsPersonaJuridica > 1) return parte.Registra(1182, "<Othr>");
        parte.CompruebaIdentificadorPresentador(p.identificacionPersonaJuridica);
        if (p.existeNombreEsquema) {
            const bool conCodigo = !p.codigoPersonaJuridica.empty();
            const bool conPropietario = !p.propietarioPersonaJuridica.empty();
            if (conCodigo && conPropietario) parte.Registra(1223, "<Prtry>");
            if (!conCodigo && conPropietario && p.propietarioPersonaJuridica != "SEPA") parte.Registra(1064, "<Prtry>");
        }
    }
}

// The identification by Othr: one, with an Id, and a scheme name (when
// given) with exactly one of code and proprietary name.
void CompruebaOtra(int32_t items, std::string_view id, bool conEsquema, std::string_view codigo,
                   std::string_view propietario, const tCodigosOtra& c, tParte& parte)
{
    if (items > 1) return parte.Registra(c.varias, "<Othr>");
    if (EsBlanco(id)) parte.Registra(c.sinId, "<Id>");
    if (!conEsquema) return;
    if (codigo.empty() && propietario.empty()) parte.Registra(c.sinEsquema, c.etiquetaEsquema);
    if (!codigo.empty() && !propietario.empty()) parte.Registra(c.ambos, c.etiquetaEsquema);
}

void CompruebaPersonaFisica(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte)
{
    if (p.existeFechaNacimiento) {
        if (!EsBlanco(p.identificacionPersonaFisica)) return parte.Registra(c.nacimientoYOtra, "<PrvtId>");
        if (!EsFechayHoraValida(p.fechaNacimiento, {}, false)) parte.Registra(c.fechaNacimiento, "<BirthDt>");
        if (Falta(p.ciudadNacimiento, c.lugarEnBlanco)) parte.Registra(c.lugarNacimiento, "<CityOfBirth>");
        if (Falta(p.paisNacimiento, c.lugarEnBlanco)) parte.Registra(c.lugarNacimiento, "<CtryOfBirth>");
        return;
    }
    CompruebaOtra(p.itemsPersonaFisica, p.identificacionPersonaFisica, p.existeNombreEsquema, p.CodigoPersonaFisica,
                  p.propietarioPersonaFisica, c.fisica, parte);
}

void CompruebaPersonaJuridica(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte)
{
    if (p.existeBic) {
        if (!EsBlanco(p.identificacionPersonaJuridica)) parte.Registra(c.juridicaBicYOtra, "<OrgId>");
        return;
    }
    CompruebaOtra(p.itemsPersonaJuridica, p.identificacionPersonaJuridica, p.existeNombreEsquema,
                  p.codigoPersonaJuridica, p.propietarioPersonaJuridica, c.juridica, parte);
}

void CompruebaOtraParte(const tInformacionOrdyBenef& p, const tCodigosFigura& c, tParte& parte)
{
    if (c.nombre != 0 && Falta(p.nombre, c.nombreEnBlanco)) parte.Registra(c.nombre, "<Nm>");
    if (p.esPersonaFisica) CompruebaPersonaFisica(p, c, parte);
    else if (p.esPersonaJuridica) CompruebaPersonaJuridica(p, c, parte);
}

tPosicionXml PosicionDeFigura(int32_t figura, int64_t bloque, int64_t transaccion)
{
    if (figura == kFiguraUltimoAcreedorBloque) return PosicionBloque(bloque);
    if (figura != kFiguraPresentador) return PosicionTransaccion(bloque, transaccion);
    // The presenter is looked for in the group header but its findings carry the first block's marker.
    tPosicionXml posicion = PosicionBloque(bloque);
    posicion.zona = tZonaXml::Cabecera;
    return posicion;
}

} // namespace

void CompruebaAdicionales19Sepa(int32_t aBLoque, const tInformacionOrdyBenef& infAdicional,
                                bool aExisteBloqueUltimoOrdenanteCabPago, int64_t NumeroAcreedor, int64_t Numeroadeudo,
                                tRegistroHallazgos& registro)
{
    const tPosicionXml posicion = PosicionDeFigura(aBLoque, NumeroAcreedor, Numeroadeudo);
    if (aBLoque == kFiguraPresentador) {
        tParte parte(registro, posicion, "InitgPty");
        return CompruebaPresentador(infAdicional, parte);
    }
    for (const tFigura& figura : kFiguras) {
        if (figura.figura != aBLoque) continue;
        if (aBLoque == kFiguraUltimoAcreedorAdeudo && aExisteBloqueUltimoOrdenanteCabPago) {
            // Pointed at in the block, where the first ultimate creditor stands.
            tParte(registro, PosicionBloque(NumeroAcreedor), "PmtInf")
                .Registra(kUltimoAcreedorEnBloqueYAdeudo, "<UltmtCdtr>");
            return;
        }
        tParte parte(registro, posicion, figura.elemento);
        return CompruebaOtraParte(infAdicional, figura.codigos, parte);
    }
}

void CompruebaReferenciaAcreedor(std::string_view identificador, bool esPresentador, std::string_view contenedor,
                                 const tPosicionXml& posicion, tRegistroHallazgos& registro)
{
    std::vector<std::string> mensajes;
    std::vector<std::string> codigos;
    if (!CompruebaRefPresentadorAcreedorXML(identificador, esPresentador, registro.dirpub(), mensajes, codigos))
        registro.RegistraCodigos(codigos, mensajes, posicion, {contenedor, "<Id>", identificador});
}
