#include "engine/xmlcomun/TotalesXml.h"

std::string LineaResumen(std::initializer_list<std::string_view> textos, int64_t documentos, int64_t centimos)
{
    std::string linea;
    for (const std::string_view texto : textos) {
        linea += texto;
        linea += ';';
    }
    return linea + std::to_string(documentos) + ";" + std::to_string(centimos);
}
