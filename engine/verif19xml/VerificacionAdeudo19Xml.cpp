#include "engine/verif19xml/VerificacionAdeudo19Xml.h"

void CompruebaValoresVerifAdeudo19xml(const tDatosAdeudo19&, tRegistroHallazgos&) {}
