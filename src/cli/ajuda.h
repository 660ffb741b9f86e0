#pragma once

#include "textos/descricao_verbos.h"

#include <QString>
#include <QStringView>

// The help of ombrix-cli as the terminal shows it, made from the verbs' descriptions.
namespace ajuda {

// The verb of that name, or null.
const DescricaoVerbo *verbo(QStringView nome);
// "-o" (curta) or "--output".
QString nomeDaOpcao(Opcao opcao, bool curta);
// "-o, --output ARQUIVO".
QString opcaoComValor(const OpcaoDoVerbo &opcao);
// "ombrix-cli stream [PROJETO.xml] [-b TEXTO] [-o ARQUIVO]".
QString sinopse(const DescricaoVerbo &verbo);
// The options a verb takes on its command line: its own, then --help.
std::vector<OpcaoDoVerbo> opcoesDoVerbo(const DescricaoVerbo &verbo);

// "ombrix-cli --help": what the program does, its verbs and options, the exit statuses.
QString geral();
// "ombrix-cli VERBO --help".
QString doVerbo(const DescricaoVerbo &verbo);
// After a usage error: the synopsis and where the help is.
QString usoDoVerbo(const DescricaoVerbo &verbo);
QString usoGeral();

// `texto` broken into lines of at most `largura` characters (a longer word stands
// alone), every line after the first indented by `recuo` spaces, the last one ended.
QString quebrar(const QString &texto, int recuo, int largura);

} // namespace ajuda
