// Reads a flat payment file once, line by line, keeping one line at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class tLectorLineas {
public:
    enum class tLectura { Linea, Fin, Fallo };

    // Bytes of a line kept for the fields; a record never reads past 600, the
    // rest of a longer line is only measured and scanned for blanks.
    static constexpr std::size_t kBytesGuardados = 1024;

    explicit tLectorLineas(const std::string& ruta);
    ~tLectorLineas();
    tLectorLineas(const tLectorLineas&) = delete;
    tLectorLineas& operator=(const tLectorLineas&) = delete;

    bool Abierto() const { return fd_ >= 0; }

    // Reads the next line. A line ends at LF, CR LF or a lone CR; the last
    // line needs no line end.
    tLectura Siguiente();

    // The current line's first bytes (8-bit, as in the file), its whole length
    // without the line end, and whether every byte of it is a blank.
    std::string_view Texto() const { return linea_; }
    std::size_t Longitud() const { return longitud_; }
    bool EsBlanca() const { return blanca_; }

private:
    bool Rellena();
    // The bytes from pos_ up to the next CR or LF, or to the buffer's end;
    // pos_ moves there.
    std::string_view HastaFinDeLinea();
    // Where the next `byte` lies at or after pos_ (fin_ when none). The answer
    // is kept in `hallado` until pos_ passes it, so each kind of line end is
    // searched once over the buffer, also in a file that never uses it.
    std::size_t Proximo(char byte, std::size_t& hallado);

    static constexpr std::size_t kSinBuscar = std::string_view::npos;

    int fd_ = -1;
    std::string bufer_;
    std::size_t pos_ = 0;
    std::size_t fin_ = 0;
    std::size_t proximoLf_ = kSinBuscar;
    std::size_t proximoCr_ = kSinBuscar;
    bool fallo_ = false;
    bool crPendiente_ = false;
    std::string linea_;
    std::size_t longitud_ = 0;
    bool blanca_ = true;
};
