#include "shared/Tipos.h"

#include <optional>

const std::array<std::string_view, kNumeroPaises> gPaises = {
    "AF", "FI", "AL", "DZ", "AS", "AD", "AO", "AI", "AQ", "AG", "AR", "AM", "AW", "AU", "AT", "AZ",
    "BS", "BH", "BD", "BB", "BY", "BE", "BZ", "BJ", "BM", "BT", "BO", "BA", "BW", "BV", "BR", "IO",
    "BN", "BG", "BF", "BI", "KH", "CM", "CA", "CV", "KY", "CF", "TD", "CL", "CN", "CX", "CC", "CO",
    "KM", "CG", "CD", "CK", "CR", "CI", "HR", "CU", "CY", "CZ", "DK", "DJ", "DM", "DO", "EC", "EG",
    "SV", "GQ", "ER", "EE", "ET", "FK", "FO", "FJ", "FI", "FR", "GF", "PF", "TF", "GA", "GM", "GE",
    "DE", "GH", "GI", "GR", "GL", "GD", "GP", "GU", "GT", "GG", "GN", "GW", "GY", "HT", "HM", "VA",
    "HN", "HK", "HU", "IS", "IN", "ID", "IR", "IQ", "IE", "IM", "IL", "IT", "JM", "JP", "JE", "JO",
    "KZ", "KE", "KI", "KP", "KR", "KW", "KG", "LA", "LV", "LB", "LS", "LR", "LY", "LI", "LT", "LU",
    "MO", "MK", "MG", "MW", "MY", "MV", "ML", "MT", "MH", "MQ", "MR", "MU", "YT", "MX", "FM", "MD",
    "MC", "MN", "ME", "MS", "MA", "MZ", "MM", "NA", "NR", "NP", "NL", "AN", "NC", "NZ", "NI", "NE",
    "NG", "NU", "NF", "MP", "NO", "OM", "PK", "PW", "PS", "PA", "PG", "PY", "PE", "PH", "PN", "PL",
    "PT", "PR", "QA", "RE", "RO", "RU", "RW", "BL", "SH", "KN", "LC", "MF", "PM", "VC", "WS", "SM",
    "ST", "SA", "SN", "RS", "SC", "SL", "SG", "SK", "SI", "SB", "SO", "ZA", "GS", "ES", "LK", "SD",
    "SR", "SJ", "SZ", "SE", "CH", "SY", "TW", "TJ", "TZ", "TH", "TL", "TG", "TK", "TO", "TT", "TN",
    "TR", "TM", "TC", "TV", "UG", "UA", "AE", "GB", "US", "UM", "UY", "UZ", "VU", "VE", "VN", "VG",
    "VI", "WF", "EH", "YE", "ZM", "ZW",
};

const std::array<std::string_view, kNumeroPaises> gPaisesSepa = {
    "0", "1", "1", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0",
    "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0",
    "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "1",
    "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "1", "1", "0",
    "0", "0", "0", "0", "1", "0", "1", "1", "0", "0", "1", "0", "0", "1", "0", "0", "0", "0", "0",
    "1", "0", "0", "1", "1", "0", "0", "0", "0", "1", "1", "0", "1", "0", "0", "1", "0", "0", "0",
    "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "1", "1", "0", "1", "0", "0", "0",
    "0", "0", "1", "0", "1", "0", "0", "1", "0", "0", "1", "1", "0", "1", "0", "0", "0", "0", "0",
    "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0",
    "0", "0", "0", "0", "1", "1", "0", "0", "1", "1", "0", "0", "1", "0", "0", "0", "1", "1", "0",
    "0", "1", "0", "0", "0", "1", "0", "0", "0", "1", "1", "0", "0", "0", "0", "1", "0", "0", "0",
    "0", "0", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
    "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
};

namespace {

constexpr std::size_t kCodigosPosibles = 26 * 26;

bool EsMayuscula(char c) { return c >= 'A' && c <= 'Z'; }

// A two-capital code's cell in a 26 x 26 grid; none for any other text.
std::optional<std::size_t> CeldaDeCodigo(std::string_view iso)
{
    if (iso.size() != 2 || !EsMayuscula(iso[0]) || !EsMayuscula(iso[1])) return std::nullopt;
    return static_cast<std::size_t>(iso[0] - 'A') * 26 + static_cast<std::size_t>(iso[1] - 'A');
}

// Which codes the table holds, with the SEPA flag of each code's first
// entry, built once so that a check made per transaction does not scan it.
struct tPaisesPorCodigo {
    std::array<bool, kCodigosPosibles> presente{};
    std::array<bool, kCodigosPosibles> sepa{};
};

const tPaisesPorCodigo& PaisesPorCodigo()
{
    static const tPaisesPorCodigo tabla = [] {
        tPaisesPorCodigo porCodigo;
        for (std::size_t i = 0; i < gPaises.size(); ++i) {
            const std::size_t celda = *CeldaDeCodigo(gPaises[i]);
            if (porCodigo.presente[celda]) continue;
            porCodigo.presente[celda] = true;
            porCodigo.sepa[celda] = gPaisesSepa[i] == "1";
        }
        return porCodigo;
    }();
    return tabla;
}

} // namespace

bool EsPaisDeLaTabla(std::string_view iso)
{
    const auto celda = CeldaDeCodigo(iso);
    return celda && PaisesPorCodigo().presente[*celda];
}

bool EsSepa(std::string_view iso)
{
    const auto celda = CeldaDeCodigo(iso);
    return celda && PaisesPorCodigo().sepa[*celda];
}
