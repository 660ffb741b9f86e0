#include "linha_comando.h"

Chamada analisar(const Verbo &verbo, const QStringList &argumentos, bool &ajuda)
{
    Chamada chamada;
    ajuda = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString &a = argumentos[i];
        if (a == u"--help" || a == u"-h") {
            ajuda = true;
            continue;
        }
        if (a == u"--") {
            chamada.posicionais += argumentos.mid(i + 1);
            break;
        }
        if (a.startsWith(u'-') && a.size() > 1) {
            if (!verbo.opcoes.contains(a))
                throw ErroUso(QStringLiteral("opção desconhecida: %1").arg(a));
            if (i + 1 >= argumentos.size())
                throw ErroUso(QStringLiteral("a opção %1 precisa de um valor").arg(a));
            chamada.opcoes.insert(a, argumentos[++i]);
            continue;
        }
        chamada.posicionais << a;
    }
    if (ajuda)
        return chamada;
    if (chamada.posicionais.size() < verbo.minimo)
        throw ErroUso(QStringLiteral("faltam argumentos"));
    if (chamada.posicionais.size() > verbo.maximo)
        throw ErroUso(QStringLiteral("argumentos demais: %1").arg(chamada.posicionais.join(u' ')));
    return chamada;
}
