#pragma once

#include "model/vetor35.h"

#include <QByteArray>
#include <QString>

#include <array>

// The 75 text fields of the project file's table, in file order.
namespace campos {

inline constexpr int Linhas = Vetor35<int>::Ultimo + 1; // rows 1-35: one input each; row 36: the board

inline constexpr int ModoEntrada = 0;
inline constexpr int TipoModulo = 1;
inline constexpr int PrimeiraSaida = 2;                               // Saida1 .. Saida35
inline constexpr int PrimeiroTimer = PrimeiraSaida + Vetor35<int>::Ultimo; // Timer1 .. Timer35: 37
inline constexpr int NomeSaida = PrimeiroTimer + Vetor35<int>::Ultimo;     // 72
inline constexpr int NomeLocal = NomeSaida + 1;
inline constexpr int TipoEntrada = NomeLocal + 1;
inline constexpr int Total = TipoEntrada + 1; // 75

struct Campo
{
    QString nome;
    QByteArray nomeEmBytes;
    int largura;
};

// The fields, built once.
const std::array<Campo, Total> &lista();

// The position of a field name, or -1.
int posicao(QStringView nome);

// Widths of the four timer parts, side by side in a Timer field: hours, minutes,
// seconds, action.
inline constexpr int LarguraHoras = 1;
inline constexpr int LarguraMinutos = 2;
inline constexpr int LarguraSegundos = 2;
inline constexpr int LarguraAcao = 1;

// The four parts of a timer text, cut at their fixed positions; a part gets the
// characters that exist at its positions, possibly none.
struct PartesTempo
{
    QString horas, minutos, segundos, acao;
    bool operator==(const PartesTempo &) const = default;
};
PartesTempo cortarTimer(QStringView timer);

} // namespace campos
