/*
 * Reads the parts both messages share from XML views into the verifiers' records, and notes
 * through tLugaresXml the line each value came from. Before a value is read, its field is usually
 * noted at an enclosing element, so a missing element still points at a line. LeeParte picks the
 * organisation or private-person reader, and both end in LeeUltimaOtra. The other entry points
 * each read one element.
 */
#include "engine/xmlcomun/LecturaPartes.h"

#include "engine/checks/Cadenas.h"

using namespace TiposComunes;

namespace {

// Where a party record keeps the other identification (Othr) of one kind:
// organisation or private person.
struct tDestinoOtra {
    // References into one party record, filled by a single LeeUltimaOtra call; the organisation
    // and private-person readers each pass their own fields.
    int32_t& items;
    std::string& id;
    std::string& codigo;
    std::string& propietario;
    std::string& emisor;
    bool& conEsquema;
};

// A party with several other identifications is identified by the last one;
// their count is noted at the first.
template <class tOtras>
void LeeUltimaOtra(const tOtras& otras, const tDestinoOtra& destino, tLugaresXml& lugares)
{
    destino.items = otras.Count();
    // Without an Othr, what it lacks points at the identification itself.
    for (const tCampoXml campo : {tCampoXml(destino.items), tCampoXml(destino.id), tCampoXml(destino.codigo),
                                  tCampoXml(destino.propietario), tCampoXml(destino.conEsquema)})
        lugares.Anota(campo, otras.LineaItem(0));
    if (destino.items == 0) return;
    // With three Othr, items is 3 and item 2, the last, is read; with none, the fields keep the
    // values LeeParte emptied them to.
    const auto otra = otras.Get_Item(destino.items - 1);
    lugares.Lee(destino.id, otra.Lee_Id());
    // Code and proprietor are read only when SchmeNm has child elements; conEsquema is then noted
    // again at SchmeNm's own line.
    destino.conEsquema = otra.ExisteConHijos("SchmeNm");
    if (destino.conEsquema) {
        const auto esquema = otra.Get_SchmeNm();
        lugares.Anota(destino.conEsquema, esquema.Linea());
        lugares.Lee(destino.codigo, esquema.Lee_Cd());
        lugares.Lee(destino.propietario, esquema.Lee_Prtry());
    }
    lugares.Lee(destino.emisor, otra.Lee_Issr());
}

void LeeOrganizacion(const IXMLOrganisationIdentification4& organizacion, tInformacionOrdyBenef& parte,
                     tLugaresXml& lugares)
{
    parte.esPersonaJuridica = true;
    lugares.Anota(parte.esPersonaJuridica, organizacion.Linea());
    lugares.Lee(parte.bic, organizacion.Lee_BICOrBEI());
    // existeBic comes from the text, so a BIC element holding only blanks counts as absent; it is
    // noted at the BIC element's line.
    parte.existeBic = !EsBlanco(parte.bic);
    lugares.Anota(parte.existeBic, organizacion.Linea_BICOrBEI());
    LeeUltimaOtra(organizacion.Get_Othr(),
                  {parte.itemsPersonaJuridica, parte.identificacionPersonaJuridica, parte.codigoPersonaJuridica,
                   parte.propietarioPersonaJuridica, parte.emisorPersonaJuridica, parte.existeNombreEsquema},
                  lugares);
}

void LeePersona(const IXMLPersonIdentification5& persona, tInformacionOrdyBenef& parte, tLugaresXml& lugares)
{
    parte.esPersonaFisica = true;
    lugares.Anota(parte.esPersonaFisica, persona.Linea());
    // Birth details are read only when DtAndPlcOfBirth has child elements; otherwise they stay as
    // LeeParte emptied them.
    parte.existeFechaNacimiento = persona.ExisteConHijos("DtAndPlcOfBirth");
    if (parte.existeFechaNacimiento) {
        const auto nacimiento = persona.Get_DtAndPlcOfBirth();
        lugares.Anota(parte.existeFechaNacimiento, nacimiento.Linea());
        lugares.Lee(parte.fechaNacimiento, nacimiento.Lee_BirthDt());
        lugares.Lee(parte.provinciaNacimiento, nacimiento.Lee_PrvcOfBirth());
        lugares.Lee(parte.ciudadNacimiento, nacimiento.Lee_CityOfBirth());
        lugares.Lee(parte.paisNacimiento, nacimiento.Lee_CtryOfBirth());
    }
    LeeUltimaOtra(persona.Get_Othr(),
                  {parte.itemsPersonaFisica, parte.identificacionPersonaFisica, parte.CodigoPersonaFisica,
                   parte.propietarioPersonaFisica, parte.emisorPersonaFisica, parte.existeNombreEsquema},
                  lugares);
}

} // namespace

void LeeParte(const IXMLPartyIdentification32& elemento, tOpcionesParte opciones, tInformacionOrdyBenef& parte,
              tLugaresXml& lugares)
{
    // Emptied first, so nothing from a previously read party survives; the name's line is noted
    // even when conNombre leaves the name empty.
    parte = {};
    if (opciones.conNombre) parte.nombre = elemento.Get_Nm();
    lugares.Anota(parte.nombre, elemento.Linea_Nm());
    // A party identified neither way is pointed at as a whole.
    lugares.Anota(parte.esPersonaFisica, elemento.Linea());
    lugares.Anota(parte.esPersonaJuridica, elemento.Linea());
    // Without Id, both kind flags stay false and stay noted at the party element.
    if (!elemento.Existe("Id")) return;
    const auto id = elemento.Get_Id();
    // OrgId is tried first, so an Id with both children is read as an organisation only.
    if (id.ExisteConHijos("OrgId")) {
        LeeOrganizacion(id.Get_OrgId(), parte, lugares);
        // Example: with bicSinOtras set and an OrgId that has no Othr, existeBic becomes true even
        // when the BIC is blank.
        if (opciones.bicSinOtras && parte.itemsPersonaJuridica == 0) parte.existeBic = true;
    } else if (id.ExisteConHijos("PrvtId")) {
        LeePersona(id.Get_PrvtId(), parte, lugares);
    }
}

void LeeEntidad(const IXMLBranchAndFinancialInstitutionIdentification4& agente, std::string& bic, bool& existeBic,
                std::string& otra, bool& existeOtra, tLugaresXml& lugares)
{
    const auto entidad = agente.Get_FinInstnId();
    const std::string leido = entidad.Get_BIC();
    existeBic = !EsBlanco(leido);
    // A blank BIC leaves the caller's bic unchanged rather than writing blanks into it.
    if (existeBic) bic = leido;
    lugares.Anota(bic, entidad.Linea_BIC());
    // Whether there is a BIC is a fact of the institution's identification.
    lugares.Anota(existeBic, entidad.Linea());
    existeOtra = entidad.ExisteConHijos("Othr");
    if (existeOtra) {
        const auto otraEntidad = entidad.Get_Othr();
        lugares.Anota(existeOtra, otraEntidad.Linea());
        lugares.Lee(otra, otraEntidad.Lee_Id());
    }
}

void LeeDireccion(const IXMLPostalAddress6& direccion, const tDireccionLeida& leida, tLugaresXml& lugares)
{
    lugares.Lee(leida.pais, direccion.Lee_Ctry());
    const auto lineas = direccion.Get_AdrLine();
    lugares.Lee(leida.primeraLinea, {lineas.Get_Item(0), lineas.LineaItem(0)});
    lugares.Lee(leida.segundaLinea, {lineas.Get_Item(1), lineas.LineaItem(1)});
    // Example: four AdrLine give the first two texts, masDeDosLineas true and forma.lineas 4.
    leida.masDeDosLineas = lineas.Count() > 2;
    lugares.Anota(leida.masDeDosLineas, lineas.LineaItem(0));
    tDireccionPostal& forma = leida.postal.forma;
    forma.poblacion = !EsBlanco(direccion.Get_TwnNm());
    forma.pais = !EsBlanco(leida.pais);
    forma.lineas = lineas.Count();
    forma.otrosElementos = false;
    // An element that is present but empty does not count; any one of the six with content makes
    // otrosElementos true.
    for (const std::string_view nombre : {"Dept", "SubDept", "StrtNm", "BldgNb", "PstCd", "CtrySubDvsn"})
        forma.otrosElementos =
            forma.otrosElementos || direccion.Presencia(nombre) == VistaXml::tPresencia::ConContenido;
    // existe is set true on every call, whatever the address holds, and is noted at the address
    // element.
    leida.postal.existe = true;
    lugares.Anota(leida.postal.existe, direccion.Linea());
}

void LeeProposito(const IXMLPurpose2Choice& proposito, std::string& codigo, std::string& propietario,
                  tLugaresXml& lugares)
{
    lugares.Lee(codigo, proposito.Lee_Cd());
    lugares.Lee(propietario, proposito.Lee_Prtry());
}

void LeeRegistroBalanza(const VistaXml::TXMLListaNodos<IXMLRegulatoryReporting3>& informes, bool& existe,
                        tLugaresXml& lugares)
{
    // Only the first report is inspected; existe is true when it has child elements.
    existe = informes.Get_Item(0).TieneHijos();
    lugares.Anota(existe, informes.LineaItem(0));
}

void LeeConcepto(const IXMLRemittanceInformation5& concepto, const tConceptoLeido& leido, tLugaresXml& lugares)
{
    // A structured item without a reference points at the remittance information.
    for (const tCampoXml campo : {tCampoXml(leido.referencia), tCampoXml(leido.codigo), tCampoXml(leido.emisor)})
        lugares.Anota(campo, concepto.Linea());
    const auto lineas = concepto.Get_Ustrd();
    leido.lineas = lineas.Count();
    // todas is appended to without a separator and is not cleared here; example: Ustrd "AB" and
    // "CD" give lineas 2, todas "ABCD" when it started empty, and ultima "CD".
    for (int i = 0; i < leido.lineas; ++i) {
        leido.ultima = lineas.Get_Item(i);
        leido.todas += leido.ultima;
    }
    for (const tCampoXml campo : {tCampoXml(leido.lineas), tCampoXml(leido.todas), tCampoXml(leido.ultima)})
        lugares.Anota(campo, lineas.LineaItem(0));
    const auto estructurados = concepto.Get_Strd();
    const int numeroEstructurados = estructurados.Count();
    leido.estructurado = numeroEstructurados > 0;
    lugares.Anota(leido.estructurado, estructurados.LineaItem(0));
    if (!leido.estructurado) return;
    // Only the last Strd is read; the three reference fields are noted again at it.
    const auto ultimo = estructurados.Get_Item(numeroEstructurados - 1);
    for (const tCampoXml campo : {tCampoXml(leido.referencia), tCampoXml(leido.codigo), tCampoXml(leido.emisor)})
        lugares.Anota(campo, ultimo.Linea());
    // Without CdtrRefInf, the reference fields keep their values and their note at the Strd.
    if (!ultimo.Existe("CdtrRefInf")) return;
    const auto referencia = ultimo.Get_CdtrRefInf();
    lugares.Lee(leido.referencia, referencia.Lee_Ref());
    if (referencia.Existe("Tp")) {
        const auto tipo = referencia.Get_Tp();
        // Code and issuer are read only when Tp is there.
        lugares.Lee(leido.codigo, tipo.Get_CdOrPrtry().Lee_Cd());
        lugares.Lee(leido.emisor, tipo.Lee_Issr());
    }
}
