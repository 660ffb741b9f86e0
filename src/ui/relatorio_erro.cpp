#include "relatorio_erro.h"

#include "model/erro.h"

QString textoDoRelatorio(const QString &mensagem)
{
    if (!mensagem.isEmpty() && mensagem.back().unicode() > u'.')
        return mensagem + u'.';
    return mensagem;
}

void RelatorioErro::mostrar(const QString &mensagem) const
{
    m_interacao.erro(textoDoRelatorio(mensagem));
}

bool RelatorioErro::executar(const std::function<void()> &comando) const noexcept
{
    try {
        try {
            comando();
            return true;
        } catch (const Erro &e) {
            mostrar(e.mensagem());
        } catch (const std::bad_alloc &) {
            mostrar(QStringLiteral("Memória insuficiente"));
        } catch (const std::exception &e) {
            mostrar(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            mostrar(QStringLiteral("Erro desconhecido"));
        }
    } catch (...) {
        // Showing the error failed too; the handler has ended either way.
    }
    return false;
}
