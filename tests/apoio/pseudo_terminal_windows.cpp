// Windows: the far end of a pair of serial ports joined by the test's runner.
#include "pseudo_terminal.h"

#include <windows.h>

namespace {

QString semPar()
{
    return QStringLiteral("no pair of serial ports: OMBRIX_PORTA_TESTE and OMBRIX_PORTA_TESTE_PAR name two "
                          "ports joined as by a null-modem cable (tests/wine/executar.py makes them under Wine)");
}

HANDLE abrirPar(const QString &nome)
{
    const QString dispositivo = QStringLiteral("\\\\.\\") + nome;
    const HANDLE h = ::CreateFileW(reinterpret_cast<const wchar_t *>(dispositivo.utf16()),
                                   GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return nullptr;
    // A read returns what has arrived, or nothing after 20 ms, so that the thread sees
    // when to stop.
    COMMTIMEOUTS espera{};
    espera.ReadIntervalTimeout = MAXDWORD;
    espera.ReadTotalTimeoutMultiplier = MAXDWORD;
    espera.ReadTotalTimeoutConstant = 20;
    if (!::SetCommTimeouts(h, &espera)) {
        ::CloseHandle(h);
        return nullptr;
    }
    ::PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return h;
}

} // namespace

PseudoTerminal::PseudoTerminal()
{
    const QString porta = qEnvironmentVariable("OMBRIX_PORTA_TESTE");
    const QString par = qEnvironmentVariable("OMBRIX_PORTA_TESTE_PAR");
    if (porta.isEmpty() || par.isEmpty()) {
        m_indisponivel = semPar();
        return;
    }
    m_par = abrirPar(par);
    if (m_par)
        m_nome = porta;
}

bool PseudoTerminal::valido() const
{
    return m_par != nullptr;
}

PseudoTerminal::~PseudoTerminal()
{
    m_parar = true;
    if (m_leitor.joinable())
        m_leitor.join();
    if (m_par)
        ::CloseHandle(m_par);
}

void PseudoTerminal::ler(qsizetype fecharApos)
{
    Q_ASSERT(fecharApos < 0); // a pulled cable is a POSIX test only
    m_leitor = std::thread([this, fecharApos] { laco(fecharApos); });
}

void PseudoTerminal::laco(qsizetype)
{
    char buffer[4096];
    while (!m_parar) {
        DWORD n = 0;
        if (!::ReadFile(m_par, buffer, sizeof buffer, &n, nullptr))
            ::Sleep(20);
        else if (n > 0)
            receber(buffer, n);
    }
}

bool executandoNoWine()
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}
