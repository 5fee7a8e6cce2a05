/*
 * Validates creditor identifiers, file identifiers, BICs and party identification codes, reporting
 * each finding as a numeric code chosen by whether the party is the presenter or the creditor.
 * PartesDe splits a creditor identifier once into country, check digits, suffix and national
 * identifier, and recomputes its check digits. The rule tables then test those parts: the flat
 * table stops at its first failure, while the XML table collects every failure.
 */
#include "engine/checks/Identificadores.h"

#include <optional>

#include "engine/checks/Cadenas.h"
#include "engine/checks/Cuentas.h"
#include "engine/checks/Fechas.h"
#include "engine/checks/NIF.h"
#include "shared/Tipos.h"

namespace {

// A creditor identifier split into its parts, with its computed check digits
// (none when the national identifier holds other than letters and digits).
struct tPartesRef {
    bool blanco = true;
    std::string iso, digitos, sufijo, nif;
    // Left empty when the rearranged text is not all digits once capitals are turned into numbers.
    std::optional<std::string> calculados;
};

tPartesRef PartesDe(std::string_view aRefAcreedor)
{
    tPartesRef partes;
    partes.blanco = EsBlanco(aRefAcreedor);
    std::string digitosCalculados;
    const std::string base = DescomponeRefAcreedor(aRefAcreedor, partes.digitos, partes.nif, partes.iso, partes.sufijo);
    // Capitals become their values 10-35, so the country "ES" followed by "00" ends as "142800"
    // before the MOD 97-10 step.
    const std::string numerica = cambiaLetrasPorNumeros(base);
    if (EsNumerico(numerica)) {
        CalculaDigitosControl(numerica, digitosCalculados);
        partes.calculados = digitosCalculados;
    }
    return partes;
}

// Check digits that could not be computed count as a mismatch.
bool DigitosDistintos(const tPartesRef& r) { return !r.calculados || *r.calculados != r.digitos; }
bool SufijoNoAlfanumerico(const tPartesRef& r) { return !esAlfaNumerico(r.sufijo); }
bool SufijoNiNumericoNiZZZ(const tPartesRef& r) { return !EsNumerico(r.sufijo) && r.sufijo != "ZZZ"; }

// Holds the presenter and creditor codes of one rule; falla returns true when the rule fails, and
// captureless lambdas convert to this pointer type.
struct tReglaRef {
    int32_t presentador;
    int32_t acreedor;
    bool (*falla)(const tPartesRef&);
};

// Flat norms, in order; the first failure is the answer.
const tReglaRef reglasPlano[] = {
    {244, 416, [](const tPartesRef& r) { return r.blanco; }},
    {241, 413, [](const tPartesRef& r) { return !compruebaIsoEspanol(r.iso); }},
    {242, 414, [](const tPartesRef& r) { return !Verificar_CIF_NIF(r.nif); }},
    {411, 417, [](const tPartesRef& r) { return !EsNumerico(r.digitos); }},
    {551, 552, SufijoNoAlfanumerico},
    {243, 415, DigitosDistintos},
    {422, 423, SufijoNiNumericoNiZZZ},
};

// XML norms, each independent; a blank identifier gets only 1017 / 1018.
const tReglaRef reglasXml[] = {
    {1005, 1006, [](const tPartesRef& r) { return !EsSepa(r.iso); }},
    {1009, 1010, [](const tPartesRef& r) { return r.iso == "ES" && !Verificar_CIF_NIF(r.nif); }},
    {1202, 1203, SufijoNoAlfanumerico},
    {1015, 1016, DigitosDistintos},
    {1013, 1014, SufijoNiNumericoNiZZZ},
};
// Its falla is null and never called; only its codes are read, through CodigoDe.
constexpr tReglaRef kRefXmlEnBlanco = {1017, 1018, nullptr};

int32_t CodigoDe(const tReglaRef& regla, bool esPresentador) { return esPresentador ? regla.presentador : regla.acreedor; }

// File identifier: hours, minutes and seconds numbers below 61, then five digits.
bool HoraDeFicheroValida(std::string_view identificador)
{
    // Positions 12, 14 and 16 hold hours, minutes and seconds; a part cut short by the end of the
    // text fails the size check.
    for (std::size_t posicion : {12, 14, 16}) {
        const auto parte = Trozo(identificador, posicion, 2);
        if (parte.size() != 2 || !EsTime(parte)) return false;
    }
    const auto secuencia = Trozo(identificador, 18, 5);
    return secuencia.size() == 5 && EsNumerico(secuencia);
}

// Finding codes of a party identification, by party number 1, 2, 3.
struct tCodigosParte {
    int32_t inicialErronea;
    int32_t bicErroneo;
    int32_t privadoErroneo;
};
// Indexed by tipoRegistro - 1, so compruebaCodigo checks the range 1-3 before reading it.
constexpr tCodigosParte kCodigosPorParte[] = {{254, 569, 554}, {264, 555, 556}, {268, 557, 558}};

} // namespace

std::string DescomponeRefAcreedor(std::string_view aRefAcreedor, std::string& DigitosControlActuales,
                                  std::string& NifActual, std::string& IsoActual, std::string& SufijoActual)
{
    // Country in 1-2, check digits in 3-4, suffix in 5-7, and the national identifier from 8 for
    // up to 28 characters.
    IsoActual = Trozo(aRefAcreedor, 1, 2);
    DigitosControlActuales = Trozo(aRefAcreedor, 3, 2);
    SufijoActual = Trozo(aRefAcreedor, 5, 3);
    // Fixed-width fields pad the national identifier with blanks.
    NifActual = RecortaBlancos(Trozo(aRefAcreedor, 8, 28));
    // The check digits cover the national identifier, then the country and "00"; the suffix is
    // left out.
    return NifActual + IsoActual + "00";
}

bool CompruebaRefPresentadorAcreedorPlano(std::string_view aRefAcreedor, bool esPresentador, int32_t& MensajeError)
{
    MensajeError = 0;
    const tPartesRef partes = PartesDe(aRefAcreedor);
    // Rule order decides the single code reported: a blank identifier reports only the blank code,
    // and the check digits are tested after the suffix characters.
    for (const auto& regla : reglasPlano) {
        if (regla.falla(partes)) {
            MensajeError = CodigoDe(regla, esPresentador);
            return false;
        }
    }
    return true;
}

std::vector<int32_t> DevuelveErroresRefAcreedorXML(std::string_view aRefAcreedor, bool esPresentador)
{
    std::vector<int32_t> codigos;
    const tPartesRef partes = PartesDe(aRefAcreedor);
    // A blank identifier gets only the blank code; otherwise each failing rule adds its code, and
    // an empty vector means no findings.
    if (partes.blanco) codigos.push_back(CodigoDe(kRefXmlEnBlanco, esPresentador));
    else
        for (const auto& regla : reglasXml)
            if (regla.falla(partes)) codigos.push_back(CodigoDe(regla, esPresentador));
    return codigos;
}

bool compruebaIsoEspanol(std::string_view aISO) { return aISO == "ES"; }

bool compruebaIso(std::string_view aISO)
{
    // Aland has a code of its own, though gPaises files it under "FI".
    return aISO == "AX" || EsPaisDeLaTabla(aISO);
}

bool esAlfaNumerico(std::string_view cadena) { return !EsBlanco(cadena) && TodosCumplen(cadena, EsLetraODigito); }

bool compruebaBICsegunNorma(std::string_view bic)
{
    // Only the trimmed length decides between the 8- and 11-character forms.
    const std::size_t longitud = RecortaBlancos(bic).size();
    if (longitud != 8 && longitud != 11) return false;
    for (std::size_t posicion = 1; posicion <= 6; ++posicion)
        if (!EsMayuscula(CaracterEn(bic, posicion))) return false;
    const char septimo = CaracterEn(bic, 7);
    if (!EsMayuscula(septimo) && !(septimo >= '2' && septimo <= '9')) return false;
    const char octavo = CaracterEn(bic, 8);
    // For "AAAAES2O" the eighth character 'O' fails; a digit or any other capital passes.
    if (!(EsMayuscula(octavo) && octavo != 'O') && !EsDigito(octavo)) return false;
    if (longitud == 11)
        for (std::size_t posicion = 9; posicion <= 11; ++posicion)
            if (!EsMayusculaODigito(CaracterEn(bic, posicion))) return false;
    return true;
}

bool CompruebaIdentificadorFichero(std::string_view Identif_fichero, int32_t& MensajeError, bool& aEsError)
{
    const auto prefijo = RecortaBlancos(Trozo(Identif_fichero, 1, 3));
    // The tests run in order and the first failure sets the code: prefix, date in 4-11, time and
    // sequence in 12-22, then text not blank from 23 on.
    if (prefijo != "PRE" && prefijo != "SOL") MensajeError = 388;
    else if (!FormatoFechaSepa(Trozo(Identif_fichero, 4, 8))) MensajeError = 389;
    else if (!HoraDeFicheroValida(Identif_fichero)) MensajeError = 390;
    else if (EsBlanco(Trozo(Identif_fichero, 23))) MensajeError = 391;
    else MensajeError = 0;
    aEsError = MensajeError != 0;
    return !aEsError;
}

bool compruebaCodigo(int32_t tipoRegistro, std::string_view codigo, std::string_view tipo, int32_t& aMensajeError)
{
    aMensajeError = 0;
    // A record type outside 1-3 is not checked and passes with code 0.
    if (tipoRegistro < 1 || tipoRegistro > 3) return true;
    const tCodigosParte& codigos = kCodigosPorParte[tipoRegistro - 1];
    const char primero = CaracterEn(codigo, 1);
    if (tipo == "1") {
        // For type "1", a non-blank code must start with 'A' or 'I'; after 'A', positions 2-36,
        // once trimmed, must form a valid BIC.
        if (!EsBlanco(codigo) && primero != 'A' && primero != 'I') aMensajeError = codigos.inicialErronea;
        if (primero == 'A' && !compruebaBICsegunNorma(RecortaBlancos(Trozo(codigo, 2, 35))))
            aMensajeError = codigos.bicErroneo;
    } else if (tipo == "2") {
        // For type "2", an 'A' or 'I' start is rejected; a non-blank code must start with 'J'
        // followed by a valid NIF in positions 2-10.
        if (primero == 'A' || primero == 'I') aMensajeError = codigos.inicialErronea;
        // Both tests run; the second one's code wins.
        if (!EsBlanco(codigo) && (primero != 'J' || !Verificar_CIF_NIF(Trozo(codigo, 2, 9))))
            aMensajeError = codigos.privadoErroneo;
    }
    // A tipo other than "1" or "2" checks nothing and passes.
    return aMensajeError == 0;
}

bool compruebaEmisor(std::string_view emisor, std::string_view aCodigo, std::string_view aTipo)
{
    // A blank issuer passes whatever the code; otherwise the code must start with 'I' for type "1"
    // or 'J' for type "2", and any other type fails.
    if (EsBlanco(emisor)) return true;
    const char primero = CaracterEn(aCodigo, 1);
    return (aTipo == "1" && primero == 'I') || (aTipo == "2" && primero == 'J');
}
