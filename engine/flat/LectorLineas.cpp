#include "engine/flat/LectorLineas.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "engine/checks/Cadenas.h"

namespace {
constexpr std::size_t kTamanoBufer = 1 << 16;
}

tLectorLineas::tLectorLineas(const std::string& ruta) : fd_(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC))
{
    bufer_.resize(kTamanoBufer);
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
        if (leidos < 0 && errno == EINTR) continue;
        if (leidos < 0) fallo_ = true;
        pos_ = 0;
        fin_ = leidos > 0 ? static_cast<std::size_t>(leidos) : 0;
        return fin_ > 0;
    }
}

tLectorLineas::tLectura tLectorLineas::Siguiente()
{
    linea_.clear();
    longitud_ = 0;
    blanca_ = true;
    bool hayAlgo = false;
    for (;;) {
        if (pos_ == fin_ && !Rellena()) {
            if (fallo_) return tLectura::Fallo;
            return hayAlgo ? tLectura::Linea : tLectura::Fin;
        }
        // The LF of a CR LF pair may arrive in the next read.
        if (crPendiente_) {
            crPendiente_ = false;
            if (bufer_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        hayAlgo = true;
        const std::size_t inicio = pos_;
        while (pos_ < fin_ && bufer_[pos_] != '\n' && bufer_[pos_] != '\r') ++pos_;
        const std::string_view trozo(bufer_.data() + inicio, pos_ - inicio);
        if (linea_.size() < kBytesGuardados) linea_.append(trozo.substr(0, kBytesGuardados - linea_.size()));
        if (blanca_) blanca_ = EsBlanco(trozo);
        longitud_ += trozo.size();
        if (pos_ < fin_) {
            crPendiente_ = bufer_[pos_] == '\r';
            ++pos_;
            return tLectura::Linea;
        }
    }
}
