#include "engine/reports/FicherosTexto.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>

#include "engine/checks/Cadenas.h"

namespace {

bool IgualesSinMayusculas(char a, char b) { return AMayuscula(a) == AMayuscula(b); }

bool EscribeBytes(const std::string& fichero, std::string_view bytes, std::ios::openmode modo)
{
    std::ofstream salida(fichero, std::ios::binary | modo);
    salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(salida);
}

} // namespace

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

bool LeeContenidoFichero(const std::string& fichero, std::string& contenido)
{
    // A folder or a device would open and then report a size of its own.
    std::error_code error;
    if (!std::filesystem::is_regular_file(fichero, error)) return false;
    std::ifstream entrada(fichero, std::ios::binary | std::ios::ate);
    if (!entrada) return false;
    const std::streamoff tamano = entrada.tellg();
    if (tamano < 0) return false;
    try {
        contenido.assign(static_cast<std::size_t>(tamano), '\0');
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    entrada.seekg(0);
    entrada.read(contenido.data(), tamano);
    return entrada.gcount() == tamano;
}

bool LeeLineasFichero(const std::string& fichero, std::vector<std::string>& lineas)
{
    std::string contenido;
    if (!LeeContenidoFichero(fichero, contenido)) return false;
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
