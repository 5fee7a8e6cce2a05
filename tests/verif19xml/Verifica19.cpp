/*
 * Fixture helpers that run the pain.008 verifier on a file and collect what it left. Verifica and
 * VerificaTexto both write to the same remesa.xml and go through VerificaFichero. That step resets
 * the context and deletes earlier output, so each result reflects one run only. Con and Codigos
 * filter the collected rows by their code column. CambiaSeveridad edits a per-test copy of the
 * catalogue before the next verification reads it.
 */
#include "tests/verif19xml/Verifica19.h"

#include <filesystem>
#include <regex>

#include "engine/verif19xml/Verificacion19Xml.h"
#include "shared/Llamada.h"

std::vector<std::string> tVerificacion19::Codigos() const
{
    std::vector<std::string> codigos;
    // Column 1 of a findings row is the code; order follows the verifier's output.
    for (const auto& aviso : avisos) codigos.push_back(aviso[1]);
    return codigos;
}

std::vector<tFilaAviso> tVerificacion19::Con(std::string_view codigo) const
{
    std::vector<tFilaAviso> filas;
    for (const auto& aviso : avisos)
        if (aviso[1] == codigo) filas.push_back(aviso);
    return filas;
}

tVerificacion19 ConVerificador19::Verifica(const tRemesa19& remesa, bool omitirErroresDeTotales)
{
    const std::string fichero = Ruta("remesa.xml");
    remesa.Escribe(fichero);
    return VerificaFichero(fichero, omitirErroresDeTotales);
}

tVerificacion19 ConVerificador19::VerificaTexto(const std::string& texto, bool omitirErroresDeTotales)
{
    const std::string fichero = Ruta("remesa.xml");
    EscribeFichero(fichero, texto);
    return VerificaFichero(fichero, omitirErroresDeTotales);
}

tVerificacion19 ConVerificador19::VerificaFichero(const std::string& fichero, bool omitirErroresDeTotales)
{
    // What the entry point does before each verification.
    ReiniciaContexto();
    // Deleting the summary and findings files left by the previous run makes later exists checks,
    // and the resumen read, depend on this run alone.
    std::filesystem::remove(fichero + "(Dat).txt");
    std::filesystem::remove(fichero + ".txt");
    tVerificacion19 verificacion;
    verificacion.texto = LeeFichero(fichero);
    tListaAvisos ListaDeAvisos;
    const tRespuestaVerificacion resultado = Verifica19SepaXML({.Fichero = fichero,
                                                                .rutaPub = dirpub_,
                                                                .ListaDeAvisos = ListaDeAvisos,
                                                                .omitirErroresDeTotales = omitirErroresDeTotales});
    verificacion.resultado = resultado.correcta;
    verificacion.documentos = resultado.documentos;
    verificacion.centimos = resultado.importe;
    verificacion.avisos = ListaDeAvisos.Filas();
    // If the verifier wrote no summary file, resumen stays empty.
    if (std::filesystem::exists(fichero + "(Dat).txt")) verificacion.resumen = LeeFichero(fichero + "(Dat).txt");
    return verificacion;
}

void ConVerificador19::CambiaSeveridad(int codigo, std::string_view severidad)
{
    // The first change copies the shared publication folder into the test's own folder, so the
    // shared catalogue is never edited. Later calls find dirpub_ already moved and reuse the copy.
    if (dirpub_ == kCarpetaPub) {
        dirpub_ = Carpeta() + "PUB/";
        std::filesystem::copy(kCarpetaPub, dirpub_, std::filesystem::copy_options::recursive);
    }
    const std::string catalogo = dirpub_ + "EncuestaZentoria.ini";
    // Matches the catalogue line that starts with the code and keeps everything up to its first
    // ';', while the rest of the line is replaced. "1210=abc;def" becomes "1210=abc;A" for
    // severity "A".
    const std::regex entrada("(^|\n)(" + std::to_string(codigo) + "=[^;\r\n]*;)[^\r\n]*");
    EscribeFichero(catalogo, std::regex_replace(LeeFichero(catalogo), entrada, "$1$2" + std::string(severidad)));
}

std::string ComoTexto(const std::vector<tFilaAviso>& avisos)
{
    std::string texto;
    // Rows are formatted as the findings file writes them, but joined with LF for assertion
    // messages.
    for (const auto& aviso : avisos) texto += DevuelveLineaFicheroAvisos(aviso) + "\n";
    return texto;
}
