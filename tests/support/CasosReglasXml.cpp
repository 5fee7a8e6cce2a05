/*
 * Finds the file line that a rule case expects its first finding to point at, and checks a
 * verification against the case. Lines splits the text into trimmed lines, LineaEsperada walks
 * them from zone to container to line prefix, and CompruebaResultadoDelCaso compares codes, line
 * and marker.
 */
#include "tests/support/CasosReglasXml.h"

#include "engine/checks/Cadenas.h"

namespace {

std::vector<std::string_view> Lineas(std::string_view texto)
{
    std::vector<std::string_view> lineas;
    // The bound is <= so that a trailing newline still yields a final empty line, which keeps
    // vector index i equal to file line i+1.
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string_view::npos) fin = texto.size();
        lineas.push_back(RecortaBlancos(texto.substr(inicio, fin - inicio)));
        inicio = fin + 1;
    }
    return lineas;
}

} // namespace

tLineaEsperada EnBloque(int k, const char* contenedor, const char* linea)
{
    // Blocks count from 0 but occurrences from 1, so block 0 is the first "<PmtInf>".
    return {"<PmtInf>", k + 1, contenedor, linea};
}

tLineaEsperada EnCabecera(const char* linea)
{
    return {"<GrpHdr>", 1, nullptr, linea};
}

std::string LineaEsperada(std::string_view texto, const tLineaEsperada& donde)
{
    const std::vector<std::string_view> lineas = Lineas(texto);
    std::size_t i = 0;
    // If the zone never reaches the wanted occurrence, i ends at the size and the result is "".
    for (int vistas = 0; i < lineas.size(); ++i)
        if (lineas[i] == donde.zona && ++vistas == donde.ocurrencia) break;
    if (donde.contenedor != nullptr)
        while (i < lineas.size() && lineas[i] != donde.contenedor) ++i;
    while (i < lineas.size() && !lineas[i].starts_with(donde.linea)) ++i;
    // Line numbers count from 1: a match at index 4 gives "5".
    return i < lineas.size() ? std::to_string(i + 1) : "";
}

void CompruebaResultadoDelCaso(const tVerificacionXml& v, const std::vector<std::string>& codigos,
                               const tLineaEsperada& donde, const char* marca)
{
    EXPECT_EQ(v.Codigos(), codigos) << ComoTexto(v.avisos);
    // With no codes expected or no findings, only the code list is checked.
    if (codigos.empty() || v.avisos.empty()) return;
    const tFilaAviso& primero = v.avisos.front();
    const std::string linea = LineaEsperada(v.texto, donde);
    // ASSERT stops here, so a case naming a missing line is not compared against "".
    ASSERT_NE(linea, "") << "El caso señala una línea que el fichero no tiene";
    EXPECT_EQ(primero[2], linea) << ComoTexto(v.avisos);
    EXPECT_EQ(primero[4], marca);
}
