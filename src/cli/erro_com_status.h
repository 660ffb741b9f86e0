#pragma once

#include "model/erro.h"

// An error that ends ombrix-cli with a status other than 1, its message alone on
// standard error (no usage text): `diff` ends with 2 on a file it cannot read or
// on standard output it cannot write, as diff(1) does.
class ErroComStatus : public Erro
{
public:
    ErroComStatus(QString mensagem, int status) : Erro(std::move(mensagem)), m_status(status) {}

    int status() const noexcept { return m_status; }

private:
    int m_status;
};
