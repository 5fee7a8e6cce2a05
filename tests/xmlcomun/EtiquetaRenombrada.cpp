// A reader takes a value's line through the accessor its table declares
// (Linea_BIC beside Get_BIC): an element renamed in the table (the 2019
// messages' BICFI) leaves no accessor of the old name, so a reader still
// written for the old name does not compile, rather than point at a wrong
// line. Built twice: as it is (it compiles), and with ZENTORIA_RENOMBRA,
// a copy of the institution's table with BIC renamed, which must fail.
#include <cstdint>
#include <string>

#include "engine/xml/VistaXml.h"

namespace copia {

#ifdef ZENTORIA_RENOMBRA
#define ZX_HIJOS_Institucion(X) \
    X(Texto, BICFI, )           \
    X(Texto, Nm, )
#else
#define ZX_HIJOS_Institucion(X) \
    X(Texto, BIC, )             \
    X(Texto, Nm, )
#endif
ZX_TIPO(Institucion);

} // namespace copia

// What the shared agent reader does with the BIC.
std::pair<std::string, uint32_t> LeeBic(const copia::IXMLInstitucion& entidad)
{
    return {entidad.Get_BIC(), entidad.Linea_BIC()};
}
