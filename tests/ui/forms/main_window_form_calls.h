#pragma once
// The main window form's setupUi and retranslateUi, compiled once for the form tests: uic
// writes both inline, and a build with the sanitizers spends most of a minute on them in every
// file that calls them.

class QMainWindow;
class Ui_MainWindow;

void setupMainWindowForm(Ui_MainWindow& ui, QMainWindow* window);
void retranslateMainWindowForm(Ui_MainWindow& ui, QMainWindow* window);
