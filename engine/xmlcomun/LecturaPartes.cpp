#include "engine/xmlcomun/LecturaPartes.h"

#include <utility>

#include "engine/checks/Cadenas.h"

using namespace TiposComunes;

namespace {

// A party with several other identifications is identified by the last one.
struct tOtraLeida {
    int32_t items = 0;
    std::string id, codigo, propietario, emisor;
    bool conEsquema = false;
};

template <class tOtras>
tOtraLeida LeeUltimaOtra(const tOtras& otras)
{
    tOtraLeida leida;
    leida.items = otras.Count();
    if (leida.items == 0) return leida;
    const auto otra = otras.Get_Item(leida.items - 1);
    leida.id = otra.Get_Id();
    leida.conEsquema = otra.ExisteConHijos("SchmeNm");
    if (leida.conEsquema) {
        leida.codigo = otra.Get_SchmeNm().Get_Cd();
        leida.propietario = otra.Get_SchmeNm().Get_Prtry();
    }
    leida.emisor = otra.Get_Issr();
    return leida;
}

void LeeOrganizacion(const IXMLOrganisationIdentification4& organizacion, tInformacionOrdyBenef& parte)
{
    parte.esPersonaJuridica = true;
    parte.bic = organizacion.Get_BICOrBEI();
    parte.existeBic = !EsBlanco(parte.bic);
    tOtraLeida otra = LeeUltimaOtra(organizacion.Get_Othr());
    parte.itemsPersonaJuridica = otra.items;
    parte.identificacionPersonaJuridica = std::move(otra.id);
    parte.existeNombreEsquema = otra.conEsquema;
    parte.codigoPersonaJuridica = std::move(otra.codigo);
    parte.propietarioPersonaJuridica = std::move(otra.propietario);
    parte.emisorPersonaJuridica = std::move(otra.emisor);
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
    tOtraLeida otra = LeeUltimaOtra(persona.Get_Othr());
    parte.itemsPersonaFisica = otra.items;
    parte.identificacionPersonaFisica = std::move(otra.id);
    parte.existeNombreEsquema = otra.conEsquema;
    parte.CodigoPersonaFisica = std::move(otra.codigo);
    parte.propietarioPersonaFisica = std::move(otra.propietario);
    parte.emisorPersonaFisica = std::move(otra.emisor);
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
