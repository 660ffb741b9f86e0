#include "model/diferencas.h"
#include "projectfile/le_projeto.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Lido
{
    TProjeto projeto = projetoNovo();
    QString placa;
};

Lido ler(const QString &nome)
{
    Lido l;
    l.placa = LeProjeto(QStringLiteral(OMBRIX_FIXTURES "/") + nome, l.projeto);
    return l;
}

// The lines of a fixture that holds what the comparison of two fixtures must print.
QStringList linhasEsperadas(const QString &nome)
{
    QFile f(QStringLiteral(OMBRIX_FIXTURES "/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nome));
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList comparar(const Lido &a, const Lido &b)
{
    return diferencas::listar({a.projeto, a.placa}, {b.projeto, b.placa});
}

} // namespace

class TstDiferencas : public QObject
{
    Q_OBJECT

private slots:
    void paresDeArquivos_data();
    void paresDeArquivos();
    void cadaCampo_data();
    void cadaCampo();
    void estadoDoArquivoNaoConta();
};

void TstDiferencas::paresDeArquivos_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("linhas");

    const QStringList deAParaB = linhasEsperadas(u"diferenca-a-b.txt"_s);
    QTest::newRow("a para b") << u"diferenca-a.xml"_s << u"diferenca-b.xml"_s << deAParaB;
    QTest::newRow("b para a") << u"diferenca-b.xml"_s << u"diferenca-a.xml"_s << QStringList{
        u"Placa: 2 → 1"_s,
        u"Saída 1: nome \"Iluminacao\" → \"Iluminação\""_s,
        u"Saída 3: módulo \"LED\" → \"Dimmer\""_s,
        u"Saída 12: nome \"Cozinha\" → \"Sala\""_s,
        u"Entrada 1: nome da cena \"Jantar\" → \"Cena\""_s,
        u"Entrada 3, saída 7: valor \"OFF\" → \"ON\""_s,
        u"Entrada 3, saída 7: segundos \"15\" → \"10\""_s,
        u"Entrada 3, saída 7: ação \"D\" → \"A\""_s,
        u"Entrada 5: ação \"Ativar/Desativar\" → \"Ativar\""_s,
        u"Entrada 35: modo de entrada \"Transicao\" → \"Pulso NA\""_s,
        u"Entrada 35, saída 35: valor \"50%\" → \"NP\""_s,
        u"Entrada 35, saída 35: horas \"1\" → \"0\""_s,
    };
    QTest::newRow("o mesmo arquivo") << u"diferenca-a.xml"_s << u"diferenca-a.xml"_s << QStringList{};
    // Other bytes, the same texts: a file re-saved in UTF-8 by another program.
    QTest::newRow("o mesmo projeto em UTF-8") << u"diferenca-a.xml"_s << u"diferenca-a-utf8.xml"_s
                                              << QStringList{};
    QTest::newRow("projeto novo") << u"projeto-novo.xml"_s << u"diferenca-a.xml"_s << QStringList{
        u"Saída 1: nome \"Saida 1\" → \"Iluminação\""_s,
        u"Saída 3: módulo \"Rele\" → \"Dimmer\""_s,
        u"Saída 12: nome \"Saida 12\" → \"Sala\""_s,
        u"Entrada 3, saída 7: valor \"NP\" → \"ON\""_s,
        u"Entrada 3, saída 7: segundos \"00\" → \"10\""_s,
        u"Entrada 3, saída 7: ação \"D\" → \"A\""_s,
    };
}

void TstDiferencas::paresDeArquivos()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, linhas);
    QCOMPARE(comparar(ler(a), ler(b)), linhas);
}

// One field changed at a time, with cells off the diagonal so that input and output
// cannot be swapped unseen.
void TstDiferencas::cadaCampo_data()
{
    QTest::addColumn<std::function<void(TProjeto &, QString &)>>("mudar");
    QTest::addColumn<QString>("linha");
    using Mudar = std::function<void(TProjeto &, QString &)>;
    QTest::newRow("horas") << Mudar([](TProjeto &p, QString &) { p.Horas[2][9] = u"1"_s; })
                           << u"Entrada 2, saída 9: horas \"0\" → \"1\""_s;
    QTest::newRow("minutos") << Mudar([](TProjeto &p, QString &) { p.Minutos[9][2] = u"5"_s; })
                             << u"Entrada 9, saída 2: minutos \"00\" → \"5\""_s;
    QTest::newRow("segundos") << Mudar([](TProjeto &p, QString &) { p.Segundos[35][1] = u"59"_s; })
                              << u"Entrada 35, saída 1: segundos \"00\" → \"59\""_s;
    QTest::newRow("ação da célula") << Mudar([](TProjeto &p, QString &) { p.Tipo[1][35] = u"A"_s; })
                                    << u"Entrada 1, saída 35: ação \"D\" → \"A\""_s;
    QTest::newRow("valor, só a letra") << Mudar([](TProjeto &p, QString &) { p.Saida[4][6] = u"np"_s; })
                                       << u"Entrada 4, saída 6: valor \"NP\" → \"np\""_s;
    QTest::newRow("modo da entrada") << Mudar([](TProjeto &p, QString &) { p.Modo[35] = QString(); })
                                     << u"Entrada 35: ação \"Ativar\" → \"\""_s;
    QTest::newRow("tipo de entrada") << Mudar([](TProjeto &p, QString &) { p.TipoEntrada[1] = u"Pulso NF"_s; })
                                     << u"Entrada 1: modo de entrada \"Pulso NA\" → \"Pulso NF\""_s;
    QTest::newRow("nome com aspas") << Mudar([](TProjeto &p, QString &) { p.NomeLocal[7] = u"Sala \"B\""_s; })
                                    << u"Entrada 7: nome da cena \"Cena\" → \"Sala \\\"B\\\"\""_s;
    // A quote or a backslash in a name cannot pass for the end of the text or for a
    // line break.
    QTest::newRow("nome que parece outra mudança")
        << Mudar([](TProjeto &p, QString &) { p.NomeLocal[7] = u"Cena\" → \"x"_s; })
        << u"Entrada 7: nome da cena \"Cena\" → \"Cena\\\" → \\\"x\""_s;
    QTest::newRow("nome com barra invertida")
        << Mudar([](TProjeto &p, QString &) { p.NomeSaida[1] = u"a\\nb"_s; })
        << u"Saída 1: nome \"\" → \"a\\\\nb\""_s;
    // Read from a file, a name may hold line breaks: the change stays on its one line.
    QTest::newRow("nome com quebras de linha")
        << Mudar([](TProjeto &p, QString &) { p.NomeSaida[1] = u"Sala\nEntrada 9:\r\tação\u2028"_s; })
        << u"Saída 1: nome \"\" → \"Sala\\nEntrada 9:\\r\\tação\\u2028\""_s;
    QTest::newRow("nome da saída") << Mudar([](TProjeto &p, QString &) { p.NomeSaida[35] = u"Portão"_s; })
                                   << u"Saída 35: nome \"\" → \"Portão\""_s;
    QTest::newRow("módulo") << Mudar([](TProjeto &p, QString &) { p.Modulo[1] = u"Cortina"_s; })
                            << u"Saída 1: módulo \"Rele\" → \"Cortina\""_s;
    QTest::newRow("placa vazia") << Mudar([](TProjeto &, QString &placa) { placa.clear(); })
                                 << u"Placa: 1 → \"\""_s;
    QTest::newRow("placa com espaço") << Mudar([](TProjeto &, QString &placa) { placa = u"1 "_s; })
                                      << u"Placa: 1 → \"1 \""_s;
}

void TstDiferencas::cadaCampo()
{
    QFETCH(std::function<void(TProjeto &, QString &)>, mudar);
    QFETCH(QString, linha);
    const TProjeto a = projetoNovo();
    const QString placaA = u"1"_s;
    TProjeto b = a;
    QString placaB = placaA;
    mudar(b, placaB);
    QCOMPARE(diferencas::listar({a, placaA}, {b, placaB}), QStringList{linha});
}

void TstDiferencas::estadoDoArquivoNaoConta()
{
    const TProjeto a = projetoNovo();
    TProjeto b = a;
    b.Local_Salvo = u"/tmp/b.xml"_s;
    b.FilePath = u"/tmp"_s;
    b.Ja_Salvo = true;
    b.GLB_Conectado = true;
    const QString placa = u"1"_s;
    QCOMPARE(diferencas::listar({a, placa}, {b, placa}), QStringList{});
}

QTEST_APPLESS_MAIN(TstDiferencas)
#include "tst_diferencas.moc"
