// Records filled by the verifiers and the built-in country table, shared by
// the engine and the desktop program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Identification and address of one party as read from an XML message.
struct tInformacionOrdyBenef {
    std::string nombre;
    std::string pais;
    std::string direccion;
    bool esPersonaFisica = false;
    bool esPersonaJuridica = false;
    bool existeNombreEsquema = false;
    std::string bic;
    bool existeBic = false;
    int32_t itemsPersonaJuridica = 0;
    std::string identificacionPersonaJuridica;
    std::string codigoPersonaJuridica;
    std::string propietarioPersonaJuridica;
    std::string emisorPersonaJuridica;
    std::string fechaNacimiento;
    std::string provinciaNacimiento;
    std::string ciudadNacimiento;
    std::string paisNacimiento;
    bool existeFechaNacimiento = false;
    int32_t itemsPersonaFisica = 0;
    std::string identificacionPersonaFisica;
    std::string CodigoPersonaFisica;
    std::string propietarioPersonaFisica;
    std::string emisorPersonaFisica;
};

// Group header of a direct-debit XML message (GrpHdr).
struct tPresentador {
    std::string nombrePresentador;
    std::string IdentifMensaje;
    std::string FechaCreacion;
    std::string documentos;
    std::string importes;
    tInformacionOrdyBenef OpcionalesPresentador;
};

// One payment-information block of a direct-debit XML message (PmtInf).
struct tAcreedores {
    std::string Identificador;
    std::string MetodoPago;
    std::string CodigoTipopago;
    std::string CodigoLocalTipoPago;
    std::string TipoSecuencia;
    std::string CategoriaProposito;
    std::string PropietarioProposito;
    std::string fechaCobro;
    std::string Nombre_ordenante;
    std::string isoPais;
    std::string direccion;
    std::string cuenta;
    std::string moneda;
    std::string bic;
    std::string identifAcreedor;
    std::string gastos;
    // The creditor identifier; taken from each transaction when the block has none.
    std::string identifPrivAcreedor;
    std::string identifPrivPropAcreedor;
    std::string identifPrivPropAcreedorCodigo;
    std::string documentos;
    std::string importes;
    bool Apunte = false;
    int32_t itemsPersonaFisica = 0;
    tInformacionOrdyBenef OpcionalesUltimoAcreedor;
};

// The mandate as it was before an amendment (AmdmntInfDtls).
struct tInformacionMandato {
    std::string IdentificacionMandatoOriginal;
    std::string NombreAcreedorOriginal;
    std::string IdentificadorAcreedorOriginal;
    std::string PropietarioIdentificadorAcreedorOriginal;
    std::string CuentaDeudorOriginal;
    std::string EntidadDeudorOriginal;
    std::string FirmaElectronica;
};

// One direct-debit transaction (DrctDbtTxInf).
struct tDeudores {
    std::string identifInstrucion;
    std::string identifExtremoAExtremo;
    std::string CodigoTipopago;
    std::string CodigoLocalTipoPago;
    std::string TipoSecuencia;
    std::string CategoriaProposito;
    std::string PropietarioProposito;
    std::string gastos;
    std::string importe;
    std::string ref_mandato;
    std::string bic;
    std::string identifDeudor;
    std::string nombreDeudor;
    std::string fecha_firma;
    std::string isoPais;
    std::string direccion;
    std::string direccion2;
    std::string cuenta;
    std::string divisa;
    std::string conceptoNoEstructurado;
    std::string CodigoConcepto;
    std::string ReferenciaConcepto;
    std::string EmisorConcepto;
    std::string identifPrivAcreedor;
    std::string identifPrivPropAcreedor;
    std::string proposito;
    std::string propositoPrtry;
    std::string movil;
    std::string email;
    std::string infConceptoAmpliado;
    tInformacionMandato InformacionMandatoOriginal;
    tInformacionOrdyBenef opcionalesUltimoAcreedor;
    tInformacionOrdyBenef opcionalesDeudor;
    tInformacionOrdyBenef OpcionalesUltimoDeudor;
};

inline constexpr std::size_t kNumeroPaises = 246;

// ISO 3166-1 alpha-2 codes as they stood in 2008-2010, in the order of the
// English short names. The Aland Islands carry "FI": SEPA treats them as Finland.
extern const std::array<std::string_view, kNumeroPaises> gPaises;
// "1" for a country of the SEPA area as it stands today (the scope of the
// settings folder's "paises.csv"), "0" otherwise; parallel to gPaises.
extern const std::array<std::string_view, kNumeroPaises> gPaisesSepa;

// True when gPaises holds iso (case-sensitive).
bool EsPaisDeLaTabla(std::string_view iso);

// True when the first entry of gPaises equal to iso (case-sensitive) is SEPA.
bool EsSepa(std::string_view iso);
