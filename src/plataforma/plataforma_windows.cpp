// Windows.
#include "plataforma.h"

#include <QSerialPort>

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>

// Windows 10 1803 and later; not yet in every SDK's headers.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace plataforma {

using namespace std::chrono;

QString dispositivoCom(int n)
{
    // CreateFile reaches COM1 to COM9 by name; from COM10 up only through the device
    // namespace.
    return n <= 9 ? QStringLiteral("COM%1").arg(n) : QStringLiteral("\\\\.\\COM%1").arg(n);
}

QString dispositivoDoNome(const QString &nome)
{
    // A port's name is a device's: CreateFile finds "CNCA0" or "com25" only in the
    // device namespace (Qt adds it to names that begin with "COM" alone), and would
    // take the bare name for a file in the current folder. A path stays as it is.
    if (nome.isEmpty() || nome.contains(u'\\') || nome.contains(u'/') || nome.contains(u':'))
        return nome;
    return QStringLiteral("\\\\.\\") + nome;
}

QString dicaDePermissao()
{
    return {};
}

QStringList argumentosDoPrograma(int, char **, int &ilegivel)
{
    ilegivel = 0;
    QStringList argumentos;
    int total = 0;
    if (LPWSTR *partes = ::CommandLineToArgvW(::GetCommandLineW(), &total)) {
        for (int i = 1; i < total; ++i)
            argumentos << QString::fromWCharArray(partes[i]);
        ::LocalFree(partes);
    }
    return argumentos;
}

int errnoDaEscrita(unsigned long codigo)
{
    switch (codigo) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_SHARING_VIOLATION:
        return EBUSY;
    case ERROR_ACCESS_DENIED:
    case ERROR_BAD_COMMAND:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEVICE_NOT_CONNECTED:
        return ENXIO;
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_TIMEOUT:
        return ETIMEDOUT;
    default:
        return EIO;
    }
}

namespace {

HANDLE identificadorDe(const QSerialPort &porta)
{
    return reinterpret_cast<HANDLE>(porta.handle());
}

// Waits until the port's output queue is empty, watching it shrink, then flushes it
// (FlushFileBuffers returns once the driver has sent everything).
int drenar(HANDLE porta, milliseconds parada)
{
    DWORD anterior = MAXDWORD;
    auto desde = steady_clock::now();
    for (;;) {
        COMSTAT estado{};
        DWORD erros = 0;
        if (!::ClearCommError(porta, &erros, &estado) || estado.cbOutQue == 0)
            break;
        const auto agora = steady_clock::now();
        if (estado.cbOutQue != anterior) {
            anterior = estado.cbOutQue;
            desde = agora;
        } else if (agora - desde >= parada) {
            return ETIMEDOUT;
        }
        ::Sleep(1);
    }
    return ::FlushFileBuffers(porta) ? 0 : errnoDaEscrita(::GetLastError());
}

} // namespace

Exclusividade::~Exclusividade() = default;

int Exclusividade::verificar(const QString &dispositivo)
{
    // QSerialPort opens with share mode 0: a port that another program holds
    // refuses the open itself (ERROR_ACCESS_DENIED), and a probe would hold it (and
    // raise the port's DTR line). Only a path that names a file or folder is looked
    // at, by its attributes: a serial port it is not.
    const bool ehCaminho = !dispositivo.startsWith(u"\\\\.\\") && !dispositivo.startsWith(u"//./")
                           && (dispositivo.contains(u'/') || dispositivo.contains(u'\\'));
    if (!ehCaminho)
        return 0;
    const DWORD atributos = ::GetFileAttributesW(reinterpret_cast<const wchar_t *>(dispositivo.utf16()));
    return atributos != INVALID_FILE_ATTRIBUTES && !(atributos & FILE_ATTRIBUTE_DEVICE) ? ENOTTY : 0;
}

int Exclusividade::confirmar(const QSerialPort &)
{
    return 0;
}

int escreverEDrenar(QSerialPort &porta, const char *dados, int n, milliseconds parada)
{
    // QSerialPort opens the port for overlapped I/O and takes its completions from an
    // I/O completion port. This write has an event of its own, with the low bit set so
    // that its completion is not queued there, and is waited for here: far fewer calls
    // than QSerialPort's write and wait. WriteFile resets the event itself, and a write
    // that completes at once is not waited for: each call to the system counts (under
    // Wine each is a round trip to its server, some 50 us).
    static const HANDLE evento = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!evento)
        return errnoDaEscrita(::GetLastError());
    const HANDLE h = identificadorDe(porta);
    OVERLAPPED escrita{};
    escrita.hEvent = reinterpret_cast<HANDLE>(reinterpret_cast<ULONG_PTR>(evento) | 1);
    DWORD enviados = 0;
    if (!::WriteFile(h, dados, DWORD(n), nullptr, &escrita)) {
        if (::GetLastError() != ERROR_IO_PENDING)
            return errnoDaEscrita(::GetLastError());
        if (::WaitForSingleObject(evento, DWORD(parada.count())) == WAIT_TIMEOUT) {
            // The port took nothing for the whole stall time: give the write up.
            ::CancelIoEx(h, &escrita);
            ::GetOverlappedResult(h, &escrita, &enviados, TRUE);
            return ETIMEDOUT;
        }
    }
    if (!::GetOverlappedResult(h, &escrita, &enviados, FALSE))
        return errnoDaEscrita(::GetLastError());
    if (enviados != DWORD(n))
        return ETIMEDOUT; // the driver's own write time-out cut it short
    return drenar(h, parada);
}

struct Temporizador::Estado
{
    HANDLE timer = nullptr;
    bool periodo = false; // timeBeginPeriod(1) is in force
};

Temporizador::Temporizador() : m_estado(std::make_unique<Estado>())
{
    // Sleep(1), as the drain of each word polls its queue, and a plain waitable timer
    // follow the process's timer period, 15.6 ms by default (each process's own since
    // Windows 10 2004): 1 ms while this object lives. Else a word at 4800 baud, some
    // 4 ms on the line, would take 16 and a send three times as long.
    m_estado->periodo = ::timeBeginPeriod(1) == TIMERR_NOERROR;
    m_estado->timer = ::CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                               TIMER_ALL_ACCESS);
    if (!m_estado->timer)
        m_estado->timer = ::CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

Temporizador::~Temporizador()
{
    if (m_estado->timer)
        ::CloseHandle(m_estado->timer);
    if (m_estado->periodo)
        ::timeEndPeriod(1);
}

void Temporizador::dormirAte(Instante instante)
{
    const auto falta = duration_cast<nanoseconds>(instante - steady_clock::now());
    if (falta <= 0ns)
        return;
    LARGE_INTEGER prazo{};
    prazo.QuadPart = -std::max<LONGLONG>(1, falta.count() / 100); // relative, in 100 ns
    if (m_estado->timer && ::SetWaitableTimer(m_estado->timer, &prazo, 0, nullptr, nullptr, FALSE)) {
        ::WaitForSingleObject(m_estado->timer, INFINITE);
        return;
    }
    ::Sleep(DWORD(duration_cast<milliseconds>(falta).count()));
}

namespace {

// The keys that Qt's file dialog writes, from the first one Qt makes down to the
// dialog's own.
constexpr const wchar_t *ChavesDoDialogo[] = {
    L"Software\\QtProject",
    L"Software\\QtProject\\OrganizationDefaults",
    L"Software\\QtProject\\OrganizationDefaults\\FileDialog",
};
constexpr std::size_t ChaveDoDialogo = std::size(ChavesDoDialogo) - 1;

struct ValorDoRegistro
{
    std::wstring nome;
    DWORD tipo = 0;
    std::vector<BYTE> dados;
};

bool chaveExiste(const wchar_t *chave)
{
    HKEY h = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, chave, 0, KEY_READ, &h) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(h);
    return true;
}

std::vector<ValorDoRegistro> valoresDaChave(const wchar_t *chave)
{
    HKEY h = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, chave, 0, KEY_READ, &h) != ERROR_SUCCESS)
        return {};
    DWORD quantos = 0, maiorNome = 0, maioresDados = 0;
    ::RegQueryInfoKeyW(h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &quantos, &maiorNome,
                       &maioresDados, nullptr, nullptr);
    std::vector<ValorDoRegistro> valores;
    for (DWORD i = 0; i < quantos; ++i) {
        ValorDoRegistro v;
        v.nome.resize(maiorNome + 1);
        v.dados.resize(maioresDados);
        DWORD tamanhoNome = maiorNome + 1, tamanhoDados = maioresDados;
        if (::RegEnumValueW(h, i, v.nome.data(), &tamanhoNome, nullptr, &v.tipo, v.dados.data(), &tamanhoDados)
            != ERROR_SUCCESS)
            continue;
        v.nome.resize(tamanhoNome);
        v.dados.resize(tamanhoDados);
        valores.push_back(std::move(v));
    }
    ::RegCloseKey(h);
    return valores;
}

void recriarChave(const wchar_t *chave, const std::vector<ValorDoRegistro> &valores)
{
    HKEY h = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, chave, 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr) != ERROR_SUCCESS)
        return;
    for (const ValorDoRegistro &v : valores)
        ::RegSetValueExW(h, v.nome.c_str(), 0, v.tipo, v.dados.data(), DWORD(v.dados.size()));
    ::RegCloseKey(h);
}

} // namespace

struct ConfiguracoesDoDialogoIntactas::Estado
{
    bool existia[std::size(ChavesDoDialogo)] = {};
    std::vector<ValorDoRegistro> valores;
};

ConfiguracoesDoDialogoIntactas::ConfiguracoesDoDialogoIntactas() : m_estado(std::make_unique<Estado>())
{
    for (std::size_t i = 0; i < std::size(ChavesDoDialogo); ++i)
        m_estado->existia[i] = chaveExiste(ChavesDoDialogo[i]);
    m_estado->valores = valoresDaChave(ChavesDoDialogo[ChaveDoDialogo]);
}

ConfiguracoesDoDialogoIntactas::~ConfiguracoesDoDialogoIntactas()
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, ChavesDoDialogo[ChaveDoDialogo]);
    if (m_estado->existia[ChaveDoDialogo]) {
        recriarChave(ChavesDoDialogo[ChaveDoDialogo], m_estado->valores);
        return;
    }
    // What was not there was made by the dialog, with all that is below it.
    for (std::size_t i = ChaveDoDialogo; i-- > 0;) {
        if (!m_estado->existia[i])
            ::RegDeleteTreeW(HKEY_CURRENT_USER, ChavesDoDialogo[i]);
    }
}

namespace {
UINT paginaAnterior = 0;
void restaurarPagina()
{
    ::SetConsoleOutputCP(paginaAnterior);
}
} // namespace

void consoleEmUtf8()
{
    // The console keeps its code page after the program ends: it gets its own back.
    if (paginaAnterior != 0)
        return;
    paginaAnterior = ::GetConsoleOutputCP();
    if (paginaAnterior != 0 && ::SetConsoleOutputCP(CP_UTF8))
        std::atexit(restaurarPagina);
}

void entradaESaidaBinarias()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

bool ehTerminal(std::FILE *fluxo)
{
    // _isatty() is also true for NUL; only a console has a console mode.
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(fluxo)));
    DWORD modo = 0;
    return h != INVALID_HANDLE_VALUE && ::GetConsoleMode(h, &modo) != 0;
}

EscritaNoConsole escreverNoConsole(std::FILE *fluxo, const QString &texto)
{
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(fluxo)));
    DWORD modo = 0;
    if (h == INVALID_HANDLE_VALUE || !::GetConsoleMode(h, &modo))
        return EscritaNoConsole::NaoEhConsole;
    // What the C library still holds goes first.
    std::fflush(fluxo);
    const auto *resto = reinterpret_cast<const wchar_t *>(texto.utf16());
    DWORD falta = DWORD(texto.size());
    while (falta > 0) {
        DWORD escritos = 0;
        if (!::WriteConsoleW(h, resto, falta, &escritos, nullptr) || escritos == 0)
            return EscritaNoConsole::Falhou;
        resto += escritos;
        falta -= escritos;
    }
    return EscritaNoConsole::Escrita;
}

bool ehDispositivoNulo(const QString &caminho)
{
    // The device's name in any letter case, alone, with its colon, or in the device
    // namespace.
    const QStringView nomes[] = {u"NUL", u"NUL:", u"\\\\.\\NUL", u"//./NUL"};
    for (const QStringView nulo : nomes) {
        if (caminho.compare(nulo, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace plataforma
