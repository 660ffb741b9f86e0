#pragma once

#include <QString>

// The texts of the two windows and of what they open: captions, labels, buttons,
// menus, message boxes and file dialogs.
namespace textos::janelas {

// The application title: names the program and captions every message box.
QString tituloAplicacao(); // "Ombrix"
QString tituloPrincipal(); // the main window's caption
QString tituloModulos();   // the module window's caption

// The main window's labels, buttons and column titles.
QString rotuloEntrada();      // "Entrada:", beside the input selector
QString rotuloPlaca();        // "Ombrix:", beside the board box
QString tituloSiglas();       // "Siglas", over the legend
QString siglaNaoProgramado(); // "NP = Não Programado"
QString siglaAtivar();        // "A = Ativar"
QString siglaDesativar();     // "D = Desativar"
QString avisoAcentos();       // the warning line at the foot
QString botaoModulos();       // "Configurar Módulos": opens the module window
QString botaoCarregar();
QString botaoSalvarComo();
QString botaoEnviar();
QString colunaTimer();
QString colunaHoras();
QString colunaMinutos();
QString colunaSegundos(); // "Seg."
QString colunaModo();
QString nomeDaSaida(int saida); // "Saida 7": an output's name field before a project is loaded

// The module window.
QString rotuloModulo(int saida); // "Saida 7:", beside the output's type box
QString botaoSalvarEFechar();

// The main window's labels that the report repeats in its input bands.
QString rotuloAcao();        // "Ação:"
QString rotuloModoEntrada(); // "Modo entrada:"

// The question before unsaved work is dropped, and its buttons.
QString salvarAlteracoes();
QString botaoSalvar(); // also the caption of the main window's "Salvar"
QString botaoNaoSalvar();
QString botaoCancelar();

// Saving and loading projects.
QString tituloSalvar();
QString tituloCarregar();
QString filtroXml(); // "Description|*.ext", as OpcoesArquivo takes it
QString sufixoXml();
QString naoSalvo();
QString salvoEm(const QString &caminho);
QString naoSuportado();

// The client report (Ctrl+P).
QString tituloSalvarRelatorio();
QString filtroPdf();
QString sufixoPdf();
QString relatorioSalvoEm(const QString &caminho);

// A start that cannot show the window, on standard error: no window system answered
// (no display), or the system has no font to draw any text with.
QString semSistemaDeJanelas();
QString semFontes();

// The installer's guide (F1).
QString guiaNaoEncontrado();
QString guiaNaoAbriu(const QString &caminho);

// The file dialog's types of entries (a folder, a drive...) that Qt's own Portuguese
// translation does not reach (Qt 6 renamed the class that gives them); empty for any
// other text.
QString tipoNoDialogoDoQt(QStringView textoDoQt);

// What an assistive tool reads as the name of a control that has no label of its
// own, by the control's object name: "Entrada", "Saída 7: horas"; nothing for other
// controls.
QString nomeAcessivel(const QString &objeto);

// The input selector's context menu.
QString copiarCena(int entrada);
QString colarCena(int entrada);
QString limparEntrada(int entrada);

} // namespace textos::janelas
