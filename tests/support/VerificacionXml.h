// Running an XML verifier on a test file in a temporary folder, keeping what
// it left (the result, the findings, the summary and the totals), and the
// small document edits the tests of both XML verifiers make.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/checks/Importes.h"
#include "engine/reports/ListadoAvisos.h"
#include "engine/reports/Verificador.h"
#include "engine/xml/TiposComunes.h"
#include "engine/xml/VistaXml.h"
#include "tests/support/Ficheros.h"

struct tVerificacionXml {
    bool resultado = false;
    std::vector<tFilaAviso> avisos;
    // The file as verified, to find the lines findings point at.
    std::string texto;
    std::string resumen;
    int64_t documentos = 0;
    int64_t centimos = 0;

    // The codes of the findings, in order.
    std::vector<std::string> Codigos() const;
    // The findings with that code.
    std::vector<tFilaAviso> Con(std::string_view codigo) const;
};

class ConVerificadorXml : public ConCarpetaTemporal {
protected:
    explicit ConVerificadorXml(tVerificador verificador) : verificador_(verificador) {}

    // Verifies the remittance (a builder with Escribe(ruta)) as "remesa.xml" in the folder.
    template <class tRemesa>
    tVerificacionXml Verifica(const tRemesa& remesa, bool omitirErroresDeTotales = false)
    {
        const std::string fichero = Ruta("remesa.xml");
        remesa.Escribe(fichero);
        return VerificaFichero(fichero, omitirErroresDeTotales);
    }
    // Verifies a file given as text.
    tVerificacionXml VerificaTexto(const std::string& texto, bool omitirErroresDeTotales = false);

    // Grades a code in the settings folder of the following verifications
    // ("E", "A", or anything else to silence it); the first call makes a
    // private copy of the build's settings folder.
    void CambiaSeveridad(int codigo, std::string_view severidad);

    std::string dirpub_ = kCarpetaPub;

private:
    tVerificacionXml VerificaFichero(const std::string& fichero, bool omitirErroresDeTotales);

    tVerificador verificador_;
};

// A row as the findings file shows it, to print in a failed expectation.
std::string ComoTexto(const std::vector<tFilaAviso>& avisos);

// Writes the document as the filter leaves it: the declaration, then one
// element per line, CR LF. Returns the text written.
std::string EscribePorLineas(const VistaXml::TXMLNodo& documento, const std::string& ruta);

// Cents as the messages write an amount: "1234.50".
std::string ImporteComoTexto(int64_t centimos);

// Sets every block's NbOfTxs and CtrlSum, and the group header's, to what the
// transactions hold: transaccionesDe(block) gives a block's transactions,
// importeDe(transaction) the text of its amount.
template <class tRaiz, class tTransacciones, class tImporte>
void RecalculaTotalesXml(const tRaiz& raiz, tTransacciones transaccionesDe, tImporte importeDe)
{
    int64_t documentos = 0;
    int64_t centimos = 0;
    const auto pagos = raiz.Get_PmtInf();
    for (int k = 0; k < pagos.Count(); ++k) {
        const auto transacciones = transaccionesDe(pagos.Get_Item(k));
        int64_t centimosBloque = 0;
        for (int j = 0; j < transacciones.Count(); ++j)
            centimosBloque += devuelveImporteNumerico(importeDe(transacciones.Get_Item(j)));
        pagos.Get_Item(k).Set_NbOfTxs(std::to_string(transacciones.Count()));
        pagos.Get_Item(k).Set_CtrlSum(ImporteComoTexto(centimosBloque));
        documentos += transacciones.Count();
        centimos += centimosBloque;
    }
    raiz.Get_GrpHdr().Set_NbOfTxs(std::to_string(documentos));
    raiz.Get_GrpHdr().Set_CtrlSum(ImporteComoTexto(centimos));
}

// Removes the element from the document (a view of it: reading an absent one
// creates it first, so removing never fails).
void Quita(const VistaXml::TXMLNodo& elemento);
// Removes the first child of that name (a simple value: Quita(remesa.Bloque(0), "CtrlSum")).
void Quita(const VistaXml::TXMLNodo& padre, std::string_view hijo);

// "YYYY-MM-DD" of today plus that many days.
std::string FechaDentroDe(int dias);

// Number, as text, of the n-th line (from 1) of the text that is, without its
// surrounding blanks, exactly `linea`; "" when there is none.
std::string NumeroLinea(std::string_view texto, std::string_view linea, int ocurrencia = 1);

// A postal address rebuilt for the structured-address cases: each element
// given, the rest left out ("" and 0 leave an element out).
struct tDireccionDePrueba {
    const char* calle = "";
    const char* postal = "";
    const char* poblacion = "";
    const char* pais = "";
    int lineas = 0;
};
void CambiaDireccion(const TiposComunes::IXMLPostalAddress6& direccion, const tDireccionDePrueba& nueva);
// Free lines without town or country, as the address rules before the structured ones judge.
void SoloLineasSinPais(const TiposComunes::IXMLPostalAddress6& direccion);
