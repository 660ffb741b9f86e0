#include "alvo_especial.h"
#include "erros.h"
#include "texto_pdf.h"

#include "model/erro.h"
#include "projectfile/le_projeto.h"
#include "report/relatorio_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDate Data(2025, 3, 14);

QStringList saidasPadrao(int de, int ate)
{
    QStringList linhas;
    for (int s = de; s <= ate; ++s)
        linhas << u"%1 Saida %1 Rele"_s.arg(s);
    return linhas;
}

// The lines of `esperadas` appear in `linhas` in this order, others between them.
bool emOrdem(const QStringList &linhas, const QStringList &esperadas, QString &falta)
{
    qsizetype i = 0;
    for (const QString &e : esperadas) {
        while (i < linhas.size() && linhas[i] != e)
            ++i;
        if (i == linhas.size()) {
            falta = e;
            return false;
        }
        ++i;
    }
    return true;
}

} // namespace

class TstRelatorioPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textoDoProjetoDaCasa();
    void paginasA4();
    void marcasENotas_data();
    void marcasENotas();
    void falhaAoGravar_data();
    void falhaAoGravar();
    void nomeLongoNoRodape();
    void textoAEsquerda_data();
    void textoAEsquerda();

private:
    QStringList gerar(const TProjeto &projeto, const QString &placa, const QString &arquivo);

    QTemporaryDir m_pasta;
    TProjeto m_casa = projetoNovo();
    QString m_placaDaCasa;
};

void TstRelatorioPdf::initTestCase()
{
    QVERIFY2(!semPdftotext().isEmpty() || !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(),
             "pdftotext não encontrado: instale poppler-utils");
    m_placaDaCasa = LeProjeto(QStringLiteral(OMBRIX_FIXTURES "/relatorio-casa.xml"), m_casa);
}

QStringList TstRelatorioPdf::gerar(const TProjeto &projeto, const QString &placa, const QString &arquivo)
{
    const QString caminho = m_pasta.filePath(u"relatorio.pdf"_s);
    relatorio::gravarRelatorio(caminho, {projeto, placa, arquivo, Data});
    const std::optional<QStringList> linhas = linhasDoPdf(caminho);
    if (!linhas)
        qWarning("pdftotext falhou em %s", qPrintable(caminho));
    return linhas.value_or(QStringList{});
}

// The whole text, page by page: the outputs on the first page, then only the inputs
// that program an output, with only their programmed outputs.
void TstRelatorioPdf::textoDoProjetoDaCasa()
{
    EXIGIR_PDFTOTEXT();
    const QStringList esperadas = QStringList{
        u"Programação da placa Ombrix"_s,
        u"Placa: 2 Arquivo: relatorio-casa.xml Data: 14/03/2025"_s,
        u"Saídas"_s,
        u"Saída Nome Módulo"_s,
        u"1 Lustre da sala Dimmer"_s,
        u"2 Arandela Rele"_s,
        u"3 Fita LED cozinha LED"_s,
        u"4 Persiana Cortina"_s,
        u"5 Tomada & jardim motor [1]"_s,
    } + saidasPadrao(6, 34) + QStringList{
        u"35 Portão Rele"_s,
        u"[1] Saída 5: módulo \"motor\" fora da lista: a placa recebe o código 0, o de 'Rele' e 'Cortina'"_s,
        u"Ombrix · relatorio-casa.xml Página 1 de 2"_s,
        u"Entradas programadas"_s,
        u"Para cada entrada, as saídas que ela aciona: o valor que a saída assume, o atraso (h:mm:ss) e o modo."_s,
        u"Entrada 1 — Jantar"_s,
        u"Ação: Ativar/Desativar Modo entrada: Pulso NF"_s,
        u"Saída Nome Valor Atraso Modo"_s,
        u"1 Lustre da sala 60% 0:00:00 Desativar"_s,
        u"2 Arandela ON 0:01:30 Desativar"_s,
        u"5 Tomada & jardim OFF [2] 1:45:59 Ativar"_s,
        u"[2] Entrada 1, saída 5: valor \"OFF\" fora da lista: a placa recebe o nível 0 (0%)"_s,
        u"Entrada 2 — Sessão de cinema"_s,
        u"Ação: Ativar Modo entrada: Transicao"_s,
        u"Saída Nome Valor Atraso Modo"_s,
        u"1 Lustre da sala 0% 0:00:05 Desativar"_s,
        u"3 Fita LED cozinha oN [3] 0:00:00 Desativar"_s,
        u"[3] Entrada 2, saída 3: valor \"oN\" fora da lista: a placa recebe 'não programado'"_s,
        u"Entrada 35 — Chegada"_s,
        u"Ação: Ativar Modo entrada: Pulso NA"_s,
        u"Saída Nome Valor Atraso Modo"_s,
        u"35 Portão ON 0:01:00 X [4]"_s,
        u"[4] Entrada 35, saída 35: ação \"X\" fora da lista: a placa recebe o tempo 0:01:00 (desativar)"_s,
        u"Ombrix · relatorio-casa.xml Página 2 de 2"_s,
    };
    QCOMPARE(gerar(m_casa, m_placaDaCasa, u"relatorio-casa.xml"_s), esperadas);
}

void TstRelatorioPdf::paginasA4()
{
    EXIGIR_PDFTOTEXT();
    const QString caminho = m_pasta.filePath(u"a4.pdf"_s);
    relatorio::gravarRelatorio(caminho, {m_casa, m_placaDaCasa, u"casa.xml"_s, Data});
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");
    const QMap<QString, QString> info = informacoesDoPdf(caminho);
    QCOMPARE(info.value(u"Pages"_s), u"2"_s);
    QVERIFY2(info.value(u"Page size"_s).contains(u"(A4)"), qPrintable(info.value(u"Page size"_s)));
    QCOMPARE(info.value(u"Title"_s), u"Programação da placa Ombrix"_s);
}

// Small projects, each showing one way a text is marked or a section is shaped.
void TstRelatorioPdf::marcasENotas_data()
{
    QTest::addColumn<std::function<void(TProjeto &)>>("mudar");
    QTest::addColumn<QString>("placa");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QStringList>("esperadas");
    QTest::addColumn<QStringList>("ausentes");
    using Mudar = std::function<void(TProjeto &)>;

    QTest::newRow("projeto novo, sem arquivo")
        << Mudar([](TProjeto &) {}) << u"1"_s << QString()
        << QStringList{u"Placa: 1 Arquivo: projeto ainda não salvo Data: 14/03/2025"_s,
                       u"1 Saida 1 Rele"_s,
                       u"Entradas programadas"_s,
                       u"Nenhuma entrada está programada."_s,
                       u"Ombrix · projeto ainda não salvo Página 1 de 1"_s}
        << QStringList{u"Saída Nome Valor Atraso Modo"_s};
    QTest::newRow("placa fora da lista")
        << Mudar([](TProjeto &) {}) << u"7"_s << u"p.xml"_s
        << QStringList{u"Placa: 7 [1] Arquivo: p.xml Data: 14/03/2025"_s,
                       u"[1] Placa: número \"7\" fora da lista: a placa recebe '7'"_s}
        << QStringList{};
    QTest::newRow("atraso com duas partes fora da lista")
        << Mudar([](TProjeto &p) {
               p.Saida[4][9] = u"OFF"_s;
               p.Minutos[4][9] = u"5"_s;
               p.Segundos[4][9] = u"60"_s;
           })
        << u"1"_s << u"p.xml"_s
        << QStringList{u"Entrada 4 — Cena"_s,
                       u"9 Saida 9 OFF 0:5:60 [1] [2] Desativar"_s,
                       u"[1] Entrada 4, saída 9: minutos \"5\" fora da lista: a placa recebe o tempo 0:06:00 (desativar)"_s,
                       u"[2] Entrada 4, saída 9: segundos \"60\" fora da lista: a placa recebe o tempo 0:06:00 (desativar)"_s}
        << QStringList{};
    QTest::newRow("tempo que não pode ser enviado")
        << Mudar([](TProjeto &p) {
               p.Saida[6][2] = u"ON"_s;
               p.Horas[6][2] = u"2"_s;
               p.Tipo[6][2] = u"A"_s;
           })
        << u"1"_s << u"p.xml"_s
        << QStringList{u"2 Saida 2 ON 2:00:00 [1] Ativar"_s,
                       u"[1] Entrada 6, saída 2: horas \"2\" fora da lista: o projeto não pode ser enviado (Range check error)"_s}
        << QStringList{};
    // Not programmed, but its timer goes to the board all the same: one that cannot be
    // sent is listed with its note, and the input with it.
    QTest::newRow("tempo que não pode ser enviado numa saída não programada")
        << Mudar([](TProjeto &p) { p.Horas[4][7] = u"2"_s; })
        << u"1"_s << u"p.xml"_s
        << QStringList{u"Entrada 4 — Cena"_s, u"7 Saida 7 NP 2:00:00 [1] Desativar"_s,
                       u"[1] Entrada 4, saída 7: horas \"2\" fora da lista: o projeto não pode ser enviado (Range check error)"_s}
        << QStringList{u"Nenhuma entrada"_s};
    // Each text in a list of its own, together a delay past what the board counts.
    QTest::newRow("horas 1 com minutos 50")
        << Mudar([](TProjeto &p) {
               p.Saida[6][3] = u"ON"_s;
               p.Horas[6][3] = u"1"_s;
               p.Minutos[6][3] = u"50"_s;
           })
        << u"1"_s << u"p.xml"_s
        << QStringList{u"3 Saida 3 ON 1:50:00 [1] Desativar"_s,
                       u"[1] Entrada 6, saída 3: minutos \"50\" fora da lista: o projeto não pode ser enviado (Range check error)"_s}
        << QStringList{};
    QTest::newRow("cena sem nome, modo e tipo fora da lista")
        << Mudar([](TProjeto &p) {
               p.Saida[3][1] = u"ON"_s;
               p.NomeLocal[3].clear();
               p.Modo[3] = u"ativar"_s;
               p.TipoEntrada[3] = u"Pulso"_s;
           })
        << u"1"_s << u"p.xml"_s
        << QStringList{u"Entrada 3"_s,
                       u"Ação: ativar [1] Modo entrada: Pulso [2]"_s,
                       u"1 Saida 1 ON 0:00:00 Desativar"_s,
                       u"[1] Entrada 3: ação \"ativar\" fora da lista: a placa recebe 'Ativar/Desativar'"_s,
                       u"[2] Entrada 3: modo de entrada \"Pulso\" fora da lista: a placa recebe 'Transicao'"_s}
        << QStringList{u"Entrada 3 —"_s};
    // "NP" leaves an output out; "np" is another text, which the board reads as "NP".
    QTest::newRow("só as saídas programadas")
        << Mudar([](TProjeto &p) {
               p.Saida[35][35] = u"OFF"_s;
               p.Saida[35][34] = u"np"_s;
               p.Horas[35][33] = u"1"_s;
               p.Saida[34][35] = u"NP"_s;
           })
        << u"1"_s << u"p.xml"_s
        << QStringList{u"Entrada 35 — Cena"_s,
                       u"34 Saida 34 np [1] 0:00:00 Desativar"_s,
                       u"35 Saida 35 OFF 0:00:00 Desativar"_s,
                       u"[1] Entrada 35, saída 34: valor \"np\" fora da lista: a placa recebe 'não programado'"_s}
        << QStringList{u"Entrada 34 — Cena"_s, u"33 Saida 33 NP 1:00:00 Desativar"_s};
}

void TstRelatorioPdf::marcasENotas()
{
    EXIGIR_PDFTOTEXT();
    QFETCH(std::function<void(TProjeto &)>, mudar);
    QFETCH(QString, placa);
    QFETCH(QString, arquivo);
    QFETCH(QStringList, esperadas);
    QFETCH(QStringList, ausentes);
    TProjeto p = projetoNovo();
    for (int s : indices35())
        p.NomeSaida[s] = u"Saida %1"_s.arg(s);
    mudar(p);
    const QStringList linhas = gerar(p, placa, arquivo);
    QString falta;
    QVERIFY2(emOrdem(linhas, esperadas, falta), qPrintable(u"falta: "_s + falta + u"\n"_s + linhas.join(u'\n')));
    for (const QString &a : ausentes) {
        for (const QString &l : linhas)
            QVERIFY2(!l.startsWith(a), qPrintable(l));
    }
}

void TstRelatorioPdf::falhaAoGravar_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("pasta inexistente") << u"nao-existe/r.pdf"_s << QString();
    QTest::newRow("uma pasta") << u"pasta.pdf"_s << u"não é um arquivo comum"_s;
    QTest::newRow("um FIFO") << u"fifo.pdf"_s << u"não é um arquivo comum"_s;
}

// Nothing is written, and what stood at the path stays as it was.
void TstRelatorioPdf::falhaAoGravar()
{
    QFETCH(QString, nome);
    QFETCH(QString, motivo);
    const QString caminho = m_pasta.filePath(nome);
    QVERIFY(QDir(m_pasta.path()).mkpath(u"pasta.pdf"_s));
    const QString fila = m_pasta.filePath(u"fifo.pdf"_s);
    const QString semFila = QFileInfo::exists(fila) ? QString() : criarAlvo(AlvoEspecial::Fila, fila);
    if (!semFila.isEmpty() && nome == u"fifo.pdf")
        QSKIP(qPrintable(semFila));
    const EstadoDoAlvo filaAntes = estadoDoAlvo(fila);
    const QString erro = erroDe([&] { relatorio::gravarRelatorio(caminho, {m_casa, m_placaDaCasa, u"casa.xml"_s, Data}); });
    const QString esperado = u"Não foi possível gravar o relatório \""_s + caminho + u"\": "_s;
    QVERIFY2(erro.startsWith(esperado) && erro.size() > esperado.size(), qPrintable(erro));
    if (!motivo.isEmpty())
        QCOMPARE(erro, esperado + motivo);
    QVERIFY(!QFileInfo::exists(m_pasta.filePath(u"nao-existe"_s)));
    QVERIFY(QFileInfo(m_pasta.filePath(u"pasta.pdf"_s)).isDir());
    if (semFila.isEmpty()) {
        const QFileInfo f(fila);
        QVERIFY(f.exists() && !f.isFile() && !f.isDir());
        QVERIFY(estadoDoAlvo(fila) == filaAntes);
    }
}

// A file name too long for the footer is shortened in the middle; the page count
// beside it stays whole.
void TstRelatorioPdf::nomeLongoNoRodape()
{
    EXIGIR_PDFTOTEXT();
    const QString nome = u"inicio-"_s + QString(400, u'x') + u"-fim.xml"_s;
    const QStringList linhas = gerar(projetoNovo(), u"1"_s, nome);
    QStringList rodapes;
    for (const QString &l : linhas) {
        if (l.startsWith(u"Ombrix · "))
            rodapes << l;
    }
    QVERIFY2(!rodapes.isEmpty(), qPrintable(linhas.join(u'\n')));
    for (qsizetype i = 0; i < rodapes.size(); ++i) {
        const QString &rodape = rodapes.at(i);
        const QString fim = u"xxx-fim.xml Página %1 de %2"_s.arg(i + 1).arg(rodapes.size());
        QVERIFY2(rodape.startsWith(u"Ombrix · inicio-xxx"_s) && rodape.endsWith(fim), qPrintable(rodape));
        QVERIFY2(rodape.contains(u'…') && rodape.size() < nome.size(), qPrintable(rodape));
    }
}

void TstRelatorioPdf::textoAEsquerda_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("encurtado");
    QTest::newRow("cabe") << u"Ombrix · casa.xml"_s << false;
    QTest::newRow("não cabe") << u"Ombrix · "_s + QString(300, u'y') + u".xml"_s << true;
}

// The text left of "Página 1 de 1" and a gap fits the line; shortened only when needed.
void TstRelatorioPdf::textoAEsquerda()
{
    QFETCH(QString, texto);
    QFETCH(bool, encurtado);
    const QFontMetricsF metricas(QFont(u"DejaVu Sans"_s, 10));
    const QString pagina = u"Página 1 de 1"_s;
    const qreal largura = 60 * metricas.horizontalAdvance(u'y');
    const QString resultado = relatorio::textoAEsquerda(metricas, texto, pagina, largura);
    QCOMPARE(resultado != texto, encurtado);
    QVERIFY2(metricas.horizontalAdvance(resultado) + metricas.horizontalAdvance(pagina) < largura,
             qPrintable(resultado));
    if (encurtado)
        QVERIFY2(resultado.startsWith(u"Ombrix · yyy"_s) && resultado.endsWith(u"yyy.xml"_s)
                     && resultado.contains(u'…'),
                 qPrintable(resultado));
}

QTEST_MAIN(TstRelatorioPdf)
#include "tst_relatorio_pdf.moc"
