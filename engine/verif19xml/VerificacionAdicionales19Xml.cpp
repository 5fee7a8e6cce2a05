#include "engine/verif19xml/VerificacionAdicionales19Xml.h"

#include <string_view>

#include "engine/checks/Cadenas.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/xmlcomun/VerificacionPartes.h"

namespace {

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
