#include "envio_sistema.h"

#include <windows.h>
#include <mmsystem.h>

namespace bancada {

struct Destino::Estado
{
    QString porta;
};

Destino::Destino(const QString &porta) : m_estado(std::make_unique<Estado>())
{
    m_estado->porta = porta;
}

Destino::~Destino() = default;

QString Destino::nome() const
{
    return m_estado->porta;
}

bool Destino::recebeu(const QByteArray &)
{
    return true;
}

SonoCru::SonoCru()
{
    timeBeginPeriod(1);
}

SonoCru::~SonoCru()
{
    timeEndPeriod(1);
}

void SonoCru::dormir()
{
    Sleep(1);
}

EscritaCrua::EscritaCrua(const QString &porta)
{
    const QString nome = QStringLiteral("\\\\.\\") + porta;
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(nome.utf16()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (h != INVALID_HANDLE_VALUE && GetCommState(h, &dcb)) {
        dcb.BaudRate = 4800;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        SetCommState(h, &dcb);
    }
    m_porta = reinterpret_cast<qintptr>(h);
}

EscritaCrua::~EscritaCrua()
{
    if (aberta())
        CloseHandle(reinterpret_cast<HANDLE>(m_porta));
}

bool EscritaCrua::aberta() const
{
    return reinterpret_cast<HANDLE>(m_porta) != INVALID_HANDLE_VALUE;
}

bool EscritaCrua::escrever(const char *palavra)
{
    DWORD escritos = 0;
    const HANDLE h = reinterpret_cast<HANDLE>(m_porta);
    return WriteFile(h, palavra, 2, &escritos, nullptr) && escritos == 2 && FlushFileBuffers(h);
}

double cpuDaThread()
{
    FILETIME criacao, fim, nucleo, usuario;
    GetThreadTimes(GetCurrentThread(), &criacao, &fim, &nucleo, &usuario);
    const auto cem = [](FILETIME f) { return (quint64(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
    return double(cem(nucleo) + cem(usuario)) / 10000.0;
}

double cpuDosFilhos()
{
    return -1;
}

} // namespace bancada
