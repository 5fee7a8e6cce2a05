// The fields of the Norma 19.14 records, taken by position from one line.
// They point into the line and live as long as it does.
#pragma once

#include <string_view>

#include "engine/flat/CamposPlanos.h"

namespace verif19S {

// Presenter header, records 01 and 31.
struct tCabeceraPresentador {
    // Characters 3-7, the same place versionTMP holds in the creditor header and the data records.
    // The verifier keeps it and tests it against its accepted versions.
    std::string_view Version;
    // Spans characters 11-45, so it also holds CodigoComercial (15-17) and NifIdentificador
    // (18-26), which are read again on their own.
    std::string_view Identif_presentador;
    std::string_view CodigoComercial;
    std::string_view NifIdentificador;
    std::string_view Nombrepresentador;
    // Eight characters, 116-123, read untrimmed. The verifier turns it into the support date of
    // every creditor node.
    std::string_view Fecha_Confeccion_pre;
    std::string_view Identif_fichero_pre;
    std::string_view Entidad_pre;
    std::string_view Oficina_pre;
};

// Creditor header for one collection date, records 02 and 32.
struct tCabeceraAcreedor {
    std::string_view versionTMP;
    // Read untrimmed at 11-45 and kept in the run state. The totals records compare their own
    // identifier with it, and it starts the key of one-off mandates.
    std::string_view identif_acreedor;
    std::string_view CodigoComercial;
    std::string_view NifIdentificador;
    std::string_view fecha_cobro_acre;
    std::string_view Nombre_acreedor;
    std::string_view Direccion_acreedor;
    std::string_view Plaza_Acreedor;
    std::string_view Provincia_Acreedor;
    std::string_view Iso_Acreedor;
    // Characters 266-299. CCCDat below is cut from this field, not from the line.
    std::string_view Cuenta_acreedor;
    // Characters 5-24 counted within Cuenta_acreedor. The verifier takes the office from
    // characters 5-8 of this value in turn.
    std::string_view CCCDat;
    std::string_view Identif_fichero_ord;
};

// Individual direct debit, data 003.
struct tAdeudo {
    std::string_view versionTMP;
    // Both references stay in the run state after the debit, so the data 004 to 007 records that
    // follow can be checked against them.
    std::string_view Refadeudo;
    std::string_view RefMandato;
    // Four characters, 81-84; the one-off value "OOFF" fills it exactly.
    std::string_view tipoadeudo;
    std::string_view Categoriaproposito;
    // Eleven characters, 89-99, read untrimmed. The verifier adds it to the creditor-date sum only
    // when it parses as a positive number.
    std::string_view ImporteAdeudo;
    std::string_view FechaFirma;
    std::string_view BicDeudor;
    std::string_view NombreDeudor;
    std::string_view Direccion;
    std::string_view Plaza;
    std::string_view Provincia;
    std::string_view IsoDeudor;
    std::string_view TipoIdentifDeudor;
    std::string_view CodigoIdentifDeudor;
    std::string_view EmisorIdentifDeudor;
    std::string_view IdentifCuentaDeudor;
    std::string_view CuentaDeudor;
    std::string_view PropositoAdeudo;
    // Characters 582-585; characters 442-581 are not read into any field.
    std::string_view MotivoRechazo;
};

// Data 004: ultimate creditor and account holder.
struct tOpcionalUltimoAcreedor {
    std::string_view versionTMP;
    std::string_view refadeudoOpt1;
    std::string_view refmandatoOpt1;
    std::string_view NombreultAcreedor;
    std::string_view TipoUltAcreedor;
    std::string_view CodigoUltAcreedor;
    std::string_view EmisorUltAcreedor;
    std::string_view NombreTituDom;
    std::string_view TipoTituDom;
    std::string_view CodigoTituDom;
    std::string_view EmisorTituDom;
};

// Data 005: free text.
struct tOpcionalTexto {
    std::string_view versionTMP;
    std::string_view refadeudoOpt3;
    std::string_view refmandatoOpt3;
    std::string_view Texto;
};

// Data 006: mandate amendment.
struct tOpcionalModificacion {
    std::string_view versionTMP;
    std::string_view refadeudoOpt2;
    std::string_view refmandatoOpt2;
    std::string_view referenciaUnicaOriginal;
    std::string_view nombreAcreedorOriginal;
    std::string_view identifAcreedorOriginal;
    std::string_view cuentaDeudorOriginal;
    std::string_view EntidadDeudorOriginal;
};

// Data 007: contact data.
struct tOpcionalContacto {
    std::string_view versionTMP;
    // Characters 511-560 for the address and 561-575 for the phone; characters 11-510 are not
    // read.
    std::string_view email;
    std::string_view movil;
};

// Total per creditor and collection date, records 04 and 34.
struct tTotalAcreedorFecha {
    // Totals carry no version or data number, so their fields start at character 3.
    std::string_view identifAcreedorTotAcreeFecha;
    std::string_view fechaCobroTot;
    std::string_view totimportesAcreeFecha;
    std::string_view TotAdeudosAcreeFecha;
    std::string_view TotRegistrosAcreeFecha;
};

// Total per creditor, records 05 and 35.
struct tTotalAcreedor {
    std::string_view identifAcreedorTotAcree;
    std::string_view TotImportesAcree;
    std::string_view TotAdeudosAcree;
    std::string_view TotRegistrosAcree;
};

// File total, record 99.
struct tTotalPresentacion {
    std::string_view TotImportes;
    std::string_view TotAdeudos;
    std::string_view TotRegistros;
    std::string_view MarcaOrigen;
};

// Reads the line field by field without looking at its record code, so the caller picks the reader
// by record kind. The 01 and 31 headers share this layout.
inline tCabeceraPresentador LeeCabeceraPresentador(std::string_view l)
{
    return {.Version = CampoRecortado(l, 3, 7),
            .Identif_presentador = CampoRecortadoDerecha(l, 11, 45),
            .CodigoComercial = CampoRecortado(l, 15, 17),
            .NifIdentificador = CampoRecortado(l, 18, 26),
            .Nombrepresentador = CampoRecortado(l, 46, 115),
            .Fecha_Confeccion_pre = Campo(l, 116, 123),
            .Identif_fichero_pre = CampoRecortadoDerecha(l, 124, 158),
            .Entidad_pre = Campo(l, 159, 162),
            .Oficina_pre = Campo(l, 163, 166)};
}

inline tCabeceraAcreedor LeeCabeceraAcreedor(std::string_view l)
{
    // The account is read first so that CCCDat can be cut from it rather than from the line.
    const std::string_view cuenta = CampoRecortadoDerecha(l, 266, 299);
    return {.versionTMP = CampoRecortado(l, 3, 7),
            .identif_acreedor = Campo(l, 11, 45),
            .CodigoComercial = CampoRecortado(l, 15, 17),
            .NifIdentificador = CampoRecortado(l, 18, 26),
            .fecha_cobro_acre = Campo(l, 46, 53),
            .Nombre_acreedor = CampoRecortado(l, 54, 123),
            .Direccion_acreedor = CampoRecortado(l, 124, 173),
            .Plaza_Acreedor = CampoRecortado(l, 174, 223),
            .Provincia_Acreedor = CampoRecortado(l, 224, 263),
            .Iso_Acreedor = CampoRecortado(l, 264, 265),
            .Cuenta_acreedor = cuenta,
            .CCCDat = Campo(cuenta, 5, 24),
            .Identif_fichero_ord = CampoRecortado(l, 300, 334)};
}

// Characters 11-45 and 46-80 hold the debit and mandate references here and in the same places in
// data 004, 005 and 006. TipoIdentifDeudor (331) and IdentifCuentaDeudor (403) are single
// characters.
inline tAdeudo LeeAdeudo(std::string_view l)
{
    return {.versionTMP = CampoRecortado(l, 3, 7),
            .Refadeudo = CampoRecortadoDerecha(l, 11, 45),
            .RefMandato = CampoRecortadoDerecha(l, 46, 80),
            .tipoadeudo = Campo(l, 81, 84),
            .Categoriaproposito = CampoRecortado(l, 85, 88),
            .ImporteAdeudo = Campo(l, 89, 99),
            .FechaFirma = Campo(l, 100, 107),
            .BicDeudor = CampoRecortado(l, 108, 118),
            .NombreDeudor = CampoRecortado(l, 119, 188),
            .Direccion = CampoRecortado(l, 189, 238),
            .Plaza = CampoRecortadoDerecha(l, 239, 288),
            .Provincia = CampoRecortado(l, 289, 328),
            .IsoDeudor = CampoRecortado(l, 329, 330),
            .TipoIdentifDeudor = CampoRecortado(l, 331, 331),
            .CodigoIdentifDeudor = CampoRecortadoDerecha(l, 332, 367),
            .EmisorIdentifDeudor = CampoRecortadoDerecha(l, 368, 402),
            .IdentifCuentaDeudor = CampoRecortadoDerecha(l, 403, 403),
            .CuentaDeudor = CampoRecortadoDerecha(l, 404, 437),
            .PropositoAdeudo = CampoRecortado(l, 438, 441),
            .MotivoRechazo = CampoRecortado(l, 582, 585)};
}

inline tOpcionalUltimoAcreedor LeeOpcionalUltimoAcreedor(std::string_view l)
{
    // Worked widths: name 81-150 is 70 characters, type 151 is one, code 152-187 is 36, issuer
    // 188-222 is 35. The holder's block repeats these widths at 223-364.
    return {.versionTMP = CampoRecortado(l, 3, 7),
            .refadeudoOpt1 = CampoRecortadoDerecha(l, 11, 45),
            .refmandatoOpt1 = CampoRecortadoDerecha(l, 46, 80),
            .NombreultAcreedor = CampoRecortado(l, 81, 150),
            .TipoUltAcreedor = Campo(l, 151, 151),
            .CodigoUltAcreedor = Campo(l, 152, 187),
            .EmisorUltAcreedor = Campo(l, 188, 222),
            .NombreTituDom = CampoRecortado(l, 223, 292),
            .TipoTituDom = Campo(l, 293, 293),
            .CodigoTituDom = Campo(l, 294, 329),
            .EmisorTituDom = CampoRecortado(l, 330, 364)};
}

inline tOpcionalTexto LeeOpcionalTexto(std::string_view l)
{
    // The free text runs 285 characters, 81-365.
    return {.versionTMP = CampoRecortado(l, 3, 7),
            .refadeudoOpt3 = CampoRecortadoDerecha(l, 11, 45),
            .refmandatoOpt3 = CampoRecortadoDerecha(l, 46, 80),
            .Texto = CampoRecortado(l, 81, 365)};
}

inline tOpcionalModificacion LeeOpcionalModificacion(std::string_view l)
{
    // Original reference 81-115 is 35 characters, name 116-185 is 70, creditor 186-220 is 35,
    // account 221-254 is 34 and entity 255-259 is 5.
    return {.versionTMP = CampoRecortado(l, 3, 7),
            .refadeudoOpt2 = CampoRecortadoDerecha(l, 11, 45),
            .refmandatoOpt2 = CampoRecortadoDerecha(l, 46, 80),
            .referenciaUnicaOriginal = CampoRecortadoDerecha(l, 81, 115),
            .nombreAcreedorOriginal = CampoRecortado(l, 116, 185),
            .identifAcreedorOriginal = CampoRecortadoDerecha(l, 186, 220),
            .cuentaDeudorOriginal = CampoRecortadoDerecha(l, 221, 254),
            .EntidadDeudorOriginal = CampoRecortadoDerecha(l, 255, 259)};
}

inline tOpcionalContacto LeeOpcionalContacto(std::string_view l)
{
    return {.versionTMP = CampoRecortado(l, 3, 7), .email = CampoRecortado(l, 511, 560),
            .movil = CampoRecortado(l, 561, 575)};
}

// Worked widths: identifier 3-37 is 35 characters, date 38-45 is 8, amounts 46-62 is 17, debits
// 63-70 is 8 and records 71-80 is 10. The start columns 46, 63 and 71 reappear as the third
// numbers of kCifrasAcreedorFecha.
inline tTotalAcreedorFecha LeeTotalAcreedorFecha(std::string_view l)
{
    return {.identifAcreedorTotAcreeFecha = Campo(l, 3, 37),
            .fechaCobroTot = Campo(l, 38, 45),
            .totimportesAcreeFecha = Campo(l, 46, 62),
            .TotAdeudosAcreeFecha = Campo(l, 63, 70),
            .TotRegistrosAcreeFecha = Campo(l, 71, 80)};
}

// Same figures as the creditor-date total but without the date: amounts start at 38, debits at 55
// and records at 63, the third numbers of kCifrasAcreedor.
inline tTotalAcreedor LeeTotalAcreedor(std::string_view l)
{
    return {.identifAcreedorTotAcree = Campo(l, 3, 37),
            .TotImportesAcree = Campo(l, 38, 54),
            .TotAdeudosAcree = Campo(l, 55, 62),
            .TotRegistrosAcree = Campo(l, 63, 72)};
}

// Amounts 3-19, debits 20-27 and records 28-37, then a 12-character mark at 38-49 that the
// verifier hands to CompruebaTotalFichero.
inline tTotalPresentacion LeeTotalPresentacion(std::string_view l)
{
    return {.TotImportes = Campo(l, 3, 19),
            .TotAdeudos = Campo(l, 20, 27),
            .TotRegistros = Campo(l, 28, 37),
            .MarcaOrigen = Campo(l, 38, 49)};
}

} // namespace verif19S
