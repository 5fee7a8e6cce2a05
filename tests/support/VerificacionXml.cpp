/*
 * Drives an XML verifier on a file in the fixture's folder, gathers what it left, and supplies
 * small helpers the tests use to edit and inspect documents. VerificaTexto and the Verifica
 * template both write "remesa.xml" and pass it to VerificaFichero. VerificaFichero clears earlier
 * output files, calls the stored verifier with the settings folder in dirpub_, and copies the
 * result, counts, findings and summary into a tVerificacionXml. CambiaSeveridad first swaps
 * dirpub_ for a private copy and edits that copy, so it must be called before the verifications it
 * should affect. The remaining helpers edit libxml nodes directly, or format amounts, dates and
 * line numbers.
 */
#include "tests/support/VerificacionXml.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <regex>

#include <libxml/tree.h>

#include "engine/checks/Cadenas.h"
#include "shared/Llamada.h"

std::vector<std::string> tVerificacionXml::Codigos() const
{
    std::vector<std::string> codigos;
    // Index 1 of a finding row holds its code, the same column Con filters on.
    for (const auto& aviso : avisos) codigos.push_back(aviso[1]);
    return codigos;
}

std::vector<tFilaAviso> tVerificacionXml::Con(std::string_view codigo) const
{
    std::vector<tFilaAviso> filas;
    for (const auto& aviso : avisos)
        if (aviso[1] == codigo) filas.push_back(aviso);
    return filas;
}

tVerificacionXml ConVerificadorXml::VerificaTexto(const std::string& texto, bool omitirErroresDeTotales)
{
    const std::string fichero = Ruta("remesa.xml");
    EscribeFichero(fichero, texto);
    return VerificaFichero(fichero, omitirErroresDeTotales);
}

tVerificacionXml ConVerificadorXml::VerificaFichero(const std::string& fichero, bool omitirErroresDeTotales)
{
    // What the entry point does before each verification.
    ReiniciaContexto();
    // Removing both output files first means a summary read below can only come from this run.
    std::filesystem::remove(fichero + "(Dat).txt");
    std::filesystem::remove(fichero + ".txt");
    tVerificacionXml verificacion;
    verificacion.texto = LeeFichero(fichero);
    tListaAvisos ListaDeAvisos;
    const tRespuestaVerificacion resultado = verificador_({.Fichero = fichero,
                                                           .rutaPub = dirpub_,
                                                           .ListaDeAvisos = ListaDeAvisos,
                                                           .omitirErroresDeTotales = omitirErroresDeTotales});
    verificacion.resultado = resultado.correcta;
    verificacion.documentos = resultado.documentos;
    verificacion.centimos = resultado.importe;
    verificacion.avisos = ListaDeAvisos.Filas();
    if (std::filesystem::exists(fichero + "(Dat).txt")) verificacion.resumen = LeeFichero(fichero + "(Dat).txt");
    return verificacion;
}

void ConVerificadorXml::CambiaSeveridad(int codigo, std::string_view severidad)
{
    // Only the first call copies; afterwards dirpub_ already points into the temporary folder, so
    // later calls keep editing the same copy.
    if (dirpub_ == kCarpetaPub) {
        dirpub_ = Carpeta() + "PUB/";
        std::filesystem::copy(kCarpetaPub, dirpub_, std::filesystem::copy_options::recursive);
    }
    const std::string catalogo = dirpub_ + "EncuestaZentoria.ini";
    // Keeps the code and the text up to the first semicolon, and replaces the rest of that line
    // with the severity: for 123, "123=Falta;E;x" becomes "123=Falta;A". The (^|\n) anchor keeps
    // code 12 from matching a line for 112.
    const std::regex entrada("(^|\n)(" + std::to_string(codigo) + "=[^;\r\n]*;)[^\r\n]*");
    EscribeFichero(catalogo, std::regex_replace(LeeFichero(catalogo), entrada, "$1$2" + std::string(severidad)));
}

std::string ComoTexto(const std::vector<tFilaAviso>& avisos)
{
    std::string texto;
    for (const auto& aviso : avisos) texto += DevuelveLineaFicheroAvisos(aviso) + "\n";
    return texto;
}

std::string ImporteComoTexto(int64_t centimos)
{
    char texto[32];
    // Splits into whole units and two-digit cents: 123450 gives "1234.50" and 7 gives "0.07".
    std::snprintf(texto, sizeof texto, "%lld.%02lld", static_cast<long long>(centimos / 100),
                  static_cast<long long>(centimos % 100));
    return texto;
}

std::string EscribePorLineas(const VistaXml::TXMLNodo& documento, const std::string& ruta)
{
    EXPECT_TRUE(VistaXml::GuardaDocumento(documento, ruta));
    // As the filter's normalisation: a line break between every ">" and the "<" after it.
    std::string texto = LeeFichero(ruta);
    // After inserting CR LF at i + 1, the '<' sits at i + 3, so searching from there gives each
    // "><" pair exactly one break: "<a><b>" becomes "<a>\r\n<b>".
    for (std::size_t i = texto.find("><"); i != std::string::npos; i = texto.find("><", i + 3))
        texto.insert(i + 1, "\r\n");
    EscribeFichero(ruta, texto);
    return texto;
}

void Quita(const VistaXml::TXMLNodo& elemento)
{
    // A null view yields no libxml node and nothing is freed; unlinking before freeing detaches
    // the node from its parent and siblings so the tree stays consistent.
    if (xmlNode* nodo = elemento.NodoLibxml()) {
        xmlUnlinkNode(nodo);
        xmlFreeNode(nodo);
    }
}

void Quita(const VistaXml::TXMLNodo& padre, std::string_view hijo)
{
    // A null parent gives nothing to scan and ends in the failure report. Only element nodes with
    // exactly that name match, and only the first one is removed.
    for (xmlNode* nodo = padre.EsNulo() ? nullptr : padre.NodoLibxml()->children; nodo != nullptr; nodo = nodo->next) {
        if (nodo->type == XML_ELEMENT_NODE && reinterpret_cast<const char*>(nodo->name) == hijo) {
            xmlUnlinkNode(nodo);
            xmlFreeNode(nodo);
            return;
        }
    }
    ADD_FAILURE() << "No hay " << hijo << " que quitar";
}

std::string FechaDentroDe(int dias)
{
    using namespace std::chrono;
    // The engine's "today" is the machine's local date.
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    const year_month_day hoy{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                             day(static_cast<unsigned>(local.tm_mday))};
    // Adding through sys_days rolls over months and years: 31 January plus 1 day gives 1 February,
    // and -1 from 1 March gives the last day of February.
    const year_month_day fecha{sys_days(hoy) + days(dias)};
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02u-%02u", static_cast<int>(fecha.year()),
                  static_cast<unsigned>(fecha.month()), static_cast<unsigned>(fecha.day()));
    return texto;
}

std::string NumeroLinea(std::string_view texto, std::string_view linea, int ocurrencia)
{
    int numero = 0;
    // The <= lets a text ending in '\n' yield a final empty line, and an empty text one empty line
    // numbered 1.
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string_view::npos) fin = texto.size();
        ++numero;
        // ocurrencia is decremented only on a match, so with 2 the number of the second matching
        // line is returned.
        if (RecortaBlancos(texto.substr(inicio, fin - inicio)) == linea && --ocurrencia == 0)
            return std::to_string(numero);
        inicio = fin + 1;
    }
    return "";
}

void CambiaDireccion(const TiposComunes::IXMLPostalAddress6& direccion, const tDireccionDePrueba& nueva)
{
    xmlNode* nodo = direccion.NodoLibxml();
    // Every child is removed first, text nodes included, so only the elements given below remain.
    while (xmlNode* hijo = nodo->children) {
        xmlUnlinkNode(hijo);
        xmlFreeNode(hijo);
    }
    if (*nueva.calle != '\0') direccion.Set_StrtNm(nueva.calle);
    if (*nueva.postal != '\0') direccion.Set_PstCd(nueva.postal);
    if (*nueva.poblacion != '\0') direccion.Set_TwnNm(nueva.poblacion);
    if (*nueva.pais != '\0') direccion.Set_Ctry(nueva.pais);
    // lineas = 2 adds "LINEA 1" and "LINEA 2"; 0 adds none.
    for (int i = 1; i <= nueva.lineas; ++i) direccion.Get_AdrLine().Add("LINEA " + std::to_string(i));
}

void SoloLineasSinPais(const TiposComunes::IXMLPostalAddress6& direccion)
{
    // Each Quita records a test failure if that element is absent.
    Quita(direccion, "TwnNm");
    Quita(direccion, "Ctry");
}
