#pragma once

#include <QString>

#include <optional>

// Settings of a file dialog, as the commands give them.
struct OpcoesArquivo
{
    QString titulo;
    QString pasta;        // initial folder; empty for the dialog's own default
    QString filtro;       // "Description|*.ext", pairs separated by '|'
    QString sufixoPadrao; // added to a name typed without an extension
};

// `pasta` when it is a folder that exists, else empty. A dialog given a folder that
// does not exist would take it apart: open its parent and offer its last name as the
// file name ("Documents", saved as Documents.xml).
QString pastaQueExiste(const QString &pasta);

// The three answers to "Salvar as alterações?".
enum class RespostaSalvar { Salvar, NaoSalvar, Cancelar };

// The modal boxes and file dialogs the windows use. Tests replace it, so that no
// modal loop runs.
class Interacao
{
public:
    virtual ~Interacao() = default;

    // A message captioned with the application title, no icon, one OK button.
    virtual void mensagem(const QString &texto) = 0;
    // The same with a stop icon: the error report.
    virtual void erro(const QString &texto) = 0;
    // A question with the buttons "Salvar", "Não salvar" and "Cancelar"; closing the
    // box without a button answers Cancelar.
    virtual RespostaSalvar perguntarSalvar(const QString &pergunta) = 0;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> arquivoParaSalvar(const OpcoesArquivo &opcoes) = 0;
    virtual std::optional<QString> arquivoParaAbrir(const OpcoesArquivo &opcoes) = 0;
};
