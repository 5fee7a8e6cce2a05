// Runs the character filter on a small file and collects what it left behind.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/filter/CaracteresAEB.h"
#include "tests/support/Ficheros.h"

struct tResultadoFiltro {
    bool correcto = false;
    std::string salida;  // the filtered file
    std::string informe; // filter report, empty when not written
    std::string ajuste;  // adjustment report, empty when not written
    tAjustesFiltro ajustes;
};

class FiltroTest : public ConCarpetaTemporal {
protected:
    tResultadoFiltro Filtra(const std::string& contenido, bool plano, std::size_t limite = 50)
    {
        EscribeFichero(Ruta("remesa"), contenido);
        tResultadoFiltro r;
        r.correcto = AplicaFiltroCaracteres(Ruta("remesa"), Ruta("remesa_Copia"), Ruta("filtrado.txt"),
                                            Ruta("ajuste.txt"), plano, r.ajustes, limite);
        r.salida = LeeFichero(Ruta("remesa"));
        r.informe = LeeFichero(Ruta("filtrado.txt"));
        r.ajuste = LeeFichero(Ruta("ajuste.txt"));
        return r;
    }
};

// A text and what a step of the filter makes of it.
struct tCasoTexto {
    const char* nombre;
    std::string entrada;
    std::string salida;
};

inline void PrintTo(const tCasoTexto& caso, std::ostream* os) { *os << caso.nombre; }

// Names a parameterised case after its `nombre`.
template <class tCaso>
std::string NombreDelCaso(const ::testing::TestParamInfo<tCaso>& caso)
{
    return caso.param.nombre;
}

// The listed lines of a filter report: those after its "--" rule.
inline std::vector<std::string> LineasAnotadas(const std::string& informe)
{
    std::vector<std::string> lineas;
    const std::string regla = "--------- --------- --\r\n";
    std::size_t pos = informe.find(regla);
    if (pos == std::string::npos) return lineas;
    pos += regla.size();
    for (std::size_t fin; (fin = informe.find("\r\n", pos)) != std::string::npos; pos = fin + 2)
        lineas.push_back(informe.substr(pos, fin - pos));
    return lineas;
}
