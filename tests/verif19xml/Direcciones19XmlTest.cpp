// Postal addresses under the structured-address rule: the creditor's (in the
// block) and the debtor's (in a transaction), by the block's requested
// collection date. Each case changes the valid remittance once and expects
// every finding the file then gets, the first one at its line with its block
// marker.
#include <gtest/gtest.h>

#include "tests/verif19xml/CasosReglas19.h"

namespace {

TiposComunes::IXMLPostalAddress6 DireccionAcreedor(const tRemesa19& r)
{
    return r.Bloque(0).Get_Cdtr().Get_PstlAdr();
}

TiposComunes::IXMLPostalAddress6 DireccionDeudor(const tRemesa19& r)
{
    return r.Adeudo(0, 1).Get_Dbtr().Get_PstlAdr();
}

// Free lines and the country, for a first block requested on that date.
void SoloLineasEl(const tRemesa19& r, const char* fecha)
{
    r.Cabecera().Set_CreDtTm("2026-11-01T09:30:00");
    r.Bloque(0).Set_ReqdColltnDt(fecha);
    CambiaDireccion(DireccionAcreedor(r), {.pais = "ES", .lineas = 2});
}

const tLineaEsperada kEnAcreedor = EnBloque(0, "<Cdtr>", "<PstlAdr>");
const tLineaEsperada kEnDeudor = EnAdeudo(0, 1, "<Dbtr>", "<PstlAdr>");

const tCasoRegla19 kCasos[] = {
    {"SoloLineasTrasElCambio", [](auto& r) { CambiaDireccion(DireccionAcreedor(r), {.pais = "ES", .lineas = 2}); },
     {"1240"}, kEnAcreedor, "1"},
    {"SoloLineasElDiaDelCambio", [](auto& r) { SoloLineasEl(r, "2026-11-15"); }, {"1240"}, kEnAcreedor, "1"},
    {"SoloLineasElDiaAnterior", [](auto& r) { SoloLineasEl(r, "2026-11-14"); }, {}},
    {"UnBloqueAntesYOtroDespues",
     [](auto& r) {
         SoloLineasEl(r, "2026-11-14");
         CambiaDireccion(r.Bloque(1).Get_Cdtr().Get_PstlAdr(), {.pais = "ES", .lineas = 2});
     },
     {"1240"}, EnBloque(1, "<Cdtr>", "<PstlAdr>"), "2"},
    {"DeudorEnSoloLineas", [](auto& r) { CambiaDireccion(DireccionDeudor(r), {.pais = "ES", .lineas = 1}); },
     {"1240"}, kEnDeudor, "1"},
    {"Hibrida",
     [](auto& r) { CambiaDireccion(DireccionAcreedor(r), {.poblacion = "MADRID", .pais = "ES", .lineas = 2}); }, {}},
    {"Estructurada",
     [](auto& r) {
         CambiaDireccion(DireccionDeudor(r),
                         {.calle = "CALLE MAYOR", .postal = "28001", .poblacion = "MADRID", .pais = "ES"});
     },
     {}},
    {"CalleSinPoblacion",
     [](auto& r) { CambiaDireccion(DireccionDeudor(r), {.calle = "CALLE MAYOR", .postal = "28001", .pais = "ES"}); },
     {"1241"}, kEnDeudor, "1"},
    {"PoblacionSinPais", [](auto& r) { CambiaDireccion(DireccionAcreedor(r), {.poblacion = "MADRID"}); }, {"1241"},
     kEnAcreedor, "1"},
    {"SoloPais", [](auto& r) { CambiaDireccion(DireccionDeudor(r), {.pais = "ES"}); }, {"1241"}, kEnDeudor, "1"},
    {"TresLineasSoloSuCodigo", [](auto& r) { CambiaDireccion(DireccionAcreedor(r), {.pais = "ES", .lineas = 3}); },
     {"1105"}, EnBloque(0, "<PstlAdr>", "<AdrLine>"), "1"},
    {"DeudorSinDireccion", [](auto& r) { Quita(r.Adeudo(0, 1).Get_Dbtr(), "PstlAdr"); }, {}},
};

class Direcciones19Xml : public ConCasosReglas19 {};

TEST_P(Direcciones19Xml, CadaDireccionDaSuCodigoEnSuLinea)
{
    CompruebaCaso();
}

INSTANTIATE_TEST_SUITE_P(Casos, Direcciones19Xml, ::testing::ValuesIn(kCasos), NombreDelCaso);

} // namespace
