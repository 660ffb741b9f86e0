/*
 * Builds the one table that fixes the name, the name's Latin-1 bytes and the width of each field,
 * and turns a field name back into its index there. Output and timer names are decoded from the
 * number they end in, so posicao compares against the table only for the five single fields.
 * cortarTimer does not use the table: it splits a timer text by the part widths alone.
 */
#include "campos.h"

#include "model/caracteres.h"
#include "model/vetor35.h"

namespace campos {

const std::array<Campo, Total> &lista()
{
    static const std::array<Campo, Total> campos = [] {
        std::array<Campo, Total> c;
        const auto campo = [](const QString &nome, int largura) {
            return Campo{nome, nome.toLatin1(), largura};
        };
        c[ModoEntrada] = campo(QStringLiteral("ModoEntrada"), 16);
        c[TipoModulo] = campo(QStringLiteral("TipoModulo"), 7);
        for (int j : indices35()) {
            c[PrimeiraSaida + j - 1] = campo(QStringLiteral("Saida%1").arg(j), 4);
            c[PrimeiroTimer + j - 1] = campo(QStringLiteral("Timer%1").arg(j), 6);
        }
        c[NomeSaida] = campo(QStringLiteral("NomeSaida"), 20);
        c[NomeLocal] = campo(QStringLiteral("NomeLocal"), 40);
        c[TipoEntrada] = campo(QStringLiteral("TipoEntrada"), 9);
        return c;
    }();
    return campos;
}

namespace {

// 1 to 35 written without leading zero, or -1.
int numeroDeCampo(QStringView digitos)
{
    // At most two digits keep n at 99 or less, and refusing a leading zero leaves a field one
    // spelling: "7" gives 7, while "07", "0" and "36" give -1.
    if (digitos.isEmpty() || digitos.size() > 2 || digitos.front() == u'0')
        return -1;
    int n = 0;
    for (const QChar c : digitos) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n <= Vetor35<int>::Ultimo ? n : -1;
}

} // namespace

int posicao(QStringView nome)
{
    if (nome.startsWith(u"Saida")) {
        const int j = numeroDeCampo(nome.sliced(5));
        return j > 0 ? PrimeiraSaida + j - 1 : -1;
    }
    if (nome.startsWith(u"Timer")) {
        const int j = numeroDeCampo(nome.sliced(5));
        return j > 0 ? PrimeiroTimer + j - 1 : -1;
    }
    for (const int i : {ModoEntrada, TipoModulo, NomeSaida, NomeLocal, TipoEntrada}) {
        if (nome == lista()[std::size_t(i)].nome)
            return i;
    }
    return -1;
}

PartesTempo cortarTimer(QStringView timer)
{
    // Skips `inicio` characters before cutting, so a surrogate pair counts as one position.
    // "10530D" gives "1", "05", "30" and "D"; "105" leaves the last two parts empty.
    const auto parte = [&](qsizetype inicio, qsizetype largura) {
        const QStringView antes = caracteres::primeiros(timer, inicio);
        return caracteres::primeiros(timer.sliced(antes.size()), largura).toString();
    };
    return {parte(0, LarguraHoras), parte(LarguraHoras, LarguraMinutos),
            parte(LarguraHoras + LarguraMinutos, LarguraSegundos),
            parte(LarguraHoras + LarguraMinutos + LarguraSegundos, LarguraAcao)};
}

} // namespace campos
