#include "tests/verif19xml/CasosReglas19.h"

#include "engine/checks/Cadenas.h"

namespace {

std::vector<std::string_view> Lineas(std::string_view texto)
{
    std::vector<std::string_view> lineas;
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
    return {"<PmtInf>", k + 1, contenedor, linea};
}

tLineaEsperada EnAdeudo(int k, int j, const char* contenedor, const char* linea)
{
    int anteriores = 0;
    for (int bloque = 0; bloque < k; ++bloque) anteriores += tRemesa19::kAdeudosPorBloque[bloque];
    return {"<DrctDbtTxInf>", anteriores + j + 1, contenedor, linea};
}

std::string LineaEsperada(std::string_view texto, const tLineaEsperada& donde)
{
    const std::vector<std::string_view> lineas = Lineas(texto);
    std::size_t i = 0;
    for (int vistas = 0; i < lineas.size(); ++i)
        if (lineas[i] == donde.zona && ++vistas == donde.ocurrencia) break;
    if (donde.contenedor != nullptr)
        while (i < lineas.size() && lineas[i] != donde.contenedor) ++i;
    while (i < lineas.size() && !lineas[i].starts_with(donde.linea)) ++i;
    return i < lineas.size() ? std::to_string(i + 1) : "";
}

void PrintTo(const tCasoRegla19& caso, std::ostream* salida)
{
    *salida << caso.nombre;
}

std::string NombreDelCaso(const ::testing::TestParamInfo<tCasoRegla19>& info)
{
    return info.param.nombre;
}

void ConCasosReglas19::CompruebaCaso()
{
    const tCasoRegla19& caso = GetParam();
    tRemesa19 remesa;
    caso.cambia(remesa);
    const tVerificacion19 v = Verifica(remesa);
    EXPECT_EQ(v.Codigos(), caso.codigos) << ComoTexto(v.avisos);
    if (caso.codigos.empty() || v.avisos.empty()) return;
    const tFilaAviso& primero = v.avisos.front();
    const std::string linea = LineaEsperada(v.texto, caso.donde);
    ASSERT_NE(linea, "") << "El caso señala una línea que el fichero no tiene";
    EXPECT_EQ(primero[2], linea) << ComoTexto(v.avisos);
    EXPECT_EQ(primero[4], caso.marca);
}
