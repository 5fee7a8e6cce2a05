/*
 * Reads a file through a fixed buffer and cuts it into lines that end at LF, CR LF or a lone CR,
 * keeping the first kBytesGuardados bytes of each line while measuring its full length and whether
 * it is all blank. Siguiente drives the loop: Rellena refills the buffer whenever pos_ reaches
 * fin_, and HastaFinDeLinea takes the bytes up to the nearer line end, found by Proximo's cached
 * searches. A CR that closes a line sets crPendiente_, so that an LF right after it, in the same
 * read or the next one, is skipped instead of being taken as an empty line.
 */
#include "engine/flat/LectorLineas.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "engine/checks/Cadenas.h"

namespace {
// 65536 bytes are asked for in each read.
constexpr std::size_t kTamanoBufer = 1 << 16;
}

tLectorLineas::tLectorLineas(const std::string& ruta) : fd_(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC))
{
    // Resized, not reserved, because read writes into data() for up to size() bytes.
    bufer_.resize(kTamanoBufer);
    // Reserved once, so that appending up to the cap does not reallocate for each line.
    linea_.reserve(kBytesGuardados);
}

tLectorLineas::~tLectorLineas()
{
    // A failure to close a file that was only read changes nothing.
    if (fd_ >= 0) ::close(fd_);
}

bool tLectorLineas::Rellena()
{
    for (;;) {
        const ssize_t leidos = ::read(fd_, bufer_.data(), bufer_.size());
        // A read cut short by a signal is retried, not taken as a failure.
        if (leidos < 0 && errno == EINTR) continue;
        if (leidos < 0) fallo_ = true;
        // Offsets cached against the old contents are useless after a refill, so both searches
        // start again. On an error or at the end, fin_ is 0 and the caller sees false; fallo_
        // stays set.
        pos_ = 0;
        proximoLf_ = proximoCr_ = kSinBuscar;
        fin_ = leidos > 0 ? static_cast<std::size_t>(leidos) : 0;
        return fin_ > 0;
    }
}

std::size_t tLectorLineas::Proximo(char byte, std::size_t& hallado)
{
    // A cached position at or after pos_ is still right, and so is fin_ when nothing was found.
    // The buffer is therefore scanned at most once per byte kind between refills.
    if (hallado == kSinBuscar || hallado < pos_) {
        const char* inicio = bufer_.data();
        const auto* encontrado = static_cast<const char*>(std::memchr(inicio + pos_, byte, fin_ - pos_));
        hallado = encontrado == nullptr ? fin_ : static_cast<std::size_t>(encontrado - inicio);
    }
    return hallado;
}

std::string_view tLectorLineas::HastaFinDeLinea()
{
    const std::size_t inicio = pos_;
    // The nearer of the two line ends wins; when neither is present, both give fin_ and the piece
    // runs to the buffer's end.
    pos_ = std::min(Proximo('\n', proximoLf_), Proximo('\r', proximoCr_));
    return {bufer_.data() + inicio, pos_ - inicio};
}

tLectorLineas::tLectura tLectorLineas::Siguiente()
{
    linea_.clear();
    longitud_ = 0;
    blanca_ = true;
    bool hayAlgo = false;
    for (;;) {
        // hayAlgo tells a last line without a line end (Linea) from a file already fully read
        // (Fin). For example, "AB\r\nCD" gives Linea "AB", then Linea "CD" once the refill comes
        // back empty, then Fin.
        if (pos_ == fin_ && !Rellena()) {
            if (fallo_) return tLectura::Fallo;
            return hayAlgo ? tLectura::Linea : tLectura::Fin;
        }
        // The LF of a CR LF pair may arrive in the next read.
        if (crPendiente_) {
            crPendiente_ = false;
            // For "\r\r", the second CR is no LF and yields an empty line.
            if (bufer_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        hayAlgo = true;
        const std::string_view trozo = HastaFinDeLinea();
        // A line split across reads is joined here, clipped so that the kept text never exceeds
        // kBytesGuardados.
        if (linea_.size() < kBytesGuardados) linea_.append(trozo.substr(0, kBytesGuardados - linea_.size()));
        // Once a non-blank byte is seen, the line stays non-blank. The test covers every byte,
        // even those past the kept ones.
        if (blanca_) blanca_ = TodosCumplen(trozo, EsBlancoCaracter);
        longitud_ += trozo.size();
        // pos_ short of fin_ means it stopped on a CR or LF. Otherwise the line goes on in the
        // next read.
        if (pos_ < fin_) {
            crPendiente_ = bufer_[pos_] == '\r';
            ++pos_;
            return tLectura::Linea;
        }
    }
}
