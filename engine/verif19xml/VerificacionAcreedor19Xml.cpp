#include "engine/verif19xml/VerificacionAcreedor19Xml.h"

void CompruebaValoresVerifAcreedor19xml(const tDatosBloque19&, tRegistroHallazgos&) {}

void compruebaValoresPaymentTypeInfo(const tDatosAdeudo19&, tRegistroHallazgos&) {}

bool CompruebaIdentificacionEntidadyTipoSecuencia(const tAcreedores&, std::string_view)
{
    return true;
}
