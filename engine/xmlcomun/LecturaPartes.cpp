#include "engine/xmlcomun/LecturaPartes.h"

#include "engine/checks/Cadenas.h"

using namespace TiposComunes;

namespace {

// Where a party record keeps the other identification (Othr) of one kind:
// organisation or private person.
struct tDestinoOtra {
    int32_t& items;
    std::string& id;
    std::string& codigo;
    std::string& propietario;
    std::string& emisor;
    bool& conEsquema;
};

// A party with several other identifications is identified by the last one.
template <class tOtras>
void LeeUltimaOtra(const tOtras& otras, const tDestinoOtra& destino)
{
    destino.items = otras.Count();
    if (destino.items == 0) return;
    const auto otra = otras.Get_Item(destino.items - 1);
    destino.id = otra.Get_Id();
    destino.conEsquema = otra.ExisteConHijos("SchmeNm");
    if (destino.conEsquema) {
        destino.codigo = otra.Get_SchmeNm().Get_Cd();
        destino.propietario = otra.Get_SchmeNm().Get_Prtry();
    }
    destino.emisor = otra.Get_Issr();
}

void LeeOrganizacion(const IXMLOrganisationIdentification4& organizacion, tInformacionOrdyBenef& parte)
{
    parte.esPersonaJuridica = true;
    parte.bic = organizacion.Get_BICOrBEI();
    parte.existeBic = !EsBlanco(parte.bic);
    LeeUltimaOtra(organizacion.Get_Othr(),
                  {parte.itemsPersonaJuridica, parte.identificacionPersonaJuridica, parte.codigoPersonaJuridica,
                   parte.propietarioPersonaJuridica, parte.emisorPersonaJuridica, parte.existeNombreEsquema});
}

void LeePersona(const IXMLPersonIdentification5& persona, tInformacionOrdyBenef& parte)
{
    parte.esPersonaFisica = true;
    parte.existeFechaNacimiento = persona.ExisteConHijos("DtAndPlcOfBirth");
    if (parte.existeFechaNacimiento) {
        const auto nacimiento = persona.Get_DtAndPlcOfBirth();
        parte.fechaNacimiento = nacimiento.Get_BirthDt();
        parte.provinciaNacimiento = nacimiento.Get_PrvcOfBirth();
        parte.ciudadNacimiento = nacimiento.Get_CityOfBirth();
        parte.paisNacimiento = nacimiento.Get_CtryOfBirth();
    }
    LeeUltimaOtra(persona.Get_Othr(),
                  {parte.itemsPersonaFisica, parte.identificacionPersonaFisica, parte.CodigoPersonaFisica,
                   parte.propietarioPersonaFisica, parte.emisorPersonaFisica, parte.existeNombreEsquema});
}

} // namespace

tInformacionOrdyBenef LeeParte(const IXMLPartyIdentification32& elemento, tOpcionesParte opciones)
{
    tInformacionOrdyBenef parte;
    if (opciones.conNombre) parte.nombre = elemento.Get_Nm();
    if (!elemento.Existe("Id")) return parte;
    const auto id = elemento.Get_Id();
    if (id.ExisteConHijos("OrgId")) {
        LeeOrganizacion(id.Get_OrgId(), parte);
        if (opciones.bicSinOtras && parte.itemsPersonaJuridica == 0) parte.existeBic = true;
    } else if (id.ExisteConHijos("PrvtId")) {
        LeePersona(id.Get_PrvtId(), parte);
    }
    return parte;
}

void LeeEntidad(const IXMLBranchAndFinancialInstitutionIdentification4& agente, std::string& bic, bool& existeBic,
                std::string& otra, bool& existeOtra)
{
    const auto entidad = agente.Get_FinInstnId();
    const std::string leido = entidad.Get_BIC();
    existeBic = !EsBlanco(leido);
    if (existeBic) bic = leido;
    existeOtra = entidad.ExisteConHijos("Othr");
    if (existeOtra) otra = entidad.Get_Othr().Get_Id();
}

tDireccionLeida LeeDireccion(const IXMLPostalAddress6& direccion)
{
    tDireccionLeida leida;
    leida.pais = direccion.Get_Ctry();
    const auto lineas = direccion.Get_AdrLine();
    leida.primeraLinea = lineas.Get_Item(0);
    leida.segundaLinea = lineas.Get_Item(1);
    leida.masDeDosLineas = lineas.Count() > 2;
    return leida;
}

tConceptoLeido LeeConcepto(const IXMLRemittanceInformation5& concepto)
{
    tConceptoLeido leido;
    const auto lineas = concepto.Get_Ustrd();
    leido.lineas = lineas.Count();
    for (int i = 0; i < leido.lineas; ++i) {
        leido.ultima = lineas.Get_Item(i);
        leido.todas += leido.ultima;
    }
    const auto estructurados = concepto.Get_Strd();
    const int numeroEstructurados = estructurados.Count();
    leido.estructurado = numeroEstructurados > 0;
    if (!leido.estructurado) return leido;
    const auto ultimo = estructurados.Get_Item(numeroEstructurados - 1);
    if (!ultimo.Existe("CdtrRefInf")) return leido;
    const auto referencia = ultimo.Get_CdtrRefInf();
    leido.referencia = referencia.Get_Ref();
    if (referencia.Existe("Tp")) {
        leido.codigo = referencia.Get_Tp().Get_CdOrPrtry().Get_Cd();
        leido.emisor = referencia.Get_Tp().Get_Issr();
    }
    return leido;
}
