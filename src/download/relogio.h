#pragma once

#include <chrono>

// Time as the send paces itself by it.
class Relogio
{
public:
    using Instante = std::chrono::steady_clock::time_point;
    virtual ~Relogio() = default;
    virtual Instante agora() const = 0;
    // Returns at `instante` or later, never before: the board needs every pause whole.
    virtual void esperarAte(Instante instante) = 0;
};
