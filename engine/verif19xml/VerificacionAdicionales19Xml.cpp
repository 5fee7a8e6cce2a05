#include "engine/verif19xml/VerificacionAdicionales19Xml.h"

void CompruebaAdicionales19Sepa(int32_t, const tInformacionOrdyBenef&, bool, int64_t, int64_t, tRegistroHallazgos&) {}
