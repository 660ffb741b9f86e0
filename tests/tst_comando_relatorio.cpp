// Ctrl+P in the main window: the client report through the real window.
#include "janela_aberta.h"
#include "mensagens_envio.h"
#include "pseudo_terminal.h"
#include "texto_pdf.h"
#include "widgets.h"

#include "download/envio.h"
#include "ui/relatorio_erro.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

class TstComandoRelatorio : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ctrlPGravaOQueAJanelaMostra();
    void nomeDoArquivoSalvo();
    void salvarQueFalhouNaoDaNome();
    void cancelarNaoFazNada();
    void pastaDoDialogo_data();
    void pastaDoDialogo();
    void falhaVaiParaORelatorioDeErros();
    void nadaDuranteUmEnvio();

private:
    void ctrlP() { QTest::keyClick(&m_j->janelas->formComboBox, Qt::Key_P, Qt::ControlModifier); }
    QString arquivo(const QString &nome) { return m_pasta->filePath(nome); }
    QString hoje() { return QDate::currentDate().toString(u"dd/MM/yyyy"_s); }
    InteracaoFalsa &ui() { return m_j->ui; }
    TProjeto &p() { return m_j->projeto(); }

    std::unique_ptr<JanelaAberta> m_j;
    std::unique_ptr<QTemporaryDir> m_pasta;
};

void TstComandoRelatorio::init()
{
    m_j = std::make_unique<JanelaAberta>();
    QVERIFY(m_j->pronta);
    m_pasta = std::make_unique<QTemporaryDir>();
}

void TstComandoRelatorio::cleanup()
{
    m_j.reset();
    m_pasta.reset();
}

// The names being edited, the board box's text and the model's cells; the model's
// own output names stay as they were (only a save takes the names).
void TstComandoRelatorio::ctrlPGravaOQueAJanelaMostra()
{
    ControlesPrincipal &c = m_j->c();
    usuario::substituir(c.Edit[3], u"Cozinha"_s);
    c.cmbPlaca->definirTexto(u"3"_s);
    p().Saida[2][3] = u"ON"_s;
    p().Segundos[2][3] = u"05"_s;
    const QString pdf = arquivo(u"cliente.pdf"_s);
    ui().respostas.enqueue(pdf);
    ctrlP();

    QCOMPARE(ui().dialogos.size(), 1);
    const OpcoesArquivo &d = ui().dialogos.first();
    QCOMPARE(d.titulo, u"Ombrix - Salvar relatório"_s);
    QCOMPARE(d.filtro, u"Documento PDF|*.pdf"_s);
    QCOMPARE(d.sufixoPadrao, u"pdf"_s);
    QCOMPARE(ui().mensagens, QStringList{u"Relatório salvo em: "_s + pdf});
    QVERIFY(ui().erros.isEmpty());

    EXIGIR_PDFTOTEXT();
    const std::optional<QStringList> linhas = linhasDoPdf(pdf);
    QVERIFY2(linhas, "pdftotext não leu o PDF (poppler-utils instalado?)");
    QCOMPARE(linhas->at(1), u"Placa: 3 Arquivo: projeto ainda não salvo Data: "_s + hoje());
    QVERIFY(linhas->contains(u"3 Cozinha Rele"_s));
    QVERIFY(linhas->contains(u"1 Saida 1 Rele"_s));
    QVERIFY(linhas->contains(u"Entrada 2 — Cena"_s));
    QVERIFY(linhas->contains(u"3 Cozinha ON 0:00:05 Desativar"_s));
    QVERIFY(p().NomeSaida[3].isEmpty());
}

void TstComandoRelatorio::nomeDoArquivoSalvo()
{
    const QString projeto = arquivo(u"casa-silva.xml"_s);
    ui().respostas.enqueue(projeto);
    QTest::mouseClick(m_j->c().Button4, Qt::LeftButton); // "Salvar"
    QVERIFY(p().Ja_Salvo);
    const QString pdf = arquivo(u"casa-silva.pdf"_s);
    ui().respostas.enqueue(pdf);
    ctrlP();
    EXIGIR_PDFTOTEXT();
    const std::optional<QStringList> linhas = linhasDoPdf(pdf);
    QVERIFY(linhas);
    QCOMPARE(linhas->at(1), u"Placa: 1 Arquivo: casa-silva.xml Data: "_s + hoje());
    QCOMPARE(linhas->last(), u"Ombrix · casa-silva.xml Página 1 de 1"_s);
}

// The first "Salvar" gives the project its file before writing (the next save writes
// there without asking); when that write fails, nothing was written, and the report
// names no file.
void TstComandoRelatorio::salvarQueFalhouNaoDaNome()
{
    ui().respostas.enqueue(arquivo(u"nao-existe/casa-silva.xml"_s));
    QTest::mouseClick(m_j->c().Button4, Qt::LeftButton); // "Salvar"
    QCOMPARE(ui().erros.size(), 1);
    QVERIFY(p().Ja_Salvo);
    const QString pdf = arquivo(u"casa-silva.pdf"_s);
    ui().respostas.enqueue(pdf);
    ctrlP();
    QCOMPARE(ui().erros.size(), 1);
    EXIGIR_PDFTOTEXT();
    const std::optional<QStringList> linhas = linhasDoPdf(pdf);
    QVERIFY(linhas);
    QCOMPARE(linhas->at(1), u"Placa: 1 Arquivo: projeto ainda não salvo Data: "_s + hoje());
}

void TstComandoRelatorio::cancelarNaoFazNada()
{
    ctrlP();
    QCOMPARE(ui().dialogos.size(), 1);
    QVERIFY(ui().mensagens.isEmpty());
    QVERIFY(ui().erros.isEmpty());
    QVERIFY(QDir(m_pasta->path()).isEmpty());
}

// The dialog opens in the documents folder when there is one, else in its own
// default folder.
void TstComandoRelatorio::pastaDoDialogo_data()
{
    QTest::addColumn<QString>("documentos");
    QTest::addColumn<bool>("existe");
    QTest::newRow("existe") << u"docs"_s << true;
    QTest::newRow("não existe") << u"nao-existe"_s << false;
}

void TstComandoRelatorio::pastaDoDialogo()
{
    QFETCH(QString, documentos);
    QFETCH(bool, existe);
    QVERIFY(QDir(m_pasta->path()).mkdir(u"docs"_s));
    p().FilePath = arquivo(documentos);
    ctrlP();
    QCOMPARE(ui().dialogos.size(), 1);
    QCOMPARE(ui().dialogos.first().pasta, existe ? arquivo(documentos) : QString());
}

void TstComandoRelatorio::falhaVaiParaORelatorioDeErros()
{
    const QString pdf = arquivo(u"falta/cliente.pdf"_s);
    ui().respostas.enqueue(pdf);
    ctrlP();
    QVERIFY(ui().mensagens.isEmpty());
    QCOMPARE(ui().erros.size(), 1);
    const QString erro = ui().erros.first();
    QVERIFY2(erro.startsWith(u"Não foi possível gravar o relatório \""_s + pdf + u"\": "_s) && erro.endsWith(u'.'),
             qPrintable(erro));
    // The window goes on: the next Ctrl+P works.
    ui().limpar();
    ui().respostas.enqueue(arquivo(u"cliente.pdf"_s));
    ctrlP();
    QCOMPARE(ui().mensagens.size(), 1);
    QVERIFY(QFile::exists(arquivo(u"cliente.pdf"_s)));
}

// Ctrl+P pressed while "Envio de dados iniciado" is shown: the send goes on and no
// dialog opens; after the send it works again.
void TstComandoRelatorio::nadaDuranteUmEnvio()
{
    PseudoTerminal pty;
    EXIGIR_LINHA(pty);
    pty.ler();
    QVERIFY(usuario::escolherPorta(m_j->c().ComboBoxPorta, pty.nome()));
    ui().respostas.enqueue(arquivo(u"durante.pdf"_s));
    ui().aoMostrar = [this](const QString &texto) {
        if (texto == mensagensEnvio::Iniciado)
            ctrlP();
    };
    QTest::mouseClick(m_j->c().btnOK, Qt::LeftButton);
    ui().aoMostrar = nullptr;
    QCOMPARE(ui().mensagens, (QStringList{mensagensEnvio::Iniciado, mensagensEnvio::Terminado}));
    QVERIFY(ui().dialogos.isEmpty());
    QVERIFY(!QFile::exists(arquivo(u"durante.pdf"_s)));

    ctrlP();
    QCOMPARE(ui().dialogos.size(), 1);
    QVERIFY(QFile::exists(arquivo(u"durante.pdf"_s)));
}

QTEST_MAIN(TstComandoRelatorio)
#include "tst_comando_relatorio.moc"
