// Differential target: each input is verified whole and in parts, as the
// entry point would below and above the split threshold, and the two must
// give the same verdict and the same finding codes. The first byte chooses
// the norm (its lowest bit: pain.008 or pain.001) and the most transactions a
// part holds (1 to 4, from the next two bits), so that the cuts fall between
// and inside blocks of small files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FicheroPrivado.h"
#include "tests/support/EnteroYEnPartes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano == 0) return 0;
    const char* norma = (datos[0] & 1) != 0 ? "U34" : "U19";
    const int32_t documentosPartix = 1 + ((datos[0] >> 1) & 3);
    const std::string contenido(reinterpret_cast<const char*>(datos + 1), tamano - 1);
    const tFicheroPrivado& privado = FicheroPrivado();
    const tEnteroYEnPartes dictamenes =
        VerificaEnteroYEnPartes(privado.carpeta, contenido, norma, privado.pub, documentosPartix);
    if (dictamenes.entero == dictamenes.enPartes) return 0;
    std::fprintf(stderr, "%s, %d a part\nwhole: %s\nparts: %s\n", norma, static_cast<int>(documentosPartix),
                 DescribeDictamen(dictamenes.entero).c_str(), DescribeDictamen(dictamenes.enPartes).c_str());
    std::abort();
}
