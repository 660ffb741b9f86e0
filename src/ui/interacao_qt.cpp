#include "interacao_qt.h"

#include "plataforma/plataforma.h"
#include "textos/janelas.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

using namespace textos::janelas;

void caixa(QWidget *janela, QMessageBox::Icon icone, const QString &texto)
{
    QMessageBox box(icone, tituloAplicacao(), texto, QMessageBox::Ok, janela);
    // The messages quote paths and what the user typed: plain text, whatever they hold.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> dialogo(QWidget *janela, const OpcoesArquivo &opcoes,
                               QFileDialog::AcceptMode modo)
{
    const QString pasta = pastaQueExiste(opcoes.pasta);
    // Made first, so that it ends after the dialog has written its settings.
    const plataforma::ConfiguracoesDoDialogoIntactas intactas;
    QFileDialog d(janela, opcoes.titulo, pasta);
    // Qt's own dialog on every system: the windows' typeface, Portuguese, the same
    // behaviour everywhere.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(modo);
    // Neither dialog asks questions: an existing file is replaced, a missing one may be named.
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setNameFilters(filtroQt(opcoes.filtro));
    // The type box names the type by its description alone, as the system's dialogs do.
    d.setOption(QFileDialog::HideNameFilterDetails);
    d.setDefaultSuffix(opcoes.sufixoPadrao);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    // Qt's dialog answers with "/"; the path is kept and shown as the system writes it
    // (on Windows with backslashes).
    return QDir::toNativeSeparators(comSufixoPadrao(d.selectedFiles().constFirst(), opcoes.sufixoPadrao));
}

} // namespace

QString comSufixoPadrao(const QString &caminho, const QString &sufixo)
{
    if (sufixo.isEmpty() || !QFileInfo(caminho).suffix().isEmpty())
        return caminho;
    return caminho + u'.' + sufixo;
}

QStringList filtroQt(const QString &filtro)
{
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros << QStringLiteral("%1 (%2)").arg(partes[i], partes[i + 1]);
    return filtros;
}

void InteracaoQt::mensagem(const QString &texto)
{
    caixa(m_janela, QMessageBox::NoIcon, texto);
}

void InteracaoQt::erro(const QString &texto)
{
    caixa(m_janela, QMessageBox::Critical, texto);
}

RespostaSalvar InteracaoQt::perguntarSalvar(const QString &pergunta)
{
    QMessageBox box(QMessageBox::Question, tituloAplicacao(), pergunta, QMessageBox::NoButton,
                    m_janela);
    box.setTextFormat(Qt::PlainText);
    QPushButton *salvar = box.addButton(botaoSalvar(), QMessageBox::AcceptRole);
    QPushButton *naoSalvar = box.addButton(botaoNaoSalvar(), QMessageBox::DestructiveRole);
    QPushButton *cancelar = box.addButton(botaoCancelar(), QMessageBox::RejectRole);
    box.setDefaultButton(salvar);
    box.setEscapeButton(cancelar);
    box.exec();
    if (box.clickedButton() == salvar)
        return RespostaSalvar::Salvar;
    if (box.clickedButton() == naoSalvar)
        return RespostaSalvar::NaoSalvar;
    return RespostaSalvar::Cancelar;
}

std::optional<QString> InteracaoQt::arquivoParaSalvar(const OpcoesArquivo &opcoes)
{
    return dialogo(m_janela, opcoes, QFileDialog::AcceptSave);
}

std::optional<QString> InteracaoQt::arquivoParaAbrir(const OpcoesArquivo &opcoes)
{
    return dialogo(m_janela, opcoes, QFileDialog::AcceptOpen);
}
