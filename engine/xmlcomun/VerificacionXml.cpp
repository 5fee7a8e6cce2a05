#include "engine/xmlcomun/VerificacionXml.h"

#include "engine/checks/Cadenas.h"
#include "engine/xml/XmlValidatorUnit.h"
#include "engine/xmlcomun/HallazgosXsd.h"
#include "shared/NombresInformes.h"

bool VerificaEstructuraXml(const std::string& afichero, std::string_view esquema,
                           std::vector<std::string>& alistaErrores, bool& ErrorEstructura,
                           std::vector<tErrorXsd>& ErroresXsd, const std::string& dirpub)
{
    ErrorEstructura = false;
    try {
        TXmlValidator validador;
        tListaCadenas lineas;
        const bool valido = validador.ValidateXml(afichero, dirpub + std::string(esquema), lineas);
        ErroresXsd = validador.Errores();
        const std::string resultado = validador.GetValidationResult();
        if (!valido && RecortaBlancos(resultado).empty()) ErrorEstructura = true;
        else alistaErrores.push_back(resultado);
        return valido;
    } catch (const std::exception&) {
        return false;
    }
}

tRespuestaVerificacion VerificaMensajeXml(const tPeticionVerificacion& peticion, const tMensajeXml& mensaje)
{
    // The list is shared by the calls of one entry-point call (the parts of a
    // split file): a file that is not a document must not write another's findings.
    peticion.ListaDeAvisos.Vacia();
    const tNombresDerivados nombres = DevuelveNombresDerivados(peticion.Fichero);
    std::vector<std::string> listaErrores;
    std::vector<tErrorXsd> ErroresXsd;
    bool DesEstructurado = false;
    bool resultadoValidacion = true;
    tRespuestaVerificacion resultado;
    tDeclaracionXml declaracion;
    declaracion.correcta = CompruebaDeclaracionXml(peticion.Fichero, declaracion.legible);
    // A bad declaration is reported by the walk; such a file is not validated.
    const bool resultadoXSD = declaracion.correcta
                                  ? VerificaEstructuraXml(peticion.Fichero, mensaje.esquema, listaErrores,
                                                          DesEstructurado, ErroresXsd, peticion.rutaPub)
                                  : mensaje.declaracionAjenaValida;
    // Every file that is a document gets its value checks, valid or not.
    if (resultadoXSD || !DesEstructurado)
        resultadoValidacion = mensaje.recorrido(peticion, nombres.FicheroDat, declaracion, resultado) == 0;
    else resultado.esDocumento = false;
    escribeResumenVerificacion(ErroresXsd, peticion.ListaDeAvisos);
    EscribeErroresXsd(peticion.ListaDeAvisos, nombres.FicheroLog);
    resultado.correcta = resultadoXSD && resultadoValidacion;
    return resultado;
}
