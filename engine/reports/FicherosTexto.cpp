/*
 * Implements the whole-file reads and writes, the ASCII case-insensitive comparisons, and the
 * line-end scan that ParaCadaLinea drives. Line ends and byte counts are found sixteen bytes at a
 * time with SSE2 when the compiler offers it, with a byte loop otherwise giving the same result.
 * Files are read either into a string or, through tFicheroMapeado, as a read-only mapping that
 * lasts as long as the object. Writes use binary mode, so bytes, CR LF included, are stored as
 * given.
 */
#include "engine/reports/FicherosTexto.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>

#include "engine/checks/Cadenas.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IgualesSinMayusculas(char a, char b) { return AMayuscula(a) == AMayuscula(b); }

bool EscribeBytes(const std::string& fichero, std::string_view bytes, std::ios::openmode modo)
{
    // When the open fails the stream is already failed, the write does nothing, and false is
    // returned.
    std::ofstream salida(fichero, std::ios::binary | modo);
    salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(salida);
}

} // namespace

// Reads 64 bytes from bloque on; the caller must keep that many readable, as ParaCadaLinea does by
// scanning only whole blocks.
std::uint64_t FinesDeLinea64(const char* bloque)
{
    std::uint64_t fines = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (int cuarto = 0; cuarto < 4; ++cuarto) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bloque + 16 * cuarto));
        // A matching byte compares to 0xFF; movemask packs the top bits into 16 bits, which are
        // placed at bit 16 × cuarto.
        const auto marcas = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
        fines |= static_cast<std::uint64_t>(marcas) << (16 * cuarto);
    }
#else
    for (int i = 0; i < 64; ++i)
        if (bloque[i] == '\r' || bloque[i] == '\n') fines |= std::uint64_t{1} << i;
#endif
    return fines;
}

std::size_t CuentaByte(std::string_view texto, char byte)
{
    std::size_t cuenta = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen counters of one byte each, added up before any can pass 255.
    const __m128i buscado = _mm_set1_epi8(byte);
    while (i + 16 <= texto.size()) {
        __m128i contadores = _mm_setzero_si128();
        for (int vuelta = 0; vuelta < 255 && i + 16 <= texto.size(); ++vuelta, i += 16) {
            const __m128i bloque = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto.data() + i));
            // A matching byte compares to 0xFF, which is -1, so subtracting it adds one to that
            // byte's counter.
            contadores = _mm_sub_epi8(contadores, _mm_cmpeq_epi8(bloque, buscado));
        }
        // Summing absolute differences from zero adds each half's eight counters into a 64-bit
        // lane; the two lanes are then added.
        const __m128i sumas = _mm_sad_epu8(contadores, _mm_setzero_si128());
        cuenta += static_cast<std::size_t>(_mm_cvtsi128_si64(sumas) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sumas, sumas)));
    }
#endif
    // Counts the bytes left after the last whole 16, or every byte when SSE2 is absent.
    for (; i < texto.size(); ++i) cuenta += texto[i] == byte ? 1 : 0;
    return cuenta;
}

bool EsIgualSinMayusculas(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), IgualesSinMayusculas);
}

bool EmpiezaSinMayusculas(std::string_view texto, std::string_view prefijo)
{
    return texto.size() >= prefijo.size() && EsIgualSinMayusculas(texto.substr(0, prefijo.size()), prefijo);
}

bool ContieneSinMayusculas(std::string_view texto, std::string_view buscado)
{
    return std::search(texto.begin(), texto.end(), buscado.begin(), buscado.end(), IgualesSinMayusculas) !=
           texto.end();
}

tFicheroMapeado::tFicheroMapeado(const std::string& fichero)
{
    const int fd = ::open(fichero.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened leaves the object unreadable, with empty text.
    if (fd < 0) return;
    struct stat datos {};
    // Only regular files are mapped; a folder or device stays unreadable.
    if (::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode)) {
        const auto tamano = static_cast<std::size_t>(datos.st_size);
        // Mapped whole at once: every reader of it goes through all its bytes.
        void* mapa = tamano == 0 ? MAP_FAILED : ::mmap(nullptr, tamano, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapa != MAP_FAILED) texto_ = {static_cast<const char*>(mapa), tamano};
        legible_ = tamano == 0 || mapa != MAP_FAILED;
    }
    ::close(fd);
}

tFicheroMapeado::~tFicheroMapeado()
{
    // texto_ is non-empty only when mmap succeeded, so only real mappings are unmapped.
    if (!texto_.empty()) ::munmap(const_cast<char*>(texto_.data()), texto_.size());
}

bool LeeContenidoFichero(const std::string& fichero, std::string& contenido)
{
    // A folder or a device would open and then report a size of its own.
    std::error_code error;
    if (!std::filesystem::is_regular_file(fichero, error)) return false;
    std::ifstream entrada(fichero, std::ios::binary | std::ios::ate);
    if (!entrada) return false;
    // Opened at the end, so the read position is the file's size.
    const std::streamoff tamano = entrada.tellg();
    if (tamano < 0) return false;
    try {
        // A size that cannot be allocated fails the read instead of throwing.
        contenido.assign(static_cast<std::size_t>(tamano), '\0');
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    entrada.seekg(0);
    entrada.read(contenido.data(), tamano);
    // A file that shrank after its size was taken reads short and fails.
    return entrada.gcount() == tamano;
}

bool LeeLineasFichero(const std::string& fichero, std::vector<std::string>& lineas)
{
    std::string contenido;
    if (!LeeContenidoFichero(fichero, contenido)) return false;
    // Lines are appended to what the vector already holds; a failed read leaves it unchanged.
    ParaCadaLinea(contenido, [&](std::string_view linea) { lineas.emplace_back(linea); });
    return true;
}

bool AnadeAFichero(const std::string& fichero, std::string_view bytes)
{
    return EscribeBytes(fichero, bytes, std::ios::app);
}

bool SustituyeFichero(const std::string& fichero, std::string_view bytes)
{
    return EscribeBytes(fichero, bytes, std::ios::trunc);
}
