// Postal addresses under the structured-address rule: the originator's (in
// the block) and the creditor's (in a transaction), by the block's requested
// execution date; SEPA and non-SEPA transfer blocks, never cheque blocks.
// Each case changes the valid remittance once and expects every finding the
// file then gets, the first one at its line with its block marker.
#include <gtest/gtest.h>

#include "tests/verif34xml/Verifica34.h"

namespace {

constexpr int kSepa = tRemesa34::kBloqueSepa;
constexpr int kNoSepa = tRemesa34::kBloqueNoSepa;
constexpr int kCheques = tRemesa34::kBloqueCheques;

TiposComunes::IXMLPostalAddress6 DireccionOrdenante(const tRemesa34& r, int k)
{
    return r.Bloque(k).Get_Dbtr().Get_PstlAdr();
}

TiposComunes::IXMLPostalAddress6 DireccionBeneficiario(const tRemesa34& r, int k)
{
    return r.Transferencia(k, 1).Get_Cdtr().Get_PstlAdr();
}

// Free lines and the country, for a first block requested on that date.
void SoloLineasEl(const tRemesa34& r, const char* fecha)
{
    r.Cabecera().Set_CreDtTm("2026-11-01T09:30:00");
    r.Bloque(kSepa).Set_ReqdExctnDt(fecha);
    CambiaDireccion(DireccionOrdenante(r, kSepa), {.pais = "ES", .lineas = 2});
}

const tLineaEsperada kEnOrdenante = EnBloque(kSepa, "<Dbtr>", "<PstlAdr>");

const tCasoRegla34 kCasos[] = {
    {"SoloLineasTrasElCambio",
     [](auto& r) { CambiaDireccion(DireccionOrdenante(r, kSepa), {.pais = "ES", .lineas = 2}); }, {"2240"},
     kEnOrdenante, "1"},
    {"SoloLineasElDiaDelCambio", [](auto& r) { SoloLineasEl(r, "2026-11-15"); }, {"2240"}, kEnOrdenante, "1"},
    {"SoloLineasElDiaAnterior", [](auto& r) { SoloLineasEl(r, "2026-11-14"); }, {}},
    {"UnBloqueAntesYOtroDespues",
     [](auto& r) {
         SoloLineasEl(r, "2026-11-14");
         CambiaDireccion(DireccionOrdenante(r, kNoSepa), {.pais = "ES", .lineas = 2});
     },
     {"2240"}, EnBloque(kNoSepa, "<Dbtr>", "<PstlAdr>"), "2"},
    {"BeneficiarioNoSepaEnSoloLineas",
     [](auto& r) { CambiaDireccion(DireccionBeneficiario(r, kNoSepa), {.pais = "TR", .lineas = 1}); }, {"2240"},
     EnTransferencia(kNoSepa, 1, "<Cdtr>", "<PstlAdr>"), "2"},
    {"ChequesFueraDeLaRegla",
     [](auto& r) {
         CambiaDireccion(DireccionOrdenante(r, kCheques), {.pais = "ES", .lineas = 2});
         CambiaDireccion(DireccionBeneficiario(r, kCheques), {.calle = "CALLE MAYOR"});
     },
     {}},
    {"Hibrida",
     [](auto& r) {
         CambiaDireccion(DireccionBeneficiario(r, kSepa), {.poblacion = "MADRID", .pais = "ES", .lineas = 2});
     },
     {}},
    {"Estructurada",
     [](auto& r) {
         CambiaDireccion(DireccionOrdenante(r, kSepa),
                         {.calle = "CALLE MAYOR", .postal = "28001", .poblacion = "MADRID", .pais = "ES"});
     },
     {}},
    {"CalleSinPoblacion",
     [](auto& r) {
         CambiaDireccion(DireccionBeneficiario(r, kSepa), {.calle = "CALLE MAYOR", .postal = "28001", .pais = "ES"});
     },
     {"2241"}, EnTransferencia(kSepa, 1, "<Cdtr>", "<PstlAdr>"), "1"},
    {"PoblacionSinPais", [](auto& r) { CambiaDireccion(DireccionOrdenante(r, kSepa), {.poblacion = "MADRID"}); },
     {"2241"}, kEnOrdenante, "1"},
    {"SoloPais", [](auto& r) { CambiaDireccion(DireccionOrdenante(r, kSepa), {.pais = "ES"}); }, {"2241"},
     kEnOrdenante, "1"},
    {"TresLineasSoloSuCodigo",
     [](auto& r) { CambiaDireccion(DireccionOrdenante(r, kSepa), {.pais = "ES", .lineas = 3}); }, {"2089"},
     EnBloque(kSepa, "<PstlAdr>", "<AdrLine>"), "1"},
    {"BeneficiarioSinDireccion", [](auto& r) { Quita(r.Transferencia(kSepa, 1).Get_Cdtr(), "PstlAdr"); }, {}},
};

class Direcciones34Xml : public ConCasosReglas34 {};

TEST_P(Direcciones34Xml, CadaDireccionDaSuCodigoEnSuLinea)
{
    CompruebaCaso();
}

INSTANTIATE_TEST_SUITE_P(Casos, Direcciones34Xml, ::testing::ValuesIn(kCasos), NombreDelCaso);

} // namespace
