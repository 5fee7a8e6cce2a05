#include "engine/verif19xml/VerificacionAdicionales19Xml.h"

#include "engine/checks/Cadenas.h"
#include "engine/checks/UtilesGlobales.h"
#include "engine/xmlcomun/VerificacionPartes.h"

namespace {

struct tFigura {
    int32_t figura;
    tCodigosFigura codigos;
};

// clang-format off
const tFigura kFiguras[] = {
    // name, blank name, blank place, birth+Othr, birth date, place;
    // person {many, no Id, no scheme, both}; organisation: BIC+Othr, {many, no Id, no scheme, both}
    {kFiguraUltimoAcreedorBloque,
     {1066, true, false, 1126, 1068, 1069, {1183, 1070, 1127, 1072, tLugarEsquema::NombreEsquema},
      1125, {1184, 1074, 1071, 1076, tLugarEsquema::Codigo}}},
    {kFiguraUltimoAcreedorAdeudo,
     {1136, true, true, 1142, 1147, 1148, {1185, 1146, 1144, 1143, tLugarEsquema::Codigo},
      1137, {1186, 1141, 1138, 1139, tLugarEsquema::Codigo}}},
    {kFiguraDeudor,
     {0, false, true, 1155, 1159, 1160, {1187, 1154, 1157, 1156, tLugarEsquema::Codigo},
      1149, {1188, 1153, 1151, 1150, tLugarEsquema::Codigo}}},
    {kFiguraUltimoDeudor,
     {1092, false, false, 1167, 1171, 1172, {1189, 1161, 1169, 1168, tLugarEsquema::Codigo},
      1163, {1190, 1162, 1165, 1164, tLugarEsquema::Codigo}}},
};
// clang-format on

// A block's ultimate creditor rules out one in its transactions.
constexpr int32_t kUltimoAcreedorEnBloqueYAdeudo = 1065;

// The initiating party must be identified by one scheme identifier built as
// a creditor identifier, never by birth data or a BIC.
void CompruebaPresentador(const tInformacionOrdyBenef& p, tParte& parte)
{
    if (p.esPersonaFisica) {
        if (p.existeFechaNacimiento) return parte.Registra(1057, p.existeFechaNacimiento);
        if (p.itemsPersonaFisica > 1) return parte.Registra(1181, p.itemsPersonaFisica);
        parte.CompruebaIdentificadorPresentador(p.identificacionPersonaFisica);
        if (p.existeNombreEsquema) {
            if (!p.CodigoPersonaFisica.empty()) parte.Registra(1059, p.CodigoPersonaFisica);
            if (p.propietarioPersonaFisica != "SEPA") parte.Registra(1060, p.propietarioPersonaFisica);
        }
    } else if (p.esPersonaJuridica) {
        if (p.existeBic) return parte.Registra(1061, p.existeBic);
        if (p.itemsPersonaJuridica > 1) return parte.Registra(1182, p.itemsPersonaJuridica);
        parte.CompruebaIdentificadorPresentador(p.identificacionPersonaJuridica);
        if (p.existeNombreEsquema) {
            const bool conCodigo = !p.codigoPersonaJuridica.empty();
            const bool conPropietario = !p.propietarioPersonaJuridica.empty();
            if (conCodigo && conPropietario) parte.Registra(1223, p.propietarioPersonaJuridica);
            if (!conCodigo && conPropietario && p.propietarioPersonaJuridica != "SEPA")
                parte.Registra(1064, p.propietarioPersonaJuridica);
        }
    }
}

} // namespace

void CompruebaAdicionales19Sepa(int32_t aBLoque, const tInformacionOrdyBenef& infAdicional,
                                const bool* ultimoAcreedorEnBloque, int64_t NumeroAcreedor,
                                tRegistroHallazgos& registro)
{
    // The presenter's findings carry the first block's marker.
    tParte parte(registro, PosicionBloque(NumeroAcreedor));
    if (aBLoque == kFiguraPresentador) return CompruebaPresentador(infAdicional, parte);
    for (const tFigura& figura : kFiguras) {
        if (figura.figura != aBLoque) continue;
        // Pointed at in the block, where the first ultimate creditor stands.
        if (aBLoque == kFiguraUltimoAcreedorAdeudo && ultimoAcreedorEnBloque != nullptr && *ultimoAcreedorEnBloque)
            return parte.Registra(kUltimoAcreedorEnBloqueYAdeudo, *ultimoAcreedorEnBloque);
        return CompruebaOtraParte(infAdicional, figura.codigos, parte);
    }
}
