#include "stream.h"

#include "model/caracteres.h"
#include "model/conversao.h"
#include "model/cp1252.h"
#include "textos/envio.h"
#include "textos/erros.h"
#include "textos/lugares.h"

#include <array>
#include <limits>

namespace stream {
namespace {

constexpr int Lado = Vetor35<int>::Ultimo;

struct Celula
{
    int entrada;
    int saida;
};

Celula celulaDe(int indice, int primeiro)
{
    const int n = indice - primeiro;
    return {n / Lado + 1, n % Lado + 1};
}

Palavra palavraTempo(const TProjeto &p, const Celula &c)
{
    const auto t = static_cast<quint16>(tempo(p.Horas[c.entrada][c.saida],
                                              p.Minutos[c.entrada][c.saida],
                                              p.Segundos[c.entrada][c.saida],
                                              p.Tipo[c.entrada][c.saida]));
    return {quint8(t >> 8), quint8(t & 0xFF)};
}

} // namespace

TipoPalavra tipoDaPalavra(int indice)
{
    switch (indice) {
    case MarcadorModulos:
    case MarcadorNiveis:
    case MarcadorTempos:
    case MarcadorModos:
        return TipoPalavra::Marcador;
    case PalavraPlaca:
        return TipoPalavra::Placa;
    default:
        return TipoPalavra::Dado;
    }
}

quint8 valorDoMarcador(int indice)
{
    switch (indice) {
    case MarcadorModulos: return 0x90;
    case MarcadorNiveis: return 0x91;
    case MarcadorTempos: return 0x92;
    case MarcadorModos: return 0x93;
    default: throw Erro(textos::erros::foraDaFaixa());
    }
}

int palavraDoNivel(int entrada, int saida)
{
    return PrimeiroNivel + Lado * (entrada - 1) + (saida - 1);
}

int palavraDoTempo(int entrada, int saida)
{
    return PrimeiroTempo + Lado * (entrada - 1) + (saida - 1);
}

quint8 codigoModulo(const QString &modulo)
{
    return modulo == u"Dimmer" || modulo == u"LED" ? 1 : 0;
}

quint8 codigoNivel(const QString &saida)
{
    struct Nivel
    {
        const char16_t *texto;
        quint8 codigo;
    };
    static constexpr std::array<Nivel, 13> niveis = {{
        {u"ON", 10}, {u"OFF", 0}, {u"0%", 0}, {u"10%", 1}, {u"20%", 2},
        {u"30%", 3}, {u"40%", 4}, {u"50%", 5}, {u"60%", 6}, {u"70%", 7},
        {u"80%", 8}, {u"90%", 9}, {u"100%", 10},
    }};
    for (const Nivel &n : niveis) {
        if (saida == QStringView(n.texto))
            return n.codigo;
    }
    return 255;
}

quint8 codigoModo(const QString &modo)
{
    return modo == u"Ativar" ? 0 : 1;
}

quint8 codigoTipoEntrada(const QString &tipo)
{
    if (tipo == u"Pulso NA")
        return 0;
    if (tipo == u"Pulso NF")
        return 1;
    return 2;
}

qint16 tempo(const QString &horas, const QString &minutos, const QString &segundos,
             const QString &acao)
{
    using namespace conversao;
    const int h = paraInteiro(horas);
    const int m = paraInteiro(minutos);
    const int s = paraInteiro(segundos);
    const int ticks = soma(soma(produto(18000, h), produto(300, m)), produto(5, s));
    const int valor = acao == u"A" ? negativo(ticks) : ticks;
    if (valor < std::numeric_limits<qint16>::min() || valor > std::numeric_limits<qint16>::max())
        throw Erro(textos::erros::foraDaFaixa());
    return static_cast<qint16>(valor);
}

quint8 caracterePlaca(const QString &placa)
{
    if (placa.isEmpty())
        throw Erro(textos::erros::foraDaFaixa());
    return quint8(cp1252::codificar(caracteres::primeiros(placa, 1).toString()).front());
}

Palavra produzirPalavra(const TProjeto &p, int indice, const QString &placa)
{
    if (indice < 0 || indice >= TotalPalavras)
        throw Erro(textos::erros::foraDaFaixa());
    if (tipoDaPalavra(indice) == TipoPalavra::Marcador)
        return {valorDoMarcador(indice), FimDePalavra};
    if (indice == PalavraPlaca)
        return {caracterePlaca(placa), FimDePalavra};
    if (indice < MarcadorNiveis)
        return {codigoModulo(p.Modulo[indice - PrimeiroModulo + 1]), FimDePalavra};
    if (indice < MarcadorTempos) {
        const Celula c = celulaDe(indice, PrimeiroNivel);
        return {codigoNivel(p.Saida[c.entrada][c.saida]), FimDePalavra};
    }
    if (indice < MarcadorModos)
        return palavraTempo(p, celulaDe(indice, PrimeiroTempo));
    if (indice < PalavraPlaca)
        return {codigoModo(p.Modo[indice - PrimeiroModo + 1]), FimDePalavra};
    return {codigoTipoEntrada(p.TipoEntrada[indice - PrimeiroTipoEntrada + 1]), FimDePalavra};
}

QString Falha::onde() const
{
    using namespace textos::lugares;
    return em(entrada == 0 ? placa() : celula(entrada, saida), textos);
}

ErroCodificacao::ErroCodificacao(Falha falha)
    : Erro(falha.mensagem, falha.onde()), m_falha(std::move(falha))
{
}

namespace {

// Where the error `e` of word `indice` arose, and the texts involved.
Falha descreverFalha(const TProjeto &p, int indice, const Erro &e)
{
    Falha falha;
    falha.mensagem = e.mensagem();
    if (indice == PalavraPlaca) {
        falha.textos = textos::envio::placaVazia();
    } else {
        const Celula c = celulaDe(indice, PrimeiroTempo);
        falha.entrada = c.entrada;
        falha.saida = c.saida;
        falha.textos = textos::lugares::textosDoTempo(p.Horas[c.entrada][c.saida], p.Minutos[c.entrada][c.saida],
                                                      p.Segundos[c.entrada][c.saida], p.Tipo[c.entrada][c.saida]);
    }
    return falha;
}

} // namespace

QByteArray produzirImagem(const TProjeto &p, const QString &placa)
{
    QByteArray imagem(TotalBytes, Qt::Uninitialized);
    for (int i = 0; i < TotalPalavras; ++i) {
        try {
            const Palavra w = produzirPalavra(p, i, placa);
            imagem[2 * i] = char(w.primeiro);
            imagem[2 * i + 1] = char(w.segundo);
        } catch (const Erro &e) {
            throw ErroCodificacao(descreverFalha(p, i, e));
        }
    }
    return imagem;
}

std::vector<Falha> falhasDeCodificacao(const TProjeto &p, const QString &placa)
{
    std::vector<Falha> falhas;
    for (int i = 0; i < TotalPalavras; ++i) {
        try {
            produzirPalavra(p, i, placa);
        } catch (const Erro &e) {
            falhas.push_back(descreverFalha(p, i, e));
        }
    }
    return falhas;
}

} // namespace stream
