// The state of one verification. Whatever a module keeps for the length of a
// call (a table read once, the line index of the file, a parsed tree) lives in
// a part of its own type inside the call's object, never in a global, so that
// calls on different threads share nothing.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

class tLlamada {
public:
    tLlamada() = default;
    tLlamada(const tLlamada&) = delete;
    tLlamada& operator=(const tLlamada&) = delete;

    // The module's part, made empty on its first use in the call.
    template <class tParte>
    tParte& Parte()
    {
        std::shared_ptr<void>& hueco = partes_[std::type_index(typeid(tParte))];
        if (!hueco) hueco = std::make_shared<tParte>();
        return *static_cast<tParte*>(hueco.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> partes_;
};

// The call in progress on this thread: the innermost open tAmbitoLlamada, or,
// outside any, the thread's own call, which lasts until ReiniciaContexto.
tLlamada& LlamadaEnCurso();

// Opens a fresh call on this thread for the object's lifetime: the engine's
// entry point opens one per file it verifies.
class tAmbitoLlamada {
public:
    tAmbitoLlamada();
    ~tAmbitoLlamada();
    tAmbitoLlamada(const tAmbitoLlamada&) = delete;
    tAmbitoLlamada& operator=(const tAmbitoLlamada&) = delete;

private:
    tLlamada llamada_;
    tLlamada* anterior_;
};

// Forgets what the thread's own call kept: the next use starts a new one.
void ReiniciaContexto();
