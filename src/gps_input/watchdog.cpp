#include "main_window/main_form.h"

void mainForm::Timer1_Timer() {}
