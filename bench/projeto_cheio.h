/*
 * Fills a new project by arithmetic on the input and output indices alone, so neighbouring cells
 * differ and the content does not vary between runs.
 */
#pragma once

#include "model/projeto.h"

// A project in which every cell is programmed, inputs differing from one another,
// every text within the editor's vocabulary.
inline TProjeto projetoCheio()
{
    TProjeto p = projetoNovo();
    static const char16_t *const valores[] = {u"ON", u"OFF", u"50%", u"100%", u"0%", u"70%"};
    for (int e : indices35()) {
        for (int s : indices35()) {
            // For e = 1 and s = 2 the cell gets "100%", hours "1", minutes "09" (9 % 46), seconds
            // "07" and type "D". Minutes stay within 00 to 45 and seconds within 00 to 59, padded
            // to two digits.
            p.Saida[e][s] = QString::fromUtf16(valores[(e + s) % 6]);
            p.Horas[e][s] = (e + s) % 2 ? QStringLiteral("1") : QStringLiteral("0");
            p.Minutos[e][s] = QStringLiteral("%1").arg((e * 7 + s) % 46, 2, 10, QLatin1Char('0'));
            p.Segundos[e][s] = QStringLiteral("%1").arg((e + s * 3) % 60, 2, 10, QLatin1Char('0'));
            p.Tipo[e][s] = (e + s) % 3 ? QStringLiteral("A") : QStringLiteral("D");
        }
        p.Modulo[e] = e % 2 ? QStringLiteral("Dimmer") : QStringLiteral("Rele");
        p.Modo[e] = e % 2 ? QStringLiteral("Ativar/Desativar") : QStringLiteral("Ativar");
        p.TipoEntrada[e] = e % 3 ? QStringLiteral("Transicao") : QStringLiteral("Pulso NF");
        p.NomeLocal[e] = QStringLiteral("Cena da entrada %1").arg(e);
        p.NomeSaida[e] = QStringLiteral("Saida %1").arg(e);
    }
    return p;
}
