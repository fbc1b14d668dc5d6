/*
 * Out-of-line wrappers that forward each call to Ui_MainWindow's setupUi or retranslateUi on the
 * given window.
 */
#include "main_window_form_calls.h"

#include "ui_MainWindow.h"

void setupMainWindowForm(Ui_MainWindow& ui, QMainWindow* window) { ui.setupUi(window); }

void retranslateMainWindowForm(Ui_MainWindow& ui, QMainWindow* window) { ui.retranslateUi(window); }
