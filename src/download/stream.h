#pragma once

#include "model/projeto.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The download stream: 2560 two-byte words, 5120 bytes, that carry one project to
// one board. Word indices count from 0.
namespace stream {

inline constexpr int TotalPalavras = 2560;
inline constexpr int TotalBytes = 2 * TotalPalavras;

inline constexpr int MarcadorModulos = 0;
inline constexpr int PrimeiroModulo = 1;
inline constexpr int MarcadorNiveis = 36;
inline constexpr int PrimeiroNivel = 37;
inline constexpr int MarcadorTempos = 1262;
inline constexpr int PrimeiroTempo = 1263;
inline constexpr int MarcadorModos = 2488;
inline constexpr int PrimeiroModo = 2489;
inline constexpr int PalavraPlaca = 2524;
inline constexpr int PrimeiroTipoEntrada = 2525;

inline constexpr quint8 FimDePalavra = 13;

// Markers and the board word go out without the sender's pause; data words with it.
enum class TipoPalavra { Marcador, Dado, Placa };

struct Palavra
{
    quint8 primeiro;
    quint8 segundo;
    bool operator==(const Palavra &) const = default;
};

TipoPalavra tipoDaPalavra(int indice);

// The marker byte of a marker word (0x90 to 0x93).
quint8 valorDoMarcador(int indice);

// Word index of the level and timer words of (input, output).
int palavraDoNivel(int entrada, int saida);
int palavraDoTempo(int entrada, int saida);

// The lookups. Exact, case-sensitive comparisons; unknown texts take the fallback.
quint8 codigoModulo(const QString &modulo);        // 1 for "Dimmer", "LED"; else 0
quint8 codigoNivel(const QString &saida);          // "ON" 10 ... "100%" 10; else 255
quint8 codigoModo(const QString &modo);            // 0 for "Ativar"; else 1
quint8 codigoTipoEntrada(const QString &tipo);     // "Pulso NA" 0, "Pulso NF" 1; else 2

// The signed tick count (0.2 s) of a timer; negative for action "A".
// Raises "'%s' is not a valid integer value", "Integer overflow" or "Range check error".
qint16 tempo(const QString &horas, const QString &minutos, const QString &segundos,
             const QString &acao);

// The Windows-1252 code of the board text's first character; "Range check error"
// for an empty text.
quint8 caracterePlaca(const QString &placa);

// The word at `indice` (0 to 2559). `placa` is read only for the board word.
// Raises the errors of tempo() and caracterePlaca(). Never changes the project.
Palavra produzirPalavra(const TProjeto &projeto, int indice, const QString &placa);

// One cell (or the board text) that cannot be encoded.
struct Falha
{
    int entrada = 0; // 0 for the board text
    int saida = 0;
    QString mensagem; // the encoder's error
    QString textos;   // the texts involved, quoted

    // "Entrada 3, saída 7: horas ..." or "Placa: ...".
    QString onde() const;
};

// Raised by produzirImagem(): the encoder's message, then where it arose.
class ErroCodificacao : public Erro
{
public:
    explicit ErroCodificacao(Falha falha);
    const Falha &falha() const { return m_falha; }

private:
    Falha m_falha;
};

// The whole 5120-byte image. An unencodable project raises ErroCodificacao for the
// first word that fails, in stream order.
QByteArray produzirImagem(const TProjeto &projeto, const QString &placa);

// Every cell that cannot be encoded, in stream order, and the board text if empty.
std::vector<Falha> falhasDeCodificacao(const TProjeto &projeto, const QString &placa);

} // namespace stream
