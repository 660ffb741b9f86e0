#include "relatorio_erro.h"

#include "model/erro.h"
#include "textos/erros.h"

QString textoDoRelatorio(const QString &mensagem)
{
    if (!mensagem.isEmpty() && mensagem.back().unicode() > u'.')
        return mensagem + u'.';
    return mensagem;
}

void RelatorioErro::mostrar(const QString &mensagem, const QString &detalhe) const
{
    const QString texto = textoDoRelatorio(mensagem);
    m_interacao.erro(detalhe.isEmpty() ? texto : texto + u'\n' + detalhe);
}

bool RelatorioErro::executar(const std::function<void()> &comando) const noexcept
{
    try {
        try {
            comando();
            return true;
        } catch (const Erro &e) {
            mostrar(e.principal(), e.detalhe());
        } catch (const std::bad_alloc &) {
            mostrar(textos::erros::memoriaInsuficiente());
        } catch (const std::exception &e) {
            mostrar(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            mostrar(textos::erros::erroDesconhecido());
        }
    } catch (...) {
        // Showing the error failed too; the handler has ended either way.
    }
    return false;
}
