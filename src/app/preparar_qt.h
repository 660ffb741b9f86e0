#pragma once

class QApplication;
class QString;

// What the tool sets up in Qt before its windows exist: Qt's own texts in
// Portuguese, the windows' typeface for message boxes, file dialogs and menus, and
// no settings file for Qt's dialogs.
void prepararQt(QApplication &app);

// The same but Qt's translations, which only Qt's own dialogs and menus show: the
// tool's start-up installs them once its window has been painted.
void prepararQtSemTraducoes(QApplication &app);

// Installs Qt's Portuguese translations (qtbase_pt_BR.qm) found in the program's
// `translations` folder (the Windows package) or in Qt's own. False when neither has it.
bool carregarTraducoesDoQt(QApplication &app);

// Qt's file dialogs keep their history and last folder through QSettings
// (~/.config/QtProject.conf), and this cannot be turned off. The tool keeps no
// settings: every settings file of the process is placed below the program's own
// file, where no folder can be created, so nothing is read or written. (The
// registry, Windows' native format, takes no path: there each dialog of InteracaoQt
// puts back what it wrote, see plataforma::ConfiguracoesDoDialogoIntactas.)
void semConfiguracoesDoQt();
