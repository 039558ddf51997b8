#include "main_window/main_form.h"

// The serial link's handlers; the push buttons and the receive path reach
// the form through these.

void mainForm::bStart_Click() {}

void mainForm::bStop_Click() {}

void mainForm::bSend_Click() {}

void mainForm::MSComm1_OnComm() {}

void mainForm::MSComm1_OnFailure(const CommFailure&) {}
