#include "engine/filter/FicherosFiltro.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>

#include "engine/reports/FicherosLog.h"

tFichero AbreFichero(const std::string& ruta, const char* modo) { return tFichero(std::fopen(ruta.c_str(), modo)); }

bool EscribeBytes(std::FILE* f, std::string_view bytes)
{
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

bool CierraFicheroEscrito(tFichero fichero)
{
    std::FILE* f = fichero.release();
    const bool sinError = std::ferror(f) == 0;
    return std::fclose(f) == 0 && sinError;
}

bool ReemplazaPorCopia(const std::string& copia, const std::string& original)
{
    // Swapping the two names keeps the original in place until its
    // replacement is, and spares the system the write to disk that ext4
    // forces when a file is renamed over another: for a large remittance,
    // as long as filtering it. Where a swap cannot be made, a rename does.
    if (renameat2(AT_FDCWD, copia.c_str(), AT_FDCWD, original.c_str(), RENAME_EXCHANGE) == 0) {
        eliminaFichero(copia);
        return true;
    }
    std::error_code ec;
    std::filesystem::rename(copia, original, ec);
    if (!ec) return true;
    eliminaFichero(copia);
    return false;
}

tLectorPorBloques::tLectorPorBloques(std::FILE* fichero, std::size_t tamanoBloque)
    : fichero_(fichero), bloque_(tamanoBloque)
{
}

bool tLectorPorBloques::Lee(std::size_t pendientes)
{
    if (error_) return false;
    if (pendientes > 0) std::memmove(bloque_.data(), bloque_.data() + tamano_ - pendientes, pendientes);
    desplazamiento_ += tamano_ - pendientes;
    const std::size_t pedidos = bloque_.size() - pendientes;
    const std::size_t leidos = ultimo_ ? 0 : std::fread(bloque_.data() + pendientes, 1, pedidos, fichero_);
    // fread comes back short only at the end of the file or on an error.
    ultimo_ = leidos < pedidos;
    error_ = std::ferror(fichero_) != 0;
    tamano_ = pendientes + leidos;
    return tamano_ > 0 && !error_;
}
