/*
 * Destino chooses between two ways of working by whether the joined pair is valid: with it, the
 * far end is read and compared here; without it, the given port name is passed through and the
 * check is left to the caller. EscritaCrua and SonoCru use the Win32 calls directly.
 */
#include "envio_sistema.h"

#include "pseudo_terminal.h"

#include <windows.h>
#include <mmsystem.h>

namespace bancada {

// The pair of joined ports of the tests (OMBRIX_PORTA_TESTE and its far end
// OMBRIX_PORTA_TESTE_PAR, tests/wine/executar.py under Wine), whose far end is read
// and compared here; without it, the port named, whose bytes the caller compares.
struct Destino::Estado
{
    PseudoTerminal par;
    QString porta;
};

Destino::Destino(const QString &porta) : m_estado(std::make_unique<Estado>())
{
    m_estado->porta = porta;
    if (m_estado->par.valido())
        m_estado->par.ler();
}

Destino::~Destino() = default;

QString Destino::nome() const
{
    return m_estado->par.valido() ? m_estado->par.nome() : m_estado->porta;
}

bool Destino::recebeu(const QByteArray &imagem)
{
    // Without the pair nothing is compared and the answer is true, so the caller has to check the
    // bytes.
    return !m_estado->par.valido() || m_estado->par.esperar(imagem.size(), 5000) == imagem;
}

SonoCru::SonoCru()
{
    // Each timeBeginPeriod needs a timeEndPeriod with the same value, which the destructor gives.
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
    // The current state is read first, so the fields not set below keep the driver's values.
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
    // A FILETIME counts 100 ns units in two 32-bit halves; 25000 units divided by 10000 are 2.5
    // ms.
    const auto cem = [](FILETIME f) { return (quint64(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
    return double(cem(nucleo) + cem(usuario)) / 10000.0;
}

double cpuDosFilhos()
{
    return -1;
}

} // namespace bancada
