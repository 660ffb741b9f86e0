/*
 * Builds the bash completion script by filling a fixed template with words taken from the verb
 * descriptions. The small helpers turn options and verbs into word lists, case patterns and case
 * lines; scriptBash puts them in place of the names between percent signs. Since the words come
 * from the same descriptions that the command line parser uses, a new verb or option reaches the
 * script with no change here.
 */
#include "completar_bash.h"

#include "ajuda.h"

#include "textos/cli.h"
#include "textos/vocabulario.h"

#include <QStringList>

namespace completar {

namespace {

QStringList nomesDaOpcao(Opcao opcao)
{
    return {ajuda::nomeDaOpcao(opcao, true), ajuda::nomeDaOpcao(opcao, false)};
}

QStringList nomesDosVerbos()
{
    QStringList nomes;
    for (const DescricaoVerbo &v : textos::cli::verbos())
        nomes << v.nome;
    return nomes;
}

// The case of each verb: the words its options complete to, and whether it takes
// file arguments.
QString casosDosVerbos()
{
    QString r;
    for (const DescricaoVerbo &v : textos::cli::verbos()) {
        QStringList opcoes;
        for (const OpcaoDoVerbo &o : ajuda::opcoesDoVerbo(v))
            opcoes << nomesDaOpcao(o.opcao);
        // The three-string form of arg() fills all places in one pass, so a percent sign in a name
        // is not taken for a place. A verb whose maximum is 0 gets arquivos=0 and is offered no
        // file names.
        r += QStringLiteral("    %1) opcoes='%2'; arquivos=%3 ;;\n")
                 .arg(v.nome, opcoes.join(u' '), v.maximo > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return r;
}

QString padrao(Opcao opcao)
{
    // Joined with bars, the names make one bash case pattern: the port option gives "-p|--port".
    return nomesDaOpcao(opcao).join(u'|');
}

} // namespace

QString scriptBash()
{
    QStringList gerais;
    for (const OpcaoDoVerbo &o : textos::cli::opcoesGerais())
        gerais << nomesDaOpcao(o.opcao);
    // The loop stops before the word under the cursor, so a half-typed verb still completes as a
    // verb. The values of the port, board and output options are handled before the case of the
    // verb, so they complete alike after any verb.
    QString s = QStringLiteral(R"(# bash completion for %PROGRAMA%                        -*- shell-script -*-
# Made at build time from the texts of "%PROGRAMA% --help".

_ombrix_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local opcao=$prev
    # bash splits "--port=COM1" at "=": the option is the word before it.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        opcao=${COMP_WORDS[COMP_CWORD-2]}
    fi

    local verbo= i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -* | =) ;;
        *) verbo=${COMP_WORDS[i]}; break ;;
        esac
    done
    if [[ -z $verbo ]]; then
        COMPREPLY=($(compgen -W '%VERBOS% help %GERAIS%' -- "$cur"))
        return
    fi

    case $opcao in
    %PORTA%)
        local nome resto portas=
        while read -r nome resto; do
            portas+=" ${nome%:}"
        done < <("$1" ports 2>/dev/null)
        COMPREPLY=($(compgen -W "$portas" -- "$cur"))
        return ;;
    %PLACA%)
        COMPREPLY=($(compgen -W '%PLACAS%' -- "$cur"))
        return ;;
    %SAIDA%)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return ;;
    esac

    local opcoes= arquivos=0
    case $verbo in
%CASOS%    help)
        COMPREPLY=($(compgen -W '%VERBOS%' -- "$cur"))
        return ;;
    *) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$opcoes" -- "$cur"))
    elif ((arquivos)); then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -F _ombrix_cli %PROGRAMA%
)");
    // Each case line ends with its own newline, which is why the template puts the help case right
    // after this mark.
    s.replace(QStringLiteral("%CASOS%"), casosDosVerbos());
    s.replace(QStringLiteral("%VERBOS%"), nomesDosVerbos().join(u' '));
    s.replace(QStringLiteral("%GERAIS%"), gerais.join(u' '));
    s.replace(QStringLiteral("%PORTA%"), padrao(Opcao::Porta));
    // The closing percent sign keeps this mark from matching inside %PLACAS%, so the two can be
    // replaced in either order.
    s.replace(QStringLiteral("%PLACA%"), padrao(Opcao::Placa));
    s.replace(QStringLiteral("%SAIDA%"), padrao(Opcao::Saida));
    s.replace(QStringLiteral("%PLACAS%"), textos::vocabulario::placas().join(u' '));
    s.replace(QStringLiteral("%PROGRAMA%"), textos::cli::programa());
    return s;
}

} // namespace completar
